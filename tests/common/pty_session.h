// A program run at a pseudo-terminal, as a person at a terminal runs it: the test types keys and
// waits for what the program shows. The child sees a real terminal on its standard input and output.
#pragma once
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <time.h>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

class PtySession {
public:
    // Runs `child` in a new process on a new pseudo-terminal; its result is the exit status.
    explicit PtySession(const std::function<int()>& child) {
        struct winsize size {};
        size.ws_row = 50;
        size.ws_col = 200;
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            setenv("TERM", "xterm", 1);
            _exit(child());
        }
    }
    // Runs a program with these arguments.
    explicit PtySession(std::vector<std::string> argv)
        : PtySession([argv]() mutable {
              std::vector<char*> args;
              for (auto& a : argv) args.push_back(a.data());
              args.push_back(nullptr);
              execv(args[0], args.data());
              return 127;
          }) {}
    ~PtySession() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
    }
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    bool started() const { return pid_ > 0 && master_ >= 0; }

    // Waits until the text shows after what the last wait found; false after the timeout.
    bool waitFor(const std::string& text, int seconds = 20) {
        long until = nowMs() + seconds * 1000L;
        while (true) {
            size_t at = output.find(text, mark_);
            if (at != std::string::npos) {
                mark_ = at + text.size();
                return true;
            }
            long left = until - nowMs();
            if (left <= 0 || !readSome(static_cast<int>(left))) return false;
        }
    }
    // Types the keys once the program reads them a key at a time (its line editor is reading):
    // keys typed earlier would meet the terminal's own line mode, which echoes them itself and
    // turns Ctrl+C into a signal.
    void type(const std::string& keys) {
        for (int i = 0; i < 2000 && lineMode(); ++i) readSome(5);
        size_t done = 0;
        while (done < keys.size()) {
            ssize_t n = write(master_, keys.data() + done, keys.size() - done);
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
    }
    // Reads the rest of the output and waits for the program to end: its exit status, or -1.
    int finish(int seconds = 20) {
        long until = nowMs() + seconds * 1000L;
        while (nowMs() < until && readSome(200)) {
        }
        int status = 0;
        while (nowMs() < until) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                reaped_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            // Once the program has closed its side, reading ends at once: wait a little instead.
            if (!readSome(20)) usleep(20000);
        }
        return -1;
    }

    std::string output;  // everything the program wrote to the terminal

private:
    // The terminal's settings, read through the controlling side (Linux shares them).
    bool lineMode() const {
        termios t{};
        return tcgetattr(master_, &t) == 0 && (t.c_lflag & ICANON);
    }
    static long nowMs() {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return t.tv_sec * 1000L + t.tv_nsec / 1000000L;
    }
    // False at the end of the output or when nothing came within the time.
    bool readSome(int ms) {
        pollfd p{master_, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return false;
        char buf[4096];
        ssize_t n = read(master_, buf, sizeof buf);
        if (n <= 0) return false;
        output.append(buf, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int master_ = -1;
    size_t mark_ = 0;
    bool reaped_ = false;
};
