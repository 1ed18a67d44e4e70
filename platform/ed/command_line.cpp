// Running commands: the command prompt's lookup, acedCommand's argument frames, expressions.
#include "platform/ed/command_line.h"
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/resbuf.h"
#include "platform/ed/answer.h"
#include "platform/ed/command_abort.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/queued_expr.h"
#include "platform/ed/sysvar.h"
#include "platform/input/stream.h"
#include "platform/input/window_action.h"
#include "platform/rx/app.h"
#include "platform/rx/command_stack.h"
#include "platform/rx/editor_reactor.h"
#include "platform/rx/names.h"
#include "platform/rx/run_setbacks.h"
#include "platform/text/encoding.h"
#include "platform/text/path_bytes.h"
#include "platform/win/file_identity.h"
#include "platform/win/message_box.h"

namespace ed {
namespace {

std::map<std::string, HostCommand>& hostCommands() {
    static std::map<std::string, HostCommand> m;
    return m;
}

std::vector<std::string> running;
// Outermost commands started since the host began.
std::uint64_t commandRuns = 0;
std::vector<std::string> expressions;
std::vector<std::string> zooms;
bool quit = false;

std::string trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return std::string(s);
}

HostCommand findHostCommand(const std::string& typed) {
    // "_" (the English name) and "." (the host's own command) may lead the name, in either order.
    std::string name = rx::upperName(typed);
    for (int i = 0; i < 2 && !name.empty() && (name.front() == '.' || name.front() == '_'); ++i) name.erase(0, 1);
    auto it = hostCommands().find(name);
    return it == hostCommands().end() ? nullptr : it->second;
}

// Undone on every way out of a run of acedCommand, an abort included: its argument frame and the
// command echo it changed.
struct ArgsFrame {
    bool wasSuppressed = !echoOn();
    explicit ArgsFrame(std::deque<Arg> args) {
        // Command echo follows CMDECHO for commands driven by the program.
        if (sysvarInt("CMDECHO", 1) == 0) setEchoSuppressed(true);
        pushArgs(std::move(args));
    }
    ~ArgsFrame() {
        popArgs();
        setEchoSuppressed(wasSuppressed);
    }
    ArgsFrame(const ArgsFrame&) = delete;
    ArgsFrame& operator=(const ArgsFrame&) = delete;
};

// Runs a command given as acedCommand arguments: the first text names it, the rest answer it; a
// frame may hold several commands one after another.
int runArgs(std::deque<Arg> args) {
    ArgsFrame frame(std::move(args));
    int status = RTNORM;
    while (argsLeft()) {
        Answer a = nextAnswer(echoOn() ? "\nCommand: " : "");
        if (a.kind == Answer::Enter) continue;
        if (a.kind != Answer::Line) {
            reject(a, "a command name");
            takeArgumentRejected();
            status = RTERROR;
            break;
        }
        CommandResult r = runCommand(a.text);
        // An argument the command could not take is the program's error, not a cancel.
        if (r == CommandResult::Unknown || takeArgumentRejected()) {
            status = RTERROR;
            break;
        }
        if (r == CommandResult::Cancelled) status = RTCAN;
    }
    return status;
}

// The objects of the working database open now (the command loop closes those an aborted command
// left open, and only those).
std::vector<AcDbObject*> openObjects() {
    std::vector<AcDbObject*> out;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return out;
    for (const AcDbObjectId& id : db->objectIdsUnordered()) {
        AcDbObject* o = id.stub() ? id.stub()->object.get() : nullptr;
        if (o && (o->readers() > 0 || o->isWriteEnabled())) out.push_back(o);
    }
    return out;
}

// The command names on the stack, the innermost last; each run pops its own on every way out.
struct RunningCommand {
    explicit RunningCommand(std::string name) {
        if (running.empty()) ++commandRuns;
        running.push_back(std::move(name));
    }
    ~RunningCommand() { running.pop_back(); }
    RunningCommand(const RunningCommand&) = delete;
    RunningCommand& operator=(const RunningCommand&) = delete;
};

// Runs one command's function. The outermost command also catches acrx_abort: the command is
// cancelled and what it left open is closed.
template <typename Fn>
bool runGuarded(const std::string& name, Fn&& fn) {
    if (!running.empty()) {
        RunningCommand r(name);
        fn();
        return true;
    }
    std::vector<AcDbObject*> openBefore = openObjects();
    try {
        RunningCommand r(name);
        fn();
        return true;
    } catch (const CommandAborted&) {
        for (AcDbObject* o : openObjects()) {
            if (std::find(openBefore.begin(), openBefore.end(), o) != openBefore.end()) continue;
            while (o->close() == Acad::eOk && (o->readers() > 0 || o->isWriteEnabled())) {}
        }
        input::transcript(input::atLineStart() ? "*Cancel*\n" : "\n*Cancel*\n");
        return false;
    }
}

// The arguments of an expression: quoted texts (with \" and \\ escapes), numbers, other words as texts.
std::vector<std::string> tokens(const std::string& expr, std::vector<bool>& quoted) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < expr.size()) {
        char c = expr[i];
        if (c == ' ' || c == '\t' || c == '(' || c == ')') {
            ++i;
            continue;
        }
        std::string t;
        if (c == '"') {
            ++i;
            while (i < expr.size() && expr[i] != '"') {
                if (expr[i] == '\\' && i + 1 < expr.size()) ++i;
                t += expr[i++];
            }
            ++i;
            out.push_back(t);
            quoted.push_back(true);
            continue;
        }
        while (i < expr.size() && expr[i] != ' ' && expr[i] != '\t' && expr[i] != '(' && expr[i] != ')') t += expr[i++];
        out.push_back(t);
        quoted.push_back(false);
    }
    return out;
}

