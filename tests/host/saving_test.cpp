// Saving never destroys a file, whichever way the drawing is saved (SAVE, SAVEAS, the application's
// save question, its save at load, --save, --svg, the terminal's question at the end) or the project
// made (--make-project): the open project is never written over, another existing file is replaced
// only when the person says so, a read-only file stays as it is, a replaced file keeps its mode, a
// save stopped in the middle leaves every file whole or says where the whole ones are, and what it
// left is removed by the next save and nothing else is.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include "platform/text/encoding.h"
#include "tests/common/pty_session.h"
#include "tests/common/test_folder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out, err;
};

mode_t modeOf(const std::string& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

const std::string kProjectRefused = "is a project database opened in this run";

// The program run with stop_in_write preloaded (tests/host/stop_in_write.cpp): it stops right after
// its `at`th write into a file whose path matches `pattern` (with `namesToo`, or its `at`th write or
// name given or taken away) and waits there, at the same point of every run, while the test signals
// it, kills it or runs another save; its output goes to "out" and "err" in the folder it runs in.
class HeldRun {
public:
    HeldRun(const std::string& folder, const std::vector<std::string>& args, const std::string& pattern, int at, bool namesToo = false) {
        int said[2], wait[2];
        if (::pipe2(said, O_CLOEXEC) != 0 || ::pipe2(wait, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(said[1], 20);  // dup2 leaves these open across exec
            ::dup2(wait[0], 21);
            if (::chdir(folder.c_str()) != 0) ::_exit(126);
            for (const auto& [name, fd] : {std::pair{"out", 1}, std::pair{"err", 2}}) {
                const int file = ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
                ::dup2(file, fd);
                ::close(file);
            }
            const rlimit noCore{0, 0};  // SIGQUIT's default writes none
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::setenv("LD_PRELOAD", STOP_IN_WRITE, 1);
            ::setenv("STOP_WRITE_PATTERN", pattern.c_str(), 1);
            ::setenv("STOP_WRITE_AT", std::to_string(at).c_str(), 1);
            ::setenv("STOP_WRITE_FDS", "20,21", 1);
            if (namesToo) ::setenv("STOP_NAMES_TOO", "1", 1);
            // A sanitized build's runtime would refuse to come after the library preloaded.
            const char* asan = std::getenv("ASAN_OPTIONS");
            ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":verify_asan_link_order=0").c_str(), 1);
            std::vector<std::string> all = {TRAVENNA_EXE, "--test-commands"};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (std::string& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(TRAVENNA_EXE, argv.data());
            ::_exit(127);
        }
        ::close(said[1]);
        ::close(wait[0]);
        said_ = said[0];
        goOn_ = wait[1];
    }
    ~HeldRun() {
        if (pid_ > 0 && !ended_) kill(SIGKILL);
        ::close(said_);
        ::close(goOn_);
    }
    HeldRun(const HeldRun&) = delete;
    HeldRun& operator=(const HeldRun&) = delete;

    // Waits until the program stopped at the write (true), or ended without coming to it (false).
    bool stopped() const {
        char byte = 0;
        return pid_ > 0 && ::read(said_, &byte, 1) == 1;
    }
    // Sends the signal: the program is still stopped.
    void send(int signal) const { ::kill(pid_, signal); }
    // Lets the program go on and waits until it ends: its wait status.
    int goOnToTheEnd() {
        const char byte = 'g';
        if (::write(goOn_, &byte, 1) != 1) return -1;
        return waitForTheEnd();
    }
    // Kills the program where it stopped: its wait status.
    int kill(int signal) {
        ::kill(pid_, signal);
        return waitForTheEnd();
    }

private:
    int waitForTheEnd() {
        int raw = -1;
        ::waitpid(pid_, &raw, 0);
        ended_ = true;
        return raw;
    }

    pid_t pid_ = -1;
    int said_ = -1, goOn_ = -1;
    bool ended_ = false;
};

// The files in the folder whose names begin so.
std::vector<std::string> namesBeginning(const std::string& folder, const std::string& start) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind(start, 0) == 0) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What a query of a project answers (the sqlite3 shell's output), "" when it cannot.
std::string askProject(const std::string& kvt, const std::string& query) {
    FILE* pipe = ::popen(("sqlite3 '" + kvt + "' \"" + query + "\" 2>&1").c_str(), "r");
    if (!pipe) return "";
    std::string answer;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) answer.append(buffer, n);
    ::pclose(pipe);
    return answer;
}

class Saving : public ::testing::Test {
protected:
    // Runs the program in the test's folder with the arguments given, each quoted for the shell.
    Outcome travenna(const std::vector<std::string>& args) const {
        std::string cmd = "cd '" + folder_.path() + "' && " TRAVENNA_EXE " --test-commands";
        for (const std::string& a : args) cmd += " '" + a + "'";
        cmd += " > '" + folder_.path("out") + "' 2> '" + folder_.path("err") + "'";
        const int raw = std::system(cmd.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, FileBytes(folder_.path("out")), FileBytes(folder_.path("err"))};
    }
    // The demo project, made once per test as p.kvt.
    std::string project() const {
        const std::string kvt = folder_.path("p.kvt");
        if (!fs::exists(kvt)) travenna({"--make-project", TRAVENNA_SOURCE_DIR "/examples/demo-project.sql", kvt});
        return kvt;
    }
    std::string script(const std::string& utf8, const std::string& name = "run.scr") const {
        const std::string p = folder_.path(name);
        std::ofstream(p, std::ios::binary) << utf8;
        return p;
    }
    std::string path(const std::string& name) const { return folder_.path(name); }
    std::string home() const { return folder_.path("home"); }

    // A drawing of 3,000 lines saved as old.dxf, and new.dxf: the same moved by the script MOVE
    // returns the path of, and saved whole; their bytes in oldDrawing and newDrawing.
    std::string oldAndNewDrawings(std::string& oldDrawing, std::string& newDrawing) const {
        std::string lines;
        for (int k = 0; k < 3000; ++k) lines += "LINE\n" + std::to_string(k) + ",0\n" + std::to_string(k) + ",1\n\n";
        EXPECT_EQ(travenna({"--home", home(), "--script", script(lines), "--save", path("old.dxf")}).status, 0);
        const std::string move = script("MOVE\n@crossing -1e7,-1e7 1e7,1e7\n\n0,0\n0,1\nSAVE\n", "move.scr");
        fs::copy_file(path("old.dxf"), path("new.dxf"));
        EXPECT_EQ(travenna({"--home", home(), "--drawing", path("new.dxf"), "--script", move}).status, 0);
        oldDrawing = FileBytes(path("old.dxf"));
        newDrawing = FileBytes(path("new.dxf"));
        return move;
    }

    // A step at the terminal: the text waited for, then the keys typed.
    struct Step {
        std::string then, keys;
    };
    // The program at a terminal in the test's folder with the options given: the steps before, then
    // `meanwhile` (another program at work), then the steps after; its status and what it showed.
    std::pair<int, std::string> atTerminal(const std::string& options, const std::vector<Step>& before,
                                           const std::function<void()>& meanwhile, const std::vector<Step>& after) const {
        PtySession pty(std::vector<std::string>{"/bin/sh", "-c", "cd '" + folder_.path() + "' && exec " TRAVENNA_EXE " --home '" + home() + "' " + options});
        for (const std::vector<Step>* steps : {&before, &after}) {
            for (const Step& step : *steps) {
                if (!pty.waitFor(step.then)) return {-1, pty.output};
                pty.type(step.keys);
            }
            if (steps == &before) meanwhile();
        }
        const int status = pty.finish();
        return {status, pty.output};
    }

    TestFolder folder_;
};

const std::string kLine = "LINE\n0,0\n10,10\n\n";

// Every way a drawing or its picture is written, aimed at the open project: refused and said, the
// project's bytes as they were; --save and --svg end the run with status 2, a SAVEAS or the question
// at the end that wrote nothing with status 3 (the run went to its end, a save failed).
TEST_F(Saving, NoSaveWritesOverTheOpenProject) {
    const std::string kvt = project(), before = FileBytes(kvt);
    ASSERT_FALSE(before.empty());
    fs::create_symlink(kvt, path("link.kvt"));
    const struct Case {
        const char* name;
        std::string script;
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {"SAVEAS", kLine + "SAVEAS\n" + kvt + "\n", {}, 3},
        {"SAVEAS in the project's folder", kLine + "SAVEAS\np.kvt\n", {}, 3},
        {"SAVEAS through a link", kLine + "SAVEAS\nlink.kvt\n", {}, 3},
        {"SAVEAS of another spelling", kLine + "SAVEAS\n./sub/../p.kvt\n", {}, 3},
        {"the application's question and its save dialog", kLine + "QUIT\n@msgbox YES\n@file " + kvt + "\n@msgbox YES\n", {}, 3},
        {"--save", kLine, {"--save", kvt}, 2},
        {"--save of another spelling", kLine, {"--save", "./p.kvt"}, 2},
        {"--svg", kLine, {"--svg", kvt}, 2},
        {"--svg through a link", kLine, {"--svg", "link.kvt"}, 2},
    };
    fs::create_directories(path("sub"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--home", home(), "--project", kvt, "--script", script(c.script)};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome r = travenna(args);
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        EXPECT_NE((r.out + r.err).find(kProjectRefused), std::string::npos) << r.out << r.err;
        EXPECT_TRUE(FileBytes(kvt) == before) << "the project was written over";
    }
    // The project opens as before.
    const Outcome again = travenna({"--home", home(), "--project", kvt, "--script", script("")});
    EXPECT_EQ(again.out.find(text::toUtf8("不能打开数据库")), std::string::npos) << again.out;
}

// SAVEAS onto an existing file other than the drawing's own asks first, as a save dialog does: only
// a Yes replaces it; No, a line that is no answer and the end of the script keep it, the user's own
// choice, which ends the run as one that went to its end (0). The drawing's own file is saved
// without a question.
TEST_F(Saving, SaveAsOntoAnotherExistingFileAsksFirst) {
    const std::string notes = path("notes.txt"), own = path("own.dxf");
    const std::string asked = text::toUtf8("[保存图形文件] 文件 " + notes + " 已存在，是否替换？");
    const struct Case {
        const char* name;
        std::string after;  // the lines after the name SAVEAS asks for
        bool replaced;
    } cases[] = {
        {"Yes", "@msgbox YES\n", true},
        {"No", "@msgbox NO\n", false},
        {"a command next", "CIRCLE\n0,0\n5\n", false},
        {"the end of the script", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(notes) << "my notes";
        const Outcome r = travenna({"--home", home(), "--script", script(kLine + "SAVEAS\n" + notes + "\n" + c.after)});
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_NE(r.out.find(asked), std::string::npos) << r.out;
        EXPECT_EQ(FileBytes(notes) == "my notes", !c.replaced);
        EXPECT_EQ(r.out.find("Saved as " + notes) != std::string::npos, c.replaced) << r.out;
        if (!c.replaced) {
            EXPECT_NE(r.out.find(notes + " already exists and is not replaced"), std::string::npos) << r.out;
        }
    }
    fs::remove(own);
    const Outcome r = travenna({"--home", home(), "--drawing", own, "--script", script(kLine + "SAVE\n" + kLine + "SAVEAS\n" + own + "\n")});
    EXPECT_EQ(r.out.find(text::toUtf8("是否替换")), std::string::npos) << "its own file is not asked about: " << r.out;
    EXPECT_NE(r.out.find("Saved as " + own), std::string::npos) << r.out;
}

// A SAVEAS name that names no file ("sub/", ".dxf"), or names a device or a pipe, is refused with a
// word; no hidden file is made, nor one beside the device.
TEST_F(Saving, SaveAsRefusesANameWithoutAFileName) {
    fs::create_directories(path("sub"));
    for (const char* typed : {"sub/", ".dxf"}) {
        SCOPED_TRACE(typed);
        const Outcome r = travenna({"--home", home(), "--script", script(kLine + "SAVEAS\n" + typed + "\n")});
        EXPECT_NE(r.out.find("The drawing was not saved: "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("no file name before the extension"), std::string::npos) << r.out;
    }
    EXPECT_FALSE(fs::exists(path(".dxf")));
    EXPECT_FALSE(fs::exists(path("sub/.dxf")));
    // A name of a device or a named pipe is that thing's: it keeps its name (no ".dxf" added, which
    // would make a file beside it, in /dev), and is refused for what it is.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0644), 0);
    const bool nullDxf = fs::exists("/dev/null.dxf");
    for (const std::string& typed : {std::string("/dev/null"), path("pipe")}) {
        SCOPED_TRACE(typed);
        const Outcome r = travenna({"--home", home(), "--script", script(kLine + "SAVEAS\n" + typed + "\n")});
        EXPECT_NE(r.out.find("The drawing was not saved: " + typed + " is not a file a drawing can be saved to"), std::string::npos) << r.out;
    }
    EXPECT_EQ(fs::exists("/dev/null.dxf"), nullDxf);
    EXPECT_FALSE(fs::exists(path("pipe.dxf")));
    // A name in the system's folder of devices that names no device (a typo; /dev/stdout where the
    // output is a file, given ".dxf") makes no file there. Before, /dev/nul.dxf and /dev/stdout.dxf
    // were made.
    for (const std::string typed : {"/dev/nul", "/dev/stdout", "/dev/./travenna-test.dxf"}) {
        SCOPED_TRACE(typed);
        const std::string made = typed.size() > 4 && typed.substr(typed.size() - 4) == ".dxf" ? typed : typed + ".dxf";
        const bool there = fs::exists(made);
        const Outcome r = travenna({"--home", home(), "--script", script(kLine + "SAVEAS\n" + typed + "\n")});
        EXPECT_NE(r.out.find("The drawing was not saved: " + made + " is in the system's folder of devices (/dev): no file is saved there"),
                  std::string::npos)
            << r.out;
        EXPECT_EQ(fs::exists(made), there);
        if (!there) fs::remove(made);
    }
}

// A file name holding a control character (a line feed, a tab) is refused wherever it is given,
// naming the character, and no file is made: the project and the settings would record such a name
// as another (the line feeds dropped), a file that is not there. At the command line (--drawing,
// --save, --svg) the run does not start (2); SAVEAS says it and the run ends with 3. A name typed in
// double quotes, as a CAD host takes a name with blanks, is the name within them.
TEST_F(Saving, ANameWithAControlCharacterIsRefusedAndAQuotedNameIsTheNameWithin) {
    const struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string script;
        int status;
        const char* said;
    } cases[] = {
        {"--drawing", {"--drawing", "d\n[X]\nFileName=x.dxf", "--save"}, kLine, 2,
         "--drawing \"d\\n[X]\\nFileName=x.dxf\": the name holds a line feed (U+000A)"},
        {"--save", {"--save", "s\nt.dxf"}, kLine, 2, "--save \"s\\nt.dxf\": the name holds a line feed (U+000A)"},
        {"--svg", {"--svg", "p\tq.svg"}, kLine, 2, "--svg \"p\\tq.svg\": the name holds a tab (U+0009)"},
        {"SAVEAS", {}, kLine + "SAVEAS\na\tb.dxf\n", 3, "the file name \"a\\tb.dxf\" holds a tab (U+0009): no file is saved under it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--home", home(), "--script", script(c.script)};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome r = travenna(args);
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        EXPECT_NE((r.out + r.err).find(c.said), std::string::npos) << r.out << r.err;
    }
    for (const auto& e : fs::directory_iterator(folder_.path())) {
        const std::string name = e.path().filename().string();
        EXPECT_EQ(name.find_first_of("\n\t"), std::string::npos) << "a file was made under the name \"" << name << "\"";
    }

    const Outcome quoted = travenna({"--home", home(), "--script", script(kLine + "SAVEAS\n\"my plan.dxf\"\nSAVEAS\n\"my plan 2\"\n")});
    EXPECT_EQ(quoted.status, 0) << quoted.out << quoted.err;
    EXPECT_TRUE(fs::exists(path("my plan.dxf")));
    EXPECT_TRUE(fs::exists(path("my plan 2.dxf")));
    EXPECT_FALSE(fs::exists(path("\"my plan.dxf\"")));

    // Quotes pair up around any part of a name and are no part of it, nor are blanks at its ends; a
    // quote without its closing one makes no file under a name the person did not mean.
    const struct Typed {
        const char* typed;
        const char* made;  // "" when refused
    } names[] = {
        {"\"a b\".dxf", "a b.dxf"}, {"\" x4.dxf \"", "x4.dxf"}, {"\"\"x7.dxf\"\"", "x7.dxf"}, {"  x5.dxf  ", "x5.dxf"},
        {"\"x1.dxf", ""},          {"\" \"", ""},
    };
    for (const Typed& n : names) {
        SCOPED_TRACE(n.typed);
        const std::size_t files = std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator());
        const Outcome r = travenna({"--home", home(), "--script", script(kLine + "SAVEAS\n" + n.typed + "\n", "typed.scr")});
        if (*n.made) {
            EXPECT_EQ(r.status, 0) << r.out << r.err;
            EXPECT_TRUE(fs::exists(path(n.made)));
            EXPECT_NE(r.out.find(std::string("Saved as ") + n.made + " (DXF)."), std::string::npos) << r.out;
        } else {
            EXPECT_EQ(r.status, 3) << r.out << r.err;
            EXPECT_NE(r.out.find(std::string("The drawing was not saved: the file name ") + n.typed), std::string::npos) << r.out;
            EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), static_cast<long>(files))
                << "no file made";
        }
    }
}

