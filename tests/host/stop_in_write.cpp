// A test's hold on the program it runs, at the same point of every run: preloaded into it
// (LD_PRELOAD), it stops the program right after its Nth step on a file whose path matches a
// pattern, says so on a pipe and waits for the test's word on another before it goes on. Meanwhile
// the test sends the program a signal, kills it, or runs another program beside it.
//   STOP_WRITE_PATTERN  the file's path as the system names its descriptor (fnmatch pattern; several
//                       are parted by ':')
//   STOP_WRITE_AT       the step after which it stops: 1 for the first
//   STOP_WRITE_FDS      "SAID,WAIT": the descriptor it writes one byte to when stopped, and the one
//                       it reads one byte from before it goes on
// Steps are writes by write(), pwrite() and pwrite64() (SQLite writes its pages with the latter),
// and with STOP_NAMES_TOO set the removal of a name (unlink, unlinkat) and the giving of one
// (rename, renameat, renameat2: by the name given), by the path the program passes, and the taking
// of a lock on a file (flock).
#include <dlfcn.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

long writesSeen = 0;

bool matches(const char* path) {
    const char* patterns = std::getenv("STOP_WRITE_PATTERN");
    if (!patterns || !path) return false;
    char pattern[4096];
    for (const char* from = patterns; *from;) {
        const char* end = from;
        while (*end && *end != ':') ++end;
        const std::size_t n = static_cast<std::size_t>(end - from) < sizeof pattern - 1 ? static_cast<std::size_t>(end - from) : sizeof pattern - 1;
        for (std::size_t i = 0; i < n; ++i) pattern[i] = from[i];
        pattern[n] = '\0';
        if (::fnmatch(pattern, path, 0) == 0) return true;
        from = *end ? end + 1 : end;
    }
    return false;
}

bool matches(int fd) {
    char link[64], path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n <= 0) return false;
    path[n] = '\0';
    return matches(path);
}

// After a step on a file: the Nth stops until the test says go on.
void stopAt() {
    const char* at = std::getenv("STOP_WRITE_AT");
    const char* fds = std::getenv("STOP_WRITE_FDS");
    if (!at || !fds || ++writesSeen != std::atol(at)) return;
    int said = -1, wait = -1;
    if (std::sscanf(fds, "%d,%d", &said, &wait) != 2) return;
    char byte = 's';
    ::syscall(SYS_write, said, &byte, 1);
    ::syscall(SYS_read, wait, &byte, 1);
}

// After a name given or taken away.
void afterName(const char* path, int result) {
    if (result != 0 || !std::getenv("STOP_NAMES_TOO") || !matches(path)) return;
    const int cause = errno;
    stopAt();
    errno = cause;
}

// After a write into the file.
void stopAfter(int fd, ssize_t written) {
    if (written <= 0 || !matches(fd)) return;
    stopAt();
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

extern "C" int unlink(const char* path) {
    static const auto next = real<int (*)(const char*)>("unlink");
    const int result = next(path);
    afterName(path, result);
    return result;
}

extern "C" int unlinkat(int folder, const char* path, int flags) {
    static const auto next = real<int (*)(int, const char*, int)>("unlinkat");
    const int result = next(folder, path, flags);
    afterName(path, result);
    return result;
}

extern "C" int rename(const char* from, const char* to) {
    static const auto next = real<int (*)(const char*, const char*)>("rename");
    const int result = next(from, to);
    afterName(to, result);
    return result;
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    static const auto next = real<int (*)(int, const char*, int, const char*)>("renameat");
    const int result = next(fromFolder, from, toFolder, to);
    afterName(to, result);
    return result;
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    static const auto next = real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    const int result = next(fromFolder, from, toFolder, to, flags);
    afterName(to, result);
    return result;
}

extern "C" int flock(int fd, int operation) {
    static const auto next = real<int (*)(int, int)>("flock");
    const int result = next(fd, operation);
    if (result == 0 && !(operation & LOCK_UN) && std::getenv("STOP_NAMES_TOO") && matches(fd)) {
        const int cause = errno;
        stopAt();
        errno = cause;
    }
    return result;
}
