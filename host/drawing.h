// The host's drawing: opened from DXF or created, made the working database and the document,
// saved at the end; and the other start-up services of main (settings home, project building).
// Paths are UTF-8 (the outside edge).
#pragma once
#include <string>
#include "platform/win/save_gate.h"

namespace host {

// Opens the DXF at path, or makes a new drawing when there is no such file (path empty: unnamed).
// False with a message (UTF-8) when the file is there but cannot be read, or what is there is no
// file (a folder, a pipe, a device), which is not read.
bool openDrawing(const std::string& path, std::string& error);
// Saves the drawing as DXF through the save gate (platform/win/save_gate.h) and records it in the
// project as a Yes to the application's question at the end does (its row's file name, the registry,
// the drawing-state rows of groups no longer in it): an existing file other than its own is replaced
// as `replacing` says (asked at the terminal's question; replaced when it holds a drawing or nothing
// for --save). False with a message (UTF-8) when nothing was written.
bool saveDrawing(const std::string& path, win::Replacing replacing, std::string& error);
void closeDrawing();
// The drawing's file (UTF-8): the one it was opened from, or the one it was last saved to; "" when
// it has none.
std::string drawingPath();
// The drawing as it stands is the one opened (read and set up): a later change makes it one to save.
void markDrawingUnchanged();
// Whether the drawing changed since it was opened or last saved.
bool drawingChanged();
// At a terminal, where the session ends with no save to come: when the drawing changed since it was
// opened or last saved, asks the person whether to write it (DXF) and under which name, and writes
// it. The end of the input (Ctrl+D) never answers Yes: the first one, here or at a window before,
// makes the question say that the next one drops the drawing, and the next one does.
void offerToSaveAtTerminal();
// Model space as SVG (see svg.h), through the save gate: an existing file is replaced when it holds
// an SVG picture or nothing.
bool writeSvg(const std::string& path, std::string& error);
// Makes the settings home the one the registry and profile layers use.
void useSettingsHome(const std::string& path);
// --make-project: builds the project file, refusing one that is there unless told to replace it, and
// says what it made; the exit status of the run.
int makeProjectFile(const std::string& sql, const std::string& kvt, bool replace);

}  // namespace host