std::string fileNameOf(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name after "HELP " or "? " at the start of a line; none when the line does not ask so.
std::optional<std::string> helpTopic(const std::string& line) {
    size_t blank = line.find_first_of(" \t");
    if (blank == std::string::npos) return std::nullopt;
    std::string word = rx::upperName(line.substr(0, blank));
    while (!word.empty() && (word.front() == '_' || word.front() == '.')) word.erase(0, 1);
    if (word != "HELP" && word != "?") return std::nullopt;
    std::string topic = trimmed(std::string_view(line).substr(blank));
    if (topic.empty()) return std::nullopt;
    return topic;
}

void helpFor(const std::string& topic);

}  // namespace

void addHostCommand(const char* name, HostCommand fn) {
    if (name && fn) hostCommands()[rx::upperName(name)] = fn;
}

CommandResult runCommand(std::string_view typed) {
    std::string name = trimmed(typed);
    if (const rx::Command* c = rx::findCommand(name)) {
        std::string global = rx::upperName(c->globalName);
        AcRxFunctionPtr handler = c->handler;  // the handler may remove its own group
        rx::raiseCommandWillStart(global.c_str());
        if (!runGuarded(global, handler)) {
            rx::raiseCommandCancelled(global.c_str());
            return CommandResult::Cancelled;
        }
        rx::raiseCommandEnded(global.c_str());
        return CommandResult::Done;
    }
    if (HostCommand fn = findHostCommand(name)) {
        std::string global = rx::upperName(name);
        while (!global.empty() && (global.front() == '_' || global.front() == '.')) global.erase(0, 1);
        rx::raiseCommandWillStart(global.c_str());
        int st = RTCAN;
        runGuarded(global, [&] { st = fn(); });
        if (st == RTCAN) {
            rx::raiseCommandCancelled(global.c_str());
            return CommandResult::Cancelled;
        }
        rx::raiseCommandEnded(global.c_str());
        return CommandResult::Done;
    }
    // "HELP NAME" (or "? NAME") on one line: what the command named does.
    if (std::optional<std::string> topic = helpTopic(name)) {
        rx::raiseCommandWillStart("HELP");
        helpFor(*topic);
        rx::raiseCommandEnded("HELP");
        return CommandResult::Done;
    }
    std::string line = "Unknown command \"" + rx::upperName(name) + "\".  Type HELP (or ?) for the commands.\n";
    input::transcript(input::atLineStart() ? line : "\n" + line);
    return CommandResult::Unknown;
}

