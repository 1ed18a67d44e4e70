// Whole reads of a file and the digest of its bytes.
#include "platform/win/file_bytes.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <functional>

namespace win {

FileDigest digestOf(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

namespace {

// Reads the descriptor from its start to its end; false, with errno, when a read fails.
bool readFrom(int fd, std::string& bytes) {
    bytes.clear();
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

}  // namespace

bool readAllBytes(const std::string& path, std::string& bytes, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = std::string("cannot open the file (") + std::strerror(errno) + ")";
        return false;
    }
    const bool read = readFrom(fd, bytes);
    if (!read) why = std::string("reading failed (") + std::strerror(errno) + ")";
    ::close(fd);
    return read;
}

std::optional<FileDigest> digestOfFile(int fd) {
    std::string bytes;
    if (fd < 0 || !readFrom(fd, bytes)) return std::nullopt;
    return digestOf(bytes);
}

std::optional<FileDigest> digestOfFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    const std::optional<FileDigest> digest = digestOfFile(fd);
    ::close(fd);
    return digest;
}

}  // namespace win
