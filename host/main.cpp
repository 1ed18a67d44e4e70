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
#include "platform/win/message_box.h"
#include "platform/win/file_opening.h"
#include "platform/win/save_gate.h"

namespace {

std::string defaultHome() {
    if (const char* h = std::getenv("TRAVENNA_HOME"); h && *h) return h;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.travenna";
}

}  // namespace

int main(int argc, char** argv) {
    // A write past a limit on the size of files (ulimit -f) fails as a write to a full disk does,
    // said with its cause, instead of ending the program in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App cli{"travenna: runs the bridge drawing application on a drawing, answered from a script"};
    std::string project, drawing, script, svg, home, save;
    std::vector<std::string> makeProject;
    bool saveGiven = false, testCommands = false;
    cli.add_option("--project", project, "the project database (.kvt)");
    cli.add_option("--drawing", drawing, "the drawing (DXF): opened, or created when missing");
    cli.add_option("--script", script, "the answers, one a line (else the terminal, with prompts)");
    auto* saveOpt = cli.add_option("--save", save, "save the drawing at the end: to FILE, or to --drawing")
                        ->expected(0, 1);
    cli.add_option("--svg", svg, "write model space as SVG to FILE");
    cli.add_option("--home", home, "the settings home (default $TRAVENNA_HOME or ~/.travenna)");
    cli.add_option("--make-project", makeProject, "build the project file KVT from SQL, then stop (KVT must not be there yet)")
        ->expected(2)
        ->option_text("SQL KVT");
    bool replace = false;
    cli.add_flag("--replace", replace, "with --make-project: put the new project in place of a KVT that is there");
    cli.add_flag("--test-commands", testCommands, "also register the host's test commands DEMODRAW, DEMOEDIT and BOXLINES");
    cli.set_version_flag("--version", std::string("travenna ") + TRAVENNA_VERSION);
    CLI11_PARSE(cli, argc, argv);
    saveGiven = saveOpt->count() > 0;

    // A drawing or picture named with a control character (a line feed) is not opened or written:
    // the project and the settings could record it only as another name.
    for (const auto& [option, name] : {std::pair<const char*, const std::string*>{"--drawing", &drawing}, {"--save", &save}, {"--svg", &svg}})
        if (const std::string control = win::controlCharacterIn(*name); !control.empty()) {
            std::cerr << "travenna: " << option << " " << text::toUtf8(win::shownOnOneLine(*name)) << ": the name holds " << control
                      << "; give the file a name without it\n";
            return 2;
        }
    if (!makeProject.empty()) return host::makeProjectFile(makeProject[0], makeProject[1], replace);
    if (replace) {
        std::cerr << "travenna: --replace goes with --make-project SQL KVT\n";
        return 2;
    }

    // A project a stopped write may have left part new and part old is not drawn from: the run is
    // refused before anything is read, the copies beside it named with how to put one back.
    if (!project.empty()) {
        std::string holder, refused;
        if (!win::openToRead(project, win::Opening::Reading, holder, refused)) {
            std::cerr << "travenna: the project " << text::toUtf8(refused) << "\n";
            return 2;
        }
    }
    rx::HostSettings& settings = rx::hostSettings();
    settings.projectPath = project;
    settings.drawingPath = drawing;
    settings.home = home.empty() ? defaultHome() : home;
    settings.savesAtEnd = saveGiven;
    host::useSettingsHome(settings.home);

    input::Stream& in = input::Stream::instance();
    bool atTerminal = false;
    if (!script.empty()) {
        // A pipe would keep the read waiting for a writer, a device give bytes until memory runs
        // out: a script is a file (or /dev/null, which holds no line), or lines piped in.
        if (const std::string what = win::notAFile(script); !what.empty() && !win::sameFile(script, "/dev/null")) {
            std::cerr << "travenna: cannot read the script " << script << ": it is " << what
                      << ", not a file (lines piped into the program are read as a script)\n";
            return 2;
        }
        std::ifstream file(script, std::ios::binary);
        if (!file) {
            std::cerr << "travenna: cannot read the script " << script << "\n";
            return 2;
        }
        std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        // A line that is neither UTF-8 nor GBK is refused before anything runs.
        if (std::string why = input::unreadableScriptLine(bytes, script); !why.empty()) {
            std::cerr << "travenna: " << why << "; the script is not run\n";
            return 2;
        }
        in.openScript(std::make_unique<std::istringstream>(std::move(bytes)), script);
    } else if (auto terminal = input::standardTerminal()) {
        in.openTerminal(std::move(terminal));
        atTerminal = true;
    } else {
        // Lines piped in are a script like any other.
        in.openScript(std::make_unique<std::istream>(std::cin.rdbuf()), "stdin");
    }

    // --save alone writes the drawing to its own file: the --drawing given, or the name a save in
    // the session gave it since (SAVEAS), taken at the end.
    const bool saveToOwnFile = saveGiven && save.empty();
    std::string savePath = saveGiven ? (save.empty() ? drawing : save) : std::string();
    if (saveGiven && savePath.empty()) {
        std::cerr << "travenna: --save needs a file name when no --drawing is given\n";
        return 2;
    }

    // Start: the application is loaded before the drawing, then told of the drawing.
    shell::registerApplication();
    frame::install();
    rx::sendAppMessage(AcRx::kInitAppMsg);
    if (testCommands) host::registerTestCommands();
    // A project another program keeps locked past the wait as it opens is not drawn from: nothing of
    // it was read.
    if (const std::vector<win::RefusedRead>& refused = win::refusedReads(); !refused.empty()) {
        std::cerr << "travenna: the run does not go on without the project: " << text::toUtf8(refused.front().said) << "\n";
        rx::sendAppMessage(AcRx::kUnloadAppMsg);
        frame::uninstall();
        return 2;
    }
    std::string error;
    if (!host::openDrawing(drawing, error)) {
        std::cerr << "travenna: " << error << "\n";
        rx::sendAppMessage(AcRx::kUnloadAppMsg);
        frame::uninstall();
        return 2;
    }
    rx::sendAppMessage(AcRx::kLoadDwgMsg);
    // The drawing as read and set up is the one opened: the end asks about it, or says it is not
    // saved, only once it changed (the set-up alone is no change to save).
    host::markDrawingUnchanged();

    int cutShort = ed::runCommandLine();
    input::transcript("\n");
    if (saveToOwnFile) savePath = host::drawingPath();
    const std::size_t boxesBefore = win::messageBoxLog().size();

    // End, in the host's order; the drawing is written after the application let go of it.
    rx::sendAppMessage(AcRx::kUnloadDwgMsg);
    rx::sendAppMessage(AcRx::kPreQuitMsg);
    if (testCommands) host::removeTestCommands();
    rx::sendAppMessage(AcRx::kUnloadAppMsg);
    frame::uninstall();
    // The application asked nothing of its own (no project, no command of its own run), or the
    // person ended the input before answering it: the host asks before a changed drawing is dropped.
    if (atTerminal && savePath.empty() && (win::messageBoxLog().size() == boxesBefore || in.endedAtTerminal()))
        host::offerToSaveAtTerminal();
    // A script's changes that nothing saved are not dropped without a word.
    if (!atTerminal && savePath.empty() && host::drawingChanged())
        input::reportProblem("travenna: the drawing was changed and is not saved (--save FILE, or SAVE in the script, writes it)");
    int status = (cutShort > 0 || in.mismatches() > 0) ? 1 : 0;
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
    // A write the project file refused (read-only, deleted under the program, locked by another
    // program), the save's record of the drawing too, is work lost.
    if (const std::uint64_t refused = CDaoDatabase::refusedWrites(); refused > 0) {
        input::reportProblem("travenna: the project file refused " + std::to_string(refused) +
                             (refused == 1 ? " write" : " writes") + "; what they held is not in the project");
        status = std::max(status, 1);
    }
    // A run that went to its end but did not do all it was asked (a command refused to draw, a save
    // wrote nothing) says which, and ends with a status of its own, so that a batch of runs shows
    // the sheet that is missing.
    const rx::RunSetbacks& setbacks = rx::runSetbacks();
    for (const std::string& refused : setbacks.refused) input::reportProblem("travenna: refused: " + refused);
    for (const std::string& notSaved : setbacks.notSaved) input::reportProblem("travenna: not saved: " + notSaved);
    if (status == 0 && !(setbacks.refused.empty() && setbacks.notSaved.empty())) {
        input::reportProblem("travenna: the run went to its end, but a command was refused or a save wrote nothing (status 3)");
        status = 3;
    }
    host::closeDrawing();
    in.close();  // the transcript's last words, should they lack a line end
    return status;
}