void evaluateExpression(const std::string& expr) {
    expressions.push_back(expr);
    rx::raiseLispWillStart(expr.c_str());
    std::vector<bool> quoted;
    std::vector<std::string> t = tokens(expr, quoted);
    bool cancelled = false;
    if (t.size() >= 2 && rx::sameName(t[0], "command") && quoted[1]) {
        // A command the host knows runs with the rest as its answers; any other is only recorded.
        if (rx::findCommand(t[1]) || findHostCommand(t[1])) {
            std::deque<Arg> args;
            for (size_t i = 1; i < t.size(); ++i) {
                Arg a;
                auto num = quoted[i] ? std::nullopt : parseReal(t[i]);
                if (num) {
                    a.kind = Arg::Real;
                    a.real = *num;
                } else {
                    a.text = t[i];
                }
                args.push_back(a);
            }
            cancelled = runArgs(std::move(args)) == RTCAN;
        }
    } else if (t.size() >= 2 && rx::sameName(t[0], "arxunload") && rx::hasApplication()) {
        std::string app = fileNameOf(t[1]), loaded = rx::applicationName();
        if (rx::sameName(app, loaded) || rx::sameName(app + ".arx", loaded)) rx::sendAppMessage(AcRx::kUnloadAppMsg);
    }
    if (cancelled) rx::raiseLispCancelled();
    else rx::raiseLispEnded();
}

int runCommandLine() {
    int cutShort = 0;
    while (!quit) {
        // The end of the input at the command prompt is the end of the session, not a cancel.
        // (A terminal is not asked ahead: its prompt must show before it is read.)
        input::Stream& in = input::Stream::instance();
        if (!in.interactive() && in.atEnd()) break;
        Answer a = nextAnswer("\nCommand: ");
        if (a.kind == Answer::End) break;
        if (a.kind != Answer::Line) continue;  // Enter, or Ctrl+C with nothing to cancel
        if (a.text.front() == '(') {
            evaluateExpression(a.text);
        } else if (auto kind = input::windowActionKind(a.text)) {
            // A person choosing from the menu bar or pressing a tool-bar button: the command line
            // the item sends is typed ahead and read at the next prompt.
            std::optional<input::WindowAction> action = input::parseWindowAction(a.text);
            std::string why = action ? input::performWindowAction(*action) : "no command id";
            if (!why.empty())
                reject(a, std::string(*kind == input::WindowAction::MenuItem ? "a visible menu item"
                                                                            : "a visible tool-bar button") +
                              " (" + why + ")");
        } else if (a.text.front() == '@') {
            reject(a, "a command name");
        } else {
            resetInputEnded();
            CommandResult r = runCommand(a.text);
            // An unknown name in the script is the script's fault; from the program it is only shown.
            if (r == CommandResult::Unknown && a.where.number > 0) reject(a, "a command name");
            if (inputEnded()) {
                ++cutShort;
                input::reportProblem(a.where.source + ": the input ended inside command " +
                                     text::toUtf8(rx::upperName(a.text)) + "; it was cancelled");
                break;
            }
        }
        for (const std::string& e : takeQueuedExpressions()) evaluateExpression(e);
    }
    return cutShort;
}

const std::vector<std::string>& expressionLog() { return expressions; }
std::string activeCommand() { return running.empty() ? std::string() : running.back(); }
std::uint64_t commandRunNumber() { return running.empty() ? 0 : commandRuns; }
bool quitRequested() { return quit; }
void clearQuit() { quit = false; }
const std::vector<std::string>& zoomLog() { return zooms; }

