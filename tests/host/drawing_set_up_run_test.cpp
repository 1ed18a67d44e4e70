// A drawing's set-up at its load and by Init, the program run as a user runs it: a drawing opened
// and left as it was is not written; a sheet reopened keeps its own name, title and sizes whatever
// drawing the settings home names; another program's drawing keeps the layers and styles it holds;
// no project row changes that its user did not set; what Init changes reaches the file only when
// the user saves, and the save at the end (--save, a Yes) records it in the project; and a project
// the user may only read still gives its drawings, set up for the run.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <algorithm>
#include <regex>
#include "app/command_help.h"
#include "project/project_database.h"
#include "platform/text/encoding.h"
#include "tests/common/pty_session.h"
#include "tests/common/test_folder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;  // the transcript and stderr, UTF-8
};

class DrawingSetUpRun : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder_.path(name); }

    // The program with these arguments (paths and words in UTF-8), run in the test's folder (or in
    // a folder `in` it).
    Outcome Travenna(const std::string& args, const std::string& in = "") const {
        const std::string out = Path("run.out");
        const std::string cmd = "cd " + (in.empty() ? folder_.path() : Path(in)) + " && " + TRAVENNA_EXE + " " + args + " > " + out + " 2>&1";
        const int raw = std::system(cmd.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, FileBytes(out)};
    }
    // A script file of these lines, written as a user's editor writes it (UTF-8; the lines here are
    // code page 936, as every narrow literal of the program).
    std::string Script(const std::string& name, const std::string& linesCp936) const {
        std::ofstream(Path(name)) << text::toUtf8(linesCp936);
        return Path(name);
    }
    std::string DemoProject(const std::string& name) const {
        const Outcome made = Travenna("--make-project " TRAVENNA_SOURCE_DIR "/examples/demo-project.sql " + name);
        EXPECT_EQ(made.status, 0) << made.out;
        return Path(name);
    }
    void CopyHome(const std::string& from, const std::string& to) const {
        fs::remove_all(Path(to));
        fs::copy(Path(from), Path(to), fs::copy_options::recursive);
    }

private:
    TestFolder folder_;
};

std::string Example(const char* name) { return std::string(TRAVENNA_SOURCE_DIR) + "/examples/" + name; }

// Gives up every privilege of root for this process and what it runs (the bounding set first, which
// an exec would otherwise give back to root): file modes then bind it as they bind the file's owner.
bool WithoutPrivileges() {
    for (int cap = 0; cap < 64; ++cap)
        if (::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0 && errno != EINVAL) return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[2] = {};
    return ::syscall(SYS_capset, &header, none) == 0;
}

// Runs the program in `dir` with the arguments, stdout and stderr into `out`, as root without its
// privileges when run by root (so that a file's mode binds it); its exit status, 125 when the
// privileges cannot be given up here.
int RunWithoutPrivileges(const std::string& dir, const std::vector<std::string>& args, const std::string& out) {
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (::geteuid() == 0 && !WithoutPrivileges()) ::_exit(125);
        // One file description for both, so that neither writes over the other.
        if (::chdir(dir.c_str()) != 0 || !std::freopen(out.c_str(), "w", stdout) || ::dup2(STDOUT_FILENO, STDERR_FILENO) < 0)
            ::_exit(126);
        std::vector<char*> argv = {const_cast<char*>(TRAVENNA_EXE)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(TRAVENNA_EXE, argv.data());
        ::_exit(127);
    }
    int raw = 0;
    if (::waitpid(pid, &raw, 0) != pid) return -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

unsigned Mode(const std::string& path) { return static_cast<unsigned>(fs::status(path).permissions() & fs::perms::mask); }

// The DXF's groups in order, each code with its trimmed value.
std::vector<std::pair<int, std::string>> Groups(const std::string& dxf) {
    std::istringstream in(dxf);
    std::string code, value;
    std::vector<std::pair<int, std::string>> groups;
    while (std::getline(in, code) && std::getline(in, value)) {
        value.erase(0, value.find_first_not_of(" \r"));
        value.erase(value.find_last_not_of(" \r") + 1);
        groups.emplace_back(std::atoi(code.c_str()), value);
    }
    return groups;
}

// The heights of the texts in the drawing's dimension blocks ("*D…"), read from its DXF.
std::set<double> DimensionTextHeights(const std::string& dxf) {
    std::string entity;
    bool dimensionBlock = false;
    std::set<double> heights;
    for (const auto& [c, value] : Groups(dxf)) {
        if (c == 0) {
            entity = value;
            if (entity == "ENDBLK") dimensionBlock = false;
        } else if (entity == "BLOCK" && c == 2) {
            dimensionBlock = value.rfind("*D", 0) == 0;
        } else if (dimensionBlock && (entity == "TEXT" || entity == "MTEXT") && c == 40) {
            heights.insert(std::atof(value.c_str()));
        }
    }
    return heights;
}

// The row of the drawing in the project's [图形布置信息表], every column as text ("" when none).
std::string DrawingRow(const std::string& project, const char* drawingName) {
    CDaoDatabase db;
    db.Open(project.c_str(), FALSE, TRUE);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "Select * From [图形布置信息表]");
    std::string row;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (VariantToText(rs.GetFieldValue(0)) != drawingName) continue;
        for (int i = 0; i < rs.GetFieldCount(); ++i) row += VariantToText(rs.GetFieldValue(i)).str() + "|";
    }
    rs.Close();
    db.Close();
    return row;
}

// The groups named in the drawing-state table, in table order ("" when it cannot be read).
std::vector<std::string> StateRows(const std::string& project, const char* table) {
    CDaoDatabase db;
    db.Open(project.c_str(), FALSE, TRUE);
    CDaoRecordset rs(&db);
    std::vector<std::string> groups;
    rs.Open(dbOpenDynaset, (std::string("Select * From [") + table + "]").c_str());
    for (; !rs.IsEOF(); rs.MoveNext()) groups.push_back(VariantToText(rs.GetFieldValue("GroupName")).str());
    rs.Close();
    db.Close();
    return groups;
}

