// The host's drawing: opened from DXF or created, made the working database and the document,
// saved at the end; and the other start-up services of main (settings home, project building).
// Paths are UTF-8 (the outside edge).
#pragma once
#include <string>

namespace host {

// Opens the DXF at path, or makes a new drawing when there is no such file (path empty: unnamed).
// False with a message (UTF-8) when the file is there but cannot be read.
bool openDrawing(const std::string& path, std::string& error);
bool saveDrawing(const std::string& path, std::string& error);
void closeDrawing();
// Model space as SVG (see svg.h).
bool writeSvg(const std::string& path, std::string& error);
// Makes the settings home the one the registry and profile layers use.
void useSettingsHome(const std::string& path);
// --make-project: builds the project file; the exit status of the run.
int makeProjectFile(const std::string& sql, const std::string& kvt);

}  // namespace host
