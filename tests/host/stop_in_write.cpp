// A test's hold on the program it runs, at the same point of every run: preloaded into it
// (LD_PRELOAD), it stops the program right after its Nth write into a file whose path matches a
// pattern, says so on a pipe and waits for the test's word on another before it goes on. Meanwhile
// the test sends the program a signal, kills it, or runs another program beside it.
//   STOP_WRITE_PATTERN  the file's path as the system names its descriptor (fnmatch pattern)
//   STOP_WRITE_AT       the write after which it stops: 1 for the first
//   STOP_WRITE_FDS      "SAID,WAIT": the descriptor it writes one byte to when stopped, and the one
//                       it reads one byte from before it goes on
// Writes by write(), pwrite() and pwrite64() count (SQLite writes its pages with the latter).
#include <dlfcn.h>
#include <fnmatch.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

long writesSeen = 0;

bool matches(int fd) {
    const char* pattern = std::getenv("STOP_WRITE_PATTERN");
    if (!pattern) return false;
    char link[64], path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n <= 0) return false;
    path[n] = '\0';
    return ::fnmatch(pattern, path, 0) == 0;
}

// After a write into the file: the Nth stops until the test says go on.
void stopAfter(int fd, ssize_t written) {
    if (written <= 0 || !matches(fd)) return;
    const char* at = std::getenv("STOP_WRITE_AT");
    const char* fds = std::getenv("STOP_WRITE_FDS");
    if (!at || !fds || ++writesSeen != std::atol(at)) return;
    int said = -1, wait = -1;
    if (std::sscanf(fds, "%d,%d", &said, &wait) != 2) return;
    char byte = 's';
    ::syscall(SYS_write, said, &byte, 1);
    ::syscall(SYS_read, wait, &byte, 1);
}

// The program sees the errno of its own write, whatever the looking here did to it.
void afterWrite(int fd, ssize_t written) {
    const int cause = errno;
    stopAfter(fd, written);
    errno = cause;
}

template <typename F>
F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t size) {
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    const ssize_t written = next(fd, bytes, size);
    afterWrite(fd, written);
    return written;
}

extern "C" ssize_t pwrite(int fd, const void* bytes, size_t size, off_t at) {
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    const ssize_t written = next(fd, bytes, size, at);
    afterWrite(fd, written);
    return written;
}

extern "C" ssize_t pwrite64(int fd, const void* bytes, size_t size, off64_t at) {
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    const ssize_t written = next(fd, bytes, size, at);
    afterWrite(fd, written);
    return written;
}
