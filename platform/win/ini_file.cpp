// Reading and writing ini-kind settings files.
#include "platform/win/ini_file.h"
#include <cstdio>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <fcntl.h>
#include <sys/file.h>
#include <sstream>
#include <unistd.h>
#include "platform/text/encoding.h"

namespace win {
namespace {

std::string trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

std::string quote(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Reads a quoted key at the start of `line`; returns the position after the closing quote.
std::optional<size_t> unquote(const std::string& line, std::string& out) {
    if (line.empty() || line[0] != '"') return std::nullopt;
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            out += line[++i];
        } else if (line[i] == '"') {
            return i + 1;
        } else {
            out += line[i];
        }
    }
    return std::nullopt;
}

}  // namespace

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = a[i], y = b[i];
        if (text::isLeadByte(x) && i + 1 < a.size()) {
            if (x != y || a[i + 1] != b[i + 1]) return false;
            ++i;
            continue;
        }
        if (x >= 'a' && x <= 'z') x -= 32;
        if (y >= 'a' && y <= 'z') y -= 32;
        if (x != y) return false;
    }
    return true;
}

void IniFile::load(const std::string& utf8Path) {
    sections_.clear();
    skippedLines_ = 0;
    std::ifstream in(utf8Path, std::ios::binary);
    if (!in) return;
    std::string raw;
    int lineNo = 0;
    IniSection* current = nullptr;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw);
        if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line = trim(line.substr(3));
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[') {
            size_t close = line.rfind(']');
            if (close == std::string::npos) {
                std::cerr << utf8Path << ":" << lineNo << ": section header without ']' skipped\n";
                ++skippedLines_;
                current = nullptr;
                continue;
            }
            std::string name = text::fromUtf8(trim(std::string_view(line).substr(1, close - 1)));
            current = section(name);
            if (!current) current = &addSection(name);
            continue;
        }
        if (!current) {
            std::cerr << utf8Path << ":" << lineNo << ": line outside any section skipped\n";
            ++skippedLines_;
            continue;
        }
        std::string key;
        size_t eq;
        if (quotedKeys_ && line[0] == '"') {
            auto after = unquote(line, key);
            if (!after || (eq = line.find('=', *after)) == std::string::npos || trim(std::string_view(line).substr(*after, eq - *after)) != "") {
                std::cerr << utf8Path << ":" << lineNo << ": malformed value line skipped\n";
                ++skippedLines_;
                continue;
            }
        } else {
            eq = line.find('=');
            if (eq == std::string::npos) {
                std::cerr << utf8Path << ":" << lineNo << ": line without '=' skipped\n";
                ++skippedLines_;
                continue;
            }
            key = trim(std::string_view(line).substr(0, eq));
        }
        current->entries.push_back({text::fromUtf8(key), text::fromUtf8(trim(std::string_view(line).substr(eq + 1)))});
    }
}

bool IniFile::save(const std::string& utf8Path) const {
    namespace fs = std::filesystem;
    fs::path target(utf8Path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::ostringstream out;
    bool first = true;
    for (const auto& s : sections_) {
        if (!first) out << "\n";
        first = false;
        out << "[" << text::toUtf8(s.name) << "]\n";
        for (const auto& e : s.entries) {
            std::string key = text::toUtf8(e.key);
            out << (quotedKeys_ ? quote(key) : key) << "=" << text::toUtf8(e.value) << "\n";
        }
    }
    std::string tmp = utf8Path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) {
            std::cerr << utf8Path << ": cannot be written\n";
            return false;
        }
        std::string body = out.str();
        f.write(body.data(), static_cast<std::streamsize>(body.size()));
        f.flush();
        if (!f) {
            std::cerr << utf8Path << ": cannot be written\n";
            f.close();
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        std::cerr << utf8Path << ": cannot be replaced: " << ec.message() << "\n";
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

IniSection* IniFile::section(std::string_view name) {
    for (auto& s : sections_)
        if (equalNoCase(s.name, name)) return &s;
    return nullptr;
}

const IniSection* IniFile::section(std::string_view name) const {
    return const_cast<IniFile*>(this)->section(name);
}

IniSection& IniFile::addSection(std::string_view name) {
    if (auto* s = section(name)) return *s;
    sections_.push_back({std::string(name), {}});
    return sections_.back();
}

bool IniFile::removeSection(std::string_view name) {
    for (auto it = sections_.begin(); it != sections_.end(); ++it)
        if (equalNoCase(it->name, name)) {
            sections_.erase(it);
            return true;
        }
    return false;
}

std::optional<std::string> IniFile::get(std::string_view sec, std::string_view key) const {
    const IniSection* s = section(sec);
    if (!s) return std::nullopt;
    for (const auto& e : s->entries)
        if (equalNoCase(e.key, key)) return e.value;
    return std::nullopt;
}

void IniFile::set(std::string_view sec, std::string_view key, std::string_view value) {
    IniSection& s = addSection(sec);
    for (auto& e : s.entries)
        if (equalNoCase(e.key, key)) {
            e.value = std::string(value);
            return;
        }
    s.entries.push_back({std::string(key), std::string(value)});
}

bool IniFile::remove(std::string_view sec, std::string_view key) {
    IniSection* s = section(sec);
    if (!s) return false;
    for (auto it = s->entries.begin(); it != s->entries.end(); ++it)
        if (equalNoCase(it->key, key)) {
            s->entries.erase(it);
            return true;
        }
    return false;
}

namespace {

// The first of "<file>.damaged", "<file>.damaged.2", ... that is not there yet.
std::string freeDamagedName(const std::string& utf8Path) {
    std::string name = utf8Path + ".damaged";
    for (int n = 2; std::filesystem::exists(name) && n < 1000; ++n) name = utf8Path + ".damaged." + std::to_string(n);
    return name;
}

// An advisory lock held for the life of the object; a lock file that cannot be made locks nothing
// (the write that follows then fails and says so).
class FileLock {
public:
    explicit FileLock(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

}  // namespace

IniUpdate updateIniFile(const std::string& utf8Path, bool quotedKeys, const std::function<bool(IniFile&)>& edit) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(utf8Path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    FileLock lock(utf8Path + ".lock");
    IniFile f(quotedKeys);
    f.load(utf8Path);
    if (!edit(f)) return IniUpdate::Unchanged;
    if (f.skippedLines() > 0) {
        const std::string aside = freeDamagedName(utf8Path);
        fs::copy_file(utf8Path, aside, ec);
        if (ec) {
            std::cerr << utf8Path << ": lines that could not be read, and no copy could be kept (" << ec.message()
                      << "): not rewritten\n";
            return IniUpdate::Failed;
        }
        std::cerr << utf8Path << ": lines that could not be read; the file as it was is kept as " << aside << "\n";
    }
    return f.save(utf8Path) ? IniUpdate::Saved : IniUpdate::Failed;
}

}  // namespace win
