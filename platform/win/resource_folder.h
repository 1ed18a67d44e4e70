// Where the program's resources are: the folder holding dialogs/, menus/ and project/ (the resource
// scripts, the menus' command lines, the project schema). Looked for in order: $TRAVENNA_RESOURCES,
// beside the program (<program's folder>/resources, then <program's folder>/../share/travenna/resources,
// where a copy installed under a prefix keeps them), then the source tree the program was built from.
#pragma once
#include <string>
#include <vector>

namespace win {

// The folders looked in, in that order (UTF-8).
std::vector<std::string> resourceFolders();
// True when the folder holds dialogs/, menus/ and project/.
bool holdsResources(const std::string& folder);
// The first of resourceFolders() that holds the resources. When none does, the last (the source
// tree's), and the program says once on stderr which folders it looked in. A $TRAVENNA_RESOURCES that
// holds none is said once too, with the folder read instead.
std::string resourceRoot();

}  // namespace win
