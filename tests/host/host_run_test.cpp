// The travenna program run as a user runs it: a script drives the built-in application; the exit
// status and the messages say whether the run went through, and bad input ends it cleanly.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out, err;
};

// Each test has its own folder: ctest runs the tests side by side.
fs::path testDir() {
    return fs::temp_directory_path() / "travenna_host_test" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

Outcome travenna(const std::string& args) {
    fs::path dir = testDir();
    fs::create_directories(dir);
    std::string cmd = std::string(TRAVENNA_EXE) + " --test-commands " + args + " > " + (dir / "out").string() + " 2> " + (dir / "err").string();
    int raw = std::system(cmd.c_str());
    Outcome r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    auto slurp = [](const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    r.out = slurp(dir / "out");
    r.err = slurp(dir / "err");
    return r;
}

std::string script(const std::string& name, const std::string& text) {
    fs::path dir = testDir();
    fs::create_directories(dir);
    fs::path p = dir / name;
    std::ofstream(p) << text;
    return p.string();
}

struct Case {
    const char* name;
    const char* script;   // null: no --script given by the case
    const char* extra;    // more arguments
    int status;           // 0, or non-zero (any)
    const char* err;      // a part of stderr, or ""
    const char* out;      // a part of stdout, or ""
};

TEST(Host, RunsAndEndsCleanly) {
    const Case cases[] = {
        {"a script run to its end", "DEMODRAW\n0,0\n", "", 0, "", "Drawn the demo frame."},
        {"a line that fits no request", "DEMODRAW\nhello\n", "", 1, ":2: \"hello\" does not answer", ""},
        {"an unknown command", "NOSUCHCOMMAND\n", "", 1, ":1:", "Unknown command \"NOSUCHCOMMAND\""},
        {"a pick at the command prompt", "@pick 1,1\n", "", 1, ":1:", ""},
        {"a pick on nothing", "DEMOEDIT\n\n@pick 5000,5000\n\n", "", 0, "", "Nothing selected."},
        {"the script ends inside a command", "DEMODRAW\n", "", 1, "the input ended inside command DEMODRAW", ""},
        {"a missing script", nullptr, "--script /nonexistent/x.scr", 2, "cannot read the script", ""},
        {"a drawing that is no DXF", "DEMODRAW\n0,0\n", "--drawing $BAD", 2, "cannot read the drawing", ""},
    };
    std::string bad = script("bad.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnot-a-number\n");
    for (const Case& c : cases) {
        std::string args = std::string("--home ") + (testDir() / "home").string();
        if (c.script) args += " --script " + script("case.scr", c.script);
        std::string extra = c.extra;
        if (size_t at = extra.find("$BAD"); at != std::string::npos) extra.replace(at, 4, bad);
        args += " " + extra;
        Outcome r = travenna(args);
        if (c.status == 0) EXPECT_EQ(r.status, 0) << c.name << "\n" << r.err;
        else EXPECT_NE(r.status, 0) << c.name;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.name << ": " << r.err;
        EXPECT_NE(r.out.find(c.out), std::string::npos) << c.name << ": " << r.out;
    }
}

TEST(Host, ADrawingSavedAndOpenedAgainKeepsItsEntities) {
    fs::path dir = testDir();
    std::string dxf = (dir / "again.dxf").string();
    fs::remove(dxf);
    std::string home = "--home " + (dir / "home").string();
    ASSERT_EQ(travenna(home + " --script " + script("a.scr", "DEMODRAW\n0,0\n") + " --drawing " + dxf + " --save").status, 0);
    // The second run picks the circle drawn by the first and selects every text by a filter.
    Outcome r = travenna(home + " --script " + script("b.scr", "DEMOEDIT\n6\n@pick 230,80\n\n") + " --drawing " + dxf + " --save");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("2 texts updated."), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Moved to layer"), std::string::npos) << r.out;
}

TEST(Host, HelpAndVersion) {
    Outcome help = travenna("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--make-project"), std::string::npos);
    Outcome version = travenna("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("travenna"), std::string::npos);
}

}  // namespace
