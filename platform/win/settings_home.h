// The settings home: the folder that stands in for the registry hive, the Windows folder, the
// host's own folder and the MFC application profile. $TRAVENNA_HOME, else ~/.travenna; the host
// sets it from --home. Paths here are UTF-8: they are the outside edge.
#pragma once
#include <string>
#include <string_view>

namespace win {

std::string settingsHome();
// Overrides $TRAVENNA_HOME for the rest of the run (the host's --home); "" goes back to the default.
void setSettingsHome(std::string utf8Path);
// A file or folder inside the settings home ("registry.ini", "windows", "acad", "profile.ini").
std::string settingsPath(std::string_view relative);
// Opens the settings home for the run (the host's start): it becomes the home, is made when missing,
// and the temporary copies left in it and its folders by runs killed while writing are removed.
void openSettingsHome(const std::string& utf8Path);
// The first settings file of the home and its folders ("registry.ini", "windows/Corvane.ini", …)
// that is no file and no folder, named with what it is ("…/registry.ini is a named pipe"): the run
// does not begin with it, as a pipe would keep the read of it waiting for ever and a device give
// bytes without end. "" when there is none.
std::string settingsFileNotAFile();
// Makes a folder and its parents; false when it cannot be made.
bool makeFolders(const std::string& utf8Path);

}  // namespace win
