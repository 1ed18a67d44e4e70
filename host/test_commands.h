// The host's own test commands, registered beside the application with --test-commands: DEMODRAW
// draws a small titled frame with the database's entity kinds, DEMOEDIT picks, selects by filters
// and changes entities through their data lists. They let the host be tested without a project.
// BOXLINES draws a box girder's outline drawing from the open project (host/box_lines_command.h).
#pragma once

namespace host {
void registerTestCommands();
void removeTestCommands();
}  // namespace host