// The host's own commands that need no drawing.
namespace {

int regenCommand() {
    input::transcript(input::atLineStart() ? "Regenerating model.\n" : "\nRegenerating model.\n");
    return RTNORM;
}

int quitCommand() {
    quit = true;
    return RTNORM;
}

int zoomCommand() {
    acedInitGet(RSG_OTHER, "All Center Dynamic Extents Previous Scale Window Object");
    ads_point p1;
    int st = acedGetPoint(nullptr,
                          "\nSpecify corner of window, enter a scale factor (nX or nXP), or\n"
                          "[All/Center/Dynamic/Extents/Previous/Scale/Window/Object] <real time>: ",
                          p1);
    if (st == RTCAN) return RTCAN;
    char kw[kMaxInputText] = "";
    if (st == RTKWORD) acedGetInput(kw);
    std::string word = rx::upperName(kw);
    auto corner = [&](ads_point from, const char* prompt) {
        ads_point p2;
        if (acedGetCorner(from, prompt, p2) != RTNORM) return false;
        char buf[128];
        std::snprintf(buf, sizeof buf, "W %g,%g %g,%g", from[0], from[1], p2[0], p2[1]);
        zooms.push_back(buf);
        return true;
    };
    if (st == RTNORM) return corner(p1, "\nSpecify opposite corner: ") ? RTNORM : RTCAN;
    if (st == RTNONE) {
        zooms.push_back("REALTIME");
        return RTNORM;
    }
    if (word == "WINDOW") {
        if (acedGetPoint(nullptr, "\nSpecify first corner: ", p1) != RTNORM) return RTCAN;
        return corner(p1, "\nSpecify opposite corner: ") ? RTNORM : RTCAN;
    }
    if (word == "ALL" || word == "EXTENTS" || word == "PREVIOUS") {
        zooms.push_back(word);
        return RTNORM;
    }
    // A scale factor: n, nX or nXP.
    std::string f = word;
    if (f.size() > 2 && f.compare(f.size() - 2, 2, "XP") == 0) f.resize(f.size() - 2);
    else if (f.size() > 1 && f.back() == 'X') f.pop_back();
    if (parseReal(f)) {
        zooms.push_back(word);
        return RTNORM;
    }
    input::transcript("\nRequires a point, a scale factor or an option keyword.\n");
    return RTCAN;
}

}  // namespace

std::string drawingFileNameOf(const std::string& typed, std::string& why) {
    // Quotes pair up around a part of the name (a name with blanks, as typed at a CAD host's
    // prompt) and are no part of it; blanks at the name's ends are no part of it either.
    std::string name;
    bool quoted = false;
    for (const char c : typed) {
        if (c == '"') quoted = !quoted;
        else name += c;
    }
    if (quoted) {
        why = "the file name " + text::shownSystemPath(typed) + " has a quote (\") without its closing one: no file is saved under it";
        return {};
    }
    const std::size_t first = name.find_first_not_of(' '), last = name.find_last_not_of(' ');
    name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    if (name.empty()) {
        why = "the file name " + text::shownSystemPath(typed) + " holds no name: no file is saved under it";
        return {};
    }
    const size_t slash = name.find_last_of("/\\");
    const size_t dot = name.rfind('.');
    // A name of a device or a pipe is that thing's, not a drawing's to be: it keeps its name, and the
    // save then says what it is (/dev/null is not saved as /dev/null.dxf).
    const std::string what = win::notAFile(name);
    if ((dot == std::string::npos || (slash != std::string::npos && dot < slash)) && (what.empty() || what == "a folder")) name += ".dxf";
    return name;
}

