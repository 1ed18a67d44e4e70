// A drawing opened again finds its own project, driven through the program as a user drives it: a
// folder holding a project and its column sheet is copied, moved or renamed, its project renamed,
// replaced or edited, or another project named with --project; then the sheet is drawn again from
// the drawing alone, from a folder of no project. Each case checks which project's columns are drawn
// (the demo's are 120 cm, the variants' 150 cm), what is said, and that the project that is not the
// drawing's is not written: a copied folder's drawing opened its original's project by its full path
// and wrote its rows there, without a word; another file of the bridge put in the project's place was
// taken without a word; a named pipe under the project's name kept the program waiting for ever.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#include "platform/dao/database.h"
#include "platform/dao/make_project.h"
#include "platform/text/encoding.h"
#include "tests/common/test_folder.h"

namespace {

namespace fs = std::filesystem;

const char kDemoSql[] = TRAVENNA_SOURCE_DIR "/examples/demo-project.sql";
const char kColumnSheet[] = TRAVENNA_SOURCE_DIR "/examples/column_rebar.scr";
const char kBridge[] = "清水河大桥";

struct Outcome {
    int status = -1;
    std::string out;  // the transcript and stderr, code page 936
};

// The members are public: the cases' set-ups are lambdas given the fixture.
class DrawingsProject : public ::testing::Test {
public:
    // Runs the program in `folder` with the arguments given, a settings home of the folder's own.
    Outcome travenna(const fs::path& folder, const std::vector<std::string>& args) const {
        std::string cmd = "cd '" + folder.string() + "' && " TRAVENNA_EXE " --home home";
        for (const std::string& a : args) cmd += " '" + a + "'";
        cmd += " > out.txt 2>&1";
        const int raw = std::system(cmd.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text::fromUtf8(FileBytes((folder / "out.txt").string()))};
    }
    // A folder holding the demo project p.kvt and its column sheet d.dxf, drawn with --project p.kvt.
    fs::path made(const std::string& name, const std::function<void(const fs::path&)>& project = {}) const {
        const fs::path dir = folder_.path(name);
        fs::create_directories(dir);
        if (project) project(dir);
        else demo(dir / "p.kvt");
        const Outcome run = travenna(dir, {"--project", "p.kvt", "--script", kColumnSheet, "--save", "d.dxf"});
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_TRUE(Drawn(dir / "d.dxf", "120"));
        return dir;
    }
    static void demo(const fs::path& kvt) {
        std::string error;
        ASSERT_TRUE(dao::makeProject(kDemoSql, kvt.string(), error)) << error;
    }
    // A new file at kvt: the demo project of the bridge named, its columns 150 cm.
    static void variant(const fs::path& kvt, const std::string& bridge) {
        demo(kvt);
        sql(kvt, "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET ColumnDiameter=150; UPDATE [一般信息表] SET BridgeName='" +
                     bridge + "'");
    }
    static void sql(const fs::path& kvt, const std::string& cp936) {
        CDaoDatabase db;
        db.Open(kvt.string().c_str());
        db.execUtf8(text::toUtf8(cp936));
        db.Close();
    }
    // Whether the drawing's column schedule is of columns of the diameter given.
    static bool Drawn(const fs::path& dxf, const std::string& diameter) {
        return FileBytes(dxf.string()).find("^" + diameter + "墩柱单柱钢筋明细表") != std::string::npos;
    }
    TestFolder folder_;
};

const char kCircleBody[] = "CircleBody\n@dialog 1098:select=\"1号墩台\" OK\n";
// In place of options: the drawing named by its bare name, from its own folder.
const char kInItsFolder[] = "in its folder";

TEST_F(DrawingsProject, ADrawingOpenedAgainDrawsFromItsOwnProjectAndSaysWhichWhereThereIsAChoice) {
    const fs::path none = folder_.path("none");  // no project: where the drawings are opened from
    fs::create_directories(none);
    const struct Case {
        const char* what;
        // Makes the folders; answers the drawing to open and the project file that must stay as it
        // is (none when empty).
        std::function<std::pair<fs::path, fs::path>(DrawingsProject&)> setUp;
        std::vector<std::string> options;  // beside --drawing
        const char* drawn;                 // the columns drawn: "120", "150", or "" for none (no project)
        std::vector<std::string> said, notSaid;
        // Opened once more without options, the drawing draws the same and says nothing of its project:
        // it recorded the project it opened.
        bool settled;
    } cases[] = {
        {"a folder copied, the copy's project changed: the copy's",
         [](DrawingsProject& t) {
             const fs::path a = t.made("copy"), b = t.folder_.path("copy2");
             fs::copy(a, b, fs::copy_options::recursive);
             variant(b / "p.kvt", kBridge);
             return std::pair{b / "d.dxf", a / "p.kvt"};
         },
         {}, "150", {"图形旁边另有本桥的项目 [", "]：打开的是图形旁边的 ["}, {}, true},
        {"a folder copied, the copy's drawing opened by its bare name in its folder",
         [](DrawingsProject& t) {
             const fs::path a = t.made("bare"), b = t.folder_.path("bare2");
             fs::copy(a, b, fs::copy_options::recursive);
             variant(b / "p.kvt", kBridge);
             return std::pair{b / "d.dxf", a / "p.kvt"};
         },
         {kInItsFolder}, "150", {"图形旁边另有本桥的项目 ["}, {}, true},
        {"a folder copied, the copy's project another bridge's: the original's, said",
         [](DrawingsProject& t) {
             const fs::path a = t.made("other"), b = t.folder_.path("other2");
             fs::copy(a, b, fs::copy_options::recursive);
             variant(b / "p.kvt", "另一座桥");
             return std::pair{b / "d.dxf", b / "p.kvt"};
         },
         {}, "120", {"p.kvt] 不是本图的项目：打开的是 ["}, {}, false},
        {"a folder moved with its project",
         [](DrawingsProject& t) {
             const fs::path a = t.made("moved"), b = t.folder_.path("moved2");
             fs::rename(a, b);
             return std::pair{b / "d.dxf", fs::path()};
         },
         {}, "120", {"moved/p.kvt]，那里没有这个文件：打开的是图形旁边的 ["}, {"是否要查找数据库文件"}, true},
        {"the project renamed beside the drawing",
         [](DrawingsProject& t) {
             const fs::path a = t.made("renamed");
             fs::rename(a / "p.kvt", a / "q.kvt");
             return std::pair{a / "d.dxf", fs::path()};
         },
         {}, "120", {"那里没有这个文件：打开的是图形旁边改了名的同一文件 ["}, {"是否要查找数据库文件"}, true},
        {"the bridge renamed in its own project",
         [](DrawingsProject& t) {
             const fs::path a = t.made("bridge");
             sql(a / "p.kvt", "UPDATE [一般信息表] SET BridgeName='清水河特大桥'");
             return std::pair{a / "d.dxf", fs::path()};
         },
         {}, "120", {"就是绘图时的那个文件，其中的桥名已改为清水河特大桥：仍作为本图的项目打开。"}, {"没有打开该项目"}, true},
        {"the project replaced by another bridge's",
         [](DrawingsProject& t) {
             const fs::path a = t.made("replaced");
             variant(a / "p.kvt", "另一座桥");
             return std::pair{a / "d.dxf", a / "p.kvt"};
         },
         {}, "", {"是清水河大桥的图，而项目文件 [", "] 是另一座桥的：没有打开该项目"}, {}, false},
        {"the project replaced by another file of its bridge: that file, said to be another",
         [](DrawingsProject& t) {
             const fs::path a = t.made("samename");
             variant(a / "p.kvt", kBridge);
             return std::pair{a / "d.dxf", fs::path()};
         },
         {}, "150", {"samename/p.kvt] 是清水河大桥(全桥)的项目，但不是绘图时的那个文件：作为本图的项目打开。"}, {}, true},
        {"a named pipe under the project's name beside a copied drawing: passed by, said",
         [](DrawingsProject& t) {
             const fs::path a = t.made("pipe"), b = t.folder_.path("pipe2");
             fs::create_directories(b);
             fs::copy(a / "d.dxf", b / "d.dxf");
             ::mkfifo((b / "p.kvt").c_str(), 0644);
             // The recorded project opened records the file --save writes, as a Yes at the end does.
             return std::pair{b / "d.dxf", fs::path()};
         },
         {}, "120", {"pipe2/p.kvt] 是命名管道，不是项目文件：打开的是 ["}, {}, false},
        {"--project naming a named pipe: refused at once, said",
         [](DrawingsProject& t) {
             const fs::path a = t.made("pipeopt");
             ::mkfifo(t.folder_.path("pipe.kvt").c_str(), 0644);
             return std::pair{a / "d.dxf", a / "p.kvt"};
         },
         {"--project", "../pipe.kvt"}, "", {"不能打开数据库：[../pipe.kvt] 是命名管道，不是项目文件！"}, {}, false},
        {"the project replaced by one of a blank bridge name",
         [](DrawingsProject& t) {
             const fs::path a = t.made("blank");
             variant(a / "p.kvt", "");
             return std::pair{a / "d.dxf", a / "p.kvt"};
         },
         {}, "", {"没有填桥名，不知是哪座桥的：没有打开该项目"}, {}, false},
        {"a link to the project turned to another bridge's file",
         [](DrawingsProject& t) {
             const fs::path a = t.made("link", [](const fs::path& dir) {
                 demo(dir / "real.kvt");
                 fs::create_symlink("real.kvt", dir / "p.kvt");
             });
             variant(a / "other.kvt", "另一座桥");
             fs::remove(a / "p.kvt");
             fs::create_symlink("other.kvt", a / "p.kvt");
             return std::pair{a / "d.dxf", a / "other.kvt"};
         },
         {}, "", {"] 是另一座桥的：没有打开该项目"}, {}, false},
        {"--project naming another bridge's project: the one typed, said",
         [](DrawingsProject& t) {
             const fs::path a = t.made("typed");
             variant(t.folder_.path("other.kvt"), "另一座桥");
             return std::pair{a / "d.dxf", a / "p.kvt"};
         },
         {"--project", "../other.kvt"}, "150",
         {"typed/p.kvt]（清水河大桥），按--project打开的是 [", "other.kvt]（另一座桥）：本图用后者，并记下它。"}, {}, true},
        {"--project naming the drawing's own project: nothing to say",
         [](DrawingsProject& t) {
             const fs::path a = t.made("same");
             return std::pair{a / "d.dxf", fs::path()};
         },
         {"--project", "../same/p.kvt"}, "120", {}, {"图形记录的项目是"}, true},
    };
    std::ofstream(none / "cb.scr") << text::toUtf8(kCircleBody);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [drawing, untouched] = c.setUp(*this);
        const std::string before = untouched.empty() ? "" : FileBytes(untouched.string());
        const bool inItsFolder = c.options == std::vector<std::string>{kInItsFolder};
        std::vector<std::string> args = {"--drawing", inItsFolder ? drawing.filename().string() : drawing.string()};
        if (!inItsFolder) args.insert(args.end(), c.options.begin(), c.options.end());
        const fs::path again = drawing.string() + ".again.dxf";
        args.insert(args.end(), {"--script", (none / "cb.scr").string(), "--save", again.string()});
        const Outcome run = travenna(inItsFolder ? drawing.parent_path() : none, args);
        if (*c.drawn) {
            EXPECT_EQ(run.status, 0) << run.out;
            for (const char* diameter : {"120", "150"})
                EXPECT_EQ(Drawn(again, diameter), diameter == std::string(c.drawn)) << diameter << "\n" << run.out;
        } else {
            // No project: the sheet finds no columns and the drawing keeps the one drawn before.
            EXPECT_NE(run.out.find("没有建立圆形截面柱式墩身钢筋布置信息。"), std::string::npos) << run.out;
            EXPECT_FALSE(Drawn(again, "150"));
        }
        for (const std::string& line : c.said) EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
        for (const std::string& line : c.notSaid) EXPECT_EQ(run.out.find(line), std::string::npos) << line << "\n" << run.out;
        if (!untouched.empty()) {
            EXPECT_EQ(FileBytes(untouched.string()), before) << untouched;
        }
        if (!c.settled) continue;
        const Outcome second = travenna(none, {"--drawing", again.string(), "--script", "cb.scr", "--save", "again2.dxf"});
        EXPECT_TRUE(Drawn(none / "again2.dxf", c.drawn)) << second.out;
        for (const char* line : {"图形记录的项目是", "桥名已改为", "不是绘图时的那个文件"}) EXPECT_EQ(second.out.find(line), std::string::npos) << second.out;
        if (!untouched.empty()) {
            EXPECT_EQ(FileBytes(untouched.string()), before) << untouched;
        }
    }
}

}  // namespace
