// A run's holds on the files it has open, as a CAD host holds the drawings it has open: an advisory
// lock (flock) on the file itself, which every run of the program asks for and which ends with the
// run however it ends. A run holds its drawing alone (a second run that opens it is told who holds it
// and may not save it under that name) and a project together with the other runs that have it open
// (no run makes it anew under them); every write of a file through the save gate holds it alone
// while it writes, so that no two writes of one file go into each other. Holds are asked without
// waiting: a file another run holds is said, naming that run, and left as it is. A file is known by
// its identity (platform/win/file_identity.h), whatever name a run gives it; the drawing, the
// project and a table's file are opened through platform/win/file_opening.h, which takes these holds.
#pragma once
#include <string>
#include "platform/win/file_identity.h"

namespace win {

enum class Hold {
    Alone,     // no other run may hold the file meanwhile
    Together,  // other runs may hold it together, none alone
};

// Takes this run's hold of the file at the path (the file a link names), kept until releaseHold
// or the end of the run; a file this run holds already is held once more. True when it holds it (or held it already); false, with `holder` ("process
// 4711 (travenna)"), when another run holds it so that it cannot, or with `holder` empty when the file
// cannot be opened (it is not there).
bool takeHold(const std::string& path, Hold hold, std::string& holder);

// Gives up a hold this run took of the file: once every hold taken of it is given up, another run
// may hold it.
void releaseHold(const FileIdentity& file);

// Whether this run holds the file.
bool holdsFile(const FileIdentity& file);

// The hold a save took on the new file it put in a file's place (its lock descriptor, open on the
// file now at the path) becomes this run's hold of the file, in place of the one it had on the file
// that was there (`before`, when this run held it); the descriptor is the run's from now on.
void keepHoldOfNewFile(int lockDescriptor, const FileIdentity& before);

// A drawing this run opened while another run held it is read-only for the rest of the run: no
// save writes it under any of its names (the file itself, and the place the path names, where the
// holder may have put a new file by rename since), whoever holds it by then, the holder ended or
// not. `holder` names the run that held it.
void openedReadOnly(const std::string& path, const std::string& holder);
// The run that held the file at the path (by its identity or its place) when this run opened it
// read-only; "" for any other file.
std::string openedReadOnlyFrom(const std::string& path);

// Which other run holds the file, as the system's table of locks names it: "process 4711 (travenna)";
// "" when it names none (none holds it, or the system does not say).
std::string holderOf(const std::string& path);

// Which other process has the file locked by the database engine's own locks (a write going on, or
// a read the write waits for): "process 4711 (travenna)"; "" when none.
std::string engineLockerOf(const std::string& path);
// Which other process has the file locked for a write by the database engine (a write begun, or
// being committed): "process 4711 (sqlite3)"; "" when none.
std::string engineWriterOf(const std::string& path);

}  // namespace win