namespace {

// SAVE and SAVEAS: the drawing written as DXF (the only format this host writes; a ".dwg" name is
// written as ".dxf", a name without an extension gets ".dxf"). SAVE writes a drawing that has a file
// to that file; SAVEAS, and SAVE of a drawing without one, ask for the name (Enter takes the one
// offered) and ask before replacing an existing file other than the drawing's own, as a save dialog
// does. The save gate refuses the project's files and a read-only file (platform/win/save_gate.h).
int saveDrawingCommand(bool askName) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) {
        input::transcript("\nNo drawing to save.\n");
        return RTERROR;
    }
    std::string path = db->filename();
    if (askName || path.empty()) {
        const std::string offered = path.empty() ? std::string("Drawing1.dxf") : path;
        char typed[kMaxInputText] = {};
        const std::string prompt = "\nSave drawing as (DXF) <" + text::shownSystemPath(offered) + ">: ";
        if (acedGetString(1, prompt.c_str(), typed) != RTNORM) return RTCAN;
        std::string why;
        path = typed[0] ? drawingFileNameOf(text::pathToBytes(typed), why) : offered;
        if (path.empty()) {
            input::transcript(std::string(input::atLineStart() ? "" : "\n") + "The drawing was not saved: " + why + "\n");
            rx::noteFailedSave(askName ? "SAVEAS" : "SAVE", text::toUtf8(why));  // code page 936, as db->lastError()
            return RTERROR;
        }
    }
    const std::size_t boxes = win::messageBoxLog().size();
    if (db->saveAs(path, win::Replacing::Ask) != Acad::eOk) {
        input::transcript(std::string(input::atLineStart() ? "" : "\n") + "The drawing was not saved: " + db->lastError() + "\n");
        // A save the person declined at its one question (replace the file there?) is theirs to
        // choose; any other that wrote nothing failed, and the run's end says so.
        const std::vector<win::MessageBoxRecord>& log = win::messageBoxLog();
        if (log.size() == boxes || log.back().answer == IDYES)
            rx::noteFailedSave(askName ? "SAVEAS" : "SAVE", text::toUtf8(db->lastError()));
        return RTERROR;
    }
    input::transcript("\nSaved as " + text::shownSystemPath(db->filename()) + " (DXF).\n");
    if (!db->lastError().empty()) input::transcript("Left out: " + db->lastError() + "\n");
    return RTNORM;
}

int saveCommand() { return saveDrawingCommand(false); }
int saveAsCommand() { return saveDrawingCommand(true); }

// Names after a heading, wrapped to lines of about 100 columns.
std::string wrappedNames(const std::string& heading, const std::vector<std::string>& names) {
    std::string out = heading, line = "   ";
    for (const std::string& n : names) {
        if (line.size() + 1 + n.size() > 100) {
            out += line + "\n";
            line = "   ";
        }
        line += " " + n;
    }
    return line.size() > 3 ? out + line + "\n" : out;
}

// The host's own commands as HELP lists them, one line each.
struct HostHelp {
    const char* name;
    const char* line;
};
const HostHelp kHostHelp[] = {
    {"LINE", "draws lines from point to point; Enter ends"},
    {"PLINE", "draws a polyline (keywords Arc, Close, Undo, Width); Enter ends"},
    {"CIRCLE", "draws a circle by its centre and radius"},
    {"TRIM", "cuts entities back to the cutting edges selected"},
    {"EXTEND", "carries entities on to the boundary edges selected"},
    {"MOVE", "moves the entities selected from a base point to a second point"},
    {"ROTATE", "turns the entities selected about a base point"},
    {"INSERT", "inserts a block of the drawing at a point"},
    {"ZOOM", "changes the view (recorded: there is no screen)"},
    {"REGEN", "regenerates the drawing"},
    {"SAVE", "writes the drawing as DXF to its file (asks a name when it has none)"},
    {"SAVEAS", "writes the drawing as DXF under the name asked"},
    {"QUIT", "ends the session (the questions of its end still ask)"},
    {"HELP", "lists the commands; HELP NAME tells what one does"},
    {"BLOCKICON", "updates the preview of blocks (nothing to show here)"},
};