// The names of the drawing's layers, and the layers its model-space entities (its ENTITIES
// section) stand on.
struct LayersSeen {
    std::set<std::string> defined, used;
};
LayersSeen Layers(const std::string& dxf) {
    LayersSeen seen;
    std::string section, object;
    bool sectionName = false;
    for (const auto& [code, value] : Groups(dxf)) {
        if (code == 0) {
            object = value;
            sectionName = value == "SECTION";
        } else if (code == 2 && sectionName) {
            section = value;
            sectionName = false;
        } else if (code == 2 && section == "TABLES" && object == "LAYER") {
            seen.defined.insert(value);
        } else if (code == 8 && section == "ENTITIES") {
            seen.used.insert(value);
        }
    }
    return seen;
}

// The width and height of the lines of a block's definition (its LWPOLYLINE vertices), read from
// the DXF: the sheet frame's outline in block "Breadth".
std::pair<double, double> BlockSize(const std::string& dxf, const std::string& block) {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    std::string object;
    bool inBlock = false;
    for (const auto& [code, value] : Groups(dxf)) {
        if (code == 0) {
            object = value;
            if (value == "ENDBLK") inBlock = false;
        } else if (object == "BLOCK" && code == 2) {
            inBlock = value == block;
        } else if (inBlock && object == "LWPOLYLINE" && (code == 10 || code == 20)) {
            const double v = std::atof(value.c_str());
            (code == 10 ? x0 : y0) = std::min(code == 10 ? x0 : y0, v);
            (code == 10 ? x1 : y1) = std::max(code == 10 ? x1 : y1, v);
        }
    }
    return {x1 - x0, y1 - y0};
}

// A drawing another program wrote: a line, a circle and a text, nothing of this program's set-up.
const char* const kForeignDxf =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_936\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\n0\n10\n0.0\n20\n0.0\n30\n0.0\n11\n100.0\n21\n0.0\n31\n0.0\n"
    "0\nCIRCLE\n8\n0\n10\n5.0\n20\n5.0\n30\n0.0\n40\n3.0\n"
    "0\nTEXT\n8\n0\n10\n0.0\n20\n10.0\n30\n0.0\n40\n2.5\n1\nnote\n"
    "0\nENDSEC\n0\nEOF\n";

// The column sheet (1:200) reopened in the settings home where a cap-beam sheet (1:100) was made
// after it, and in a new home, and drawn again: its title names it and its dimension texts keep
// their size; it took the name and scale the home named (帽梁钢筋构造图, texts 30 high where they
// were 50), or with a new home a title without its name.
TEST_F(DrawingSetUpRun, AReopenedSheetKeepsItsOwnTitleAndSizesWhateverTheSettingsHomeNames) {
    const std::string project = DemoProject("p.kvt");
    ASSERT_EQ(Travenna("--home used --project " + project + " --script " + Example("column_rebar.scr") + " --save col.dxf").status, 0);
    ASSERT_EQ(Travenna("--home used --project " + project + " --script " + Example("cap_beam_rebar.scr") + " --save cap.dxf").status, 0);
    const std::string made = FileBytes(Path("col.dxf"));
    const std::string title = "清水河大桥 墩柱钢筋构造图";
    ASSERT_NE(made.find(title), std::string::npos);
    const std::set<double> heights = DimensionTextHeights(made);
    ASSERT_FALSE(heights.empty());
    const std::string redraw = Script("redraw.scr", "CircleBody\n@dialog 1098:select=\"1号墩台\" OK\n");
    for (const char* home : {"used", "new"}) {
        SCOPED_TRACE(home);
        fs::copy_file(Path("col.dxf"), Path("again.dxf"), fs::copy_options::overwrite_existing);
        const Outcome r = Travenna(std::string("--home ") + home + " --drawing again.dxf --script " + redraw + " --save redrawn.dxf");
        ASSERT_EQ(r.status, 0) << r.out;
        const std::string redrawn = FileBytes(Path("redrawn.dxf"));
        EXPECT_NE(redrawn.find(title), std::string::npos) << "the title names the sheet";
        EXPECT_EQ(redrawn.find("帽梁钢筋构造图"), std::string::npos) << "the cap-beam sheet's name was taken";
        EXPECT_EQ(DimensionTextHeights(redrawn), heights);
    }
}

// A drawing opened with a settings home Init was used in, and left at once (an empty script, no
// --save), keeps its bytes and its mode: another program's file, the column sheet, and each made
// read-only. They were written back at once (the other program's entities the reader does not keep
// lost, a read-only file replaced and made writable).
TEST_F(DrawingSetUpRun, ADrawingOpenedAndLeftIsNotWritten) {
    const std::string project = DemoProject("p.kvt");
    ASSERT_EQ(Travenna("--home used --project " + project + " --script " + Example("column_rebar.scr") + " --save col.dxf").status, 0);
    std::ofstream(Path("foreign.dxf")) << kForeignDxf;
    const std::string empty = Script("empty.scr", "\n");
    for (const char* file : {"foreign.dxf", "col.dxf"}) {
        for (bool readOnly : {false, true}) {
            SCOPED_TRACE(std::string(file) + (readOnly ? ", read-only" : ""));
            fs::copy_file(Path(file), Path("opened.dxf"), fs::copy_options::overwrite_existing);
            fs::permissions(Path("opened.dxf"), readOnly ? fs::perms(0444) : fs::perms(0644));
            const unsigned mode = Mode(Path("opened.dxf"));
            CopyHome("used", "home");
            const Outcome r = Travenna("--home home --drawing opened.dxf --script " + empty);
            EXPECT_EQ(r.status, 0) << r.out;
            EXPECT_TRUE(FileBytes(Path("opened.dxf")) == FileBytes(Path(file))) << "written at its opening";
            EXPECT_EQ(Mode(Path("opened.dxf")), mode);
            fs::permissions(Path("opened.dxf"), fs::perms(0644));
        }
    }
}

