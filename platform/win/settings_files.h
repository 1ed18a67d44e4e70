// The settings files of a run (the registry file, the private profiles, the MFC profile), shared
// with the other runs on the same settings home. A file is read once and again only when another
// run has changed it on disk (its inode, size or times differ). A change is made under the file's
// lock ("<file>.lock") on the file as it is there, written to "<file>.tmpPID" and renamed over it,
// and only when it changes something: two runs sharing a home never lose each other's keys, and a
// reader never sees half a file.
//
// A file with lines that could not be read is copied aside ("<file>.damaged", said once) before it
// is written again without them. A file that cannot be written (a settings home that is read-only or
// cannot be made) keeps the run's changes in memory: the run reads them back, and the transcript
// says once that they will not be kept.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include "platform/win/ini_file.h"

namespace win {

// The file as this run sees it, and a number that changes whenever that does.
struct IniView {
    const IniFile& file;
    std::uint64_t generation;
};
IniView readIniFile(const std::string& utf8Path, bool quotedKeys);

// Makes a change: `edit` changes the file and says whether it changed anything. It may be made again
// on the file as another run leaves it, so it holds what it needs by value.
enum class IniUpdate { Saved, Unchanged, KeptInMemory };
IniUpdate updateIniFile(const std::string& utf8Path, bool quotedKeys, std::function<bool(IniFile&)> edit);

// How many times this run has read a settings file from disk.
std::uint64_t settingsFileReads();

// Removes the temporary copies of the settings files in a folder ("<name>.ini.tmpPID") that no run
// is writing: each left by a run killed between writing its copy and renaming it.
void clearStaleCopies(const std::string& utf8Folder);

}  // namespace win
