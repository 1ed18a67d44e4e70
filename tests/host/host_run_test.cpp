// The travenna program run as a user runs it: a script drives the built-in application; the exit
// status and the messages say whether the run went through, and bad input ends it cleanly.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "platform/text/encoding.h"
#include "tests/common/pty_session.h"
#include "tests/common/test_folder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out, err;
};

// Each test has its own folder (ctest runs the tests side by side), gone when the test ends.
class Host : public ::testing::Test {
protected:
    fs::path testDir() const { return folder_.path(); }

    Outcome travenna(const std::string& args) const {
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

    std::string script(const std::string& name, const std::string& text) const {
        fs::path dir = testDir();
        fs::create_directories(dir);
        fs::path p = dir / name;
        std::ofstream(p) << text;
        return p.string();
    }

private:
    TestFolder folder_;
};

struct Case {
    const char* name;
    const char* script;   // null: no --script given by the case
    const char* extra;    // more arguments
    int status;           // 0, or non-zero (any)
    const char* err;      // a part of stderr, or ""
    const char* out;      // a part of stdout, or ""
};

TEST_F(Host, RunsAndEndsCleanly) {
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

TEST_F(Host, ADrawingSavedAndOpenedAgainKeepsItsEntities) {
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

std::string slurpBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

size_t circlesIn(const fs::path& dxf) {
    const std::string text = slurpBytes(dxf);
    size_t n = 0;
    for (size_t at = text.find("\nCIRCLE\n"); at != std::string::npos; at = text.find("\nCIRCLE\n", at + 1)) ++n;
    return n;
}

// A person at the terminal: the drawing-control dialog of Init answered word by word (a bad scale
// refused by the dialog's own check, Enter for OK), a point, the drafting settings of SetPara
// applied with Enter and closed with Ctrl+C, and a command taken again from the history. The same
// answers as a script give the same drawing, byte for byte.
TEST_F(Host, ATerminalSessionRunAgainAsAScriptGivesTheSameDrawing) {
    fs::path dir = testDir();
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string exe = TRAVENNA_EXE;
    fs::path project = dir / "demo.kvt", made = dir / "made.kvt", home = dir / "home", dxf = dir / "d.dxf";
    std::string make = exe + " --make-project " TRAVENNA_SOURCE_DIR "/examples/demo-project.sql " + made.string() + " > /dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);
    const std::string madeBytes = slurpBytes(made);
    // Each run starts from the same project and settings: Init keeps its answers in both. The
    // project is written over in place, so both drawings record the one file (a drawing tells a
    // project from another file put in its place).
    auto fresh = [&] {
        fs::remove_all(home);
        fs::remove(dxf);
        std::ofstream(project, std::ios::binary | std::ios::trunc) << madeBytes;
    };
    const std::vector<std::string> args = {exe, "--home", home.string(), "--project", project.string(), "--drawing", dxf.string(), "--save"};

    fresh();
    {
        PtySession pty(args);
        ASSERT_TRUE(pty.started());
        // The new drawing's own Init comes first and waits too; a script cannot answer it (the
        // Ctrl+C the program typed ahead is read before the script), so the person closes it.
        ASSERT_TRUE(pty.waitFor("[dialog 1035 ")) << pty.output;
        ASSERT_TRUE(pty.waitFor("@dialog ")) << pty.output;
        pty.type("CANCEL\r");
        ASSERT_TRUE(pty.waitFor("Command: *Cancel*")) << pty.output;
        ASSERT_TRUE(pty.waitFor("Command: ")) << pty.output;
        pty.type("Init\r");
        ASSERT_TRUE(pty.waitFor("[dialog 1035 ")) << pty.output;
        ASSERT_TRUE(pty.waitFor("  1188    \xe5\xbd\x93\xe5\x89\x8d\xe5\x9b\xbe\xe5\x90\x8d")) << "the form: " << pty.output;
        struct Step {
            const char* keys;
            const char* then;  // what shows next
        };
        const Step steps[] = {
            {"1188=\xe9\x92\xa2\xe7\xad\x8b\xe6\x9e\x84\xe9\x80\xa0\xe5\x9b\xbe 105:select=A3\r", "@dialog "},  // 钢筋构造图
            {"?1112\r", "@dialog "},
            {"1103=abc\r", "@dialog "},
            {"\r", "Please enter a number."},
            {"\r", "@dialog "},  // the message box's OK
            {"1103=100\r", "@dialog "},
            {"\r", "[dialog 1035] -> OK"},
            {"0,0\r", "0.9x"},
            {"", "Command: "},
            {"SetPara\r", "[dialog 1090 "},
            {"", "@dialog "},
            {"1219=200\r", "@dialog "},
            {"\r", "@dialog "},  // 应用, the default button
            {"\x03", "[dialog 1090] -> CANCEL"},
            {"", "Command: "},
            {"REGEN\r", "Regenerating model."},
            {"", "Command: "},
            {"\x1b[A\r", "Regenerating model."},  // the earlier line from the history
            {"", "Command: "},
        };
        for (const Step& s : steps) {
            pty.type(s.keys);
            ASSERT_TRUE(pty.waitFor(s.then)) << "after \"" << s.keys << "\": " << pty.output;
        }
        pty.type("\x04");  // Ctrl+D: the end of the session
        // --save answers the question of the end: nothing is asked, and the transcript says what it wrote.
        ASSERT_TRUE(pty.waitFor("\xe5\x9b\xbe\xe5\xbd\xa2\xe5\xb7\xb2\xe4\xbb\xa5" "DXF")) << pty.output;  // 图形已以DXF…
        EXPECT_EQ(pty.finish(), 0) << pty.output;
        EXPECT_EQ(pty.output.find(text::toUtf8("是否保存当前图形文件")), std::string::npos) << pty.output;
    }
    std::string atTerminal = slurpBytes(dxf);
    ASSERT_FALSE(atTerminal.empty());

    fresh();
    std::string answers = script("session.scr",
                                 "Init\n"
                                 "@dialog 1188=\xe9\x92\xa2\xe7\xad\x8b\xe6\x9e\x84\xe9\x80\xa0\xe5\x9b\xbe 105:select=A3\n"
                                 "@dialog 1103=abc\n@dialog OK\n@msgbox OK\n@dialog 1103=100\n@dialog OK\n0,0\n"
                                 "SetPara\n@dialog 1219=200\n@dialog 1238:click\n@dialog CANCEL\n"
                                 "REGEN\nREGEN\n");
    std::string cmd;
    for (const auto& a : args) cmd += a + " ";
    cmd += "--script " + answers + " > " + (dir / "out").string() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << slurpBytes(dir / "out");
    EXPECT_TRUE(slurpBytes(dxf) == atTerminal) << "the scripted drawing differs from the terminal's";
}

// At a terminal: Enter on an empty line ends only the command it answers and does nothing at the
// command prompt; Ctrl+D ends the session, and a drawing changed and not saved is offered for
// saving (as DXF, under a name the person gives) before it is dropped.
TEST_F(Host, AtATerminalEnterEndsOnlyACommandAndAChangedDrawingIsOfferedBeforeItIsDropped) {
    fs::path dir = testDir();
    fs::create_directories(dir);
    const fs::path saved = dir / "kept.dxf";
    PtySession pty({TRAVENNA_EXE, "--home", (dir / "home").string()});
    ASSERT_TRUE(pty.started());
    ASSERT_TRUE(pty.waitFor("@msgbox ")) << pty.output;  // Init without a project says so
    pty.type("\r");
    const struct {
        const char* keys;
        const char* then;
    } steps[] = {
        {"", "Command: "},
        {"LINE\r", "Specify first point: "},
        {"0,0\r", "Specify next point"},
        {"100,0\r", "Specify next point"},
        {"\r", "Command: "},  // the empty line ends LINE, not the session
        {"\r", "Command: "},  // and at the prompt does nothing
        {"\x04", "\xe6\x98\xaf\xe5\x90\xa6\xe4\xbf\x9d\xe5\xad\x98\xe4\xb8\xba" "DXF"},  // 是否保存为DXF文件
        {"y\r", "\xe6\x96\x87\xe4\xbb\xb6\xe5\x90\x8d <Drawing1.dxf>: "},                  // 文件名
    };
    for (const auto& s : steps) {
        pty.type(s.keys);
        ASSERT_TRUE(pty.waitFor(s.then)) << "after \"" << s.keys << "\": " << pty.output;
    }
    pty.type(saved.string() + "\r");
    ASSERT_TRUE(pty.waitFor("\xe5\x9b\xbe\xe5\xbd\xa2\xe5\xb7\xb2\xe4\xbb\xa5" "DXF")) << pty.output;
    EXPECT_EQ(pty.finish(), 0) << pty.output;
    const std::string dxf = slurpBytes(saved);
    EXPECT_NE(dxf.find("\nLINE\n"), std::string::npos) << "the line drawn is in the file";
}

// At a terminal the end of the input (Ctrl+D) never answers Yes: the dialog open then is cancelled,
// the application's save question takes No, and before a changed drawing is dropped the host asks
// once, saying that another Ctrl+D drops it. A drawing as it was opened is not asked about.
TEST_F(Host, AtATerminalTheEndOfTheInputNeverSavesByItselfAndAsksOnceBeforeADrawingIsDropped) {
    const fs::path dir = testDir();
    const fs::path project = dir / "demo.kvt", a = dir / "a.dxf";
    ASSERT_EQ(travenna("--make-project " TRAVENNA_SOURCE_DIR "/examples/demo-project.sql " + project.string()).status, 0);
    const std::string dropNext = "\xe5\x86\x8d\xe6\x8c\x89 Ctrl+D \xe5\x88\x99\xe4\xb8\x8d\xe4\xbf\x9d\xe5\xad\x98";  // 再按 Ctrl+D 则不保存
    const std::string dropped = "\xe8\xbe\x93\xe5\x85\xa5\xe5\x86\x8d\xe6\xac\xa1\xe7\xbb\x93\xe6\x9d\x9f";  // 输入再次结束
    struct Step {
        std::string then, keys;  // what shows, then the keys typed
    };
    struct Case {
        const char* name;
        bool withProject;
        std::vector<Step> steps;
        const char* saved;  // the file that holds the circle at the end, or null: nothing written
    };
    const std::vector<Step> circle = {{"Command: ", "CIRCLE\r"}, {"Specify center", "0,0\r"}, {"radius", "10\r"}};
    auto with = [&](std::vector<Step> first, std::vector<Step> then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };
    const std::vector<Step> initCancelled = {{"@dialog ", "CANCEL\r"}, {"Command: *Cancel*", ""}};
    const Case cases[] = {
        // The drawing is as it was opened: nothing is asked of it.
        {"Ctrl+D at the first dialog", true, {{"@dialog ", "\x04"}, {"[dialog 1035] -> CANCEL", ""}, {"Corvane!", ""}}, nullptr},
        {"Ctrl+D at the application's question, then at the host's", true,
         with(with(initCancelled, circle),
              {{"Command: ", "\x04"}, {"@msgbox ", "\x04"}, {"-> NO (the input ended)", ""}, {dropNext, "\x04"}, {dropped, ""}}),
         nullptr},
        {"Ctrl+D at the host's question, then Yes", false,
         with({{"@msgbox ", "\r"}}, with(circle, {{"Command: ", "\x04"},
                                                  {"DXF", "\x04"},
                                                  {dropNext, "y\r"},
                                                  {"\xe6\x96\x87\xe4\xbb\xb6\xe5\x90\x8d <Drawing1.dxf>: ", (dir / "kept").string() + "\r"},
                                                  {"kept.dxf", ""}})),
         "kept.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(a);
        fs::remove_all(dir / "home");
        std::vector<std::string> args = {TRAVENNA_EXE, "--home", (dir / "home").string()};
        if (c.withProject) args.insert(args.end(), {"--project", project.string(), "--drawing", a.string()});
        PtySession pty(args);
        ASSERT_TRUE(pty.started());
        for (const Step& step : c.steps) {
            ASSERT_TRUE(pty.waitFor(step.then)) << "waiting for \"" << step.then << "\": " << pty.output;
            pty.type(step.keys);
        }
        EXPECT_EQ(pty.finish(), 0) << pty.output;
        EXPECT_EQ(pty.output.find("\xe5\x9b\xbe\xe5\xbd\xa2\xe5\xb7\xb2\xe4\xbb\xa5" "DXF") != std::string::npos, c.saved != nullptr)
            << pty.output;
        EXPECT_FALSE(fs::exists(a)) << "nothing saved without the person's Yes";
        if (c.saved) {
            EXPECT_EQ(circlesIn(dir / c.saved), 1u);
        }
    }
}

// At a terminal a typo at a point asks for the point again and the command goes on; a session in
// which lines were mistyped and explained still ends with status 0.
TEST_F(Host, AtATerminalATypoAtAPointIsAskedForAgain) {
    const fs::path dir = testDir();
    fs::create_directories(dir);
    PtySession pty({TRAVENNA_EXE, "--home", (dir / "home").string()});
    ASSERT_TRUE(pty.started());
    ASSERT_TRUE(pty.waitFor("@msgbox ")) << pty.output;  // Init without a project says so
    pty.type("\r");
    const struct {
        const char* keys;
        const char* then;
    } steps[] = {
        {"", "Command: "},
        {"PLINE\r", "Specify start point: "},
        {"0,0\r", "Specify next point"},
        {"100,0\r", "Specify next point"},
        {"100,100\r", "Specify next point"},
        {"0,100\r", "Specify next point"},
        {"0,5O\r", "\"0,5O\" does not answer a point or one of the keywords"},
        {"", "type it again."},
        {"", "Specify next point"},
        {"0,5\r", "Specify next point"},
        {"\r", "Command: "},
        {"LINE\r", "Specify first point: "},
        {"0,0\r", "Specify next point"},
        {"10,abc\r", "type it again."},
        {"10,0\r", "Specify next point"},
        {"\r", "Command: "},
        {"NOSUCH\r", "Unknown command \"NOSUCH\""},
        {"", "Command: "},
        {"SAVEAS\r", "Save drawing as (DXF) <Drawing1.dxf>: "},
    };
    for (const auto& s : steps) {
        pty.type(s.keys);
        ASSERT_TRUE(pty.waitFor(s.then)) << "after \"" << s.keys << "\": " << pty.output;
    }
    pty.type((dir / "typo.dxf").string() + "\r");
    ASSERT_TRUE(pty.waitFor("Command: ")) << pty.output;
    pty.type("\x04");
    EXPECT_EQ(pty.finish(), 0) << pty.output;
    const std::string dxf = slurpBytes(dir / "typo.dxf");
    const size_t polyline = dxf.find("\nLWPOLYLINE\n");
    ASSERT_NE(polyline, std::string::npos) << "the polyline was drawn";
    EXPECT_NE(dxf.find("\n 90\n5\n", polyline), std::string::npos) << "with its five points";
    EXPECT_NE(dxf.find("\nLINE\n"), std::string::npos);
}

// Esc or Ctrl+C inside LINE or PLINE ends the command and keeps what was drawn, as at a CAD host; so
// does a script that ends inside LINE (the run still fails: the command was cut short).
TEST_F(Host, EscapeOrTheEndOfAScriptInsideLineOrPlineKeepsWhatWasDrawn) {
    const fs::path dir = testDir();
    fs::create_directories(dir);
    {
        PtySession pty({TRAVENNA_EXE, "--home", (dir / "home").string()});
        ASSERT_TRUE(pty.started());
        ASSERT_TRUE(pty.waitFor("@msgbox ")) << pty.output;  // Init without a project says so
        pty.type("\r");
        const struct {
            const char* keys;
            const char* then;
        } steps[] = {
            {"", "Command: "},
            {"LINE\r", "Specify first point: "},
            {"0,0\r", "Specify next point"},
            {"5,0\r", "Specify next point"},
            {"5,5\r", "Specify next point"},
            {"\x1b", "*Cancel*"},
            {"", "Command: "},
            {"PLINE\r", "Specify start point: "},
            {"0,10\r", "Specify next point"},
            {"10,10\r", "Specify next point"},
            {"10,20\r", "Specify next point"},
            {"\x03", "*Cancel*"},
            {"", "Command: "},
            {"SAVEAS\r", "Save drawing as (DXF) <Drawing1.dxf>: "},
        };
        for (const auto& s : steps) {
            pty.type(s.keys);
            ASSERT_TRUE(pty.waitFor(s.then)) << "after \"" << s.keys << "\": " << pty.output;
        }
        pty.type((dir / "y.dxf").string() + "\r");
        ASSERT_TRUE(pty.waitFor("Command: ")) << pty.output;
        pty.type("\x04");
        EXPECT_EQ(pty.finish(), 0) << pty.output;
    }
    const std::string drawn = slurpBytes(dir / "y.dxf");
    auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(drawn, "\nLINE\n"), 2u) << "the two segments";
    const size_t polyline = drawn.find("\nLWPOLYLINE\n");
    ASSERT_NE(polyline, std::string::npos) << "the polyline so far";
    EXPECT_NE(drawn.find("\n 90\n3\n", polyline), std::string::npos) << "with its three points";

    const Outcome r = travenna("--home " + (dir / "home").string() + " --script " + script("end.scr", "LINE\n0,0\n5,0\n5,5\n") +
                               " --drawing " + (dir / "end.dxf").string() + " --save");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("the input ended inside command LINE"), std::string::npos) << r.err;
    EXPECT_EQ(count(slurpBytes(dir / "end.dxf"), "\nLINE\n"), 2u);
}

// A script saved in GBK by a Chinese editor is read as typed: the drawing's row gets its name. A
// script with a line that is neither UTF-8 nor GBK, or UTF-8 holding a character GBK has no place
// for, is refused before anything runs, naming the line: nothing is written with '?' in it.
TEST_F(Host, AScriptSavedInGbkIsReadAsTypedAndOneThatCannotBeReadIsNotRun) {
    const fs::path dir = testDir();
    fs::create_directories(dir);
    const fs::path project = dir / "demo.kvt";
    ASSERT_EQ(travenna("--make-project " TRAVENNA_SOURCE_DIR "/examples/demo-project.sql " + project.string()).status, 0);
    auto rowsNamed = [&](const std::string& utf8Name) {
        const std::string query = "sqlite3 '" + project.string() + "' \"SELECT count(*) FROM [\xe5\x9b\xbe\xe5\xbd\xa2\xe5\xb8\x83"
                                  "\xe7\xbd\xae\xe4\xbf\xa1\xe6\x81\xaf\xe8\xa1\xa8] WHERE DrawingName = '" + utf8Name + "'\"";
        FILE* pipe = popen(query.c_str(), "r");
        char buf[64] = "";
        const bool read = pipe && std::fgets(buf, sizeof buf, pipe);
        if (pipe) pclose(pipe);
        return read ? std::atoi(buf) : -1;
    };
    const std::string name = "\xe6\xa1\xa9\xe5\x9f\xba\xe9\x92\xa2\xe7\xad\x8b\xe6\x9e\x84\xe9\x80\xa0\xe5\x9b\xbe";  // 桩基钢筋构造图
    const std::string init = "Init\n@dialog 1188=" + text::fromUtf8(name) + " 105:select=A2 1103=200 OK\n0,0\n";
    const std::string home = "--home " + (dir / "home").string() + " --project " + project.string();
    {
        const Outcome r = travenna(home + " --drawing " + (dir / "g.dxf").string() + " --script " + script("gbk.scr", init));
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(rowsNamed(name), 1) << "the row is named as typed";
        EXPECT_EQ(rowsNamed("?????????"), 0);
    }
    const std::string before = slurpBytes(project);
    const struct {
        const char* what;
        std::string line;
        const char* said;
    } cases[] = {
        {"neither", "@dialog 1188=\x80\xFF", ":2: the line is neither UTF-8 nor GBK (code page 936) text; the script is not run"},
        {"a tick", "@dialog 1188=\xE2\x9C\x93",
         ":2: the line reads as UTF-8 holding U+2713, a character GBK (code page 936), the program's text, has no place "
         "for; the script is not run"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bad = script("bad.scr", "Init\n" + c.line + " OK\n0,0\n");
        const Outcome r = travenna(home + " --drawing " + (dir / "h.dxf").string() + " --script " + bad + " --save");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "travenna: " + bad + c.said + "\n");
        EXPECT_EQ(r.out, "") << "nothing ran";
        EXPECT_FALSE(fs::exists(dir / "h.dxf"));
        EXPECT_TRUE(slurpBytes(project) == before) << "the project was not written";
    }
}

// A drawing or a script that is no file (a named pipe, a device through a link, a folder) is said at
// once and not read (status 2), as the project and the saves are; /dev/null is a script of no lines.
// Before, a pipe kept the run waiting for ever and a device was read until memory ran out.
TEST_F(Host, ADrawingOrScriptThatIsNoFileIsSaidAtOnceAndNotRead) {
    const fs::path dir = testDir();
    const auto at = [&](const char* name) { return (dir / name).string(); };
    fs::create_directories(dir / "folder.dxf");
    ASSERT_EQ(::mkfifo(at("pipe.dxf").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir / "zero.dxf");
    const std::string line = script("line.scr", "LINE\n0,0\n5,5\n\n");
    const struct {
        const char* what;
        std::string drawing, script;
        std::string said;  // stderr, whole
    } cases[] = {
        {"a drawing that is a named pipe", at("pipe.dxf"), line, "travenna: the drawing " + at("pipe.dxf") + " is a named pipe, not a file: it is not read\n"},
        {"a drawing that is a link to a device", at("zero.dxf"), line, "travenna: the drawing " + at("zero.dxf") + " is a device, not a file: it is not read\n"},
        {"a drawing that is a folder", at("folder.dxf"), line, "travenna: the drawing " + at("folder.dxf") + " is a folder, not a file: it is not read\n"},
        {"a script that is a named pipe", at("d.dxf"), at("pipe.dxf"),
         "travenna: cannot read the script " + at("pipe.dxf") + ": it is a named pipe, not a file (lines piped into the program are read as a script)\n"},
        {"a script that is a link to a device", at("d.dxf"), at("zero.dxf"),
         "travenna: cannot read the script " + at("zero.dxf") + ": it is a device, not a file (lines piped into the program are read as a script)\n"},
        {"a script that is a folder", at("d.dxf"), at("folder.dxf"),
         "travenna: cannot read the script " + at("folder.dxf") + ": it is a folder, not a file (lines piped into the program are read as a script)\n"},
        {"the script /dev/null, which holds no line", at("d.dxf"), "/dev/null", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = travenna("--home " + at("home") + " --drawing " + c.drawing + " --script " + c.script + " --save");
        EXPECT_EQ(r.status, c.said.empty() ? 0 : 2) << r.err;
        EXPECT_EQ(r.err, c.said);
        EXPECT_EQ(fs::exists(dir / "d.dxf"), c.said.empty()) << "saved only when the run went on";
    }
}

// At a terminal, the first dialog of a new drawing on a project without rebar drawings says where
// its names come from and refuses OK until one is typed; the frame prompt after it, cancelled by the
// Ctrl+C the drawing's load typed ahead, says so and where the frame went.
TEST_F(Host, AtATerminalTheFirstDialogSaysWhereItsNamesComeFromAndTheSkippedFramePromptWhy) {
    const fs::path dir = testDir();
    fs::create_directories(dir);
    const fs::path project = dir / "demo.kvt";
    const std::string make = std::string(TRAVENNA_EXE) + " --make-project " TRAVENNA_SOURCE_DIR "/examples/demo-project.sql " +
                             project.string() + " > /dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);
    PtySession pty({TRAVENNA_EXE, "--home", (dir / "home").string(), "--project", project.string()});
    ASSERT_TRUE(pty.started());
    const struct {
        const char* keys;
        const char* then;
    } steps[] = {
        // 当前图名取自项目的图形布置信息表中的交互式钢筋图，该表中没有：请键入新图名
        {"", "\xe5\xbd\x93\xe5\x89\x8d\xe5\x9b\xbe\xe5\x90\x8d\xe5\x8f\x96\xe8\x87\xaa"},
        {"", "@dialog "},
        {"OK\r", "\xe8\xaf\xb7\xe9\x80\x89\xe6\x8b\xa9\xe5\xbd\x93\xe5\x89\x8d\xe5\x9b\xbe\xe5\x90\x8d"},  // 请选择当前图名
        {"\r", "@dialog "},  // the message box's OK; the dialog asks again
        {"1188=\xe9\x92\xa2\xe7\xad\x8b\xe5\x9b\xbe OK\r", "*Cancel* (a Ctrl+C the program typed ahead)"},  // 钢筋图
        {"", "<0.000000,-1000.000000>\xef\xbc\x9bTK"},  // 图框放在缺省的左下角点<...>；TK 可重新放置图框
        {"", "Command: "},
    };
    for (const auto& s : steps) {
        pty.type(s.keys);
        ASSERT_TRUE(pty.waitFor(s.then)) << "after \"" << s.keys << "\": " << pty.output;
    }
    pty.type("\x04");  // the end; the drawing's save question is answered No
    ASSERT_TRUE(pty.waitFor("@msgbox ")) << pty.output;
    pty.type("n\r");
    EXPECT_EQ(pty.finish(), 0) << pty.output;
}

TEST_F(Host, SaveAndSaveAsWriteTheDrawingAsDxf) {
    const fs::path dir = testDir();
    // A ".dwg" name is written as ".dxf"; a name without an extension gets ".dxf".
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"a.dwg", "a.dxf"}, {"layout1", "layout1.dxf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string scr = script("save.scr", "LINE\n0,0\n10,0\n\nSAVEAS\n" + (dir / c.typed).string() +
                                                       "\nCIRCLE\n0,0\n5\nSAVE\n");
        const Outcome r = travenna("--home " + (dir / "home").string() + " --script " + scr);
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_NE(r.out.find("Saved as " + (dir / c.written).string() + " (DXF)."), std::string::npos) << r.out;
        EXPECT_FALSE(fs::exists(dir / c.typed)) << "nothing under the name as typed";
        // SAVE wrote the circle into the file SAVEAS named.
        const std::string dxf = slurpBytes(dir / c.written);
        EXPECT_NE(dxf.find("\nLINE\n"), std::string::npos);
        EXPECT_NE(dxf.find("\nCIRCLE\n"), std::string::npos);
    }
}

// SAVEAS gives the drawing its new name: the application's save question at the end and --save
// alone write the file it was last saved to, and the file it had before keeps what was saved there.
TEST_F(Host, TheDrawingIsSavedUnderTheNameItsLastSaveGaveIt) {
    const fs::path dir = testDir();
    const fs::path project = dir / "demo.kvt", a = dir / "a.dxf", b = dir / "b.dxf";
    ASSERT_EQ(travenna("--make-project " TRAVENNA_SOURCE_DIR "/examples/demo-project.sql " + project.string()).status, 0);
    const std::string home = " --home " + (dir / "home").string();
    const std::string saveAsB = "CIRCLE\n0,0\n10\nSAVE\nSAVEAS\n" + b.string() + "\nCIRCLE\n0,0\n20\nQUIT\n";
    struct Case {
        const char* name;
        std::string args, script;
    };
    const Case cases[] = {
        {"the save question", "--project " + project.string() + " --drawing " + a.string(), saveAsB + "@msgbox YES\n"},
        {"--save alone", "--drawing " + a.string() + " --save", saveAsB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(a);
        fs::remove(b);
        const Outcome r = travenna(c.args + home + " --script " + script("ow.scr", c.script));
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_EQ(circlesIn(a), 1u) << "the drawing's first file keeps what SAVE wrote there";
        EXPECT_EQ(circlesIn(b), 2u);
    }
    // (b.dxf made new again: SAVEAS onto a file of another run asks first.)
    fs::remove(a);
    fs::remove(b);
    EXPECT_NE(travenna("--project " + project.string() + " --drawing " + a.string() + home + " --script " +
                       script("ow.scr", saveAsB + "@msgbox NO\n"))
                  .out.find("\xe6\x98\xaf\xe5\x90\xa6\xe4\xbf\x9d\xe5\xad\x98\xe5\xbd\x93\xe5\x89\x8d\xe5\x9b\xbe\xe5\xbd\xa2\xe6\x96\x87\xe4\xbb\xb6\xe4\xb8\xba " +
                        b.string() + " ?"),
              std::string::npos)
        << "the question names the drawing's new file";
}

// Under a limit on the size of files (ulimit -f), a drawing and a picture that pass it are not
// saved: the run says why and fails, the old files stay whole, and nothing is left beside them.
TEST_F(Host, ASaveBeyondTheFileSizeLimitSaysWhyAndKeepsTheOldFiles) {
    const fs::path dir = testDir();
    const fs::path dxf = dir / "d.dxf", svg = dir / "d.svg";
    const std::string home = "--home " + (dir / "home").string();
    ASSERT_EQ(travenna(home + " --script " + script("small.scr", "CIRCLE\n0,0\n10\n") + " --save " + dxf.string() +
                       " --svg " + svg.string())
                  .status,
              0);
    const std::string oldDxf = slurpBytes(dxf), oldSvg = slurpBytes(svg);
    const rlim_t limit = 6000;
    ASSERT_LT(oldDxf.size(), limit);
    ASSERT_LT(oldSvg.size(), limit);
    const std::string big = script("big.scr", "DEMODRAW\n0,0\nDEMODRAW\n500,0\n");
    const std::string out = (dir / "out").string(), err = (dir / "err").string();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const rlimit size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
        std::signal(SIGXFSZ, SIG_DFL);
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) ::_exit(126);
        ::execl(TRAVENNA_EXE, TRAVENNA_EXE, "--test-commands", "--home", (dir / "home").c_str(), "--script", big.c_str(),
                "--save", dxf.c_str(), "--svg", svg.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int raw = 0;
    ASSERT_EQ(::waitpid(pid, &raw, 0), pid);
    ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << WTERMSIG(raw);
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    const std::string said = slurpBytes(err);
    EXPECT_NE(said.find(dxf.string() + ": not saved: writing failed (File too large)"), std::string::npos) << said;
    EXPECT_NE(said.find(svg.string() + ": not saved: writing failed (File too large)"), std::string::npos) << said;
    EXPECT_TRUE(slurpBytes(dxf) == oldDxf) << "the old drawing is whole";
    EXPECT_TRUE(slurpBytes(svg) == oldSvg) << "the old picture is whole";
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(name.find(".tmp") == std::string::npos && name.find(".part") == std::string::npos) << name << " left";
    }
}

// Two runs at once on one settings home, each on a project of its own: run A sets up its drawing,
// run B sets up another under another name while A is still open, then A draws its frame again.
// A's title block names A's drawing (it named B's, read from the registry file B had written).
TEST_F(Host, TwoRunsSharingASettingsHomeEachNameTheirOwnDrawing) {
    const fs::path dir = testDir();
    const std::string home = (dir / "home").string();
    for (const char* kvt : {"a.kvt", "b.kvt"})
        ASSERT_EQ(travenna("--make-project " + std::string(TRAVENNA_SOURCE_DIR) + "/examples/demo-project.sql " +
                           (dir / kvt).string())
                      .status,
                  0);
    // Narrow literals are code page 936, as the DXF's texts; scripts and the registry file are UTF-8.
    auto init = [](const char* name) {
        return text::toUtf8("Init\n@dialog 1188=" + std::string(name) + " 105:select=A3 1103=100 OK\n0,0\n");
    };
    const std::string a = "甲墩钢筋图", b = "乙墩钢筋图";
    const std::string runA = std::string(TRAVENNA_EXE) + " --home " + home + " --project " + (dir / "a.kvt").string() +
                             " --save " + (dir / "a.dxf").string() + " > " + (dir / "a.out").string() + " 2>&1";
    FILE* inputA = ::popen(runA.c_str(), "w");
    ASSERT_NE(inputA, nullptr);
    std::fputs(init(a.c_str()).c_str(), inputA);
    std::fflush(inputA);
    bool named = false;
    for (int i = 0; i < 400 && !named; ++i) {
        named = FileBytes(home + "/registry.ini").find(text::toUtf8(a)) != std::string::npos;
        if (!named) ::usleep(50 * 1000);
    }
    EXPECT_TRUE(named) << "run A set up its drawing";
    const Outcome other = travenna("--home " + home + " --project " + (dir / "b.kvt").string() + " --script " +
                                   script("b.scr", init(b.c_str())) + " --save " + (dir / "b.dxf").string());
    EXPECT_EQ(other.status, 0) << other.out << other.err;
    std::fputs("TK\n0,0\n", inputA);
    EXPECT_EQ(::pclose(inputA), 0) << FileBytes((dir / "a.out").string());
    const std::string drawingA = FileBytes((dir / "a.dxf").string()), drawingB = FileBytes((dir / "b.dxf").string());
    EXPECT_NE(drawingA.find(a), std::string::npos);
    EXPECT_EQ(drawingA.find(b), std::string::npos) << "run A's title block took run B's drawing name";
    EXPECT_NE(drawingB.find(b), std::string::npos);
    EXPECT_EQ(drawingB.find(a), std::string::npos);
}

// At a terminal a newcomer finds the commands: HELP lists each under the menu that offers it, with
// the menu's own words; HELP NAME says what the command needs first and which table it reads; and
// DrawObj before the menu bar, or a menu greyed by the drawing type, says what to run first.
TEST_F(Host, AtATerminalHelpAndGreyedMenusSayWhatToDoFirst) {
    const fs::path dir = testDir();
    fs::create_directories(dir);
    const fs::path project = dir / "demo.kvt";
    ASSERT_EQ(travenna("--make-project " TRAVENNA_SOURCE_DIR "/examples/demo-project.sql " + project.string()).status, 0);
    PtySession pty({TRAVENNA_EXE, "--home", (dir / "home").string(), "--project", project.string()});
    ASSERT_TRUE(pty.started());
    ASSERT_TRUE(pty.waitFor("[dialog 1035 ")) << pty.output;
    ASSERT_TRUE(pty.waitFor("@dialog ")) << pty.output;
    // The texts are code page 936 here and UTF-8 at the terminal.
    const struct {
        const char* keys;
        std::string then;
    } steps[] = {
        {"CANCEL\r", "Command: "},
        {"HELP\r", text::toUtf8("参数化钢筋图:")},
        {"", "  PileHT                   " + text::toUtf8("基础钢筋构造图 > 桩基础")},
        {"", text::toUtf8("交互式钢筋图:")},
        {"", "  SAVEAS                   writes the drawing as DXF"},
        {"", "Command: "},
        {"help pileht\r", "PileHT  " + text::toUtf8("参数化钢筋图 > 基础钢筋构造图 > 桩基础")},
        {"", text::toUtf8("选定构件后清空当前图形")},
        {"", text::toUtf8("先要：Init")},
        {"", text::toUtf8("@dialog 1098:select=\"2号墩台\" OK。读表：[桩基础钢筋布置信息表]")},
        {"", "Command: "},
        {"DrawObj\r", text::toUtf8("菜单条尚未打开：先运行 SetDlgBar，再运行 DrawObj。")},
        {"", "Command: "},
        {"SetDlgBar\r", "Command: "},
        {"@menu 1390\r", text::toUtf8("is greyed: 当前绘图目标是“交互式钢筋图”")},
        {"", text::toUtf8("先运行 DrawObj（初始化 > 绘图目标，@menu 1361）选“参数化钢筋图”")},
        {"", "Command: "},
    };
    for (const auto& s : steps) {
        pty.type(s.keys);
        ASSERT_TRUE(pty.waitFor(s.then)) << "after \"" << s.keys << "\": " << pty.output;
    }
    EXPECT_EQ(pty.output.find("Unknown command"), std::string::npos) << pty.output;
    pty.type("\x04");  // Ctrl+D: the drawing is as it was opened, so nothing is asked
    EXPECT_EQ(pty.finish(), 0) << pty.output;
}

// A drawing made on a project given by a relative path and saved into another folder, then opened
// from a third folder that holds another bridge's project of the same name: it draws from its own
// project and writes nothing into the other one (it drew that bridge's 150 cm columns and title
// into itself and gave that project a row).
TEST_F(Host, ADrawingOpenedElsewhereKeepsToItsOwnProject) {
    const fs::path dir = testDir();
    for (const char* folder : {"A", "B", "C"}) fs::create_directories(dir / folder);
    const std::string demo = slurpBytes(std::string(TRAVENNA_SOURCE_DIR) + "/examples/demo-project.sql");
    const std::string ours = text::toUtf8("清水河大桥"), theirs = text::toUtf8("另一座桥");
    std::string other = demo;
    for (std::size_t at = other.find(ours); at != std::string::npos; at = other.find(ours, at))
        other.replace(at, ours.size(), theirs);
    std::ofstream(dir / "other.sql") << other;
    ASSERT_EQ(travenna("--make-project " + std::string(TRAVENNA_SOURCE_DIR) + "/examples/demo-project.sql " +
                       (dir / "A/p.kvt").string()).status, 0);
    ASSERT_EQ(travenna("--make-project " + (dir / "other.sql").string() + " " + (dir / "C/p.kvt").string()).status, 0);
    auto runIn = [&](const char* folder, const std::string& args) {
        const std::string cmd = "cd " + (dir / folder).string() + " && " + TRAVENNA_EXE + " " + args + " > " +
                                (dir / folder / "out").string() + " 2>&1";
        const int raw = std::system(cmd.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    };
    ASSERT_EQ(runIn("A", "--home ../homeA --project p.kvt --script " + std::string(TRAVENNA_SOURCE_DIR) +
                             "/examples/column_rebar.scr --save ../B/d.dxf"), 0)
        << slurpBytes(dir / "A/out");
    const std::string before = slurpBytes(dir / "C/p.kvt");
    // Narrow literals are code page 936; scripts are UTF-8.
    const std::string again = script("again.scr", text::toUtf8("CircleBody\n@dialog 1098:select=\"1号墩台\" OK\n"));
    ASSERT_EQ(runIn("C", "--home ../homeC --drawing ../B/d.dxf --script " + again + " --save ../B/again.dxf"), 0)
        << slurpBytes(dir / "C/out");
    EXPECT_EQ(slurpBytes(dir / "C/p.kvt"), before) << "the other bridge's project was written into";
    const std::string drawn = slurpBytes(dir / "B/again.dxf");
    EXPECT_NE(drawn.find("清水河大桥"), std::string::npos);
    EXPECT_EQ(drawn.find("另一座桥"), std::string::npos);
}

// --make-project says what it made; it never replaces a project that is there (the rows Init, the
// layout and the editors wrote into it since) unless --replace asks it to.
TEST_F(Host, MakeProjectRefusesAProjectThatIsThereUnlessToldToReplaceIt) {
    const fs::path dir = testDir();
    fs::create_directories(dir);
    const std::string sql = TRAVENNA_SOURCE_DIR "/examples/demo-project.sql", kvt = (dir / "my.kvt").string();
    const Outcome made = travenna("--make-project " + sql + " " + kvt);
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out.rfind("made the project " + kvt + " from " + sql + ": ", 0), 0u) << made.out;
    EXPECT_NE(made.out.find(" rows in "), std::string::npos) << made.out;
    // A row the program would have written since.
    ASSERT_EQ(std::system(("sqlite3 '" + kvt + "' \"INSERT INTO [\xe5\x9b\xbe\xe5\xbd\xa2\xe5\xb8\x83\xe7\xbd\xae\xe4\xbf\xa1"
                           "\xe6\x81\xaf\xe8\xa1\xa8] (DrawingName) VALUES ('kept')\"").c_str()),
              0);
    const std::string edited = slurpBytes(kvt);
    const Outcome refused = travenna("--make-project " + sql + " " + kvt);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "travenna: " + kvt + " is there already: it is left as it is (--replace puts the new project in its place)\n");
    EXPECT_TRUE(slurpBytes(kvt) == edited) << "the project is as it was";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3) << "my.kvt, out and err: no file left behind";
    const Outcome replaced = travenna("--make-project " + sql + " " + kvt + " --replace");
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_EQ(replaced.out.rfind("replaced the project " + kvt + " with one made from " + sql + ": ", 0), 0u) << replaced.out;
    EXPECT_TRUE(slurpBytes(kvt) != edited);
    // As every save: a project made read-only is kept, one replaced keeps its mode.
    for (const mode_t mode : {0444, 0640}) {
        SCOPED_TRACE(mode);
        ::chmod(kvt.c_str(), mode);
        const std::string before = slurpBytes(kvt);
        const Outcome again = travenna("--make-project " + sql + " " + kvt + " --replace");
        struct stat st {};
        ::stat(kvt.c_str(), &st);
        EXPECT_EQ(st.st_mode & 07777, mode);
        if (mode == 0444) {
            EXPECT_EQ(again.status, 2);
            EXPECT_EQ(again.err, "travenna: " + kvt + " is read-only: it is kept as it is\n");
            EXPECT_TRUE(slurpBytes(kvt) == before);
        } else {
            EXPECT_EQ(again.status, 0) << again.err;
        }
    }
    ::chmod(kvt.c_str(), 0644);
    // --replace puts a project in the place of a project only: a file of anything else named by
    // mistake is said for what it holds and kept.
    const std::string notes = (dir / "notes.txt").string();
    std::ofstream(notes) << "my notes\n";
    const Outcome overNotes = travenna("--make-project " + sql + " " + notes + " --replace");
    EXPECT_EQ(overNotes.status, 2);
    EXPECT_EQ(overNotes.err, "travenna: " + notes + " is not a project database (it holds text): it is not replaced\n");
    EXPECT_EQ(slurpBytes(notes), "my notes\n");
    // Nor in the place of another program's database (its tables none of the project's), nor of a
    // file of blank lines; a database of no tables and an empty file hold nothing to lose.
    const struct Foreign {
        const char* name;
        const char* file;
        std::string made;  // how the file is made: a query of the sqlite3 shell, or the bytes after '='
        const char* refused;  // "" when the project takes its place
    } foreign[] = {
        {"another program's database", "other.sqlite", "CREATE TABLE gis (id INTEGER, name TEXT); INSERT INTO gis VALUES (1, 'survey point')",
         " is not a project database (it holds a database of other tables: gis): it is not replaced\n"},
        {"a file of blank lines", "blank.kvt", "=\n\n", " is not a project database (it holds only blank lines): it is not replaced\n"},
        {"a database of no tables", "none.kvt", "PRAGMA user_version = 7", ""},
        {"an empty file", "empty.kvt", "=", ""},
    };
    for (const Foreign& f : foreign) {
        SCOPED_TRACE(f.name);
        const std::string file = (dir / f.file).string();
        if (f.made.rfind("=", 0) == 0) std::ofstream(file, std::ios::binary) << f.made.substr(1);
        else ASSERT_EQ(std::system(("sqlite3 '" + file + "' \"" + f.made + "\"").c_str()), 0);
        const std::string before = slurpBytes(file);
        const Outcome over = travenna("--make-project " + sql + " " + file + " --replace");
        if (*f.refused) {
            EXPECT_EQ(over.status, 2);
            EXPECT_EQ(over.err, "travenna: " + file + f.refused);
            EXPECT_TRUE(slurpBytes(file) == before) << "kept as it was";
        } else {
            EXPECT_EQ(over.status, 0) << over.err;
            EXPECT_EQ(over.out.rfind("replaced the project " + file, 0), 0u) << over.out;
        }
    }
    // A write killed in the middle leaves its rollback journal beside the file (hot): a project is
    // still a project, replaced once the stopped write is rolled back out of it (its journal, which
    // would be played into the new project, goes with that); another program's database is still
    // that, kept with its journal.
    auto killedInAWrite = [](const std::string& file, const std::string& table) {
        const std::string write = "/usr/bin/python3 -c \"import os, sqlite3, sys\n"
                                  "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                                  "c.execute('PRAGMA cache_size = 1'); c.execute('BEGIN')\n"
                                  "for i in range(3000): c.execute('INSERT INTO [' + sys.argv[2] + '] DEFAULT VALUES')\n"
                                  "os._exit(9)\" '" + file + "' '" + table + "'";
        return std::system(write.c_str()) != -1 && fs::file_size(file + "-journal") > 0;
    };
    ASSERT_EQ(travenna("--make-project " + sql + " " + (dir / "hot.kvt").string()).status, 0);
    ASSERT_TRUE(killedInAWrite((dir / "hot.kvt").string(), "\xe4\xb8\x80\xe8\x88\xac\xe4\xbf\xa1\xe6\x81\xaf\xe8\xa1\xa8"));  // 一般信息表
    const Outcome overHot = travenna("--make-project " + sql + " " + (dir / "hot.kvt").string() + " --replace");
    EXPECT_EQ(overHot.status, 0) << overHot.err;
    EXPECT_NE(overHot.out.find("rolled back the write into the old project that was stopped (its journal " + (dir / "hot.kvt-journal").string() +
                               ") before the new one took its place\n"),
              std::string::npos)
        << overHot.out;
    EXPECT_FALSE(fs::exists(dir / "hot.kvt-journal"));
    ASSERT_TRUE(killedInAWrite((dir / "other.sqlite").string(), "gis"));
    const std::string otherBefore = slurpBytes(dir / "other.sqlite");
    const Outcome overOtherHot = travenna("--make-project " + sql + " " + (dir / "other.sqlite").string() + " --replace");
    EXPECT_EQ(overOtherHot.status, 2);
    EXPECT_EQ(overOtherHot.err, "travenna: " + (dir / "other.sqlite").string() +
                                    " is not a project database (it holds a database of other tables: gis): it is not replaced\n");
    EXPECT_TRUE(slurpBytes(dir / "other.sqlite") == otherBefore);
    EXPECT_TRUE(fs::exists(dir / "other.sqlite-journal"));
    const Outcome alone = travenna("--replace");
    EXPECT_NE(alone.status, 0) << "--replace means nothing without --make-project";
    EXPECT_NE(alone.err.find("--make-project"), std::string::npos) << alone.err;
    // --replace is offered only where the project being there was the cause.
    for (const std::string& cause : {"--make-project " + (dir / "none.sql").string() + " " + (dir / "new.kvt").string(),
                                     "--make-project " + sql + " " + (dir / "no-folder" / "p.kvt").string()}) {
        const Outcome failed = travenna(cause);
        EXPECT_EQ(failed.status, 2) << cause;
        EXPECT_EQ(failed.err.find("--replace"), std::string::npos) << failed.err;
    }
}