// --save FILE and --svg FILE are the command line's own choice: an existing drawing (picture) there
// is replaced; a file that holds something else is refused, kept and said, and the run fails.
TEST_F(Saving, SaveAndSvgReplaceOnlyADrawingOrAPicture) {
    const std::string notes = path("notes.txt"), old = path("old.dxf"), oldSvg = path("old.svg");
    const struct Case {
        const char* name;
        const char* option;
        std::string file, bytes;
        bool replaced;
    } cases[] = {
        {"--save over a drawing", "--save", old, "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n", true},
        {"--save over a text", "--save", notes, "my notes", false},
        {"--svg over a picture", "--svg", oldSvg, "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>\n", true},
        {"--svg over a text", "--svg", notes, "my notes", false},
        {"--svg over a drawing", "--svg", old, "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(c.file, std::ios::binary) << c.bytes;
        const Outcome r = travenna({"--home", home(), "--script", script(kLine), c.option, c.file});
        EXPECT_EQ(r.status, c.replaced ? 0 : 2) << r.err;
        EXPECT_EQ(FileBytes(c.file) == c.bytes, !c.replaced);
        if (!c.replaced) {
            EXPECT_NE(r.err.find(c.file + " is not "), std::string::npos) << r.err;
        }
    }
}

// A drawing the user made read-only is never replaced, nor given another mode: not by SAVE (the run
// then ends with 3, a save that failed), not by --save (2), not by the set-up's save when it is
// opened with a settings home in which Init has run. A drawing that can be written keeps its mode
// when it is saved.
TEST_F(Saving, AReadOnlyDrawingIsKeptAndASavedOneKeepsItsMode) {
    const std::string kvt = project(), made = path("made.dxf");
    const Outcome init = travenna({"--home", home(), "--project", kvt, "--script",
                                   script(text::toUtf8("Init\n@dialog 1188=墩柱钢筋构造图 105:select=A3 1103=200 OK\n0,0\n")),
                                   "--save", made});
    ASSERT_EQ(init.status, 0) << init.out << init.err;
    const struct Case {
        const char* name;
        mode_t mode;
        std::string script;
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {"SAVE", 0444, "CIRCLE\n0,0\n5\nSAVE\n", {}, 3},
        {"--save", 0444, "CIRCLE\n0,0\n5\n", {"--save"}, 2},
        {"opened only", 0444, "", {}, 0},
        {"opened only, owner's read alone", 0400, "", {}, 0},
        {"SAVE of a drawing its owner alone may read", 0600, "CIRCLE\n0,0\n5\nSAVE\n", {}, 0},
        {"--save of a drawing the group may write", 0664, "CIRCLE\n0,0\n5\n", {"--save"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dxf = path("d.dxf");
        fs::remove(dxf);
        fs::copy_file(made, dxf);
        ::chmod(dxf.c_str(), c.mode);
        const std::string before = FileBytes(dxf);
        std::vector<std::string> args = {"--home", home(), "--drawing", dxf, "--script", script(c.script)};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome r = travenna(args);
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        EXPECT_EQ(modeOf(dxf), c.mode);
        const bool writable = (c.mode & 0222) != 0;
        if (!writable) {
            EXPECT_TRUE(FileBytes(dxf) == before) << "a read-only drawing was replaced";
            if (!c.script.empty() || !c.args.empty()) {
                EXPECT_NE((r.out + r.err).find(dxf + " is read-only: it is kept as it is"), std::string::npos) << r.out << r.err;
            }
        } else if (!c.script.empty()) {
            EXPECT_NE(FileBytes(dxf).find("\nCIRCLE\n"), std::string::npos) << "saved";
        }
        ::chmod(dxf.c_str(), 0644);
    }
}

// The drawing's own file is the one the run holds, under whatever name: saved to it through another
// path (its folder renamed meanwhile) without a question. A file another program put in its place
// since is another file: SAVE asks before it replaces it (No keeps it), and --save does not write over
// it. Before, SAVEAS asked of the drawing's own file as of another, and SAVE wrote over the other
// program's file without a word.
TEST_F(Saving, TheDrawingsOwnFileIsTheOneTheRunHolds) {
    std::string oldDrawing, newDrawing;
    oldAndNewDrawings(oldDrawing, newDrawing);
    const auto run = [&](const std::string& options, const std::vector<Step>& before, const std::function<void()>& meanwhile,
                         const std::vector<Step>& after) { return atTerminal(options, before, meanwhile, after); };
    // Without a project, the drawing's Init says so in a box first.
    const std::vector<Step> line = {{"@msgbox ", "\r"}, {"Command: ", "LINE\r"}, {"first point", "0,0\r"}, {"next point", "3,4\r"},
                                    {"next point", "\r"}, {"Command: ", ""}};
    {
        SCOPED_TRACE("its folder renamed: saved to it by its new path, unasked");
        fs::create_directories(path("dir1"));
        fs::copy_file(path("old.dxf"), path("dir1/d.dxf"));
        const auto [status, output] = run("--drawing dir1/d.dxf", line, [&] { fs::rename(path("dir1"), path("dir2")); },
                                          {{"", "SAVEAS\r"}, {"Save drawing as", "dir2/d.dxf\r"}, {"Saved as dir2/d.dxf", ""}, {"Command: ", "\x04"}});
        EXPECT_EQ(status, 0) << output;
        EXPECT_EQ(output.find(text::toUtf8("是否替换")), std::string::npos) << output;
        EXPECT_TRUE(FileBytes(path("dir2/d.dxf")) != oldDrawing) << "saved";
    }
    const std::string other = path("other.dxf");
    const auto putInItsPlace = [&] {
        fs::copy_file(path("new.dxf"), other, fs::copy_options::overwrite_existing);
        fs::rename(other, path("d.dxf"));
    };
    {
        SCOPED_TRACE("another program's file put in its place: SAVE asks, No keeps it");
        fs::copy_file(path("old.dxf"), path("d.dxf"), fs::copy_options::overwrite_existing);
        const auto [status, output] =
            run("--drawing d.dxf", line, putInItsPlace,
                {{"", "SAVE\r"}, {text::toUtf8("文件 d.dxf 已被另一个程序替换，不是本次打开或保存的图形文件，是否替换？"), ""}, {"@msgbox ", "n\r"},
                 {"d.dxf is not the file this run opened or saved (another program put it in its place since), and is not replaced", ""},
                 {"Command: ", "\x04"}, {text::toUtf8("是否保存为DXF文件？"), "n\r"}});
        EXPECT_EQ(status, 0) << output;
        EXPECT_TRUE(FileBytes(path("d.dxf")) == newDrawing) << "the other program's file is kept";
    }
    {
        SCOPED_TRACE("another program's file put in its place: --save does not write over it");
        fs::copy_file(path("old.dxf"), path("d.dxf"), fs::copy_options::overwrite_existing);
        const auto [status, output] = run("--drawing d.dxf --save", line, putInItsPlace, {{"", "\x04"}});
        EXPECT_EQ(status, 2) << output;
        EXPECT_NE(output.find("travenna: cannot save the drawing to d.dxf: d.dxf is not the file this run opened or saved: another program "
                              "put it in its place since; it is not written over (--save FILE writes the drawing to another file)"),
                  std::string::npos)
            << output;
        EXPECT_TRUE(FileBytes(path("d.dxf")) == newDrawing) << "the other program's file is kept";
    }
}

// Another program's write into the drawing's own file (cp over it, a shell's redirection, an editor
// saving in place: the same file, its number unchanged) makes it another file, whatever length the
// write leaves it: SAVE and SAVEAS to its own name ask before they replace it (No keeps it), and
// --save does not write over it (status 2), as for a file put in its place; so for a file another
// program made where a new drawing had none. Before, all three wrote over the other program's
// drawing with "Saved as d.dxf" and status 0.
TEST_F(Saving, AnotherProgramsWriteIntoTheDrawingsFileIsNeverWrittenOver) {
    std::string oldDrawing, newDrawing;
    oldAndNewDrawings(oldDrawing, newDrawing);
    std::string sameSize = oldDrawing;
    sameSize[sameSize.rfind("\n1.0\n") + 1] = '2';
    const struct Content {
        const char* what;
        std::string bytes;
    } contents[] = {
        {"a longer drawing", "999\nanother program's drawing\n" + oldDrawing},
        {"a shorter drawing", newDrawing.substr(0, newDrawing.size() / 2)},
        {"a drawing of the same size", sameSize},
    };
    const std::vector<Step> line = {{"@msgbox ", "\r"}, {"Command: ", "LINE\r"}, {"first point", "0,0\r"}, {"next point", "3,4\r"},
                                    {"next point", "\r"}, {"Command: ", ""}};
    const std::string asked = text::toUtf8("文件 d.dxf 已被另一个程序改写，不是本次打开或保存的图形文件，是否替换？");
    const std::string kept = "d.dxf is not the file this run opened or saved (another program wrote into it since), and is not replaced";
    const std::string refused = "travenna: cannot save the drawing to d.dxf: d.dxf is not the file this run opened or saved: another program "
                                "wrote into it since; it is not written over (--save FILE writes the drawing to another file)";
    const struct Way {
        const char* what;
        std::string options;
        std::vector<Step> before, after;
        int status;
    } ways[] = {
        {"SAVE", "--drawing d.dxf", line,
         {{"", "SAVE\r"}, {asked, ""}, {"@msgbox ", "n\r"}, {kept, ""}, {"Command: ", "\x04"}, {text::toUtf8("是否保存为DXF文件？"), "n\r"}}, 0},
        {"SAVEAS to its own name", "--drawing d.dxf", line,
         {{"", "SAVEAS\r"}, {"Save drawing as", "d.dxf\r"}, {asked, ""}, {"@msgbox ", "n\r"}, {kept, ""}, {"Command: ", "\x04"},
          {text::toUtf8("是否保存为DXF文件？"), "n\r"}},
         0},
        {"--save, the drawing saved once since it was opened", "--drawing d.dxf --save",
         {line[0], line[1], line[2], line[3], line[4], {"Command: ", "SAVE\r"}, {"Saved as d.dxf", ""}, {"Command: ", ""}}, {{"", "\x04"}, {refused, ""}},
         2},
    };
    for (const Way& way : ways)
        for (const Content& c : contents) {
            SCOPED_TRACE(std::string(way.what) + ", " + c.what);
            fs::copy_file(path("old.dxf"), path("d.dxf"), fs::copy_options::overwrite_existing);
            struct stat before {};
            const auto [status, output] = atTerminal(way.options, way.before,
                                                     [&] {
                                                         ::stat(path("d.dxf").c_str(), &before);
                                                         std::ofstream(path("d.dxf"), std::ios::binary) << c.bytes;
                                                     },
                                                     way.after);
            EXPECT_EQ(status, way.status) << output;
            EXPECT_TRUE(FileBytes(path("d.dxf")) == c.bytes) << "the other program's drawing is kept";
            struct stat after {};
            ::stat(path("d.dxf").c_str(), &after);
            EXPECT_EQ(after.st_ino, before.st_ino) << "written into, not put in its place";
        }
    SCOPED_TRACE("a new drawing, its file made by another program meanwhile");
    fs::remove(path("d.dxf"));
    const auto [status, output] = atTerminal("--drawing d.dxf --save", line, [&] { std::ofstream(path("d.dxf"), std::ios::binary) << oldDrawing; },
                                             {{"", "\x04"}});
    EXPECT_EQ(status, 2) << output;
    EXPECT_NE(output.find("travenna: cannot save the drawing to d.dxf: d.dxf is not the file this run opened or saved: another program "
                          "made it since; it is not written over"),
              std::string::npos)
        << output;
    EXPECT_TRUE(FileBytes(path("d.dxf")) == oldDrawing);
}

// A change of the drawing's own file that leaves its bytes as the run read or wrote them (a touch
// that moves its times, a chmod, the same bytes copied over it: a sync agent, a backup tool) is no
// write into it: SAVE writes it without a question and --save writes it (status 0). Before, each
// was taken for another program's write: SAVE asked, and --save refused it (status 2).
TEST_F(Saving, ATouchOrAModeChangeAloneIsNoWriteIntoTheDrawing) {
    std::string oldDrawing, newDrawing;
    oldAndNewDrawings(oldDrawing, newDrawing);
    const std::vector<Step> line = {{"@msgbox ", "\r"}, {"Command: ", "LINE\r"}, {"first point", "0,0\r"}, {"next point", "3,4\r"},
                                    {"next point", "\r"}, {"Command: ", ""}};
    const struct Change {
        const char* what;
        std::function<void(const std::string&)> make;
    } changes[] = {
        {"touched", [](const std::string& file) { ::utimensat(AT_FDCWD, file.c_str(), nullptr, 0); }},
        {"its mode changed", [](const std::string& file) { ::chmod(file.c_str(), 0600); }},
        {"the same bytes copied over it", [](const std::string& file) {
             const std::string bytes = FileBytes(file);
             std::ofstream(file, std::ios::binary) << bytes;
         }},
    };
    const struct Way {
        const char* what;
        std::string options;
        std::vector<Step> before, after;
    } ways[] = {
        {"SAVE", "--drawing d.dxf", line, {{"", "SAVE\r"}, {"Saved as d.dxf", ""}, {"Command: ", "\x04"}}},
        {"--save", "--drawing d.dxf --save", line, {{"", "\x04"}}},
        {"--save, the drawing saved once since it was opened", "--drawing d.dxf --save",
         {line[0], line[1], line[2], line[3], line[4], {"Command: ", "SAVE\r"}, {"Saved as d.dxf", ""}, {"Command: ", ""}}, {{"", "\x04"}}},
    };
    for (const Way& way : ways)
        for (const Change& c : changes) {
            SCOPED_TRACE(std::string(way.what) + ", " + c.what);
            fs::copy_file(path("old.dxf"), path("d.dxf"), fs::copy_options::overwrite_existing);
            ::chmod(path("d.dxf").c_str(), 0644);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a time the touch moves
            const auto [status, output] = atTerminal(way.options, way.before, [&] { c.make(path("d.dxf")); }, way.after);
            EXPECT_EQ(status, 0) << output;
            EXPECT_EQ(output.find("another program"), std::string::npos) << output;
            EXPECT_EQ(output.find(text::toUtf8("已被另一个程序改写")), std::string::npos) << output;
            EXPECT_TRUE(FileBytes(path("d.dxf")) != oldDrawing) << "the drawing with its new line is saved";
        }
}

// A drawing another program touches more often than a read of it takes (a sync agent) is read: a
// read that gives the bytes of the read before it is taken. One another program writes into all the
// while is read for 10 s, as long as another run's save into it is waited for, and is then said to
// keep changing (status 2); a read the writer happened to leave alone (a machine under load may
// hold it back that long) is taken whole. Either way the run ends. Before, both were read again and
// again without end, at full CPU.
TEST_F(Saving, ADrawingKeptTouchedIsReadAndOneKeptChangingIsSaid) {
    const std::string lines = "import ezdxf, sys\nd = ezdxf.new('R2000')\nm = d.modelspace()\n"
                              "for i in range(60000): m.add_line((i, 0), (i, 100))\nd.saveas(sys.argv[1])\n";
    ASSERT_EQ(std::system(("/usr/bin/python3 -c \"" + lines + "\" '" + path("d.dxf") + "'").c_str()), 0);
    const std::string drawing = FileBytes(path("d.dxf"));
    const std::string run = "cd '" + folder_.path() + "' && timeout 60 " TRAVENNA_EXE " --home '" + home() + "' --drawing d.dxf --script /dev/null "
                            "--save x.dxf > out 2> err";
    // The same read left alone, on this machine at its load now: a touched drawing is read about as
    // fast, never after the 10 s a changing one is waited for.
    auto timed = [&] {
        const auto start = std::chrono::steady_clock::now();
        const int raw = std::system(run.c_str());
        return std::make_pair(raw, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    };
    const double alone = timed().second;
    fs::remove(path("x.dxf"));
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "written into all the while" : "touched all the while");
        std::ofstream(path("d.dxf"), std::ios::binary) << drawing;
        std::atomic<bool> stop{false};
        std::thread other([&] {
            const int fd = ::open(path("d.dxf").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            while (!stop) {
                if (written) {
                    // Blank lines after its end, two at a time: each write makes the file longer.
                    if (::write(fd, "\n\n", 2) != 2) break;
                } else {
                    ::futimens(fd, nullptr);
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            }
            ::close(fd);
        });
        const auto [raw, seconds] = timed();
        stop = true;
        other.join();
        const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        const std::string err = FileBytes(path("err"));
        EXPECT_LT(seconds, 30) << "the read ends";
        if (written && status == 2) {
            EXPECT_EQ(err, "travenna: cannot read the drawing d.dxf: it keeps changing: another program wrote into it all the while it was "
                           "read (10 s); it is not read half written\n");
            EXPECT_GT(seconds, 9.5);
            EXPECT_FALSE(fs::exists(path("x.dxf")));
        } else {
            EXPECT_EQ(status, 0) << err;
            if (!written) {
                EXPECT_LT(seconds, alone + 8) << "read at once (alone: " << alone << " s)";
            }
            EXPECT_TRUE(fs::exists(path("x.dxf")));
        }
        fs::remove(path("x.dxf"));
    }
}

// At a terminal: SAVEAS onto an existing file asks, and Ctrl+D there is No; the question at the end
// asks too before it replaces a file, and a No there offers the drawing again; named there, the
// open project is refused and the drawing offered again.
TEST_F(Saving, AtATerminalAnExistingFileIsAskedAboutAndTheProjectRefused) {
    const std::string x = path("x.dxf"), kept = path("kept.dxf"), kvt = project();
    const std::string askedSaveAs = text::toUtf8("文件 x.dxf 已存在，是否替换？");
    const std::string askedAtEnd = text::toUtf8("文件 " + x + " 已存在，是否替换？");
    const std::string offered = text::toUtf8("是否保存为DXF文件？");
    const std::string fileName = text::toUtf8("文件名 <Drawing1.dxf>: ");
    struct Step {
        std::string then, keys;  // what shows, then the keys typed
    };
    auto with = [](std::vector<Step> first, const std::vector<Step>& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };
    const std::vector<Step> line = {{"Command: ", "LINE\r"}, {"first point", "0,0\r"}, {"next point", "5,5\r"}, {"next point", "\r"}};
    // Without a project, Init says so in a box; with one, the new drawing's Init dialog comes first.
    const std::vector<Step> noProject = with({{"@msgbox ", "\r"}}, line);
    const std::vector<Step> withProject = with({{"@dialog ", "CANCEL\r"}, {"Command: *Cancel*", ""}}, line);
    const struct Case {
        const char* name;
        bool projectOpen;
        std::vector<Step> steps;
        bool xReplaced;
        bool keptSaved;
    } cases[] = {
        {"SAVEAS, then Ctrl+D at its question", false,
         with(noProject, {{"Command: ", "SAVEAS\r"}, {"Save drawing as", "x\r"}, {askedSaveAs, ""}, {"@msgbox ", "\x04"},
                          {"-> NO (the input ended)", ""}, {"x.dxf already exists and is not replaced", ""}, {offered, "\x04"}}),
         false, false},
        {"SAVEAS, then Yes", false,
         with(noProject, {{"Command: ", "SAVEAS\r"}, {"Save drawing as", "x\r"}, {"@msgbox ", "y\r"}, {"Saved as x.dxf", ""},
                          {"Command: ", "\x04"}}),
         true, false},
        {"the question at the end: No, then another name", false,
         with(noProject, {{"Command: ", "\x04"}, {offered, "y\r"}, {fileName, x + "\r"}, {askedAtEnd, ""}, {"@msgbox ", "n\r"},
                          {"already exists and is not replaced", ""}, {offered, "y\r"}, {fileName, kept + "\r"}}),
         false, true},
        {"the question at the end: the project", true,
         with(withProject, {{"Command: ", "\x04"}, {"@msgbox ", "\x04"}, {offered, "y\r"}, {fileName, kvt + "\r"},
                            {kProjectRefused, ""}, {offered, "y\r"}, {fileName, kept + "\r"}}),
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(x) << "old";
        fs::remove(kept);
        fs::remove_all(home());
        const std::string before = FileBytes(kvt);
        std::string run = "cd '" + folder_.path() + "' && exec " TRAVENNA_EXE " --home '" + home() + "'";
        if (c.projectOpen) run += " --project '" + kvt + "'";
        PtySession pty(std::vector<std::string>{"/bin/sh", "-c", run});
        ASSERT_TRUE(pty.started());
        for (const Step& step : c.steps) {
            ASSERT_TRUE(pty.waitFor(step.then)) << "waiting for \"" << step.then << "\": " << pty.output;
            pty.type(step.keys);
        }
        EXPECT_EQ(pty.finish(), 0) << pty.output;
        EXPECT_EQ(FileBytes(x) == "old", !c.xReplaced) << pty.output;
        EXPECT_TRUE(FileBytes(kvt) == before) << "the project was written over";
        if (c.keptSaved) {
            EXPECT_NE(FileBytes(kept).find("\nLINE\n"), std::string::npos) << pty.output;
        }
    }
}


// The other files the program writes pass the same gate: a route query's results (StakeElev; Coord
// asks through the same step), D2F's distances and a table grid's "write file" (Tbl, right-click,
// 1317). Each asked for the open project (by its name or a link), a read-only file, or another
// existing file: the project and the read-only file are refused with their bytes and mode, the other
// file is replaced only when the box that asks is answered Yes (unanswered, it takes No), and then
// keeps its mode.
TEST_F(Saving, EveryOtherWriteOfAFilePassesTheGate) {
    const std::string kvt = project(), before = FileBytes(kvt);
    fs::create_symlink(kvt, path("link.kvt"));
    const struct Writer {
        const char* name;
        std::string before, after;  // the lines round "@file NAME" and its answer
        std::string written;        // what the file holds once written
    } writers[] = {
        {"StakeElev", "StakeElev\nY\n", "N\n", text::toUtf8("目标点桩号(m)")},
        {"D2F", "D2F\n", "5\n\n", "5.00\r\n"},
        {"Tbl, write file", "Tbl\n600,1700\n2600,1000\n@dialog 1193=2 1196=2 1180:cell=1,1 1180=abc 1180:rclick=1,1\n@menu 1317\n",
         "@dialog OK\n", "abc"},
    };
    const struct Target {
        const char* what;
        std::string file, answer;
        mode_t mode;  // for a file of notes made for the case; 0 for the project
        bool replaced;
        const char* said;
    } targets[] = {
        {"the open project, Yes said", "p.kvt", "@msgbox YES\n", 0, false, "p.kvt is a project database opened in this run"},
        {"a link to the project, Yes said", "link.kvt", "@msgbox YES\n", 0, false, "link.kvt is a project database opened in this run"},
        {"a read-only file, Yes said", "notes.TXT", "@msgbox YES\n", 0444, false, "notes.TXT is read-only: it is kept as it is"},
        {"another file, no answer", "notes.TXT", "", 0640, false, "Do you want to replace it? -> NO (default)"},
        {"another file, Yes said", "notes.TXT", "@msgbox YES\n", 0640, true, "Do you want to replace it? -> YES"},
    };
    for (const Writer& w : writers) {
        for (const Target& t : targets) {
            SCOPED_TRACE(std::string(w.name) + ": " + t.what);
            const std::string file = path(t.file);
            if (t.mode) {
                fs::remove(file);
                std::ofstream(file) << "my notes";
                ::chmod(file.c_str(), t.mode);
            }
            const Outcome r = travenna({"--home", home(), "--project", kvt, "--script",
                                        script(w.before + "@file " + t.file + "\n" + t.answer + w.after)});
            EXPECT_NE(r.out.find(t.said), std::string::npos) << r.out;
            EXPECT_TRUE(FileBytes(kvt) == before) << "the project was written over";
            if (!t.mode) continue;
            EXPECT_EQ(modeOf(file), t.mode);
            EXPECT_EQ(FileBytes(file) == "my notes", !t.replaced) << FileBytes(file);
            if (t.replaced) {
                EXPECT_NE(FileBytes(file).find(w.written), std::string::npos) << FileBytes(file);
            }
            ::chmod(file.c_str(), 0644);
        }
    }
    for (const auto& e : fs::directory_iterator(folder_.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path() << " left";
}

// A drawing opened through a symbolic link is saved into the file the link names, the link kept;
// a file with another name (a hard link) is written into, so both names show the new drawing, and
// stays whole under both when the save fails. SAVE, --save and --svg alike.
TEST_F(Saving, ASaveThroughALinkWritesTheFileItNamesAndEveryNameShowsIt) {
    fs::create_directories(path("shared"));
    fs::create_directories(path("work"));
    const std::string shared = path("shared/bridge.dxf"), v1 = path("shared/bridge-v1.dxf"), link = path("work/bridge.dxf");
    const std::string picture = path("shared/bridge.svg"), pictureLink = path("work/bridge.svg");
    const std::string circle = "CIRCLE\n0,0\n5\n";
    auto circles = [](const std::string& file) {
        const std::string bytes = FileBytes(file);
        std::size_t n = 0;
        for (std::size_t at = bytes.find("\nCIRCLE\n"); at != std::string::npos; at = bytes.find("\nCIRCLE\n", at + 1)) ++n;
        return n;
    };
    ASSERT_EQ(travenna({"--home", home(), "--script", script(kLine), "--save", shared, "--svg", picture}).status, 0);
    ::chmod(shared.c_str(), 0640);
    fs::create_hard_link(shared, v1);
    fs::create_symlink("../shared/bridge.dxf", link);
    fs::create_symlink("../shared/bridge.svg", pictureLink);
    const struct Case {
        const char* name;
        std::string drawing, script;
        std::vector<std::string> args;
    } cases[] = {
        {"SAVE of the drawing opened through the link", link, circle + "SAVE\n", {}},
        {"--save through the link", link, circle, {"--save", link, "--svg", pictureLink}},
        {"SAVE of the hard-linked name itself", shared, circle + "SAVE\n", {}},
    };
    std::size_t drawn = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--home", home(), "--drawing", c.drawing, "--script", script(c.script)};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome r = travenna(args);
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        ++drawn;
        EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
        EXPECT_TRUE(fs::is_symlink(pictureLink));
        EXPECT_EQ(circles(shared), drawn) << "the file the link names holds the new drawing";
        EXPECT_TRUE(FileBytes(v1) == FileBytes(shared)) << "its other name shows the same";
        EXPECT_EQ(fs::hard_link_count(shared), 2u);
        EXPECT_EQ(modeOf(shared), 0640u);
    }
    EXPECT_NE(FileBytes(picture).find("<circle"), std::string::npos) << "the picture the link names is drawn anew";
    // A save that fails (a limit on the size of files, as a full disk) leaves both names whole.
    const std::string old = FileBytes(shared);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const rlimit size{old.size() / 2, old.size() / 2};
        ::setrlimit(RLIMIT_FSIZE, &size);
        std::signal(SIGXFSZ, SIG_IGN);
        const std::string run = std::string("cd '") + folder_.path() + "' && exec " TRAVENNA_EXE " --home '" + home() +
                                "' --drawing '" + link + "' --script '" + script(circle + "SAVE\n", "big.scr") + "' > out 2> err";
        ::execl("/bin/sh", "/bin/sh", "-c", run.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int raw = 0;
    ASSERT_EQ(::waitpid(pid, &raw, 0), pid);
    EXPECT_NE(FileBytes(path("out")).find("writing failed (File too large)"), std::string::npos) << FileBytes(path("out"));
    EXPECT_TRUE(FileBytes(shared) == old);
    EXPECT_TRUE(FileBytes(v1) == old);
    EXPECT_EQ(fs::hard_link_count(shared), 2u);
    for (const auto& e : fs::directory_iterator(path("shared")))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path() << " left";
}

// What a save stopped in the middle of writing its new file (a run killed) left beside the file is
// removed by the next save of that file, --save, --svg and --make-project alike, and each one is said;
// nothing else of a like name is: not a person's own (plan.dxf.tmp-backup, a file or a link of six
// letters), not one a save still writing holds, not one made read-only, not the open project.
TEST_F(Saving, ASaveRemovesWhatAStoppedSaveLeftAndNothingElse) {
    const std::string sql = TRAVENNA_SOURCE_DIR "/examples/demo-project.sql";
    const struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> args;
    } cases[] = {
        {"--save", "out.dxf", {"--home", home(), "--script", script(kLine), "--save", path("out.dxf")}},
        {"--svg", "out.svg", {"--home", home(), "--script", script(kLine), "--svg", path("out.svg")}},
        {"--make-project", "new.kvt", {"--make-project", sql, path("new.kvt"), "--replace"}},
    };
    std::ofstream(path("victim.txt")) << "someone's notes";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A save of the file stopped while it writes (its new file held by its run), and two saves
        // killed in the middle of their new file, what the first left made read-only before the
        // second.
        HeldRun running(folder_.path(), c.args, "*/" + c.file + ".tmp-??????", 1);
        ASSERT_TRUE(running.stopped()) << FileBytes(path("err"));
        const std::vector<std::string> held = namesBeginning(folder_.path(), c.file + ".tmp-");
        ASSERT_EQ(held.size(), 1u);
        std::vector<std::string> stopped;
        for (int k = 0; k < 2; ++k) {
            HeldRun run(folder_.path(), c.args, "*/" + c.file + ".tmp-??????", 1);
            ASSERT_TRUE(run.stopped()) << FileBytes(path("err"));
            run.kill(SIGKILL);
            for (const std::string& name : namesBeginning(folder_.path(), c.file + ".tmp-"))
                if (name != held[0] && std::find(stopped.begin(), stopped.end(), name) == stopped.end()) stopped.push_back(name);
            ASSERT_EQ(stopped.size(), static_cast<std::size_t>(k + 1)) << "each killed save leaves its new file";
            if (k == 0) ::chmod(path(stopped[0]).c_str(), 0444);
        }
        // A person's files of like names.
        const std::vector<std::string> persons = {c.file + ".tmp-backup", c.file + ".tmp-notes1", c.file + ".tmp-Ab12Cd"};
        for (const std::string& name : persons) std::ofstream(path(name)) << "kept by hand";
        fs::create_symlink("victim.txt", path(c.file + ".tmp-Ij56Kl"));
        const Outcome r = travenna(c.args);
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_FALSE(fs::exists(path(stopped[1]))) << "a stopped save's new file is removed";
        EXPECT_NE(r.err.find(path(stopped[1]) + " is removed: a save of " + path(c.file) + " that was stopped left it unfinished"),
                  std::string::npos)
            << r.err;
        EXPECT_TRUE(fs::exists(path(stopped[0]))) << "one made read-only stays";
        EXPECT_TRUE(fs::exists(path(held[0]))) << "a running save's new file is its own";
        for (const std::string& name : persons) EXPECT_EQ(FileBytes(path(name)), "kept by hand") << name;
        EXPECT_TRUE(fs::is_symlink(path(c.file + ".tmp-Ij56Kl")));
        EXPECT_EQ(FileBytes(path("victim.txt")), "someone's notes");
        EXPECT_EQ(r.err.find(" is removed: "), r.err.rfind(" is removed: ")) << "one file removed, one said: " << r.err;
        EXPECT_TRUE(fs::is_regular_file(path(c.file)));
        // The save held goes on and ends as any save.
        const int raw = running.goOnToTheEnd();
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << raw << FileBytes(path("err"));
        EXPECT_FALSE(fs::exists(path(held[0])));
    }
    // The open project under a name like a save's new file: SAVEAS of the drawing beside it leaves it.
    ASSERT_EQ(travenna({"--make-project", sql, path("d.dxf.tmp-kvt001")}).status, 0);
    const std::string project = FileBytes(path("d.dxf.tmp-kvt001"));
    const Outcome r = travenna({"--home", home(), "--project", path("d.dxf.tmp-kvt001"), "--script", script(kLine + "SAVEAS\nd.dxf\n")});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(fs::is_regular_file(path("d.dxf")));
    EXPECT_TRUE(FileBytes(path("d.dxf.tmp-kvt001")) == project) << "the open project is kept";
    EXPECT_EQ(r.err.find("is removed"), std::string::npos) << r.err;
}

// A drawing with other names (hard links) is written into, and the signals a person sends to end
// the program (Ctrl+C, the terminal closed, kill, Ctrl+\) wait until that write is whole: sent in the
// middle of it, the program ends once every name shows the whole new drawing, nothing left beside.
// --make-project --replace of a project with other names alike.
TEST_F(Saving, ASignalInTheWriteIntoAFileWithOtherNamesWaitsUntilItIsWhole) {
    const std::string sql = TRAVENNA_SOURCE_DIR "/examples/demo-project.sql";
    // The whole new drawing, as a save that nothing stops writes it.
    std::string oldDrawing, newDrawing;
    const std::string move = oldAndNewDrawings(oldDrawing, newDrawing);
    ASSERT_GT(oldDrawing.size(), 3u * 65536) << "the write into the file is stopped in its middle";
    ASSERT_EQ(travenna({"--make-project", sql, path("old.kvt")}).status, 0);
    for (const int signal : {SIGINT, SIGHUP, SIGTERM, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signal));
        // The drawing and its second name.
        fs::remove(path("z.dxf"));
        fs::copy_file(path("old.dxf"), path("y.dxf"), fs::copy_options::overwrite_existing);
        fs::create_hard_link(path("y.dxf"), path("z.dxf"));
        HeldRun save(folder_.path(), {"--home", home(), "--drawing", path("y.dxf"), "--script", move}, "*/y.dxf", 2);
        ASSERT_TRUE(save.stopped());
        save.send(signal);
        int raw = save.goOnToTheEnd();
        EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == signal) << raw;
        EXPECT_TRUE(FileBytes(path("y.dxf")) == newDrawing) << "the drawing is whole and new";
        EXPECT_EQ(fs::hard_link_count(path("y.dxf")), 2u);
        EXPECT_TRUE(FileBytes(path("z.dxf")) == newDrawing);
        EXPECT_EQ(namesBeginning(folder_.path(), "y.dxf.").size(), 0u) << "nothing beside";
        // The project and its second name.
        fs::remove(path("hard.kvt"));
        fs::copy_file(path("old.kvt"), path("real.kvt"), fs::copy_options::overwrite_existing);
        fs::create_hard_link(path("real.kvt"), path("hard.kvt"));
        ASSERT_EQ(askProject(path("real.kvt"), "DELETE FROM [\xe4\xb8\x80\xe8\x88\xac\xe4\xbf\xa1\xe6\x81\xaf\xe8\xa1\xa8]"), "");
        HeldRun make(folder_.path(), {"--make-project", sql, path("hard.kvt"), "--replace"}, "*/hard.kvt", 2);
        ASSERT_TRUE(make.stopped());
        make.send(signal);
        raw = make.goOnToTheEnd();
        EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == signal) << raw;
        EXPECT_TRUE(FileBytes(path("real.kvt")) == FileBytes(path("hard.kvt")));
        EXPECT_EQ(fs::hard_link_count(path("real.kvt")), 2u);
        EXPECT_EQ(askProject(path("real.kvt"), "PRAGMA integrity_check; SELECT count(*) FROM [\xe4\xb8\x80\xe8\x88\xac\xe4\xbf\xa1\xe6\x81\xaf\xe8\xa1\xa8]"),
                  "ok\n1\n")
            << "the new project, whole";
        EXPECT_EQ(namesBeginning(folder_.path(), "real.kvt.").size(), 0u) << "nothing beside";
    }
}

// A save killed outright while it writes into a drawing with other names leaves beside it the whole
// old drawing and the whole new one; opening the drawing says which is which and whether the drawing
// may be part of each, and no save removes them. A drawing that may be part of each is not opened
// (status 2) until one of them is copied back over it; killed while it copied the old drawing beside
// it (before it wrote into the drawing), the copy cut short is an unfinished file the next save
// removes, and the drawing, whole, is opened.
TEST_F(Saving, ASaveKilledInTheWriteIntoAFileWithOtherNamesIsSaidWhenTheDrawingIsOpened) {
    std::string oldDrawing, newDrawing;
    const std::string move = oldAndNewDrawings(oldDrawing, newDrawing);
    const struct Case {
        const char* name;
        std::string pattern;  // the file whose write the save is killed after
        int at;               // after which of the writes into it
        bool mixed;           // the drawing is then part new, part old
        std::vector<std::string> said;
    } cases[] = {
        {"in the write into the drawing", "*/y.dxf", 2, true,
         {"@ holds $ whole as it was before a save that was stopped while it wrote into $: $ may begin as the new one and end as the old",
          "# holds $ whole as a save that was stopped was writing it",
          "copy the one to keep over $ (cp writes into the file, so each of its names shows it), then remove what is named here: "
          "no save removes it"}},
        // The new drawing is written whole into a file of that name (its one write), then the old one
        // is copied beside the drawing a piece at a time.
        {"while it kept the old drawing beside it", "*/y.dxf.tmp-??????", 3, false,
         {"# holds $ whole as a save that was stopped was writing it", "remove what is named here once it is not needed: no save removes it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : namesBeginning(folder_.path(), "y.dxf")) fs::remove(path(name));
        fs::remove(path("z.dxf"));
        fs::copy_file(path("old.dxf"), path("y.dxf"));
        fs::create_hard_link(path("y.dxf"), path("z.dxf"));
        HeldRun save(folder_.path(), {"--home", home(), "--drawing", path("y.dxf"), "--script", move}, c.pattern, c.at);
        ASSERT_TRUE(save.stopped());
        const int raw = save.kill(SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(raw));
        const std::string drawing = FileBytes(path("y.dxf"));
        EXPECT_TRUE(FileBytes(path("z.dxf")) == drawing);
        EXPECT_EQ(c.mixed, drawing != oldDrawing && drawing != newDrawing) << "part new, part old";
        const std::vector<std::string> olds = namesBeginning(folder_.path(), "y.dxf.old-"),
                                       news = namesBeginning(folder_.path(), "y.dxf.new-"),
                                       unfinished = namesBeginning(folder_.path(), "y.dxf.tmp-");
        ASSERT_EQ(olds.size(), c.mixed ? 1u : 0u);
        ASSERT_EQ(news.size(), 1u);
        EXPECT_TRUE(FileBytes(path(news[0])) == newDrawing) << "the whole new drawing is beside it";
        if (c.mixed) {
            EXPECT_TRUE(FileBytes(path(olds[0])) == oldDrawing) << "the whole old drawing is beside it";
        } else {
            EXPECT_TRUE(drawing == oldDrawing) << "not written into";
            ASSERT_EQ(unfinished.size(), 1u);
            EXPECT_TRUE(FileBytes(path(unfinished[0])) != oldDrawing) << "the copy was cut short";
        }
        // Opened (and saved): said, and left.
        const std::string circle = script("CIRCLE\n0,0\n5\nSAVE\n");
        Outcome opened = travenna({"--home", home(), "--drawing", path("y.dxf"), "--script", circle});
        for (const std::string& said : c.said) {
            std::string line = "travenna: ";
            for (const char ch : said) line += ch == '@' ? path(olds.at(0)) : ch == '#' ? path(news[0]) : ch == '$' ? path("y.dxf") : std::string(1, ch);
            EXPECT_NE(opened.err.find(line + "\n"), std::string::npos) << line << "\n" << opened.err;
        }
        if (c.mixed) {
            EXPECT_EQ(opened.status, 2) << opened.out << opened.err;
            EXPECT_NE(opened.err.find("travenna: the drawing " + path("y.dxf") +
                                      " is not used: it may begin as the new one and end as the old (a save into it was stopped); cp " +
                                      path(olds[0]) + " " + path("y.dxf") + " puts it back as it was, cp " + path(news[0]) + " " +
                                      path("y.dxf") + " as the stopped save wrote it; then remove what is named beside it\n"),
                      std::string::npos)
                << opened.err;
            EXPECT_TRUE(FileBytes(path("y.dxf")) == drawing) << "nothing drawn from it, nothing saved";
            // Put back as the message says (cp writes into the file): opened, and said whole.
            fs::copy_file(path(olds[0]), path("y.dxf"), fs::copy_options::overwrite_existing);
            ASSERT_TRUE(FileBytes(path("z.dxf")) == oldDrawing);
            opened = travenna({"--home", home(), "--drawing", path("y.dxf"), "--script", circle});
            EXPECT_NE(opened.err.find("travenna: " + path(olds[0]) + " is a copy of " + path("y.dxf")), std::string::npos) << opened.err;
            EXPECT_EQ(opened.status, 0) << opened.out << opened.err;
            EXPECT_EQ(namesBeginning(folder_.path(), "y.dxf.old-"), olds) << "no save removes it";
            continue;
        }
        EXPECT_EQ(opened.status, 0) << opened.out << opened.err;
        EXPECT_NE(opened.err.find("travenna: " + path(unfinished[0]) + " is removed: a save of " + path("y.dxf") +
                                  " that was stopped left it unfinished\n"),
                  std::string::npos)
            << opened.err;
        EXPECT_EQ(namesBeginning(folder_.path(), "y.dxf.tmp-").size(), 0u);
        EXPECT_EQ(namesBeginning(folder_.path(), "y.dxf.new-"), news) << "no save removes it";
    }
}

// A save stopped at any of its steps (each lock taken, write, name given or taken away, in the file
// and beside it), of a drawing with one name and of one with two: whatever it left beside the drawing
// the next save of it removes (an unfinished file) or names (a whole copy). Before, a save stopped
// between making its file beside and giving it its marked name left a file under a name of chance
// that no save named or removed.
TEST_F(Saving, ASaveStoppedAtAnyStepLeavesNothingTheNextSaveDoesNotName) {
    ASSERT_EQ(travenna({"--home", home(), "--script", script(kLine), "--save", path("base.dxf")}).status, 0);
    const std::string circle = script("CIRCLE\n0,0\n5\nSAVE\n");
    for (const bool twoNames : {false, true})
        for (int step = 1;; ++step) {
            SCOPED_TRACE(std::string(twoNames ? "two names" : "one name") + ", stopped after step " + std::to_string(step));
            for (const std::string& name : namesBeginning(folder_.path(), "y.dxf")) fs::remove(path(name));
            fs::remove(path("z.dxf"));
            fs::copy_file(path("base.dxf"), path("y.dxf"));
            if (twoNames) fs::create_hard_link(path("y.dxf"), path("z.dxf"));
            bool stopped = false;
            {
                HeldRun save(folder_.path(), {"--home", home(), "--drawing", path("y.dxf"), "--script", circle}, path("y.dxf") + "*", step, true);
                stopped = save.stopped();
                if (stopped) ASSERT_TRUE(WIFSIGNALED(save.kill(SIGKILL)));
                else EXPECT_EQ(WEXITSTATUS(save.kill(0)), 0) << FileBytes(path("err"));  // it ended: its status
            }
            std::vector<std::string> left = namesBeginning(folder_.path(), "y.dxf.");
            const Outcome next = travenna({"--home", home(), "--drawing", path("y.dxf"), "--script", circle});
            for (const std::string& name : left)
                EXPECT_TRUE(!fs::exists(path(name)) || next.err.find(path(name)) != std::string::npos)
                    << name << " is neither removed nor named:\n" << next.err;
            EXPECT_EQ(namesBeginning(folder_.path(), "y.dxf.tmp-"), std::vector<std::string>{}) << next.err;
            if (!stopped) {
                EXPECT_GT(step, 3) << "the steps were met";
                break;
            }
        }
}

// The start heights of a drawing's lines, each with how many lines start there.
std::map<double, int> lineStarts(const std::string& dxf) {
    std::map<double, int> starts;
    std::istringstream in(dxf);
    std::string code, value, entity;
    bool seen = false;
    while (std::getline(in, code) && std::getline(in, value)) {
        const int c = std::atoi(code.c_str());
        if (c == 0) {
            entity = value;
            seen = false;
        } else if (c == 20 && entity == "LINE" && !seen) {
            ++starts[std::atof(value.c_str())];
            seen = true;
        }
    }
    return starts;
}

// A run has the drawing it opened alone, as a CAD host holds its open drawings: a second run that
// opens it is told which process holds it and gets it read-only (its save to that name refused,
// naming the holder; SAVEAS to another name saved), and never reads it half written while the first
// writes into it: it waits, and reads it whole. A project a run has open is not made anew under it.
// Before, the second run opened the half-written file without a word and both saved into it, the
// file ending as part of one run's drawing and part of the other's.
TEST_F(Saving, ADrawingOneRunHasOpenIsReadOnlyToAnother) {
    std::string oldDrawing, newDrawing;
    const std::string move = oldAndNewDrawings(oldDrawing, newDrawing);
    const std::string sql = TRAVENNA_SOURCE_DIR "/examples/demo-project.sql";
    ASSERT_EQ(travenna({"--make-project", sql, path("p.kvt")}).status, 0);
    fs::create_directories(path("b"));

    // The first run saved its drawing and is stopped in its picture's write, the drawing and the
    // project still open.
    fs::copy_file(path("old.dxf"), path("y.dxf"));
    {
        HeldRun first(folder_.path(), {"--home", home(), "--project", path("p.kvt"), "--drawing", path("y.dxf"), "--script", move,
                                       "--svg", path("a.svg")},
                      "*/a.svg.tmp-??????", 1);
        ASSERT_TRUE(first.stopped());
        const Outcome second = travenna({"--home", path("home2"), "--drawing", path("y.dxf"), "--script",
                                         script("CIRCLE\n0,0\n5\nSAVE\nSAVEAS\n" + path("w.dxf") + "\n", "second.scr")});
        EXPECT_EQ(second.status, 3) << second.out << second.err;
        EXPECT_NE(second.err.find(path("y.dxf") + " is open in process "), std::string::npos) << second.err;
        EXPECT_NE(second.out.find(path("y.dxf") + " was opened read-only, held by process "), std::string::npos) << second.out;
        EXPECT_TRUE(fs::exists(path("w.dxf"))) << "saved under another name";
        const Outcome made = travenna({"--make-project", sql, path("p.kvt"), "--replace"});
        EXPECT_EQ(made.status, 2) << made.err;
        EXPECT_NE(made.err.find(path("p.kvt") + " is open in process "), std::string::npos) << made.err;
        const int raw = first.goOnToTheEnd();
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << raw;
    }
    EXPECT_TRUE(FileBytes(path("y.dxf")) == newDrawing) << "the first run's drawing, nothing of the second's";

    // The first run stopped in its write into a drawing with another name, which it writes in
    // place: a run that opens it meanwhile waits for the write's end and reads the whole new drawing.
    fs::remove(path("y.dxf"));
    fs::copy_file(path("old.dxf"), path("y.dxf"));
    fs::create_hard_link(path("y.dxf"), path("z.dxf"));
    {
        HeldRun first(folder_.path(), {"--home", home(), "--drawing", path("y.dxf"), "--script", move}, "*/y.dxf", 2);
        ASSERT_TRUE(first.stopped());
        HeldRun second(path("b"), {"--home", path("home2"), "--drawing", path("y.dxf"), "--script",
                                   script("SAVEAS\n" + path("w2.dxf") + "\n", "second2.scr")},
                       "*/never-written", 1);
        ::usleep(300000);
        int raw = first.goOnToTheEnd();
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << raw;
        EXPECT_FALSE(second.stopped());
        raw = second.kill(0);
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << raw << FileBytes(path("b/err"));
    }
    EXPECT_TRUE(FileBytes(path("y.dxf")) == newDrawing);
    EXPECT_TRUE(FileBytes(path("z.dxf")) == newDrawing);
    EXPECT_EQ(lineStarts(FileBytes(path("w2.dxf"))), lineStarts(newDrawing)) << "the second run read the new drawing whole";
}

// A file is known by what it is, not by how its name is spelt. For each spelling of a drawing held
// by a run (relative, "./", "dir/..", absolute, a hard-linked name, a symbolic link): a run on another
// drawing may not write it under that name while the holder runs; a run that opened it read-only
// (the holder then held it) may not write it under that name for the whole run, also once the holder
// saved it and ended, and is told the holder holds it no more. Before, the read-only run compared
// its path's spelling only, and wrote its old copy over the holder's save under any other name.
TEST_F(Saving, EveryNameOfAHeldOrReadOnlyDrawingIsRefused) {
    fs::create_directories(path("k"));
    fs::create_directories(path("h"));  // the holder's folder, for its output
    const std::string holderLine = "LINE\n0,0\n12345,6789\n\nSAVE\n";
    const struct Spelling {
        const char* name;
        std::string typed;
        bool hardLink;  // y.dxf has a second name, so the holder's save writes into it in place
    } spellings[] = {
        {"relative", "y.dxf", false},
        {"./", "./y.dxf", false},
        {"dir/..", "k/../y.dxf", false},
        {"absolute", path("y.dxf"), false},
        {"a hard-linked name", "e.dxf", true},
        {"a symbolic link", "l.dxf", false},
    };
    for (const Spelling& s : spellings) {
        SCOPED_TRACE(s.name);
        for (const char* name : {"y.dxf", "e.dxf", "l.dxf", "mine.dxf", "w.dxf"}) fs::remove(path(name));
        ASSERT_EQ(travenna({"--home", home(), "--script", script(kLine, "first.scr"), "--save", path("y.dxf")}).status, 0);
        ASSERT_EQ(travenna({"--home", home(), "--script", script("CIRCLE\n0,0\n5\n", "mine.scr"), "--save", path("mine.dxf")}).status, 0);
        if (s.hardLink) fs::create_hard_link(path("y.dxf"), path("e.dxf"));
        fs::create_symlink("y.dxf", path("l.dxf"));
        // The holder, stopped in its save: it has y.dxf open.
        HeldRun holder(path("h"), {"--home", home(), "--drawing", path("y.dxf"), "--script", script(holderLine, "holder.scr")},
                       "*/y.dxf.tmp-??????", 1);
        ASSERT_TRUE(holder.stopped());
        // Another run's drawing saved under the held file's name: refused while the holder runs.
        const Outcome other = travenna({"--home", path("home2"), "--drawing", "mine.dxf", "--script",
                                        script("SAVEAS\n" + s.typed + "\n", "other.scr")});
        EXPECT_EQ(other.status, 3) << other.out << other.err;
        EXPECT_NE(other.out.find(" is open in process "), std::string::npos) << other.out;
        EXPECT_NE(other.out.find("it is not written while that run holds it"), std::string::npos) << other.out;
        // A run that opens the held drawing: read-only, stopped in a save under another name.
        HeldRun readOnly(folder_.path(), {"--home", path("home3"), "--drawing", "y.dxf", "--script",
                                          script("SAVEAS\nw.dxf\nSAVEAS\n" + s.typed + "\n", "read-only.scr")},
                         "*/w.dxf.tmp-??????", 1);
        ASSERT_TRUE(readOnly.stopped());
        // The holder saves its line and ends; the read-only run's copy is older than the file now.
        int raw = holder.goOnToTheEnd();
        ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << raw;
        const std::string saved = FileBytes(path("y.dxf"));
        ASSERT_NE(saved.find("\n12345"), std::string::npos);
        raw = readOnly.goOnToTheEnd();
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 3) << raw;
        const std::string said = FileBytes(path("out"));
        EXPECT_NE(said.find(" was opened read-only while process "), std::string::npos) << said;
        EXPECT_NE(said.find(" held it (it holds it no more): it is not written under any of its names in this run"), std::string::npos)
            << said;
        EXPECT_TRUE(FileBytes(path("y.dxf")) == saved) << "the holder's save is kept";
        EXPECT_TRUE(fs::exists(path("w.dxf"))) << "saved under another name";
        EXPECT_TRUE(fs::is_symlink(path("l.dxf")));
    }
}

// A write stopped outright (the run killed) while it wrote into a file with other names leaves the
// file's old and new content beside it: whatever file it was, the next run that opens it or writes
// it says so. Before, only a drawing's opening did: a project and a picture were used and written
// again without a word.
TEST_F(Saving, WhatAKilledWriteLeftBesideAnyFileIsSaidByTheNextRunThatUsesIt) {
    const std::string sql = TRAVENNA_SOURCE_DIR "/examples/demo-project.sql";
    // What the files held before: another project, another picture.
    ASSERT_EQ(travenna({"--make-project", sql, path("old.kvt")}).status, 0);
    ASSERT_EQ(askProject(path("old.kvt"), "DELETE FROM [\xe4\xb8\x80\xe8\x88\xac\xe4\xbf\xa1\xe6\x81\xaf\xe8\xa1\xa8]"), "");
    const std::string svgScript = script(kLine);
    ASSERT_EQ(travenna({"--home", home(), "--script", script("CIRCLE\n0,0\n5\n", "circle.scr"), "--svg", path("old.svg")}).status, 0);
    const struct Case {
        const char* name;
        std::string file, other, old;                    // the file, its other name, what it held
        std::vector<std::string> killed;                 // the run killed in its write into the file
        std::vector<std::vector<std::string>> next;      // runs that then open or write it
    } cases[] = {
        {"a project", "p.kvt", "q.kvt", "old.kvt", {"--make-project", sql, path("p.kvt"), "--replace"},
         {{"--home", home(), "--project", path("p.kvt"), "--script", svgScript},
          {"--make-project", sql, path("p.kvt"), "--replace"}}},
        {"a picture", "p.svg", "q.svg", "old.svg", {"--home", home(), "--script", svgScript, "--svg", path("p.svg")},
         {{"--home", home(), "--script", svgScript, "--svg", path("p.svg")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::copy_file(path(c.old), path(c.file));
        fs::create_hard_link(path(c.file), path(c.other));
        {
            HeldRun killed(folder_.path(), c.killed, "*/" + c.file, 1);
            ASSERT_TRUE(killed.stopped());
            ASSERT_TRUE(WIFSIGNALED(killed.kill(SIGKILL)));
        }
        const std::vector<std::string> olds = namesBeginning(folder_.path(), c.file + ".old-"),
                                       news = namesBeginning(folder_.path(), c.file + ".new-");
        ASSERT_EQ(olds.size(), 1u);
        ASSERT_EQ(news.size(), 1u);
        for (const std::vector<std::string>& next : c.next) {
            SCOPED_TRACE(next.front());
            const Outcome r = travenna(next);
            for (const std::string& left : {olds[0], news[0]})
                EXPECT_NE(r.err.find("travenna: " + path(left) + " "), std::string::npos) << left << "\n" << r.err;
            EXPECT_NE(r.err.find("no save removes it\n"), std::string::npos) << r.err;
            EXPECT_EQ(namesBeginning(folder_.path(), c.file + ".old-"), olds) << "no run removes them";
        }
    }
}

// A make of the project killed outright while it wrote into the project in place (the project has a
// second name) leaves it part new and part old: no run draws from it. The run is refused (status 2)
// naming the two copies and how to put one back, and draws nothing; once one is copied back the
// project opens, said whole. Before, the run said the copies and drew its sheet from the mix.
TEST_F(Saving, AProjectAKilledMakeLeftPartNewAndPartOldIsNotDrawnFrom) {
    const std::string sql = TRAVENNA_SOURCE_DIR "/examples/demo-project.sql";
    ASSERT_EQ(travenna({"--make-project", sql, path("p.kvt")}).status, 0);
    // The project as it was is longer than the new one: what is left of it after the write is its own.
    ASSERT_EQ(askProject(path("p.kvt"), "CREATE TABLE pad (x); INSERT INTO pad VALUES (zeroblob(400000))"), "");
    const std::string before = FileBytes(path("p.kvt"));
    fs::create_hard_link(path("p.kvt"), path("q.kvt"));
    {
        HeldRun make(folder_.path(), {"--make-project", sql, path("p.kvt"), "--replace"}, "*/p.kvt", 1);
        ASSERT_TRUE(make.stopped());
        ASSERT_TRUE(WIFSIGNALED(make.kill(SIGKILL)));
    }
    const std::vector<std::string> olds = namesBeginning(folder_.path(), "p.kvt.old-"), news = namesBeginning(folder_.path(), "p.kvt.new-");
    ASSERT_EQ(olds.size(), 1u);
    ASSERT_EQ(news.size(), 1u);
    const std::string mixed = FileBytes(path("p.kvt"));
    ASSERT_TRUE(mixed != before && mixed != FileBytes(path(news[0])));
    const std::string pile = TRAVENNA_SOURCE_DIR "/examples/pile_rebar.scr";
    Outcome r = travenna({"--home", home(), "--project", "q.kvt", "--drawing", path("d.dxf"), "--script", pile, "--save"});
    EXPECT_EQ(r.status, 2) << r.out << r.err;
    // Opened by its other name: the copies beside the name the make wrote by are found.
    EXPECT_NE(r.err.find("travenna: " + olds[0] + " holds p.kvt whole as it was before a replace of the project that was stopped"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("travenna: the project q.kvt is not used: it may begin as the new one and end as the old"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("cp " + olds[0] + " p.kvt puts it back as it was, cp " + news[0] + " p.kvt as the stopped replace wrote it"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(path("d.dxf"))) << "nothing drawn";
    EXPECT_TRUE(FileBytes(path("p.kvt")) == mixed) << "nothing written";
    // The new one put back: the project opens, said whole, and the sheet is drawn from it.
    fs::copy_file(path(news[0]), path("q.kvt"), fs::copy_options::overwrite_existing);
    r = travenna({"--home", home(), "--project", "q.kvt", "--drawing", path("d.dxf"), "--script", pile, "--save"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.err.find("travenna: " + news[0] + " is a copy of p.kvt as it is, left by a replace of the project that was stopped"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(path("d.dxf")));
}

// Another program holding the project's write lock, as the test tells it: "lock" takes the lock
// (BEGIN EXCLUSIVE), "reserve" only the lock of a write to come (BEGIN IMMEDIATE: reads pass, writes
// wait), "write" begins a write and makes it (one more to each pile's length: its journal beside the
// project), "unlock" ends it (COMMIT); each answered once done.
class ProjectLocker {
public:
    explicit ProjectLocker(const std::string& kvt) {
        int to[2], from[2];
        if (::pipe2(to, O_CLOEXEC) != 0 || ::pipe2(from, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(to[0], 0);
            ::dup2(from[1], 1);
            ::execl("/usr/bin/python3", "python3", "-c",
                    "import os, sqlite3, sys\n"
                    "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                    "for line in sys.stdin:\n"
                    "    if line.strip() == 'die':\n"
                    "        print('dieed', flush=True); os._exit(9)\n"
                    "    if line.strip() == 'walcommit':\n"
                    "        c.execute('PRAGMA journal_mode = WAL'); c.execute('PRAGMA wal_autocheckpoint = 0')\n"
                    "        c.execute('UPDATE [\xe5\x8d\x95\xe6\x8e\x92\xe6\xa1\xa9\xe5\x9f\xba\xe7\xa1\x80\xe4\xbf\xa1\xe6\x81\xaf\xe8\xa1\xa8] SET PileLength = PileLength + 1')\n"
                    "    elif line.strip() == 'write':\n"
                    "        c.execute('BEGIN')\n"
                    "        c.execute('UPDATE [\xe5\x8d\x95\xe6\x8e\x92\xe6\xa1\xa9\xe5\x9f\xba\xe7\xa1\x80\xe4\xbf\xa1\xe6\x81\xaf\xe8\xa1\xa8] SET PileLength = PileLength + 1')\n"
                    "    elif line.strip() == 'reserve':\n"
                    "        c.execute('BEGIN IMMEDIATE')\n"
                    "    else:\n"
                    "        c.execute('BEGIN EXCLUSIVE' if line.strip() == 'lock' else 'COMMIT')\n"
                    "    print(line.strip() + 'ed', flush=True)\n",
                    kvt.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(to[0]);
        ::close(from[1]);
        to_ = to[1];
        from_ = from[0];
    }
    ~ProjectLocker() {
        ::close(to_);
        ::close(from_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    ProjectLocker(const ProjectLocker&) = delete;
    ProjectLocker& operator=(const ProjectLocker&) = delete;

    bool lock() { return tell("lock"); }
    bool reserve() { return tell("reserve"); }
    bool write() { return tell("write"); }
    bool unlock() { return tell("unlock"); }
    // Opens the project in WAL mode (its write-ahead log and the log's index beside it) and commits
    // a write (one more to each pile's length) that stays in the log.
    bool walCommit() { return tell("walcommit"); }
    // Ends outright, as a program killed (nothing it holds is closed as it would close it).
    bool die() { return tell("die"); }
    // How the lock's holder is named: "process 4711 (python3)".
    std::string named() const { return "process " + std::to_string(pid_) + " (python3)"; }

private:
    bool tell(const std::string& what) {
        const std::string line = what + "\n";
        if (::write(to_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return false;
        std::string answer;
        char c = 0;
        while (::read(from_, &c, 1) == 1 && c != '\n') answer += c;
        return answer == what + "ed";
    }
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
};

// Another program keeping the project locked: a run waits for it (up to 10 s), as for a drawing
// another run saves into. Locked past the wait as the run opens it, the run is refused naming that
// process (status 2) and draws nothing. Locked past the wait at a command's read (Init, a sheet),
// that command alone is refused there, naming the lock and not a table's rows as missing, and the
// run goes on: the drawing is saved when asked, each save saying which command's read was refused,
// and a save's record of the drawing that the lock refuses is said (a refused write, status 1).
// Before, the run saved nothing from the first refused read on, and Init said the tables lacked rows.
TEST_F(Saving, AProjectLockedPastTheWaitCostsOnlyTheCommandThatMetIt) {
    const std::string kvt = project();
    const std::string pile = TRAVENNA_SOURCE_DIR "/examples/pile_rebar.scr";
    const std::string noRows = text::toUtf8("数据库中没有"), notSetUp = text::toUtf8("尚未用 Init 设置");
    {
        SCOPED_TRACE("locked as the run opens it");
        ProjectLocker other(kvt);
        for (const int seconds : {3, 13}) {
            SCOPED_TRACE(seconds);
            fs::remove(path("d.dxf"));
            ASSERT_TRUE(other.lock());
            Outcome r;
            std::thread run([&] { r = travenna({"--home", home(), "--project", "p.kvt", "--drawing", path("d.dxf"), "--script", pile, "--save"}); });
            ::sleep(static_cast<unsigned>(seconds));
            ASSERT_TRUE(other.unlock());
            run.join();
            EXPECT_EQ(r.out.find(noRows), std::string::npos) << r.out << r.err;
            if (seconds < 10) {
                EXPECT_EQ(r.status, 0) << r.out << r.err;
                EXPECT_TRUE(fs::exists(path("d.dxf")));
                continue;
            }
            EXPECT_EQ(r.status, 2) << r.out << r.err;
            EXPECT_NE(r.err.find("travenna: the run does not go on without the project: " +
                                 text::toUtf8("项目文件 p.kvt 正被" + other.named() + "读写，等了10秒仍未完，这次读写没有做") + "\n"),
                      std::string::npos)
                << r.err;
            EXPECT_FALSE(fs::exists(path("d.dxf"))) << "nothing drawn";
        }
    }
    SCOPED_TRACE("locked at Init, at the sheet and at the save at the end");
    fs::remove(path("d.dxf"));
    ProjectLocker other(kvt);
    const std::string locked = text::toUtf8("项目文件 p.kvt 正被" + other.named() + "读写，等了10秒仍未完，这次读写没有做");
    PtySession pty(std::vector<std::string>{
        "/bin/sh", "-c", "cd '" + folder_.path() + "' && exec " TRAVENNA_EXE " --home '" + home() + "' --project p.kvt --drawing d.dxf"});
    ASSERT_TRUE(pty.started());
    struct Step {
        std::string then, keys;
    };
    auto steps = [&](const std::vector<Step>& all) {
        for (const Step& step : all) {
            if (!pty.waitFor(step.then)) return ::testing::AssertionFailure() << "waiting for \"" << step.then << "\": " << pty.output;
            pty.type(step.keys);
        }
        return ::testing::AssertionSuccess();
    };
    // A moment's lock is waited for: the command then goes on.
    auto forAMoment = [&](const std::string& command, const std::string& then) {
        if (!pty.waitFor("Command: ") || !other.lock()) return ::testing::AssertionFailure() << pty.output;
        pty.type(command + "\r");
        ::sleep(1);
        if (!other.unlock() || !pty.waitFor(then)) return ::testing::AssertionFailure() << "waiting for \"" << then << "\": " << pty.output;
        return ::testing::AssertionSuccess();
    };
    // A lock past the wait refuses the command there, naming it; the lock then ends.
    auto pastTheWait = [&](const std::string& command) {
        if (!pty.waitFor("Command: ") || !other.lock()) return ::testing::AssertionFailure() << pty.output;
        pty.type(command + "\r");
        const bool said = pty.waitFor(locked + "\r\n*Cancel*", 30);
        if (!other.unlock() || !said) return ::testing::AssertionFailure() << "waiting for the lock said: " << pty.output;
        return ::testing::AssertionSuccess();
    };
    ASSERT_TRUE(steps({{"@dialog ", "CANCEL\r"}, {"-> CANCEL", ""}, {"Command: ", "LINE\r"}, {"first point", "0,0\r"}, {"next point", "77,77\r"},
                       {"next point", "\r"}}));
    ASSERT_TRUE(pastTheWait("Init"));
    ASSERT_TRUE(steps({{"Command: ", "SAVE\r"}, {"d.dxf is saved, but it may lack what INIT was to do", ""}, {"Saved as d.dxf", ""}}));
    EXPECT_NE(FileBytes(path("d.dxf")).find("\n77.0\n"), std::string::npos) << "the line drawn before the refusal is saved";
    ASSERT_TRUE(forAMoment("Init", "@dialog "));
    ASSERT_TRUE(steps({{"", text::toUtf8("1188=桩基钢筋构造图 105:select=A2 1103=200 OK\r")}, {text::toUtf8("定位图幅左下角点"), "0,0\r"}}));
    ASSERT_TRUE(pastTheWait("PileHT"));
    ASSERT_TRUE(forAMoment("PileHT", "@dialog "));
    ASSERT_TRUE(steps({{"", text::toUtf8("1098:select=\"1号墩台\" OK\r")}, {"Command: ", "SAVEAS\r"}, {"Save drawing as", "new.dxf\r"},
                       {"new.dxf is saved, but it may lack what INIT was to do: its read of the project was refused (" + locked + ")", ""},
                       {"new.dxf is saved, but it may lack what PILEHT was to do: its read of the project was refused (" + locked + ")", ""},
                       {"Saved as new.dxf", ""}}));
    // The question at the end saves the drawing changed since while the project is locked; its
    // record in the project waits, and is said to be refused.
    ASSERT_TRUE(steps({{"Command: ", "LINE\r"}, {"first point", "0,0\r"}, {"next point", "-55,-55\r"}, {"next point", "\r"},
                       {"Command: ", ""}}));
    ASSERT_TRUE(other.lock());
    pty.type("\x04");
    ASSERT_TRUE(steps({{"@msgbox ", "y\r"}}));
    ASSERT_TRUE(pty.waitFor(text::toUtf8("图形布置信息表未能写入（") + locked + text::toUtf8("）。图形文件名未记入项目。"), 30)) << pty.output;
    ASSERT_TRUE(other.unlock());
    EXPECT_EQ(pty.finish(), 1) << pty.output;
    EXPECT_EQ(pty.output.find(noRows), std::string::npos) << pty.output;
    EXPECT_EQ(pty.output.find(notSetUp), std::string::npos) << pty.output;
    EXPECT_NE(pty.output.find("travenna: refused: INIT: " + locked), std::string::npos) << pty.output;
    EXPECT_NE(pty.output.find("travenna: refused: PILEHT: " + locked), std::string::npos) << pty.output;
    EXPECT_NE(pty.output.find("travenna: the project file refused 1 write"), std::string::npos) << pty.output;
    // The drawing saved at the end holds the sheet drawn and the line drawn last.
    const std::string dxf = FileBytes(path("new.dxf"));
    EXPECT_NE(dxf.find("\n-55.0\n"), std::string::npos);
    EXPECT_NE(dxf.find("桩基钢筋构造图"), std::string::npos);
    EXPECT_EQ(askProject(kvt, "pragma integrity_check"), "ok\n");
}

// Another program holding only the lock of its write to come (reads pass, writes wait) past the
// wait: a command's write refused for it is said as a refused read is, naming the lock, its process
// and the project as the run was given it where it is met, and that command ends there, refused
// (Init, which then records nothing);
// a sheet meets it only once it is drawn, framed, when it records where its frame stands. Each save
// says the command's write was refused. Before, Init said its table could not be opened, and the
// sheet was saved without its frame, nothing saying why.
TEST_F(Saving, AWriteRefusedForAnotherProgramsLockIsSaidAsTheLock) {
    project();
    // A drawing that records its project by its full path: reopened, the project is opened by it, and
    // still named as the run was given it.
    const std::string init = text::toUtf8("1188=桩基钢筋构造图 105:select=A2 1103=200 OK\r");
    ASSERT_EQ(travenna({"--home", home(), "--project", "p.kvt", "--drawing", "d.dxf", "--save", "--script",
                        script("Init\n@dialog " + init.substr(0, init.size() - 1) + "\n0,0\n")})
                  .status,
              0);
    ProjectLocker other(path("p.kvt"));
    const std::string locked = text::toUtf8("项目文件 p.kvt 正被" + other.named() + "读写，等了10秒仍未完，这次读写没有做");
    PtySession pty(std::vector<std::string>{
        "/bin/sh", "-c", "cd '" + folder_.path() + "' && exec " TRAVENNA_EXE " --home '" + home() + "' --project p.kvt --drawing d.dxf"});
    const auto steps = [&](const std::vector<Step>& all) {
        for (const Step& step : all) {
            if (!pty.waitFor(step.then, 30)) return ::testing::AssertionFailure() << "waiting for \"" << step.then << "\": " << pty.output;
            pty.type(step.keys);
        }
        return ::testing::AssertionSuccess();
    };
    ASSERT_TRUE(steps({{"Command: ", ""}}));
    ASSERT_TRUE(other.reserve());
    ASSERT_TRUE(steps({{"", "Init\r"}, {"@dialog ", init}, {locked + "\r\n*Cancel*", ""}}));
    ASSERT_TRUE(other.unlock());
    ASSERT_TRUE(steps({{"Command: ", "Init\r"}, {"@dialog ", init}, {text::toUtf8("定位图幅左下角点"), "0,0\r"}, {"Command: ", ""}}));
    ASSERT_TRUE(other.reserve());
    ASSERT_TRUE(steps({{"", "PileHT\r"}, {"@dialog ", text::toUtf8("1098:select=\"1号墩台\" OK\r")}, {locked + "\r\n*Cancel*", ""}}));
    ASSERT_TRUE(other.unlock());
    ASSERT_TRUE(steps({{"Command: ", "SAVE\r"},
                       {"d.dxf is saved, but it may lack what INIT was to do: its write into the project was refused (" + locked + ")", ""},
                       {"d.dxf is saved, but it may lack what PILEHT was to do: its write into the project was refused (" + locked + ")", ""},
                       {"Saved as d.dxf", ""}, {"Command: ", "\x04"}}));
    EXPECT_EQ(pty.finish(), 1) << pty.output;
    EXPECT_EQ(pty.output.find(text::toUtf8("图形布置信息表失败")), std::string::npos) << pty.output;
    EXPECT_NE(pty.output.find("travenna: refused: INIT: " + locked), std::string::npos) << pty.output;
    EXPECT_NE(pty.output.find("travenna: refused: PILEHT: " + locked), std::string::npos) << pty.output;
    EXPECT_NE(pty.output.find("travenna: the project file refused 2 writes"), std::string::npos) << pty.output;
    // The sheet saved is framed: its frame's block placed on it.
    const std::string dxf = FileBytes(path("d.dxf"));
    bool framed = false;
    for (std::size_t at = dxf.find("\nINSERT\n"); at != std::string::npos && !framed; at = dxf.find("\nINSERT\n", at + 1)) {
        const std::size_t end = dxf.find("\n  0\n", at + 1);
        framed = dxf.substr(at, end - at).find("\n  2\nBreadth\n") != std::string::npos;
    }
    EXPECT_TRUE(framed) << "the frame is on the sheet";
    EXPECT_EQ(askProject(path("p.kvt"), "pragma integrity_check"), "ok\n");
}

// A write into the project another program was killed in the middle of, its pages partly in the
// project and its rollback journal beside it (hot): pier piles one longer, the general row deleted.
bool writeStoppedIn(const std::string& kvt) {
    const std::string write = "/usr/bin/python3 -c \"import os, sqlite3, sys\n"
                              "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                              "c.execute('PRAGMA cache_size = 1'); c.execute('BEGIN')\n"
                              "c.execute('UPDATE [\xe5\x8d\x95\xe6\x8e\x92\xe6\xa1\xa9\xe5\x9f\xba\xe7\xa1\x80\xe4\xbf\xa1\xe6\x81\xaf\xe8\xa1\xa8] "
                              "SET PileLength = PileLength + 1')\n"
                              "c.execute('DELETE FROM [\xe4\xb8\x80\xe8\x88\xac\xe4\xbf\xa1\xe6\x81\xaf\xe8\xa1\xa8]')\n"
                              "for i in range(3000): c.execute('CREATE TABLE IF NOT EXISTS pad (x)'); c.execute('INSERT INTO pad VALUES (zeroblob(300))')\n"
                              "os._exit(9)\" '" + kvt + "'";
    return std::system(write.c_str()) != -1 && fs::exists(kvt + "-journal") && fs::file_size(kvt + "-journal") > 0;
}

// --make-project --replace over a project a killed write left with its journal (hot), stopped at
// each of its steps (each write into the project or its journal, each name given or taken there,
// with one name and with two): the project is then the old one, rolled back, or the new one, never
// the new one with the old journal beside it, which the next opening would play into it. Before, the
// journal was removed only after the new project was in place: stopped between the two, the next run
// drew from the new project with the old bridge's rows played into it, without a word.
TEST_F(Saving, AReplaceStoppedAtAnyStepLeavesTheOldProjectOrTheNew) {
    const std::string sql = TRAVENNA_SOURCE_DIR "/examples/demo-project.sql";
    std::string renamed = FileBytes(sql);
    const std::string oldName = text::toUtf8("清水河大桥"), newName = text::toUtf8("清水河新桥");
    for (std::size_t at = renamed.find(oldName); at != std::string::npos; at = renamed.find(oldName, at)) renamed.replace(at, oldName.size(), newName);
    std::ofstream(path("new.sql"), std::ios::binary) << renamed;
    ASSERT_EQ(travenna({"--make-project", sql, path("old.kvt")}).status, 0);
    ASSERT_EQ(travenna({"--make-project", path("new.sql"), path("new.kvt")}).status, 0);
    const std::string oldDump = askProject(path("old.kvt"), ".dump"), newDump = askProject(path("new.kvt"), ".dump");
    ASSERT_TRUE(oldDump != newDump);
    fs::copy_file(path("old.kvt"), path("hot.kvt"));
    ASSERT_TRUE(writeStoppedIn(path("hot.kvt")));
    const std::string hot = FileBytes(path("hot.kvt")), journal = FileBytes(path("hot.kvt-journal"));
    const std::string kvt = path("p.kvt"), steps = kvt + ":" + kvt + "-journal";
    for (const bool twoNames : {false, true})
        for (int step = 1;; ++step) {
            SCOPED_TRACE(std::string(twoNames ? "two names" : "one name") + ", stopped after step " + std::to_string(step));
            for (const std::string& name : namesBeginning(folder_.path(), "p.kvt")) fs::remove(path(name));
            fs::remove(path("q.kvt"));
            std::ofstream(kvt, std::ios::binary) << hot;
            std::ofstream(kvt + "-journal", std::ios::binary) << journal;
            if (twoNames) fs::create_hard_link(kvt, path("q.kvt"));
            bool stopped = false;
            {
                HeldRun make(folder_.path(), {"--make-project", path("new.sql"), kvt, "--replace"}, steps, step, true);
                stopped = make.stopped();
                if (stopped) ASSERT_TRUE(WIFSIGNALED(make.kill(SIGKILL)));
                else EXPECT_EQ(WEXITSTATUS(make.kill(0)), 0) << FileBytes(path("err"));  // it ended: its status
            }
            const Outcome opened = travenna({"--home", home(), "--project", kvt, "--script", "/dev/null"});
            if (opened.status == 2) {
                // Stopped in the write into a project with two names: not used, as for any such save.
                EXPECT_TRUE(twoNames) << opened.err;
                EXPECT_NE(opened.err.find("it may begin as the new one and end as the old"), std::string::npos) << opened.err;
                continue;
            }
            EXPECT_EQ(opened.status, 0) << opened.out << opened.err;
            const std::string dump = askProject(kvt, ".dump");
            EXPECT_TRUE(dump == oldDump || dump == newDump) << "neither the old project nor the new:\n" << askProject(kvt, "SELECT * FROM [\xe4\xb8\x80\xe8\x88\xac\xe4\xbf\xa1\xe6\x81\xaf\xe8\xa1\xa8]");
            EXPECT_EQ(askProject(kvt, "pragma integrity_check"), "ok\n");
            if (!stopped) {
                EXPECT_TRUE(dump == newDump);
                EXPECT_GT(step, 3) << "the steps were met";
                break;
            }
        }
}

// --make-project --replace while another program is in the middle of a write into the project (it
// holds the engine's lock, its journal beside the project): the write is live, not stopped, so the
// replace is refused naming that process (status 2), project and journal left as they are; the other
// program's write then ends into the old project.
// Before, the live journal was removed as a stopped write's and the other program's commit landed
// in the new project (written into in place: the project has two names).
TEST_F(Saving, AReplaceDuringAnotherProgramsWriteIsRefusedNamingIt) {
    const std::string sql = TRAVENNA_SOURCE_DIR "/examples/demo-project.sql";
    const std::string kvt = project();
    fs::create_hard_link(kvt, path("q.kvt"));
    const std::string piles = "SELECT group_concat(PileLength) FROM [\xe5\x8d\x95\xe6\x8e\x92\xe6\xa1\xa9\xe5\x9f\xba\xe7\xa1\x80\xe4\xbf\xa1\xe6\x81\xaf\xe8\xa1\xa8]";
    const std::string before = askProject(kvt, piles);
    ProjectLocker other(kvt);
    ASSERT_TRUE(other.write());
    ASSERT_TRUE(fs::exists(kvt + "-journal"));
    const Outcome r = travenna({"--make-project", sql, kvt, "--replace"});
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_EQ(r.err, "travenna: " + kvt + " is being written by " + other.named() + ": it is not replaced while that write lasts\n");
    EXPECT_TRUE(fs::exists(kvt + "-journal")) << "the live write's journal is kept";
    ASSERT_TRUE(other.unlock());
    EXPECT_EQ(askProject(path("q.kvt"), "pragma integrity_check"), "ok\n");
    EXPECT_NE(askProject(path("q.kvt"), piles), before) << "the other program's write is in the old project";
    EXPECT_EQ(askProject(path("q.kvt"), "SELECT count(*) FROM [\xe4\xb8\x80\xe8\x88\xac\xe4\xbf\xa1\xe6\x81\xaf\xe8\xa1\xa8]"), "1\n");
}

// --make-project --replace over a project beside which the database engine keeps a journal of any
// kind: another program opened it in WAL mode (its write-ahead log "-wal" and the log's index "-shm";
// the writes it committed still in the log), or left a log or its index alone. The log's writes go
// into the old project and the log goes with it, under the replace's lock, before the new project
// takes the name; a program that still has the old project open, or writes it, refuses the replace,
// named (status 2). Never is the new project left with the old one's log beside it, which the next
// opening would play into it. (A hot or live "-journal": the tests above.) Before, the replace said
// "replaced" and left the old log beside the new project: the next run drew the new bridge with the
// old project's pile lengths, without a word.
TEST_F(Saving, AReplaceLeavesNoJournalOfTheOldProjectBesideTheNew) {
    const std::string sql = TRAVENNA_SOURCE_DIR "/examples/demo-project.sql";
    std::string renamed = FileBytes(sql);
    const std::string oldName = text::toUtf8("清水河大桥"), newName = text::toUtf8("清水河新桥");
    for (std::size_t at = renamed.find(oldName); at != std::string::npos; at = renamed.find(oldName, at)) renamed.replace(at, oldName.size(), newName);
    std::ofstream(path("new.sql"), std::ios::binary) << renamed;
    ASSERT_EQ(travenna({"--make-project", path("new.sql"), path("new.kvt")}).status, 0);
    const std::string newDump = askProject(path("new.kvt"), ".dump");
    const std::string kvt = path("p.kvt");
    const std::string piles = "SELECT group_concat(PileLength) FROM [\xe5\x8d\x95\xe6\x8e\x92\xe6\xa1\xa9\xe5\x9f\xba\xe7\xa1\x80\xe4\xbf\xa1\xe6\x81\xaf\xe8\xa1\xa8]";
    const std::string logPut = "put the writes another program left in " + kvt + "-wal (the old project's write-ahead log) into the old project";
    enum class Other { Killed, Open, Writing, None };
    const struct Case {
        const char* what;
        Other other;                       // the program that opened the old project in WAL mode
        std::vector<const char*> leftEmpty;  // files of the engine's names left beside it, empty
        int status;
        std::string said;  // on stdout when replaced, on stderr when refused
        std::vector<std::string> besideAfter;
    } cases[] = {
        {"a log with a committed write, its program killed", Other::Killed, {}, 0, logPut, {}},
        {"a log with a committed write, its program killed, with two names", Other::Killed, {}, 0, logPut, {}},
        {"a log its program still has open", Other::Open, {}, 2,
         " with its write-ahead log " + kvt + "-wal beside it: it is not replaced while that program has it open", {"p.kvt-shm", "p.kvt-wal"}},
        {"a log its program is writing", Other::Writing, {}, 2, ": it is not replaced while that write lasts", {"p.kvt-shm", "p.kvt-wal"}},
        {"a log index alone", Other::None, {"-shm"}, 0, "removed " + kvt + "-shm, a journal the old project did not play back", {}},
        {"an empty log and its index", Other::None, {"-wal", "-shm"}, 0, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& name : namesBeginning(folder_.path(), "p.kvt")) fs::remove(path(name));
        fs::remove(path("q.kvt"));
        ASSERT_EQ(travenna({"--make-project", sql, kvt}).status, 0);
        const std::string oldPiles = askProject(kvt, piles);
        if (std::string(c.what).find("two names") != std::string::npos) fs::create_hard_link(kvt, path("q.kvt"));
        for (const char* suffix : c.leftEmpty) std::ofstream(kvt + suffix).close();
        std::optional<ProjectLocker> other;
        if (c.other != Other::None) {
            other.emplace(kvt);
            ASSERT_TRUE(other->walCommit());
            ASSERT_TRUE(c.other != Other::Writing || other->write());
            ASSERT_TRUE(c.other != Other::Killed || other->die());
            ASSERT_TRUE(fs::exists(kvt + "-wal"));
        }
        const Outcome r = travenna({"--make-project", path("new.sql"), kvt, "--replace"});
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        EXPECT_NE((c.status == 0 ? r.out : r.err).find(c.said), std::string::npos) << r.out << r.err;
        std::vector<std::string> beside = namesBeginning(folder_.path(), "p.kvt");
        beside.erase(beside.begin());  // p.kvt itself
        EXPECT_EQ(beside, c.besideAfter);
        if (c.status == 0) {
            // What any program opening it reads is the new project, nothing of the old one played in.
            EXPECT_EQ(askProject(kvt, ".dump"), newDump);
            if (fs::exists(path("q.kvt"))) {
                EXPECT_EQ(askProject(path("q.kvt"), ".dump"), newDump) << "the other name shows it";
            }
        } else {
            other.reset();  // the program ends, closing the project: what it wrote is in the old one
            EXPECT_EQ(askProject(kvt, "pragma integrity_check"), "ok\n");
            EXPECT_NE(askProject(kvt, piles), oldPiles) << "the other program's write is in the old project";
        }
    }
}

// A replace over a project with a hot journal reads it through a copy of both in a folder of the
// temporary folder, held by the run while it reads: one a replace stopped outright there left (no
// run holds it) is removed by the next make of a project, and said; one another run holds, and
// anything else there, is left. Before, such copies stayed for good, named nowhere (44 MB after
// 110 kills).
TEST_F(Saving, ACopyAStoppedReplaceLeftInTheTemporaryFolderIsRemovedAndSaid) {
    const std::string sql = TRAVENNA_SOURCE_DIR "/examples/demo-project.sql";
    const std::string tmp = path("tmp");
    for (const char* folder : {"travenna-journal-Left01", "travenna-journal-Held01", "travenna-journal-other"}) {
        fs::create_directories(tmp + "/" + folder);
        std::ofstream(tmp + "/" + folder + "/db") << "a copy";
        std::ofstream(tmp + "/" + folder + "/db-journal") << "its journal";
    }
    const int held = ::open((tmp + "/travenna-journal-Held01").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ::setenv("TMPDIR", tmp.c_str(), 1);
    const Outcome r = travenna({"--make-project", sql, path("p.kvt")});
    ::unsetenv("TMPDIR");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "travenna: removed " + tmp +
                         "/travenna-journal-Left01, a copy of a project and its journal that a replace stopped outright left while it read "
                         "that project\n");
    EXPECT_FALSE(fs::exists(tmp + "/travenna-journal-Left01"));
    EXPECT_TRUE(fs::exists(tmp + "/travenna-journal-Held01/db")) << "another run reads there";
    EXPECT_TRUE(fs::exists(tmp + "/travenna-journal-other/db")) << "no such copy's name";
    // A replace that reads a hot project through its copy leaves nothing there.
    fs::copy_file(path("p.kvt"), path("hot.kvt"));
    ASSERT_TRUE(writeStoppedIn(path("hot.kvt")));
    ::setenv("TMPDIR", tmp.c_str(), 1);
    const Outcome replaced = travenna({"--make-project", sql, path("hot.kvt"), "--replace"});
    ::unsetenv("TMPDIR");
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_EQ(replaced.err, "");
    EXPECT_EQ(namesBeginning(tmp, "travenna-journal-"), (std::vector<std::string>{"travenna-journal-Held01", "travenna-journal-other"}));
    ::close(held);
}

// --make-project --replace puts the new project where every save would: through a symbolic link
// into the file the link names (the link kept), into a file with other names so that each shows it,
// the file's mode kept; without --replace, a link is a project there, even one naming no file.
TEST_F(Saving, MakeProjectReplacesThroughALinkAsASaveDoes) {
    const std::string sql = TRAVENNA_SOURCE_DIR "/examples/demo-project.sql";
    const std::string count = "SELECT count(*) FROM [\xe4\xb8\x80\xe8\x88\xac\xe4\xbf\xa1\xe6\x81\xaf\xe8\xa1\xa8]";
    // An older project, of another schema: its general table of one column.
    askProject(path("real.kvt"), "CREATE TABLE [\xe4\xb8\x80\xe8\x88\xac\xe4\xbf\xa1\xe6\x81\xaf\xe8\xa1\xa8] (x)");
    const std::string oldProject = FileBytes(path("real.kvt"));
    ASSERT_FALSE(oldProject.empty());
    ::chmod(path("real.kvt").c_str(), 0640);
    fs::create_symlink("real.kvt", path("shared.kvt"));
    fs::create_hard_link(path("real.kvt"), path("hard.kvt"));
    const Outcome refused = travenna({"--make-project", sql, path("shared.kvt")});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("shared.kvt is there already: it is left as it is"), std::string::npos) << refused.err;
    EXPECT_TRUE(FileBytes(path("real.kvt")) == oldProject);

    const Outcome linked = travenna({"--make-project", sql, path("shared.kvt"), "--replace"});
    EXPECT_EQ(linked.status, 0) << linked.err;
    EXPECT_TRUE(fs::is_symlink(path("shared.kvt"))) << "the link stays a link";
    EXPECT_EQ(askProject(path("real.kvt"), count), "1\n") << "the file the link names holds the new project";
    EXPECT_TRUE(FileBytes(path("hard.kvt")) == FileBytes(path("real.kvt"))) << "and its other name shows it";
    EXPECT_EQ(fs::hard_link_count(path("real.kvt")), 2u);
    EXPECT_EQ(modeOf(path("real.kvt")), 0640u);

    std::ofstream(path("hard.kvt")) << oldProject;  // written into: both names
    ASSERT_TRUE(FileBytes(path("real.kvt")) == oldProject);
    const Outcome hard = travenna({"--make-project", sql, path("hard.kvt"), "--replace"});
    EXPECT_EQ(hard.status, 0) << hard.err;
    EXPECT_EQ(askProject(path("real.kvt"), count), "1\n");
    EXPECT_TRUE(FileBytes(path("hard.kvt")) == FileBytes(path("real.kvt")));
    EXPECT_EQ(fs::hard_link_count(path("real.kvt")), 2u);
    EXPECT_EQ(modeOf(path("hard.kvt")), 0640u);

    fs::create_symlink("missing.kvt", path("dangling.kvt"));
    EXPECT_EQ(travenna({"--make-project", sql, path("dangling.kvt")}).status, 2) << "a link is there";
    EXPECT_FALSE(fs::exists(path("missing.kvt")));
    EXPECT_EQ(travenna({"--make-project", sql, path("dangling.kvt"), "--replace"}).status, 0);
    EXPECT_TRUE(fs::is_symlink(path("dangling.kvt")));
    EXPECT_EQ(askProject(path("missing.kvt"), count), "1\n") << "made where the link names";
    EXPECT_EQ(namesBeginning(folder_.path(), "real.kvt.").size() + namesBeginning(folder_.path(), "hard.kvt.").size(), 0u);
}

// A drawing in a folder named in GBK bytes (unpacked from an old archive) is saved there again when it
// is opened from there: its path keeps its bytes from the command line to the write, and the
// messages show the folder's name in its characters.
TEST_F(Saving, ADrawingInAFolderNamedInGbkBytesIsSavedThere) {
    const std::string folder = "gbk-\xd6\xd0\xce\xc4";
    fs::create_directories(path(folder));
    const std::string kvt = folder + "/p.kvt", dxf = folder + "/x.dxf";
    ASSERT_EQ(travenna({"--make-project", TRAVENNA_SOURCE_DIR "/examples/demo-project.sql", path(kvt)}).status, 0);
    ASSERT_EQ(travenna({"--home", home(), "--project", kvt, "--script", script(kLine), "--save", dxf}).status, 0);
    // Opened again, a line drawn, saved by the application's question at the end.
    const Outcome r = travenna({"--home", home(), "--project", kvt, "--drawing", dxf, "--script", script(kLine + "QUIT\n@msgbox YES\n")});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const std::string shown = "gbk-\xe4\xb8\xad\xe6\x96\x87/x.dxf";  // 中文, in the UTF-8 transcript
    EXPECT_NE(r.out.find(text::toUtf8("是否保存当前图形文件为 ") + shown), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(text::toUtf8("图形已以DXF格式保存为 ") + shown), std::string::npos) << r.out;
    const std::string saved = FileBytes(path(dxf));
    std::size_t lines = 0;
    for (std::size_t at = saved.find("\nLINE\n"); at != std::string::npos; at = saved.find("\nLINE\n", at + 1)) ++lines;
    EXPECT_EQ(lines, 2u) << "the second line is saved";
}

}  // namespace
