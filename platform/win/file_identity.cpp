// A file's identity, its place, and the file a link names.
#include "platform/win/file_identity.h"
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <vector>

namespace win {

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameIn(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

FileIdentity identityOf(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

FileIdentity identityOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return {};
    return identityOf(st);
}

FileSeen seenOf(const struct stat& st) {
    return {true, identityOf(st), static_cast<std::uint64_t>(st.st_size), st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec,
            st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
}

FileSeen seenOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return kNothingSeen;
    return seenOf(st);
}

FilePlace placeOf(const std::string& path) {
    const std::string file = linkedPath(path);
    if (file.empty()) return {};
    std::string name = nameIn(file);
    std::string folder = folderOf(file);
    // "d.dxf/." and "k/.." name folders, not a file in one: their place is the folder's own.
    if (name.empty() || name == "." || name == "..") return {identityOf(file), "."};
    return {identityOf(folder), std::move(name)};
}

bool sameFile(const std::string& a, const std::string& b) {
    const FileIdentity one = identityOf(a), two = identityOf(b);
    if (one.known() || two.known()) return one == two;
    const FilePlace here = placeOf(a), there = placeOf(b);
    return here.known() && here == there;
}

std::string linkedPath(const std::string& given) {
    std::string path = given;
    for (int links = 0; links < 40; ++links) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0 || static_cast<std::size_t>(n) >= buffer.size()) return path;
        const std::string named(buffer.data(), static_cast<std::size_t>(n));
        path = named.front() == '/' || path.find('/') == std::string::npos ? named : folderOf(path) + "/" + named;
    }
    errno = ELOOP;
    return {};
}

std::string lastingIdentity(const std::string& path) {
    if (path.empty()) return {};
    struct statx about {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_INO | STATX_BTIME | STATX_TYPE, &about) != 0) return {};
    if (!(about.stx_mask & STATX_BTIME) || !(about.stx_mask & STATX_INO) || !S_ISREG(about.stx_mode)) return {};
    return std::to_string(about.stx_ino) + "@" + std::to_string(about.stx_btime.tv_sec) + "." +
           std::to_string(about.stx_btime.tv_nsec);
}

std::string notAFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISFIFO(st.st_mode)) return "a named pipe";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    return "a device";
}

std::string notAFileInChinese(const std::string& notAFile) {
    if (notAFile == "a folder") return "文件夹";
    if (notAFile == "a named pipe") return "命名管道";
    if (notAFile == "a socket") return "套接字";
    return "设备";
}

}  // namespace win