// --make-project refuses a value that is no number in a number column ('31OO' typed for pier 2's pile
// length), naming its line, table and column, and makes no project: none where none was, and one
// that is there stays as it was.
TEST_F(Host, MakeProjectRefusesTextInANumberColumn) {
    const fs::path dir = testDir();
    fs::create_directories(dir);
    std::string sql = slurpBytes(TRAVENNA_SOURCE_DIR "/examples/demo-project.sql");
    // Narrow literals are code page 936; the SQL file is UTF-8.
    const std::string row = text::toUtf8("INSERT INTO [桩基础钢筋布置信息表] VALUES (2, 2, 150.0, 2800.0,");
    const std::size_t at = sql.find(row);
    ASSERT_NE(at, std::string::npos);
    sql.replace(at + row.size() - 7, 6, "'31OO'");
    const int line = 1 + static_cast<int>(std::count(sql.begin(), sql.begin() + static_cast<long>(at), '\n'));
    const std::string bad = (dir / "bad.sql").string(), kvt = (dir / "p.kvt").string();
    std::ofstream(bad, std::ios::binary) << sql;
    const std::string said = "travenna: project SQL line " + std::to_string(line) + ": '31OO' in " +
                             text::toUtf8("[桩基础钢筋布置信息表].[桩长]") + " (DOUBLE) is not a number\n";
    const Outcome refused = travenna("--make-project " + bad + " " + kvt);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, said);
    EXPECT_FALSE(fs::exists(kvt));
    ASSERT_EQ(travenna("--make-project " TRAVENNA_SOURCE_DIR "/examples/demo-project.sql " + kvt).status, 0);
    const std::string before = slurpBytes(kvt);
    const Outcome replacing = travenna("--make-project " + bad + " " + kvt + " --replace");
    EXPECT_EQ(replacing.status, 2);
    EXPECT_EQ(replacing.err, said);
    EXPECT_TRUE(slurpBytes(kvt) == before) << "the project there is as it was";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4) << "bad.sql, p.kvt, out and err: nothing beside";
}

