// Reading and writing the text of ini-kind settings files.
#include "platform/win/ini_file.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <utility>
#include "platform/text/encoding.h"
#include "platform/text/file_text.h"

namespace win {
namespace {

std::string_view trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool isAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Appends code page 936 text as UTF-8 (most settings are ASCII: appended as they are).
void appendUtf8(std::string& out, std::string_view s) {
    if (isAscii(s)) out.append(s);
    else out += text::toUtf8(s);
}

// Appends a key "quoted", its quotes and backslashes escaped (in UTF-8, where no second byte of a
// character is a backslash).
void appendQuoted(std::string& out, std::string_view key) {
    const std::string converted = isAscii(key) ? std::string() : text::toUtf8(key);
    const std::string_view utf8 = isAscii(key) ? key : std::string_view(converted);
    out += '"';
    for (char c : utf8) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

// Reads a quoted key at the start of `line`; returns the position after the closing quote.
std::optional<size_t> unquote(std::string_view line, std::string& out) {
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

// A name with its ASCII letters folded, the second bytes of two-byte characters left as they are.
std::string folded(std::string_view s) {
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(out[i]);
        if (text::isLeadByte(c) && i + 1 < out.size()) ++i;
        else if (c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 32);
    }
    return out;
}

bool hasControlCharacters(std::string_view s) {
    for (unsigned char c : s)
        if (c < 0x20 && c != '\t') return true;
    return false;
}

// A registry key's path: one of the root keys, or a path under one.
bool isRegistryKey(std::string_view name) {
    for (std::string_view root : {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS"})
        if (name.size() >= root.size() && equalNoCase(name.substr(0, root.size()), root) &&
            (name.size() == root.size() || name[root.size()] == '\\'))
            return true;
    return false;
}

// A registry value as the file holds it: "text", or dword: and its number (a number that cannot be
// read is the value's own fault, told when it is asked for).
bool isRegistryValue(std::string_view v) {
    return (v.size() >= 2 && v.front() == '"' && v.back() == '"') || v.substr(0, 6) == "dword:";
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
    index_.clear();
    skippedLines_ = 0;
    // Only a plain file is read: a named pipe would keep the read waiting, a device give bytes
    // without end.
    const int fd = ::open(utf8Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    std::string bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char buffer[1 << 16];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    std::istringstream in(std::move(bytes));
    std::string raw;
    bool first = true;
    IniSection* current = nullptr;
    while (std::getline(in, raw)) {
        std::string_view line = trim(raw);
        if (std::exchange(first, false) && line.substr(0, 3) == "\xEF\xBB\xBF") line = trim(line.substr(3));
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        parseLine(line, current);
    }
}

void IniFile::parseLine(std::string_view line, IniSection*& current) {
    auto skip = [&] { ++skippedLines_; };
    if (quotedKeys_ && (hasControlCharacters(line) || !text::isUtf8(line))) return skip();
    if (line[0] == '[') {
        size_t close = line.rfind(']');
        if (close == std::string::npos || (quotedKeys_ && close != line.size() - 1)) {
            current = nullptr;
            return skip();
        }
        std::string name = text::fromUtf8(trim(line.substr(1, close - 1)));
        if (quotedKeys_ && !isRegistryKey(name)) {
            current = nullptr;
            return skip();
        }
        current = &addSection(name);
        return;
    }
    if (!current) return skip();
    std::string key;
    size_t eq;
    if (quotedKeys_) {
        if (line[0] == '@') {
            key = "@";
            eq = line.find('=');
            if (eq == std::string_view::npos || !trim(line.substr(1, eq - 1)).empty()) return skip();
        } else {
            auto after = unquote(line, key);
            if (!after || (eq = line.find('=', *after)) == std::string_view::npos ||
                !trim(line.substr(*after, eq - *after)).empty())
                return skip();
        }
        if (!isRegistryValue(trim(line.substr(eq + 1)))) return skip();
    } else {
        eq = line.find('=');
        if (eq == std::string_view::npos) return skip();
        key = std::string(trim(line.substr(0, eq)));
    }
    current->entries.push_back({text::fromUtf8(key), text::fromUtf8(trim(line.substr(eq + 1)))});
}

void IniFile::writeText(std::string& out) const {
    out.clear();
    std::size_t guess = 0;
    for (const auto& s : sections_) {
        guess += s.name.size() + 4;
        for (const auto& e : s.entries) guess += e.key.size() + e.value.size() + 4;
    }
    out.reserve(guess + guess / 8);
    bool first = true;
    for (const auto& s : sections_) {
        if (!first) out += '\n';
        first = false;
        out += '[';
        appendUtf8(out, s.name);
        out += "]\n";
        for (const auto& e : s.entries) {
            if (quotedKeys_) appendQuoted(out, e.key);
            else appendUtf8(out, e.key);
            out += '=';
            appendUtf8(out, e.value);
            out += '\n';
        }
    }
}

IniSection* IniFile::section(std::string_view name) {
    auto it = index_.find(folded(name));
    return it == index_.end() ? nullptr : &sections_[it->second];
}

const IniSection* IniFile::section(std::string_view name) const {
    return const_cast<IniFile*>(this)->section(name);
}

IniSection& IniFile::addSection(std::string_view name) {
    if (auto* s = section(name)) return *s;
    index_.emplace(folded(name), sections_.size());
    sections_.push_back({std::string(name), {}});
    return sections_.back();
}

bool IniFile::removeSection(std::string_view name) {
    auto it = index_.find(folded(name));
    if (it == index_.end()) return false;
    const size_t at = it->second;
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(at));
    index_.erase(it);
    for (auto& [key, place] : index_)
        if (place > at) --place;
    return true;
}

std::optional<std::string> IniFile::get(std::string_view sec, std::string_view key) const {
    const IniSection* s = section(sec);
    if (!s) return std::nullopt;
    for (const auto& e : s->entries)
        if (equalNoCase(e.key, key)) return e.value;
    return std::nullopt;
}

bool IniFile::set(std::string_view sec, std::string_view key, std::string_view value) {
    IniSection& s = addSection(sec);
    for (auto& e : s.entries)
        if (equalNoCase(e.key, key)) {
            if (e.value == value) return false;
            e.value = std::string(value);
            return true;
        }
    s.entries.push_back({std::string(key), std::string(value)});
    return true;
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

}  // namespace win
