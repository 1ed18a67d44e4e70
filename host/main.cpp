// travenna: the program that plays the CAD host around the application. It loads the application,
// opens or creates the drawing, runs the command line from a script or the terminal, and at the end
// unloads the application and writes the drawing (DXF, and SVG for a look).
#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "host/test_commands.h"
#include "frame/frame_install.h"
#include "app/application.h"
#include "host/drawing.h"
#include "platform/dao/database.h"
#include "platform/ed/command_line.h"
#include "platform/ed/doc_manager.h"
#include "platform/input/stream.h"
#include "platform/rx/app.h"
#include "platform/rx/host_settings.h"
#include "platform/rx/run_setbacks.h"
#include "platform/text/path_bytes.h"
#include "platform/text/encoding.h"
#include "platform/win/file_identity.h"
#include "platform/win/file_opening.h"
#include "platform/win/save_gate.h"
#include "platform/win/settings_home.h"

namespace {

std::string defaultHome() {
    if (const char* h = std::getenv("TRAVENNA_HOME"); h && *h) return h;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.travenna";
}

// What the command line asks of the run.
struct Options {
    std::string project, drawing, script, svg, home, save;
    std::vector<std::string> makeProject;
    bool saveGiven = false, testCommands = false, replace = false;
};

// The options read into `options`; a status to end with when the run is to end here (help, the
// version, options that cannot be read), else -1.
int readOptions(int argc, char** argv, Options& options) {
    CLI::App cli{"travenna: runs the bridge drawing application on a drawing, answered from a script"};
    cli.add_option("--project", options.project, "the project database (.kvt)");
    cli.add_option("--drawing", options.drawing, "the drawing (DXF): opened, or created when missing");
    cli.add_option("--script", options.script, "the answers, one a line (else the terminal, with prompts)");
    auto* saveOpt = cli.add_option("--save", options.save, "save the drawing at the end: to FILE, or to --drawing")->expected(0, 1);
    cli.add_option("--svg", options.svg, "write model space as SVG to FILE");
    cli.add_option("--home", options.home, "the settings home (default $TRAVENNA_HOME or ~/.travenna)");
    cli.add_option("--make-project", options.makeProject, "build the project file KVT from SQL, then stop (KVT must not be there yet)")
        ->expected(2)
        ->option_text("SQL KVT");
    cli.add_flag("--replace", options.replace, "with --make-project: put the new project in place of a KVT that is there");
    cli.add_flag("--test-commands", options.testCommands, "also register the host's test commands DEMODRAW, DEMOEDIT and BOXLINES");
    cli.set_version_flag("--version", std::string("travenna ") + TRAVENNA_VERSION);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    options.saveGiven = saveOpt->count() > 0;
    return -1;
}

// A drawing or picture named with a control character (a line feed) is not opened or written: the
// project and the settings could record it only as another name. False, said on stderr, for one.
bool namesFit(const Options& o) {
    for (const auto& [option, name] : {std::pair<const char*, const std::string*>{"--drawing", &o.drawing}, {"--save", &o.save}, {"--svg", &o.svg}})
        if (const std::string control = win::controlCharacterIn(*name); !control.empty()) {
            std::cerr << "travenna: " << option << " " << text::toUtf8(win::shownOnOneLine(*name)) << ": the name holds " << control
                      << "; give the file a name without it\n";
            return false;
        }
    return true;
}

// A project a stopped write may have left part new and part old is not drawn from: the run is
// refused before anything is read, the copies beside it named with how to put one back.
bool projectUsable(const std::string& project) {
    if (project.empty()) return true;
    // A journal beside it that is no file would keep the project's opening waiting, or reading, for ever.
    if (const std::string journal = dao::journalNotAFile(project); !journal.empty()) {
        std::cerr << "travenna: the project " << text::toUtf8(text::shownSystemPath(project)) << " is not opened: " << journal << "\n";
        return false;
    }
    std::string holder, refused;
    if (win::openToRead(project, win::Opening::Reading, holder, refused)) return true;
    std::cerr << "travenna: the project " << text::toUtf8(refused) << "\n";
    return false;
}

// The input the run answers from: the script, else the terminal, else lines piped in (a script like
// any other). False, said on stderr, for a script that cannot be read: nothing of it is run.
bool inputOpened(const std::string& script, bool& atTerminal) {
    input::Stream& in = input::Stream::instance();
    atTerminal = false;
    if (script.empty()) {
        if (auto terminal = input::standardTerminal()) {
            in.openTerminal(std::move(terminal));
            atTerminal = true;
        } else {
            in.openScript(std::make_unique<std::istream>(std::cin.rdbuf()), "stdin");
        }
        return true;
    }
    // A pipe would keep the read waiting for a writer, a device give bytes until memory runs out: a
    // script is a file (or /dev/null, which holds no line), or lines piped in.
    if (const std::string what = win::notAFile(script); !what.empty() && !win::sameFile(script, "/dev/null")) {
        std::cerr << "travenna: cannot read the script " << script << ": it is " << what
                  << ", not a file (lines piped into the program are read as a script)\n";
        return false;
    }
    std::ifstream file(script, std::ios::binary);
    if (!file) {
        std::cerr << "travenna: cannot read the script " << script << "\n";
        return false;
    }
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A line that is neither UTF-8 nor GBK is refused before anything runs.
    if (std::string why = input::unreadableScriptLine(bytes, script); !why.empty()) {
        std::cerr << "travenna: " << why << "; the script is not run\n";
        return false;
    }
    in.openScript(std::make_unique<std::istringstream>(std::move(bytes)), script);
    return true;
}

// The application loaded, then the drawing opened and told to it. False, said on stderr, when the
// run does not go on: a project another program keeps locked past the wait as it opens is not drawn
// from (nothing of it was read), and a drawing that cannot be read is not opened.
bool started(const Options& o) {
    shell::registerApplication();
    frame::install();
    rx::sendAppMessage(AcRx::kInitAppMsg);
    if (o.testCommands) host::registerTestCommands();
    std::string error;
    if (const std::vector<win::RefusedRead>& refused = win::refusedReads(); !o.project.empty() && !refused.empty())
        error = "the run does not go on without the project: " + text::toUtf8(refused.front().said);
    else if (host::openDrawing(o.drawing, error))
        return true;
    std::cerr << "travenna: " << error << "\n";
    rx::sendAppMessage(AcRx::kUnloadAppMsg);
    frame::uninstall();
    return false;
}

// End, in the host's order: the application lets go of the drawing and may ask whether to save it;
// the host asks at a terminal where it did not, or where the person ended the input at it, before a
// changed drawing is dropped, and says on stderr that a script's changes were not saved.
void ended(const Options& o, bool atTerminal, bool savesAtEnd) {
    rx::sendAppMessage(AcRx::kUnloadDwgMsg);
    rx::sendAppMessage(AcRx::kPreQuitMsg);
    if (o.testCommands) host::removeTestCommands();
    rx::sendAppMessage(AcRx::kUnloadAppMsg);
    frame::uninstall();
    if (savesAtEnd) return;
    if (atTerminal && (!rx::hostSettings().savingAskedAtEnd || input::Stream::instance().endedAtTerminal()))
        host::offerToSaveAtTerminal();
    if (!atTerminal && host::drawingChanged())
        input::reportProblem("travenna: the drawing was changed and is not saved (--save FILE, or SAVE in the script, writes it)");
}

// The drawing and its picture written as the command line asked; the run's status with what it
// wrote and what the project refused: 2 for a save or picture refused, at least 1 for a write the
// project refused (read-only, deleted under the program, locked by another program; the save's
// record of the drawing too), whose work is lost.
int savedAtEnd(const std::string& savePath, const std::string& svg, int status) {
    std::string error;
    if (!savePath.empty()) {
        if (host::saveDrawing(savePath, win::Replacing::SameKindOnly, error)) {
            input::transcript(std::string(input::atLineStart() ? "" : "\n") + "图形已以DXF格式保存为 " +
                              text::shownSystemPath(host::drawingPath()) + "。\n");
        } else {
            input::reportProblem("travenna: " + error);
            status = 2;
        }
    }
    if (!svg.empty() && !host::writeSvg(svg, error)) {
        input::reportProblem("travenna: " + error);
        status = 2;
    }
    if (const std::uint64_t refused = CDaoDatabase::refusedWrites(); refused > 0) {
        input::reportProblem("travenna: the project file refused " + std::to_string(refused) +
                             (refused == 1 ? " write" : " writes") + "; what they held is not in the project");
        status = std::max(status, 1);
    }
    return status;
}

// A run that went to its end but did not do all it was asked (a command refused to draw, a save
// wrote nothing) says which, and ends with a status of its own, so that a batch of runs shows the
// sheet that is missing.
int withSetbacks(int status) {
    const rx::RunSetbacks& setbacks = rx::runSetbacks();
    for (const std::string& refused : setbacks.refused) input::reportProblem("travenna: refused: " + refused);
    for (const std::string& notSaved : setbacks.notSaved) input::reportProblem("travenna: not saved: " + notSaved);
    if (status != 0 || (setbacks.refused.empty() && setbacks.notSaved.empty())) return status;
    input::reportProblem("travenna: the run went to its end, but a command was refused or a save wrote nothing (status 3)");
    return 3;
}

}  // namespace

