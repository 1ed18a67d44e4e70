// A file's bytes read whole, and their digest: what a run read of a file or wrote into it, kept as
// a number, so that a file whose times or mode moved since (a touch, a chmod, the same bytes written
// again) is known to hold what it held. Paths are the system's bytes.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace win {

using FileDigest = std::uint64_t;

FileDigest digestOf(std::string_view bytes);

// Reads the whole file at the path (never waiting on a pipe or a device: the caller has said what is
// no file). False, with `why` ("cannot open the file (…)", "reading failed (…)"), when it cannot.
bool readAllBytes(const std::string& path, std::string& bytes, std::string& why);

// The digest of the bytes of the file open at the descriptor, read from its start; none when it
// cannot be read.
std::optional<FileDigest> digestOfFile(int fd);
// The same of the file at the path (a link followed).
std::optional<FileDigest> digestOfFile(const std::string& path);

}  // namespace win
