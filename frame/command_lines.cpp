// Reads the command-line table once, at first use. A line that cannot be read is reported with its
// number and left out, so a mistake there costs one item, never the menu.
#include "frame/command_lines.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include "platform/ed/print.h"
#include "platform/text/encoding.h"
#include "platform/win/resource_folder.h"
#include "project/host_commands.h"
#include "project/module_resources.h"

namespace {

// A quoted text starting at pos (the opening quote); "\n", "\"" and "\\" are escapes.
bool ReadQuoted(const std::string& s, size_t& pos, std::string& out) {
    // Scans bytes of UTF-8, which is sound because a quote or backslash byte never occurs inside a
    // multi-byte character. On success pos stands just past the closing quote; a text without one
    // gives false.
    if (pos >= s.size() || s[pos] != '"') return false;
    out.clear();
    for (++pos; pos < s.size(); ++pos) {
        char c = s[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\' && pos + 1 < s.size()) {
            char e = s[++pos];
            // Only n has a meaning of its own; any other escaped character stands for itself, so
            // "\t" gives a plain t.
            out += e == 'n' ? '\n' : e;
        } else {
            out += c;
        }
    }
    return false;
}

void SkipBlanks(const std::string& s, size_t& pos) {
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
}

// Reads a number, a quoted command and then options up to the end or a semicolon, such as: 40
// "LINE\n" print "Draw" ; note. On false the entry may be partly filled, so the caller must
// discard it.
bool ParseLine(const std::string& utf8, CommandLineEntry& entry) {
    size_t pos = 0;
    SkipBlanks(utf8, pos);
    size_t start = pos;
    while (pos < utf8.size() && isdigit(static_cast<unsigned char>(utf8[pos]))) ++pos;
    if (pos == start) return false;
    entry.id = static_cast<UINT>(std::stoul(utf8.substr(start, pos - start)));
    SkipBlanks(utf8, pos);
    std::string text;
    if (!ReadQuoted(utf8, pos, text)) return false;
    // Converted only after the quotes and escapes are resolved on the UTF-8 bytes.
    entry.line = text::fromUtf8(text).c_str();
    // The options may come in any order or be absent; an unknown word rejects the whole line.
    for (;;) {
        SkipBlanks(utf8, pos);
        if (pos >= utf8.size() || utf8[pos] == ';') return true;
        if (utf8.compare(pos, 9, "resources") == 0) {
            entry.pushResources = true;
            pos += 9;
        } else if (utf8.compare(pos, 5, "print") == 0) {
            pos += 5;
            SkipBlanks(utf8, pos);
            if (!ReadQuoted(utf8, pos, text)) return false;
            entry.print = text::fromUtf8(text).c_str();
        } else {
            return false;
        }
    }
}

// The static is filled by the first call, so later edits to the file take effect only in a new
// session.
const std::map<UINT, CommandLineEntry>& Table() {
    static const std::map<UINT, CommandLineEntry> table = [] {
        std::map<UINT, CommandLineEntry> t;
        std::string path = win::resourceRoot() + "/menus/command_lines.txt";
        std::ifstream in(path);
        if (!in) {
            std::fprintf(stderr, "%s: cannot be read; menu items and tool-bar buttons send nothing\n", path.c_str());
            // The empty table is kept as well, so the file is not tried again and the message
            // appears once.
            return t;
        }
        std::string line;
        // Counted in the loop header, so blank and comment lines count too and a reported number
        // matches the line in the file.
        for (int number = 1; std::getline(in, line); ++number) {
            // Drops the carriage return that a file with Windows line ends can leave behind, which
            // ParseLine would reject as an unknown option.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            size_t first = line.find_first_not_of(" \t");
            if (first == std::string::npos || line[first] == ';') continue;
            CommandLineEntry entry;
            if (!ParseLine(line, entry)) {
                std::fprintf(stderr, "%s:%d: not a command line: %s\n", path.c_str(), number, line.c_str());
                continue;
            }
            // When an id occurs twice, the later line wins.
            t[entry.id] = entry;
        }
        return t;
    }();
    return table;
}

}  // namespace

// The pointer stays valid until the program ends, since the table is never changed once built.
const CommandLineEntry* FindCommandLine(UINT id) {
    auto it = Table().find(id);
    return it == Table().end() ? nullptr : &it->second;
}

// Answers false only when the id has no entry. The entry's print text goes out before the command
// is sent.
bool SendCommandLineOf(UINT id) {
    const CommandLineEntry* entry = FindCommandLine(id);
    if (!entry) return false;
    if (!entry->print.IsEmpty()) acutPrintf("%s", static_cast<LPCTSTR>(entry->print));
    if (entry->pushResources) {
        // Must stay a named object in this block: it lives until the closing brace and so spans
        // the send.
        ModuleResourceScope resources;
        SendCommandToAcad(entry->line);
    } else {
        SendCommandToAcad(entry->line);
    }
    return true;
}