// The README's pile script run with a new settings home on a project whose column sheet was set up
// at 1:200: the column sheet's row stays as its user set it. The automatic Init of the new drawing
// took OK by itself and wrote the first rebar drawing of the list (the column sheet) at A3, 1:100.
// And another program's file opened with --project in the home that names the column sheet, left
// at once: the save at the end is that file's, and the column sheet's row keeps its file name.
TEST_F(DrawingSetUpRun, NoRowChangesThatItsUserDidNotSet) {
    const std::string project = DemoProject("p.kvt");
    const std::string column = Script("col2.scr", "Init\n@dialog 1188=墩柱钢筋构造图 105:select=A3 1103=200 OK\n0,0\n"
                                                  "CircleBody\n@dialog 1098:select=\"2号墩台\" OK\n");
    ASSERT_EQ(Travenna("--home h1 --project " + project + " --drawing col.dxf --script " + column + " --save").status, 0);
    const std::string row = DrawingRow(project, "墩柱钢筋构造图");
    ASSERT_NE(row.find("|A3|200"), std::string::npos) << row;
    const std::string pile = Script("pile2.scr", "Init\n@dialog 1188=桩基钢筋构造图 105:select=A2 1103=200 OK\n0,0\n"
                                                 "PileHT\n@dialog 1098:select=\"2号墩台\" OK\n");
    const Outcome r = Travenna("--home h2 --project " + project + " --drawing pile.dxf --script " + pile + " --save");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(DrawingRow(project, "墩柱钢筋构造图"), row);
    EXPECT_NE(DrawingRow(project, "桩基钢筋构造图").find("|A2|200"), std::string::npos);

    std::ofstream(Path("foreign.dxf")) << kForeignDxf;
    const Outcome left = Travenna("--home h1 --project " + project + " --drawing foreign.dxf --script " + Script("empty.scr", "\n"));
    EXPECT_EQ(left.status, 0) << left.out;
    EXPECT_EQ(DrawingRow(project, "墩柱钢筋构造图"), row);
}