std::string padded(const std::string& name, size_t width) {
    return name.size() < width ? name + std::string(width - name.size(), ' ') : name + " ";
}

constexpr size_t kNameColumn = 25;

// HELP (or ?): the commands a person can type, each with its line, under the headings the
// application gave them (its menus); then those it did not describe, by group; then the host's own.
int helpCommand() {
    std::string out = input::atLineStart() ? "" : "\n";
    std::vector<const rx::Command*> described;
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    for (const rx::Command& c : acedRegCmds->commands()) {
        if (c.described >= 0) {
            described.push_back(&c);
            continue;
        }
        auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& e) { return e.first == c.group; });
        if (g == groups.end()) g = groups.insert(groups.end(), {c.group, {}});
        g->second.push_back(c.globalName);
    }
    std::stable_sort(described.begin(), described.end(),
                     [](const rx::Command* a, const rx::Command* b) { return a->described < b->described; });
    std::vector<std::string> headings;
    for (const rx::Command* c : described)
        if (std::find(headings.begin(), headings.end(), c->heading) == headings.end()) headings.push_back(c->heading);
    if (!described.empty()) out += "Commands, under the menus that offer them (HELP NAME tells what one needs first):\n";
    for (const std::string& heading : headings) {
        out += heading + ":\n";
        for (const rx::Command* c : described)
            if (c->heading == heading) out += "  " + padded(c->globalName, kNameColumn) + c->summary + "\n";
    }
    for (const auto& [name, names] : groups) out += wrappedNames("Commands of " + name + ":\n", names);
    out += "Host commands:\n";
    for (const auto& [name, fn] : hostCommands()) {
        if (name == "?") continue;
        auto h = std::find_if(std::begin(kHostHelp), std::end(kHostHelp), [&](const HostHelp& e) { return name == e.name; });
        out += "  " + padded(name, kNameColumn) + (h != std::end(kHostHelp) ? h->line : "") + "\n";
    }
    out += "A name runs in any letter case. \"@menu ?\" and \"@toolbar ?\" list the items of the menu bar\n"
           "and the tool bars shown, with the ids that \"@menu ID\" and \"@toolbar ID\" choose.\n"
           "The lines each request takes (points, numbers, keywords, picks, windows): host/INPUT.md;\n"
           "dialogs, message boxes and file dialogs: platform/mfc/DIALOG_INPUT.md.\n";
    input::transcript(out);
    return RTNORM;
}

}  // namespace

namespace {

// HELP NAME: the heading and line of the command named, then what the application says it needs.
void helpFor(const std::string& topic) {
    std::string out = input::atLineStart() ? "" : "\n";
    if (const rx::Command* c = rx::findCommand(topic)) {
        if (c->described < 0) {
            out += c->globalName + " (commands of " + c->group + "): no description.\n";
        } else {
            out += c->globalName + "  " + c->heading + " > " + c->summary + "\n";
            size_t at = 0;
            while (at < c->details.size()) {
                size_t end = c->details.find('\n', at);
                if (end == std::string::npos) end = c->details.size();
                out += "  " + c->details.substr(at, end - at) + "\n";
                at = end + 1;
            }
        }
    } else if (findHostCommand(topic)) {
        std::string name = rx::upperName(topic);
        while (!name.empty() && (name.front() == '_' || name.front() == '.')) name.erase(0, 1);
        if (name == "?") name = "HELP";
        auto h = std::find_if(std::begin(kHostHelp), std::end(kHostHelp), [&](const HostHelp& e) { return name == e.name; });
        out += name + " (host command): " + (h != std::end(kHostHelp) ? h->line : "") + "\n";
        if (name == "SAVE" || name == "SAVEAS") out += "  Only DXF is written; a name ending in .dwg is written as .dxf.\n";
    } else {
        out += "Unknown command \"" + rx::upperName(topic) + "\".  Type HELP (or ?) for the commands.\n";
    }
    input::transcript(out);
}

int blockIconCommand() {
    // Updates a block's preview icon; there is no screen, so the name is only taken.
    char name[kMaxInputText];
    return acedGetString(1, "\nEnter block names <*>: ", name) == RTCAN ? RTCAN : RTNORM;
}

struct Builtins {
    Builtins() {
        addHostCommand("REGEN", regenCommand);
        addHostCommand("QUIT", quitCommand);
        addHostCommand("SAVE", saveCommand);
        addHostCommand("SAVEAS", saveAsCommand);
        addHostCommand("ZOOM", zoomCommand);
        addHostCommand("BLOCKICON", blockIconCommand);
        addHostCommand("HELP", helpCommand);
        addHostCommand("?", helpCommand);
        addHostCommand("INSERT", insertCommand);
        addHostCommand("ROTATE", rotateCommand);
        addHostCommand("MOVE", moveCommand);
        addHostCommand("LINE", lineCommand);
        addHostCommand("PLINE", plineCommand);
        addHostCommand("CIRCLE", circleCommand);
        addHostCommand("TRIM", trimCommand);
        addHostCommand("EXTEND", extendCommand);
    }
} builtins;

}  // namespace
}  // namespace ed

