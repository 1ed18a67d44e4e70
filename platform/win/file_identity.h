// Which file a path names, decided here for the whole program: a file is its disk and its number
// on that disk (device and inode), however the path spells it (relative, "./", "dir/..", absolute,
// through a symbolic link, or another hard-linked name). The holds, the save gate, the drawing's and
// the project's openings and the files kept from saves all ask this one question. A place (the
// folder's identity and the name in it) tells where a file is named, so that a file put in another's
// place by rename is known there too.
#pragma once
#include <cstdint>
#include <string>
#include <sys/stat.h>

namespace win {

struct FileIdentity {
    std::uint64_t device = 0, inode = 0;
    bool known() const { return device != 0 || inode != 0; }
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const struct stat& st);
// The file the path names (a link followed); not known() when nothing is there.
FileIdentity identityOf(const std::string& path);

// A file as the run last saw it: which file it was and what it held then, as far as the system tells
// without reading it (its size, the time of its last write and the time of its last change). Any
// write into the file, by any program, changes what is seen: the time of the last change moves at
// every write, also at one that puts the time of the last write back (cp -p, touch -r), and no
// program sets it. So does a change of the file's mode or of its names (ln): asked about as a write.
struct FileSeen {
    bool seen = false;      // looked at; with no identity, nothing was there
    FileIdentity identity;  // unknown when nothing was there
    std::uint64_t size = 0;
    std::int64_t modified = 0, changed = 0;  // nanoseconds
    bool operator==(const FileSeen&) const = default;
};
FileSeen seenOf(const struct stat& st);
// The file the path names (a link followed) as it is now; seen with nothing there when none is.
FileSeen seenOf(const std::string& path);
// Nothing at the path, as the run saw it (a new drawing's file).
inline constexpr FileSeen kNothingSeen{true, {}, 0, 0, 0};

// Where a path names a file: its folder (known by its identity) and its own name there, a symbolic
// link followed to the name it gives. Not known() when the folder is not there.
struct FilePlace {
    FileIdentity folder;
    std::string name;
    bool known() const { return folder.known(); }
    bool operator==(const FilePlace&) const = default;
};
FilePlace placeOf(const std::string& path);

// Whether two paths name one file: one identity where both are there, else one place.
bool sameFile(const std::string& a, const std::string& b);

// The file a path names, as every save writes it: a symbolic link followed to the file it names,
// and on through a link there; a relative link is read from its own folder. A link that names no
// file gives the path it names (a save makes that file). "" with errno ELOOP for links that never
// end.
std::string linkedPath(const std::string& path);

// Which file a path names (a link followed), as a text kept in a drawing from one run to the next:
// the same while the file is written in place, renamed or moved on its disk, another for every
// other file, one made anew at the path or copied from it too (the file's number on its disk and
// the time it was made). "" when there is no file or its disk keeps no time of making.
std::string lastingIdentity(const std::string& path);

// What the path names (a link followed) when that is no plain file, as a message names it: "a
// folder", "a named pipe", "a socket", "a device"; "" for a plain file or nothing there. A name of
// such a thing is said at once and never read: a pipe would keep the read waiting, a device give
// bytes without end.
std::string notAFile(const std::string& path);
// What notAFile says, in the person's words (code page 936): "文件夹", "命名管道", "套接字", "设备".
std::string notAFileInChinese(const std::string& notAFile);

}  // namespace win
