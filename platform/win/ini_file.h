// Settings files of the ini kind (the registry file, private profile files, the MFC profile):
// sections of key=value lines, kept in file order. The file is UTF-8; everything held here is
// code page 936. Section and key names compare without regard to ASCII case, as Windows does.
// Reading, writing and sharing the files between runs is settings_files.h.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace win {

struct IniEntry {
    std::string key;
    std::string value;
};

struct IniSection {
    std::string name;
    std::vector<IniEntry> entries;
};

class IniFile {
public:
    // quotedKeys: the registry file, whose keys are written "quoted" with \ escapes (so they may hold
    // '='), or @ for a key's default value, and whose values are "text" or dword:number.
    explicit IniFile(bool quotedKeys = false) : quotedKeys_(quotedKeys) {}

    // Reads the file; a missing file is an empty one. Lines that are not lines of such a file are
    // left out and counted: in the registry file, every line must be well formed UTF-8 without
    // control characters, a [key path] under one of the root keys, or a quoted key with a value of
    // its kinds.
    void load(const std::string& utf8Path);
    int skippedLines() const { return skippedLines_; }
    // The file's text as it is written, into `out` (whose room is kept for the next time).
    void writeText(std::string& out) const;

    IniSection* section(std::string_view name);
    const IniSection* section(std::string_view name) const;
    IniSection& addSection(std::string_view name);
    // Each change says whether it changed anything.
    bool removeSection(std::string_view name);
    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    bool set(std::string_view section, std::string_view key, std::string_view value);
    bool remove(std::string_view section, std::string_view key);

    const std::vector<IniSection>& sections() const { return sections_; }

private:
    void parseLine(std::string_view line, IniSection*& current);

    bool quotedKeys_;
    std::vector<IniSection> sections_;
    // Each section's place by its name folded, for files of many sections.
    std::unordered_map<std::string, std::size_t> index_;
    int skippedLines_ = 0;
};

// ASCII letters folded, two-byte code page 936 characters compared as they are.
bool equalNoCase(std::string_view a, std::string_view b);

}  // namespace win