// Init's changes stay in the drawing until the user saves: No at the end keeps the file as it
// was, and a new drawing answered No is not made. Init wrote the file itself.
TEST_F(DrawingSetUpRun, InitLeavesItsChangesForTheUserToSave) {
    const std::string project = DemoProject("p.kvt");
    const std::string init = "Init\n@dialog 1188=桩基钢筋构造图 105:select=A2 1103=200 OK\n0,0\n";
    ASSERT_EQ(Travenna("--home h --project " + project + " --drawing kept.dxf --script " + Script("first.scr", init) + " --save").status, 0);
    const std::string before = FileBytes(Path("kept.dxf"));
    ASSERT_FALSE(before.empty());
    struct Case {
        const char* what;
        const char* file;
        std::string script;
    } cases[] = {
        {"an existing drawing, no question", "kept.dxf", "CIRCLE\n0,0\n777\n" + init + "QUIT\n"},
        {"a new drawing, No", "new.dxf", init + "QUIT\n@msgbox NO\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = Travenna("--home h --project " + project + " --drawing " + c.file + " --script " + Script("s.scr", c.script));
        EXPECT_EQ(r.status, 0) << r.out;
    }
    EXPECT_TRUE(FileBytes(Path("kept.dxf")) == before);
    EXPECT_FALSE(fs::exists(Path("new.dxf")));

    // At a terminal: a circle, Init, and No at the end.
    PtySession pty({TRAVENNA_EXE, "--home", Path("h"), "--project", project, "--drawing", Path("kept.dxf")});
    ASSERT_TRUE(pty.started());
    const struct {
        const char* then;
        std::string keys;
    } steps[] = {
        {"Command: ", "CIRCLE\r"}, {"Specify center", "0,0\r"}, {"radius", "777\r"}, {"Command: ", "Init\r"},
        {"@dialog ", text::toUtf8("1188=桩基钢筋构造图 OK\r")}, {"<0.000000,-1000.000000>:", "0,0\r"}, {"Command: ", "\x04"},
        {"\xe6\x98\xaf\xe5\x90\xa6\xe4\xbf\x9d\xe5\xad\x98\xe4\xb8\xba" "DXF", "n\r"},  // 是否保存为DXF文件
    };
    for (const auto& s : steps) {
        ASSERT_TRUE(pty.waitFor(s.then)) << "waiting for \"" << s.then << "\": " << pty.output;
        pty.type(s.keys);
    }
    EXPECT_EQ(pty.finish(), 0) << pty.output;
    EXPECT_TRUE(FileBytes(Path("kept.dxf")) == before) << pty.output;
}

// A drawing that records no set-up (a new one) is set up at its load as the drawing the settings
// home names, from its row of the project (the defaults without a project), so that a script that
// starts with a drawing command draws on the drawing's layers; its load reads the project and writes
// no row. A home that names none sets nothing up, and the command asks for Init, refused (the run
// ends with 3). The set-up was
// left to the Init the load hands the host, which the script does not answer: the pier drawing fell
// on layer 0 and the frame had no layer of its own.
TEST_F(DrawingSetUpRun, ANewDrawingIsSetUpAtItsLoadAsTheDrawingTheSettingsHomeNames) {
    const std::string project = DemoProject("p.kvt");
    const std::string projectBytes = FileBytes(project);
    auto home = [&](const std::string& name, const char* drawing) {
        fs::remove_all(Path(name));
        fs::create_directories(Path(name));
        if (drawing)
            std::ofstream(Path(name + "/registry.ini"))
                << text::toUtf8(std::string("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Current Drawing]\n\"DrawingName\"=\"") +
                                drawing + "\"\n");
        return name;
    };
    const std::string piers = Script("piers.scr", "DTLM\n"), frame = Script("frame.scr", "TK\n\n");
    const std::string elevation = Script("elevation.scr", "LM\n");
    const std::set<std::string> drawingLayers = {"桥梁", "标注", "注释", "点划线"};
    struct Case {
        const char* what;
        std::string args;
        bool setUp;
    } cases[] = {
        {"a home naming a drawing of the project", "--home " + home("named", "桥墩一般构造图(1,2,3,4号)") + " --project " + project +
                                                   " --script " + piers, true},
        {"a home naming none", "--home " + home("none", nullptr) + " --project " + project + " --script " + elevation, false},
        {"no project", "--home " + home("noproject", "任意图") + " --script " + frame, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(Path("d.dxf"));
        const Outcome r = Travenna(c.args + " --save d.dxf");
        EXPECT_EQ(r.status, c.setUp ? 0 : 3) << r.out;
        const std::string said = text::fromUtf8(r.out);
        EXPECT_EQ(said.find("先运行 Init") == std::string::npos, c.setUp) << said;
        const LayersSeen layers = Layers(FileBytes(Path("d.dxf")));
        for (const std::string& layer : drawingLayers) EXPECT_EQ(layers.defined.count(layer) == 1, c.setUp) << text::toUtf8(layer);
        if (c.setUp) {
            EXPECT_EQ(layers.used.count("0"), 0u) << "drawn on layer 0";
        }
        EXPECT_TRUE(FileBytes(project) == projectBytes) << "the load wrote the project";
    }
    // Without a project the frame is the defaults' A3 sheet at 1:100.
    const std::pair<double, double> sheet = BlockSize(FileBytes(Path("d.dxf")), "Breadth");
    EXPECT_NEAR(sheet.first, 4200, 0.01);
    EXPECT_NEAR(sheet.second, 2970, 0.01);
}

// The demo's route queries, run as the demo runs them (in the folder of their result files, in the
// settings home its frame drawing was set up in), label their points: the two stakes and deck
// elevations, and the two pairs of coordinates. Their drawing, which records no set-up, had been
// left unset at its load, and the queries gave their results without a label.
TEST_F(DrawingSetUpRun, TheDemosRouteQueriesLabelTheirPoints) {
    const std::string project = DemoProject("p.kvt");
    ASSERT_EQ(Travenna("--home h --project " + project + " --script " + Example("demo.scr") + " --save frame.dxf").status, 0);
    const Outcome r = Travenna("--home h --project " + project + " --script " + Example("route_queries.scr") + " --save q.dxf");
    ASSERT_EQ(r.status, 0) << r.out;
    std::multiset<std::string> texts;
    std::string object, section;
    for (const auto& [code, value] : Groups(FileBytes(Path("q.dxf")))) {
        if (code == 0) object = value;
        if (code == 2 && object == "SECTION") section = value;
        if (code == 1 && object == "TEXT" && section == "ENTITIES") texts.insert(value);
    }
    for (const char* label : {"K12+400.000", "105.744", "K12+480.000", "105.594", "X=3456282.843", "Y=512282.843",
                              "X=3456338.694", "Y=512340.108"})
        EXPECT_EQ(texts.count(label), 1u) << label;
}

// The Init a new drawing's load hands the host is answered by a script's first line (the Ctrl+C the
// load types after it reaches the frame's corner, which takes the offered point and says so); a
// script that starts with anything else cancels it and writes no row. Before, the load's Ctrl+C
// reached the dialog first, and no script could answer it.
TEST_F(DrawingSetUpRun, TheInitOfANewDrawingsLoadIsAnsweredByTheScriptsFirstLine) {
    const std::string project = DemoProject("p.kvt");
    const Outcome answered =
        Travenna("--home h --project " + project + " --script " + Script("a.scr", "@dialog 1188=桩基钢筋构造图 105:select=A2 1103=200 OK\n") +
                 " --save a.dxf");
    EXPECT_EQ(answered.status, 0) << answered.out;
    const std::string said = text::fromUtf8(answered.out);
    EXPECT_NE(said.find("[dialog 1035] -> OK"), std::string::npos) << said;
    EXPECT_NE(said.find("图框放在缺省的左下角点"), std::string::npos) << said;
    EXPECT_NE(DrawingRow(project, "桩基钢筋构造图").find("|A2|200"), std::string::npos);
    const std::pair<double, double> sheet = BlockSize(FileBytes(Path("a.dxf")), "Breadth");
    EXPECT_NEAR(sheet.first, 594 * 20, 0.01);  // A2 at 1:200, centimetres

    const Outcome other = Travenna("--home h2 --project " + project + " --script " + Script("b.scr", "CIRCLE\n0,0\n5\n"));
    EXPECT_EQ(other.status, 0) << other.out;
    EXPECT_NE(text::fromUtf8(other.out).find("[dialog 1035] -> CANCEL"), std::string::npos) << other.out;
}

// Init with two rows of one name and family: after the dialog's OK the drawing is set up from the
// row as the load reads it (the later one, A4 at 1:50), as before; the dialog's own values (A3 at
// 1:100, written into the first row) had been taken instead.
TEST_F(DrawingSetUpRun, InitSetsTheDrawingUpFromItsRowAsTheLoadReadsIt) {
    std::ofstream sql(Path("two.sql"), std::ios::binary);
    sql << FileBytes(Example("demo-project.sql"))
        << text::toUtf8("INSERT INTO [图形布置信息表] VALUES ('双行图','Draw1','交互式钢筋图','A3',100.0,100.0,'图标1','不绘制',0,0,0,0,0,0,0,0,'');\n"
                        "INSERT INTO [图形布置信息表] VALUES ('双行图','Draw2','交互式钢筋图','A4',50.0,50.0,'图标1','不绘制',0,0,0,0,0,0,0,0,'');\n");
    sql.close();
    ASSERT_EQ(Travenna("--make-project two.sql two.kvt").status, 0);
    const Outcome r = Travenna("--home h --project two.kvt --script " + Script("i.scr", "Init\n@dialog 1188:select=双行图 OK\n100,200\n") +
                               " --save i.dxf");
    ASSERT_EQ(r.status, 0) << r.out;
    // The frame of the row's sheet (A3, from the drawing's first row) at the later row's 1:50.
    const std::pair<double, double> sheet = BlockSize(FileBytes(Path("i.dxf")), "Breadth");
    EXPECT_NEAR(sheet.first, 2100, 0.01);
    EXPECT_NEAR(sheet.second, 1485, 0.01);
}

// The end of a run asks only about a drawing changed since it was opened or saved, and --save
// answers that question: another program's file opened with a project and left (a script that does
// nothing, or no input at all) is neither asked about nor written, where the end's question had
// taken Yes and rewritten it; a script's change is asked about, the end of the script answers No,
// and the change that nothing saved is said on stderr; --save says once that it wrote the file, and
// nothing asks about "Drawing1.dxf".
TEST_F(DrawingSetUpRun, TheEndAsksOnlyAboutAChangedDrawingAndSaysWhatSaveDid) {
    const std::string project = DemoProject("p.kvt");
    ASSERT_EQ(Travenna("--home h --project " + project + " --script " + Example("column_rebar.scr") + " --save col.dxf").status, 0);
    std::ofstream(Path("colleague.dxf")) << kForeignDxf;
    const std::string asked = "是否保存当前图形文件", notSaved = "the drawing was changed and is not saved";
    const std::string empty = Script("empty.scr", "\n"), circle = Script("circle.scr", "CIRCLE\n0,0\n5\n");
    struct Case {
        const char* what;
        std::string args;
        bool changed;  // asked about, and said on stderr to be changed and not saved
    } cases[] = {
        {"a script that does nothing", "--script " + empty, false},
        {"no input", "< /dev/null", false},
        {"a circle drawn, no --save", "--script " + circle, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = FileBytes(Path("colleague.dxf"));
        const Outcome r = Travenna("--home h --project " + project + " --drawing colleague.dxf " + c.args);
        EXPECT_EQ(r.status, 0) << r.out;
        const std::string said = text::fromUtf8(r.out);
        EXPECT_EQ(said.find(asked) != std::string::npos, c.changed) << r.out;
        if (c.changed) {
            EXPECT_NE(said.find("-> NO (the input ended)"), std::string::npos) << r.out;
        }
        EXPECT_EQ(r.out.find(notSaved) != std::string::npos, c.changed) << r.out;
        EXPECT_TRUE(FileBytes(Path("colleague.dxf")) == before) << "the file was written";
    }
    const Outcome saved = Travenna("--home h --project " + project + " --script " + circle + " --save first.dxf");
    EXPECT_EQ(saved.status, 0) << saved.out;
    const std::string said = text::fromUtf8(saved.out), line = "图形已以DXF格式保存为 first.dxf。";
    const std::size_t at = said.find(line);
    EXPECT_NE(at, std::string::npos) << said;
    EXPECT_EQ(said.find(line, at + 1), std::string::npos) << "said once";
    EXPECT_EQ(said.find(asked), std::string::npos) << said;
    EXPECT_EQ(said.find("Drawing1"), std::string::npos) << said;
}

// The bridge layout drawn from a project the user may only read is the one drawn from the same
// project when it can be written; Init says once that the project keeps nothing of the drawing. It
// refused to set the drawing up, and every layout command then asked for Init.
TEST_F(DrawingSetUpRun, AProjectThatCannotBeWrittenStillGivesItsLayout) {
    const std::string writable = DemoProject("w.kvt"), readOnly = DemoProject("r.kvt");
    fs::permissions(readOnly, fs::perms(0444));
    fs::create_directories(Path("out"));
    const std::string out = Path("out/run.out");
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // root writes any file: the run on the read-only project is made by root without its
        // privileges, which obeys the file's mode as its owner (another user could not enter the
        // folders a clone may lie in, one only root may enter).
        if (::geteuid() == 0 && !WithoutPrivileges()) ::_exit(125);
        if (::chdir(Path("out").c_str()) != 0 || !std::freopen(out.c_str(), "w", stdout) || !std::freopen(out.c_str(), "a", stderr))
            ::_exit(126);
        ::execl(TRAVENNA_EXE, TRAVENNA_EXE, "--home", Path("out/home").c_str(), "--project", readOnly.c_str(), "--script",
                Example("layout.scr").c_str(), "--svg", Path("out/r.svg").c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int raw = 0;
    ASSERT_EQ(::waitpid(pid, &raw, 0), pid);
    if (WIFEXITED(raw) && WEXITSTATUS(raw) == 125) GTEST_SKIP() << "root's privileges cannot be given up here";
    const std::string said = text::fromUtf8(FileBytes(out));
    EXPECT_TRUE(WIFEXITED(raw)) << said;
    const std::string once = "是只读的，绘图信息未写入项目：图形按所选设置绘制，项目中不保留。";
    const std::size_t first = said.find(once);
    EXPECT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find(once, first + 1), std::string::npos) << "said once";
    EXPECT_EQ(said.find("先运行 Init"), std::string::npos) << said;
    EXPECT_EQ(said.find("无法定位横断面"), std::string::npos) << said;
    const Outcome w = Travenna("--home wh --project " + writable + " --script " + Example("layout.scr") + " --svg w.svg");
    ASSERT_EQ(w.status, 0) << w.out;
    const std::string picture = FileBytes(Path("out/r.svg"));
    EXPECT_FALSE(picture.empty());
    EXPECT_TRUE(picture == FileBytes(Path("w.svg"))) << "the layout differs from the one a writable project gives";
}

// Another program's drawing holding names of the set-up with settings of its own (the layers 钢筋,
// 标注, 点划线 and Travenna, the linetype ACAD_ISO10W100, the text styles 中文_3号 and 西文_5号, the
// dimension style 中文_5号 made current, $DIMSCALE 7), opened in a settings home that names a drawing
// of the project: saved with nothing done, saved by SAVE after a line, and opened and saved once
// more, it keeps every one of them as the other program reads them back and gains the set-up's other
// names; its opening says which it holds otherwise. The set-up had given them its own settings
// without a word (钢筋 colour 5, 标注 colour 1, 中文_3号 FSDB_E at 60, $DIMSCALE 1).
TEST_F(DrawingSetUpRun, AnotherProgramsDrawingKeepsTheLayersAndStylesItHolds) {
    const std::string project = DemoProject("p.kvt");
    ASSERT_EQ(Travenna("--home h --project " + project + " --script " + Example("column_rebar.scr") + " --save col.dxf").status, 0);
    const std::string helper = "/usr/bin/python3 " TRAVENNA_SOURCE_DIR "/tests/host/set_up_names.py ";
    ASSERT_EQ(std::system((helper + "make " + Path("made.dxf")).c_str()), 0);
    fs::copy_file(Path("made.dxf"), Path("a.dxf"));
    fs::copy_file(Path("made.dxf"), Path("b.dxf"));
    const std::string said = "本图已有本系统所用的下列名称，其设置与本系统的不同，保留本图原有的设置：图层 标注、点划线、钢筋、Travenna；"
                             "文字样式 中文_3号、西文_5号；标注样式 中文_5号；当前标注样式及标注变量";
    struct Case {
        const char* what;
        std::string args, saved;
    } cases[] = {
        {"--save, nothing done", "--drawing a.dxf --script " + Script("none.scr", "\n") + " --save a-saved.dxf", "a-saved.dxf"},
        {"a line, then SAVE", "--drawing b.dxf --script " + Script("line.scr", "LINE\n0,0\n10,10\n\nSAVE\n"), "b.dxf"},
        {"the saved one opened and saved again", "--drawing a-saved.dxf --script " + Script("none.scr", "\n") + " --save again.dxf",
         "again.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = Travenna("--home h --project " + project + " " + c.args);
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_NE(text::fromUtf8(r.out).find(said), std::string::npos) << r.out;
        const std::string check = helper + "check " + Path("made.dxf") + " " + Path(c.saved) + " > " + Path("check.out") + " 2>&1";
        EXPECT_EQ(std::system(check.c_str()), 0) << FileBytes(Path("check.out"));
    }
}

// The save at the end records the drawing as a Yes to the question at the end does, whether --save
// or the Yes makes it: the README's pile sheet saved as m.dxf is the FileName of its row of
// [图形布置信息表] and of the registry's current drawing, by its full path whatever folder the run
// started in (from a folder beside it, "../m.dxf" was recorded), and of its drawing-state table the row of a
// group no longer in the drawing is deleted, the frame's kept. --save had written the drawing alone
// (the row kept the 0 Init gave it, the stale row stayed). A project the user may only read gives
// the drawing all the same and keeps no row: the save says so and adds no refused write to those
// of Init (the run ends as the same run without --save ends).
TEST_F(DrawingSetUpRun, TheSaveAtTheEndRecordsTheDrawingAsAYesDoes) {
    const std::string pile = "Init\n@dialog 1188=桩基钢筋构造图 105:select=A2 1103=200 OK\n0,0\nPileHT\n@dialog 1098:select=\"2号墩台\" OK\n";
    const char* const table = "桩基钢筋构造图绘图状态表";
    struct Case {
        const char* what;
        std::string script, args;
        std::string in = "", drawing = "m.dxf";  // the folder the run starts in, the drawing as typed
    } cases[] = {
        {"--save", pile, "--save"},
        {"Yes at the end", pile + "QUIT\n@msgbox YES\n", ""},
        {"--save from the folder beside", pile, "--save", "sub", "../m.dxf"},
    };
    fs::create_directories(Path("sub"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Path("h"));
        fs::remove(Path("m.dxf"));
        fs::remove(Path("p.kvt"));
        const std::string project = DemoProject("p.kvt");
        const std::string full = fs::weakly_canonical(Path("m.dxf")).string();
        {
            CDaoDatabase db;
            db.Open(project.c_str());
            db.execUtf8(text::toUtf8(std::string("CREATE TABLE [") + table +
                                     "] (GroupName TEXT(255), BasePointX DOUBLE, BasePointY DOUBLE);"
                                     "INSERT INTO [" + table + "] VALUES ('Breadth', 0, 0), ('Erased_V', 1, 2);"));
            db.Close();
        }
        const Outcome r = Travenna("--home " + Path("h") + " --project " + project + " --drawing " + c.drawing + " --script " +
                                   Script("pile2.scr", c.script) + " " + c.args, c.in);
        EXPECT_EQ(r.status, 0) << r.out;
        ASSERT_TRUE(fs::exists(Path("m.dxf"))) << r.out;
        EXPECT_NE(DrawingRow(project, "桩基钢筋构造图").find("|" + full + "|"), std::string::npos) << DrawingRow(project, "桩基钢筋构造图");
        EXPECT_NE(FileBytes(Path("h/registry.ini")).find("\"FileName\"=\"" + full + "\""), std::string::npos)
            << FileBytes(Path("h/registry.ini"));
        EXPECT_EQ(StateRows(project, table), std::vector<std::string>{"Breadth"});
    }

    const std::string readOnly = DemoProject("r.kvt");
    fs::permissions(readOnly, fs::perms(0444));
    const std::string row = DrawingRow(readOnly, "桩基钢筋构造图"), bytes = FileBytes(readOnly);
    const std::string init = Script("init.scr", "Init\n@dialog 1188=桩基钢筋构造图 105:select=A2 1103=200 OK\n0,0\n");
    std::string refusedWrites[2];
    int statuses[2] = {};
    for (int saved = 0; saved < 2; ++saved) {
        const std::string dir = Path(saved ? "saved" : "left"), out = dir + "/run.out";
        fs::create_directories(dir);
        std::vector<std::string> args = {"--home", dir + "/home", "--project", readOnly, "--drawing", "m.dxf", "--script", init};
        if (saved) args.push_back("--save");
        statuses[saved] = RunWithoutPrivileges(dir, args, out);
        if (statuses[saved] == 125) GTEST_SKIP() << "root's privileges cannot be given up here";
        const std::string said = FileBytes(out);
        const std::size_t at = said.find("the project file refused");
        refusedWrites[saved] = at == std::string::npos ? "" : said.substr(at, said.find('\n', at) - at);
    }
    const std::string said = text::fromUtf8(FileBytes(Path("saved/run.out")));
    EXPECT_TRUE(fs::exists(Path("saved/m.dxf"))) << said;
    EXPECT_NE(said.find("是只读的，图形文件名未记入项目。\n图形已以DXF格式保存为 m.dxf。"), std::string::npos) << said;
    EXPECT_EQ(statuses[1], statuses[0]) << said;
    EXPECT_EQ(refusedWrites[1], refusedWrites[0]) << said;
    EXPECT_EQ(DrawingRow(readOnly, "桩基钢筋构造图"), row);
    EXPECT_TRUE(FileBytes(readOnly) == bytes);
}

// A sheet command on a drawing Init never set up (a new home names no drawing; or the drawing was
// set up as the bridge layout; or another program's drawing holds every layer of the set-up, but no
// record of Init, whatever drawing the settings home names) says that Init comes first and draws
// nothing: no entity, no row of the project (the sheet's frame is not recorded), and the run ends
// with status 3. Before, the whole sheet came out on layer 0 with texts 2.5 high, the project gained
// the frame's row, status 0; and on the other program's drawing the sheet, and TK's frame written
// over the layout drawing's place, were drawn (later: with a home that an earlier run left naming
// another drawing, the layout or a sheet).
TEST_F(DrawingSetUpRun, ASheetOnADrawingNotSetUpDrawsNothingAndWritesNoRow) {
    const std::string project = DemoProject("p.kvt");
    const std::string layoutSetUp = "SetDlgBar\nDrawObj\n@dialog 1094:select=\"桥型布置图\" OK\nInit\n@dialog 1188=桥型布置图 OK\n";
    // Another program's drawing on the system's layer standard: every layer of the sheets' set-up.
    const std::string layers = "import ezdxf, sys\nd = ezdxf.new('R2010')\n"
                               "for n in sys.argv[2:]: d.layers.add(n)\nd.saveas(sys.argv[1])\n";
    const std::string other = Path("other.dxf");
    ASSERT_EQ(std::system(("/usr/bin/python3 -c \"" + layers + "\" '" + other + "' " +
                           text::toUtf8("图框 标注 注释 表格 标题 附注 虚线 点划线 桥梁 结构 钢筋 Travenna 排图"))
                              .c_str()),
              0);
    // Homes an earlier run left naming a drawing of its own (another file): the layout drawing, a
    // sheet drawing.
    const std::string sheetSetUp = "Init\n@dialog 1188=桩基钢筋构造图 105:select=A2 1103=200 OK\n0,0\n";
    for (const auto& [home, setUp] : {std::pair{"used-layout", layoutSetUp}, std::pair{"used-sheet", sheetSetUp}}) {
        const std::string copy = Path(std::string(home) + ".kvt");
        fs::copy_file(project, copy);
        const Outcome used = Travenna("--home " + Path(home) + " --project " + copy + " --drawing " + Path(std::string(home) + ".dxf") +
                                      " --script " + Script(std::string(home) + ".scr", setUp) + " --save");
        ASSERT_EQ(used.status, 0) << used.out;
    }
    struct Case {
        const char* what;
        std::string script;       // run in a new settings home
        std::string setUp = "";   // run before it on the same drawing, which it saves
        bool others = false;      // the drawing is the other program's
        std::string home = "";    // a copy of the home of that name, not a new one
    } cases[] = {
        {"pile sheet on another program's drawing of the system's layers", "PileHT\n@dialog 1098:select=\"1号墩台\" OK\n", "", true},
        {"the frame on another program's drawing of the system's layers", "TK\n5000,-9000\n", "", true},
        {"pier drawing on another program's drawing of the system's layers", "QDDRAW\n@dialog 1098:select=\"桥墩一般构造图(1,2,3,4号)\" OK\n", "", true},
        {"pile sheet on another program's drawing, a home naming the layout", "PileHT\n@dialog 1098:select=\"1号墩台\" OK\n", "", true,
         "used-layout"},
        {"the frame on another program's drawing, a home naming the layout", "TK\n5000,-9000\n", "", true, "used-layout"},
        {"pier drawing on another program's drawing, a home naming the layout", "QDDRAW\n@dialog 1098:select=\"桥墩一般构造图(1,2,3,4号)\" OK\n", "", true, "used-layout"},
        {"pile sheet on another program's drawing, a home naming a sheet", "PileHT\n@dialog 1098:select=\"1号墩台\" OK\n", "", true,
         "used-sheet"},
        {"the frame on another program's drawing, a home naming a sheet", "TK\n5000,-9000\n", "", true, "used-sheet"},
        {"pile sheet, nothing set up", "PileHT\n@dialog 1098:select=\"1号墩台\" OK\n"},
        {"cap-beam sheet, nothing set up", "MLGJ1\n@dialog 1098:select=\"1号墩帽梁\" OK\n"},
        {"box top-slab sheet, nothing set up", "DRAWBOXSTEELTOP\n@dialog 1098:select=\"(3,5)箱梁\" OK\n"},
        {"cap tendon sheet, nothing set up", "MLGJ21\n@dialog 1098:select=\"1号墩帽梁(倒T)\" OK\n"},
        {"pile sheet on the layout drawing", "PileHT\n@dialog 1098:select=\"1号墩台\" OK\n", layoutSetUp},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(text::toUtf8(c.what));
        const std::string drawing = "d" + std::to_string(++n) + ".dxf";
        if (c.others) fs::copy_file(other, Path(drawing));
        if (!c.home.empty()) fs::copy(Path(c.home), Path("h" + std::to_string(n)), fs::copy_options::recursive);
        if (!c.setUp.empty()) {
            const Outcome set = Travenna("--home h" + std::to_string(n) + " --project " + project + " --drawing " + drawing +
                                         " --script " + Script("set" + std::to_string(n) + ".scr", c.setUp) + " --save");
            ASSERT_EQ(set.status, 0) << set.out;
        }
        const std::size_t before = std::hash<std::string>{}(FileBytes(project));
        const Outcome r = Travenna("--home h" + std::to_string(n) + " --project " + project + " --drawing " + drawing +
                                   " --script " + Script("s" + std::to_string(n) + ".scr", c.script) + " --save");
        EXPECT_EQ(r.status, 3) << r.out;
        EXPECT_NE(r.out.find(text::toUtf8("先运行 Init")), std::string::npos) << r.out;
        EXPECT_EQ(std::hash<std::string>{}(FileBytes(project)), before) << "the project changed";
        EXPECT_TRUE(Layers(FileBytes(Path(drawing))).used.empty()) << "the drawing holds entities";
    }
}

// The commands whose help asks for Init first ("先要：…Init…", the interactive rebar tools' "先 InitSteel
// （或 Init）"), and whether each draws a whole sheet: its help asks for Init to set up the sheet, or
// says that the command empties the drawing for it.
struct AskingInit {
    std::string name;
    bool wholeSheet;
};
std::vector<AskingInit> CommandsAskingInit() {
    std::vector<AskingInit> commands;
    for (const CommandHelp& help : CommandHelpTable()) {
        const std::string details = help.details;
        const std::size_t first = details.find("先要：");
        const bool asks = (first != std::string::npos && details.find("Init", first) < details.find("。", first)) ||
                          details.find("先 InitSteel（或 Init）") != std::string::npos;
        const bool wholeSheet = details.find("先要：Init 设好本图") != std::string::npos ||
                                details.find("选定构件后清空当前图形") != std::string::npos;
        if (asks || wholeSheet) commands.push_back({help.name, wholeSheet});
    }
    return commands;
}

// The lines of an example script with its Init taken out (the command, its dialog's answer and the
// frame's corner after it), up to the sheet command and the answers of its dialogs: the points a
// sheet asks for once it draws are never asked of a sheet refused.
struct ExampleWithoutInit {
    std::string file, lines;
};
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
std::string FirstWord(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    return word;
}
std::optional<ExampleWithoutInit> ExampleDrawing(const std::string& command) {
    std::vector<fs::path> scripts;
    for (const auto& e : fs::directory_iterator(std::string(TRAVENNA_SOURCE_DIR) + "/examples"))
        if (e.path().extension() == ".scr") scripts.push_back(e.path());
    std::sort(scripts.begin(), scripts.end());
    const std::regex point("^-?[0-9.]+,-?[0-9.]+\\s*$");
    for (const fs::path& script : scripts) {
        const std::vector<std::string> lines = Lines(FileBytes(script.string()));
        if (std::none_of(lines.begin(), lines.end(), [&](const std::string& l) { return FirstWord(l) == command; })) continue;
        std::string kept;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (FirstWord(lines[i]) == command) {
                kept += lines[i] + "\n";
                while (i + 1 < lines.size() && lines[i + 1].rfind("@dialog", 0) == 0) kept += lines[++i] + "\n";
                break;
            }
            if (FirstWord(lines[i]) == "Init") {
                if (i + 1 < lines.size() && lines[i + 1].rfind("@dialog 1188", 0) == 0) ++i;
                if (i + 1 < lines.size() && std::regex_match(lines[i + 1], point)) ++i;
                continue;
            }
            kept += lines[i] + "\n";
        }
        return ExampleWithoutInit{script.filename().string(), kept};
    }
    return std::nullopt;
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// What a command that is no whole sheet takes before it is refused: TK its frame's corner, as a script
// gives it; every other one nothing.
std::string TakenBeforeTheRefusal(const std::string& command) { return command == "TK" ? "5000,-9000\n" : ""; }

// Every command of the command table whose help asks for Init first, on a drawing Init never set up,
// is refused as the pile sheet is: it says Init comes first, draws nothing, writes no row and the run
// ends with status 3. A whole sheet is run as its example draws it, its member chosen; any other
// command is refused before it asks for anything but TK's corner. Before, the rib plates and the box girder's tendons
// were drawn on layer 0 and the frame's place written into the project, status 0; TK drew the frame on
// layer 0 and wrote its place over the layout drawing's, and the general drawings' views, the cap
// beams' solids and the interactive rebar tools drew on layer 0.
TEST_F(DrawingSetUpRun, EveryCommandThatAsksForInitRefusesADrawingNotSetUp) {
    const std::vector<AskingInit> commands = CommandsAskingInit();
    ASSERT_GE(std::count_if(commands.begin(), commands.end(), [](const AskingInit& c) { return c.wholeSheet; }), 20)
        << "the help table names the sheet commands";
    ASSERT_GE(commands.size(), 80u) << "the help table names the commands that ask for Init";
    const std::string demo = DemoProject("demo.kvt");
    const Outcome madeSlab = Travenna("--make-project " TRAVENNA_SOURCE_DIR "/examples/slab-project.sql slab.kvt");
    ASSERT_EQ(madeSlab.status, 0) << madeSlab.out;
    int n = 0;
    for (const AskingInit& command : commands) {
        SCOPED_TRACE(command.name);
        std::optional<ExampleWithoutInit> example =
            ExampleWithoutInit{"", command.name + "\n" + TakenBeforeTheRefusal(command.name)};
        if (command.wholeSheet) {
            example = ExampleDrawing(command.name);
            ASSERT_TRUE(example) << "no example draws " << command.name;
        }
        SCOPED_TRACE(example->file);
        const std::string own = "p" + std::to_string(++n) + ".kvt";
        fs::copy_file(example->lines.find("slab project") != std::string::npos ? Path("slab.kvt") : demo, Path(own));
        const std::string before = FileBytes(Path(own));
        const std::string script = "s" + std::to_string(n) + ".scr";
        std::ofstream(Path(script)) << example->lines;
        const std::string drawing = "d" + std::to_string(n) + ".dxf";
        const Outcome r = Travenna("--home h" + std::to_string(n) + " --project " + own + " --drawing " + drawing +
                                   " --script " + script + " --save");
        EXPECT_EQ(r.status, 3) << r.out;
        EXPECT_NE(r.out.find("travenna: refused: " + Upper(command.name) + ": " + text::toUtf8("当前图形尚未用 Init 设置")),
                  std::string::npos)
            << r.out;
        EXPECT_TRUE(FileBytes(Path(own)) == before) << "the project changed";
        EXPECT_TRUE(Layers(FileBytes(Path(drawing))).used.empty()) << "the drawing holds entities";
    }
}

// "图形没有进行缺省设置！" is said of a drawing nothing set up (a new one in a home that names no
// drawing), never of one Init set up, reopened; before, every reopened drawing began with it.
TEST_F(DrawingSetUpRun, ADrawingIsSaidNotSetUpOnlyWhenItIsNot) {
    const std::string project = DemoProject("p.kvt");
    const std::string notSetUp = text::toUtf8("图形没有进行缺省设置！");
    const Outcome fresh = Travenna("--home h --project " + project + " --drawing d.dxf --script " +
                                   Script("init.scr", "Init\n@dialog 1188=桩基钢筋构造图 105:select=A2 1103=200 OK\n0,0\n") + " --save");
    ASSERT_EQ(fresh.status, 0) << fresh.out;
    EXPECT_NE(fresh.out.find(notSetUp), std::string::npos) << fresh.out;
    for (const char* home : {"h", "other"}) {
        SCOPED_TRACE(home);
        const Outcome reopened = Travenna(std::string("--home ") + home + " --project " + project + " --drawing d.dxf --script " +
                                          Script("empty.scr", ""));
        EXPECT_EQ(reopened.status, 0) << reopened.out;
        EXPECT_EQ(reopened.out.find(notSetUp), std::string::npos) << reopened.out;
    }
}

}  // namespace
