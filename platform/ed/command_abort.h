// acrx_abort: the program's way out of a state it cannot go on from ("Failed AcDbObject::close()").
// The host it stands in for would print the text and end itself, losing the unsaved drawing; this
// host prints the text and cancels the command that is running: the whole command, also when the
// call comes from a command that acedCommand runs inside it. The drawing keeps what the command did
// up to then, and the objects the command left open are closed, so the next command finds them
// usable. Outside a command (at the command prompt) the text is only printed.
#pragma once

void acrx_abort(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace ed {
// What acrx_abort throws to reach the command loop; nothing else catches it.
struct CommandAborted {};
}  // namespace ed