// A copy of the program finds its resources beside itself (in resources/, or where a copy installed
// under a prefix keeps them, share/travenna/resources) before the source tree it was built from; a
// $TRAVENNA_RESOURCES that holds none is said, naming it and the folder read instead.
TEST_F(Host, ACopiedProgramFindsItsResourcesBesideItself) {
    const fs::path dir = testDir();
    fs::create_directories(dir);
    const fs::path sources = TRAVENNA_SOURCE_DIR "/resources";
    // Resources laid down beside a copy of the program, without the template of Init's dialog.
    auto layDown = [&](const fs::path& program, const fs::path& resources) {
        fs::create_directories(program.parent_path());
        fs::copy_file(TRAVENNA_EXE, program);
        if (resources.empty()) return;
        fs::create_directories(resources);
        fs::copy(sources, resources, fs::copy_options::recursive);
        ASSERT_TRUE(fs::remove(resources / "dialogs" / "1035.rc"));
    };
    struct Case {
        const char* what;
        fs::path program, resources;
        std::string environment;
        std::string said;  // a part of stderr
    } cases[] = {
        {"beside the program", dir / "a/travenna", dir / "a/resources", "",
         "dialog template 1035 is not among the resources of " + (dir / "a/resources").string()},
        {"under the prefix", dir / "b/bin/travenna", dir / "b/share/travenna/resources", "",
         "dialog template 1035 is not among the resources of " + (dir / "b/share/travenna/resources").string()},
        {"none beside: the source tree's", dir / "c/travenna", "", "", ""},
        {"a TRAVENNA_RESOURCES that holds none", dir / "d/travenna", "", "TRAVENNA_RESOURCES=" + (dir / "none").string() + " ",
         "travenna: TRAVENNA_RESOURCES=" + (dir / "none").string() +
             " holds no dialogs/, menus/ and project/; the resources are read from " + sources.string()},
        {"a TRAVENNA_RESOURCES that holds them goes first", dir / "e/travenna", dir / "e/resources",
         "TRAVENNA_RESOURCES=" + sources.string() + " ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layDown(c.program, c.resources);
        const fs::path run = c.program.parent_path();
        // The project is made by the copy too: its schema is among the resources.
        const std::string command = "cd " + run.string() + " && " + c.environment + c.program.string();
        ASSERT_EQ(std::system((command + " --make-project " TRAVENNA_SOURCE_DIR "/examples/demo-project.sql p.kvt > out 2> err").c_str()), 0)
            << slurpBytes(run / "err");
        std::ofstream(run / "s.scr") << "REGEN\n";
        std::system((command + " --home home --project p.kvt --drawing d.dxf --script s.scr > out 2> err").c_str());
        const std::string err = slurpBytes(run / "err");
        if (!c.said.empty()) {
            EXPECT_NE(err.find(c.said), std::string::npos) << err;
        }
        if (c.said.find("is not among") == std::string::npos) {
            EXPECT_EQ(err.find("is not among the resources"), std::string::npos) << err;
            EXPECT_NE(slurpBytes(run / "out").find("[dialog 1035"), std::string::npos) << "Init's dialog at the start";
        }
    }
}

TEST_F(Host, HelpAndVersion) {
    Outcome help = travenna("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--make-project SQL KVT "), std::string::npos) << help.out;
    EXPECT_EQ(help.out.find(" x 2"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--replace"), std::string::npos);
    Outcome version = travenna("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find("travenna"), std::string::npos);
}

}  // namespace
