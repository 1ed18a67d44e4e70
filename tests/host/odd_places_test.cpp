// The program run from odd places: a project in a folder whose name is not UTF-8 or holds a line
// break, and a settings home that cannot be written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "platform/text/encoding.h"
#include "tests/common/test_folder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out, err;
};

class OddPlaces : public ::testing::Test {
protected:
    // Runs the program with the arguments given, each quoted for the shell as it stands.
    Outcome travenna(const std::vector<std::string>& args) const {
        std::string cmd = TRAVENNA_EXE;
        for (const std::string& a : args) cmd += " '" + a + "'";
        cmd += " > '" + folder_.path("out") + "' 2> '" + folder_.path("err") + "'";
        const int raw = std::system(cmd.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, FileBytes(folder_.path("out")), FileBytes(folder_.path("err"))};
    }
    // The demo project, made once per test.
    std::string demoProject() const {
        const std::string kvt = folder_.path("demo.kvt");
        if (!fs::exists(kvt)) travenna({"--make-project", TRAVENNA_SOURCE_DIR "/examples/demo-project.sql", kvt});
        return kvt;
    }
    std::string script(const std::string& cp936, const std::string& name = "run.scr") const {
        const std::string p = folder_.path(name);
        std::ofstream(p, std::ios::binary) << text::toUtf8(cp936);
        return p;
    }
    TestFolder folder_;
};

// The pier column's rebar sheet, drawn from the project: its bar details are placed only when the
// project's rebar rows were read. Init first names the drawing and keeps its project in it.
const char* const kInit = "Init\n@dialog 1188=墩柱钢筋构造图 105:select=A3 1103=200 OK\n0,0\n";
const char* const kColumnSheet = "CircleBody\n@dialog 1098:select=\"1号墩台\" OK\n";
const std::string kDrawnFromTheProject = text::toUtf8("请定位第1号钢筋大样基点");

TEST_F(OddPlaces, AProjectInAFolderOfAnyNameIsOpenedAndFoundAgainFromItsDrawing) {
    const std::string demo = demoProject(), first = script(std::string(kInit) + kColumnSheet, "first.scr"),
                      scr = script(kColumnSheet);
    const struct {
        const char* what;
        std::string folder;
    } cases[] = {
        {"GBK bytes", "\xD6\xD0\xCE\xC4"},
        {"bytes of no encoding", "bad\xFF\xFE"},
        {"a line break", "new\nline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = fs::path(folder_.path(c.folder));
        fs::create_directories(dir);
        fs::copy_file(demo, dir / "p.kvt", fs::copy_options::overwrite_existing);
        Outcome made = travenna({"--home", (dir / "home").string(), "--project", (dir / "p.kvt").string(), "--script", first,
                                  "--save", (dir / "out.dxf").string()});
        EXPECT_EQ(made.status, 0) << made.out << made.err;
        EXPECT_NE(made.out.find(kDrawnFromTheProject), std::string::npos) << made.out;
        // Opened again from elsewhere, with a new settings home: the drawing names its project.
        Outcome again = travenna({"--home", (dir / "home2").string(), "--drawing", (dir / "out.dxf").string(), "--script",
                                  scr, "--save", (dir / "again.dxf").string()});
        EXPECT_EQ(again.status, 0) << again.out << again.err;
        EXPECT_NE(again.out.find(kDrawnFromTheProject), std::string::npos) << again.out;
    }
}

TEST_F(OddPlaces, AProjectThatIsNotThereIsNamedAsWellAsItCanBe) {
    const std::string missing = folder_.path("\xD6\xD0\xCE\xC4/bad\xFF/p.kvt");
    Outcome r = travenna({"--home", folder_.path("home"), "--project", missing, "--script", script(kColumnSheet)});
    EXPECT_NE(r.out.find(text::toUtf8("不能打开数据库 [" + folder_.path("中文/bad?/p.kvt") + "]！")), std::string::npos) << r.out;
}

// A settings home no run can write (here one that cannot be made, which holds for root as for any
// user): the project given is opened all the same, the run's settings are kept for it, and the
// transcript says once that they will not be kept.
TEST_F(OddPlaces, AHomeThatCannotBeWrittenStillOpensTheProjectAndSaysSoOnce) {
    std::ofstream(folder_.path("a-file")) << "not a folder";
    const std::string home = folder_.path("a-file/home");
    Outcome r = travenna({"--home", home, "--project", demoProject(), "--script", script(std::string(kInit) + kColumnSheet),
                          "--save", folder_.path("col.dxf")});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find(kDrawnFromTheProject), std::string::npos) << r.out;
    const std::string said = text::toUtf8("设置目录" + home + "不能写入，本次运行中改变的设置只在运行期间有效，不会保存。");
    const size_t at = r.out.find(said);
    EXPECT_NE(at, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(said, at + 1), std::string::npos) << "said once";
    EXPECT_EQ(r.out.find(text::toUtf8("请打开任意工程项目")), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
}

}  // namespace
