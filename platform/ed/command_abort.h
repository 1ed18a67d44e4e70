// acrx_abort: the program's way out of a state it cannot go on from ("Failed AcDbObject::close()").
// The host it stands in for would print the text and end itself, losing the unsaved drawing; this
// host prints the text and cancels the command that is running: the whole command, also when the
// call comes from a command that acedCommand runs inside it. The drawing keeps what the command did
// up to then, and the objects the command left open are closed, so the next command finds them
// usable. Outside a command (at the command prompt) the text is only printed.
#pragma once
#include <string>

void acrx_abort(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace ed {
// What acrx_abort throws to reach the command loop; nothing else catches it.
struct CommandAborted {};

// Ends the command running as refused, for a cause outside the drawing that leaves it nothing sound
// to go on from (a read of the project another program keeps locked): `said` (code page 936) is
// printed at the command line and noted as the command's refusal (platform/rx/run_setbacks.h), and
// the command is left as acrx_abort leaves it. Returns, having done nothing, outside a command or
// while the program is already leaving one (a destructor's read as an exception passes).
void refuseRunningCommand(const std::string& said);
}  // namespace ed