int main(int argc, char** argv) {
    // A write past a limit on the size of files (ulimit -f) fails as a write to a full disk does,
    // said with its cause, instead of ending the program in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    Options o;
    if (const int status = readOptions(argc, argv, o); status >= 0) return status;
    if (!namesFit(o)) return 2;
    if (!o.makeProject.empty()) return host::makeProjectFile(o.makeProject[0], o.makeProject[1], o.replace);
    if (o.replace) {
        std::cerr << "travenna: --replace goes with --make-project SQL KVT\n";
        return 2;
    }
    if (!projectUsable(o.project)) return 2;
    rx::HostSettings& settings = rx::hostSettings();
    settings.projectPath = o.project;
    settings.drawingPath = o.drawing;
    settings.home = o.home.empty() ? defaultHome() : o.home;
    settings.savesAtEnd = o.saveGiven;
    host::useSettingsHome(settings.home);
    if (const std::string what = win::settingsFileNotAFile(); !what.empty()) {
        std::cerr << "travenna: the settings file " << text::toUtf8(text::shownSystemPath(what))
                  << ", not a file: it is not read (remove it, or give another --home)\n";
        return 2;
    }
    bool atTerminal = false;
    if (!inputOpened(o.script, atTerminal)) return 2;
    // --save alone writes the drawing to its own file: the --drawing given, or the name a save in
    // the session gave it since (SAVEAS), taken at the end.
    if (o.saveGiven && o.save.empty() && o.drawing.empty()) {
        std::cerr << "travenna: --save needs a file name when no --drawing is given\n";
        return 2;
    }
    if (!started(o)) return 2;
    rx::sendAppMessage(AcRx::kLoadDwgMsg);
    // The drawing as read and set up is the one opened: the end asks about it, or says it is not
    // saved, only once it changed (the set-up alone is no change to save).
    host::markDrawingUnchanged();
    const int cutShort = ed::runCommandLine();
    input::transcript("\n");
    const std::string savePath = !o.saveGiven ? std::string() : o.save.empty() ? host::drawingPath() : o.save;
    ended(o, atTerminal, o.saveGiven);
    input::Stream& in = input::Stream::instance();
    const int status = withSetbacks(savedAtEnd(savePath, o.svg, (cutShort > 0 || in.mismatches() > 0) ? 1 : 0));
    host::closeDrawing();
    in.close();  // the transcript's last words, should they lack a line end
    return status;
}
