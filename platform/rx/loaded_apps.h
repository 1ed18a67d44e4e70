// The list of loaded ARX applications, in load order, as the host reports it (acedArxLoaded).
// The application linked into the host is entered when it is initialised; other modules (companion
// menu modules) are entered by acedArxLoad: nothing is really loaded, the name is only recorded.
#pragma once
#include <string>
#include <vector>

namespace rx {

// Adds a name (no duplicates, compared without regard to case, as file names are on the host).
// Returns false when it is already there.
bool addLoadedApplication(const std::string& name);
bool removeLoadedApplication(const std::string& name);
const std::vector<std::string>& loadedApplications();
void clearLoadedApplications();

}  // namespace rx
