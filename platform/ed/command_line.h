// The host's command line: running a command by the name typed at "Command: " (a registered command,
// or one of the host's own), acedCommand (a command with its answers given as arguments), expressions
// typed or queued, and the editor events raised around them.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// (type, value) pairs ended by RTNONE: RTSTR const char*, RTREAL double, RTSHORT int, RTLONG int,
// RTPOINT / RT3DPOINT ads_point, RTENAME / RTPICKS ads_name. An empty text is Enter.
int acedCommand(int rtype, ...);
struct resbuf;
// The same with the arguments as a result-buffer chain.
int acedCmd(const resbuf* args);

namespace ed {

enum class CommandResult { Done, Cancelled, Unknown };

// A command of the host itself. It reads its answers with the input requests, so it runs the same
// from the command line and from acedCommand. Returns RTNORM when done, RTCAN when cancelled.
using HostCommand = int (*)();
// Registered under its English name; "_NAME" reaches it too. A later registration of a name wins.
void addHostCommand(const char* name, HostCommand fn);

// The host's INSERT: block name, insertion point, X and Y scale, rotation (degrees); the block
// reference goes to model space on the current layer.
int insertCommand();
// The host's ROTATE: a selection (Enter ends it), the base point, the angle in degrees counter-
// clockwise or a point giving it; the entities turn about the Z axis through the base point.
int rotateCommand();
// The host's MOVE: a selection, the base point and the second point (Enter: the base point taken as
// the displacement from the origin); the entities move by the difference.
int moveCommand();
// The host's LINE, PLINE and CIRCLE (draw_commands.cpp) and TRIM and EXTEND (trim_extend.cpp); see
// host/INPUT.md for their prompts and answers.
int lineCommand();
int plineCommand();
int circleCommand();
int trimCommand();
int extendCommand();

// Runs the command a typed name reaches: an application's command first, then the host's own.
// An unknown name prints the host's line "Unknown command \"NAME\".  Type HELP (or ?) for the commands.".
CommandResult runCommand(std::string_view typed);
// Evaluates an expression typed at the command prompt or queued: (command "NAME" args...) runs the
// command; (arxunload "name") unloads the application; anything else is only recorded.
void evaluateExpression(const std::string& expr);
// What evaluateExpression was given, oldest first (the host has no interpreter; this is its log).
const std::vector<std::string>& expressionLog();

// The command prompt: reads "Command: " answers until the input ends or QUIT is given. Each answer is a
// command name (run), an expression in parentheses (evaluated), Enter (nothing) or Ctrl+C (nothing to
// cancel). Expressions queued by a command run when it ends. A command that meets the end of the
// input is cancelled; the run then stops. Returns the number of commands cut short by the end.
int runCommandLine();

// The command running now (global name as the host reports it), empty at the command prompt.
std::string activeCommand();
// The number of the outermost command running now (counted from 1 since the host began), 0 at the
// command prompt: what a service says once a command, not once an entity, is told by it.
std::uint64_t commandRunNumber();
// A drawing's file name typed at a save prompt (SAVE, SAVEAS, the host's question at the end), the
// one reading of such a name: double quotes pair up around a part of it (as a name with blanks is
// typed at a CAD host's prompt: "my plan.dxf", "my plan".dxf) and are no part of it; blanks at its
// ends are dropped; a name without an extension is given ".dxf", as a file dialog gives its
// default extension, unless it names a device or a pipe (/dev/null), which keeps its name. "" with `why` (code page 936, naming what was typed) for a quote without its closing one,
// or a name of nothing but blanks and quotes.
std::string drawingFileNameOf(const std::string& typed, std::string& why);

// QUIT was given: the host ends after the command.
bool quitRequested();
void clearQuit();

// The views ZOOM was asked for, in order ("ALL", "E", "0.9X", "W 0,0 10,10" ...): there is no screen.
const std::vector<std::string>& zoomLog();

}  // namespace ed