using namespace ed;

int acedCommand(int rtype, ...) {
    std::deque<Arg> args;
    va_list ap;
    va_start(ap, rtype);
    int status = RTNORM;
    for (int type = rtype; type != RTNONE && type != 0; type = va_arg(ap, int)) {
        Arg a;
        switch (type) {
        case RTSTR: {
            const char* s = va_arg(ap, const char*);
            a.text = s ? s : "";
            break;
        }
        case RTREAL: case RTANG: case RTORINT:
            a.kind = Arg::Real;
            a.real = va_arg(ap, double);
            break;
        case RTSHORT: case RTLONG:
            a.kind = Arg::Int;
            a.integer = va_arg(ap, int);
            break;
        case RTPOINT: case RT3DPOINT: {
            const double* p = va_arg(ap, const double*);
            a.kind = Arg::Point;
            a.point.set(p[0], p[1], type == RT3DPOINT ? p[2] : 0.0);  // RTPOINT is two-dimensional
            break;
        }
        case RTENAME: case RTPICKS: {
            const long* n = va_arg(ap, const long*);
            a.kind = type == RTENAME ? Arg::EntName : Arg::Picks;
            a.name[0] = n[0];
            a.name[1] = n[1];
            break;
        }
        default:
            status = RTERROR;
            break;
        }
        if (status != RTNORM) break;
        args.push_back(a);
    }
    va_end(ap);
    if (status != RTNORM) return status;
    return runArgs(std::move(args));
}

int acedCmd(const resbuf* rb) {
    std::deque<Arg> args;
    for (; rb; rb = rb->rbnext) {
        Arg a;
        switch (rb->restype) {
        case RTSTR: a.text = rb->resval.rstring ? rb->resval.rstring : ""; break;
        case RTREAL: case RTANG: case RTORINT: a.kind = Arg::Real; a.real = rb->resval.rreal; break;
        case RTSHORT: a.kind = Arg::Int; a.integer = rb->resval.rint; break;
        case RTLONG: a.kind = Arg::Int; a.integer = static_cast<int>(rb->resval.rlong); break;
        case RTPOINT: case RT3DPOINT:
            a.kind = Arg::Point;
            a.point.set(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
            break;
        case RTENAME: case RTPICKS:
            a.kind = rb->restype == RTENAME ? Arg::EntName : Arg::Picks;
            a.name[0] = rb->resval.rlname[0];
            a.name[1] = rb->resval.rlname[1];
            break;
        default: return RTERROR;
        }
        args.push_back(a);
    }
    return runArgs(std::move(args));
}
