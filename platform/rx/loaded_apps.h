// The list of loaded ARX applications, in load order, as the host reports it (acedArxLoaded).
// The application linked into the host is entered when it is initialised; other modules (companion
// menu modules) are entered by acedArxLoad: nothing is really loaded, the name is only recorded.
#pragma once
#include <string>
#include <vector>

struct resbuf;

// Loads a module by path: its file name enters the list (nothing is run). RTNORM, or RTERROR when
// a module of that name is loaded already (or the path is empty).
int acedArxLoad(const char* path);
// The loaded modules' names as a chain of RTSTR items (release it with acutRelRb); null when none.
resbuf* acedArxLoaded();

namespace rx {

// Adds a name (no duplicates, compared without regard to case, as file names are on the host).
// Returns false when it is already there.
bool addLoadedApplication(const std::string& name);
bool removeLoadedApplication(const std::string& name);
const std::vector<std::string>& loadedApplications();
void clearLoadedApplications();

}  // namespace rx
