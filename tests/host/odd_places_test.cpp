// The program run from odd places: a project in a folder whose name is not UTF-8 or holds a line
// break, and a settings home that cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>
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
    // Runs the command given (a shell's words) with the arguments, each quoted, in the test's folder.
    Outcome inFolder(const std::string& command, const std::vector<std::string>& args) const {
        std::string cmd = "cd '" + folder_.path() + "' && " + command;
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

// What the run reads beside the files it is given (the settings file in its home, the journal beside
// the project) and the SQL of --make-project, when that is no file: a named pipe would keep the read
// waiting for ever, a device give bytes without end, and a folder holds no SQL. Each is said at once
// and the run ends with status 2, nothing made or opened; a folder for the settings file is said and
// the run goes on (it is written nowhere), and a pipe a program writes SQL into is read (a shell's
// <(…)). Before, the pipes hung the run, the devices read until memory ran out, a folder of SQL made
// an empty project, and a journal that is a folder was said to be the project that cannot be read
// (a write-ahead log or its index so: the project was not opened, said as no database).
TEST_F(OddPlaces, FilesThatAreNoFilesAreSaidAtOnce) {
    const std::string demo = demoProject(), sql = TRAVENNA_SOURCE_DIR "/examples/demo-project.sql";
    const std::string line = script("LINE\n0,0\n5,5\n\n");
    const auto made = [&](const std::string& kind, const std::string& at) {
        fs::remove_all(at);
        if (kind == "a named pipe") return ::mkfifo(at.c_str(), 0644) == 0;
        if (kind == "a device") {
            fs::create_symlink("/dev/zero", at);
            return true;
        }
        return fs::create_directories(at);
    };
    const struct Case {
        const char* what;
        std::string kind;   // what is put there: "a named pipe", "a device" (a link to /dev/zero), "a folder"
        std::string at;     // where, in the test's folder
        std::vector<std::string> args;
        int status;
        std::string said;  // on stderr, or on stdout for a run that goes on
    } cases[] = {
        {"the settings file", "a named pipe", "h/registry.ini", {"--home", "h", "--script", line}, 2,
         "travenna: the settings file h/registry.ini is a named pipe, not a file: it is not read (remove it, or give another --home)\n"},
        {"the settings file", "a device", "h/registry.ini", {"--home", "h", "--script", line}, 2,
         "travenna: the settings file h/registry.ini is a device, not a file: it is not read"},
        {"a settings file of the Windows folder", "a named pipe", "h/windows/Corvane.ini", {"--home", "h", "--script", line}, 2,
         "travenna: the settings file h/windows/Corvane.ini is a named pipe, not a file"},
        {"the settings file", "a folder", "h/registry.ini", {"--home", "h", "--script", line}, 0,
         text::toUtf8("设置文件h/registry.ini是文件夹，不能写入")},
        {"the SQL", "a device", "x.sql", {"--make-project", "x.sql", "x.kvt"}, 2,
         "travenna: the SQL x.sql is a device, not a file: no project is made\n"},
        {"the SQL", "a folder", "x.sql", {"--make-project", "x.sql", "x.kvt"}, 2,
         "travenna: the SQL x.sql is a folder, not a file: no project is made\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.kind);
        fs::remove_all(folder_.path("h"));
        fs::create_directories(folder_.path("h/windows"));
        ASSERT_TRUE(made(c.kind, folder_.path(c.at)));
        const Outcome r = inFolder("timeout 20 " TRAVENNA_EXE, c.args);
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        EXPECT_NE((c.status == 0 ? r.out : r.err).find(c.said), std::string::npos) << r.out << r.err;
        EXPECT_FALSE(fs::exists(folder_.path("x.kvt"))) << "no project made";
        fs::remove_all(folder_.path(c.at));
    }
    // Every file the database engine keeps beside a project: its rollback journal, its write-ahead log
    // and the log's index (a log beside it, a file, as another program in WAL mode leaves it).
    for (const std::string journal : {"p.kvt-journal", "p.kvt-wal", "p.kvt-shm"})
        for (const std::string kind : {"a named pipe", "a device", "a folder"})
            for (const bool replace : {false, true}) {
                SCOPED_TRACE(journal + " beside the project " + kind + (replace ? ", replaced" : ", opened"));
                fs::copy_file(demo, folder_.path("p.kvt"), fs::copy_options::overwrite_existing);
                const std::string before = FileBytes(folder_.path("p.kvt"));
                if (journal == "p.kvt-shm") std::ofstream(folder_.path("p.kvt-wal")).close();
                ASSERT_TRUE(made(kind, folder_.path(journal)));
                const Outcome r = replace ? inFolder("timeout 20 " TRAVENNA_EXE, {"--make-project", sql, "p.kvt", "--replace"})
                                          : inFolder("timeout 20 " TRAVENNA_EXE, {"--home", "h", "--project", "p.kvt", "--script", line});
                EXPECT_EQ(r.status, 2) << r.out << r.err;
                EXPECT_EQ(r.err, replace ? "travenna: " + journal + " beside p.kvt is " + kind + ", not a file: the project is not touched while it is there\n"
                                         : "travenna: the project p.kvt is not opened: " + journal + " beside p.kvt is " + kind + ", not a file\n");
                EXPECT_TRUE(FileBytes(folder_.path("p.kvt")) == before);
                for (const char* beside : {"p.kvt-journal", "p.kvt-wal", "p.kvt-shm"}) fs::remove_all(folder_.path(beside));
            }
    SCOPED_TRACE("SQL a program writes into a named pipe");
    ASSERT_EQ(::mkfifo(folder_.path("pipe.sql").c_str(), 0644), 0);
    const Outcome piped = inFolder("(timeout 20 cat '" + sql + "' > pipe.sql &); timeout 20 " TRAVENNA_EXE, {"--make-project", "pipe.sql", "x.kvt"});
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_TRUE(fs::exists(folder_.path("x.kvt")));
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
