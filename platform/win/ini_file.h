// Settings files of the ini kind (the registry file, private profile files, the MFC profile):
// sections of key=value lines, kept in file order. The file is UTF-8; everything held here is
// code page 936. Saving writes a temporary file and renames it, so a failed save leaves the old
// file whole and a reader never sees half a file. Section and key names compare without regard to
// ASCII case, as Windows does.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
    // quotedKeys: keys are written "quoted" with \ escapes (the registry file), so they may hold '='.
    explicit IniFile(bool quotedKeys = false) : quotedKeys_(quotedKeys) {}

    // Reads the file; a missing file is an empty one. Malformed lines are skipped and reported on
    // stderr with their line number, and counted.
    void load(const std::string& utf8Path);
    int skippedLines() const { return skippedLines_; }
    // Writes the file atomically; false (and a message on stderr) when it cannot be written.
    bool save(const std::string& utf8Path) const;

    IniSection* section(std::string_view name);
    const IniSection* section(std::string_view name) const;
    IniSection& addSection(std::string_view name);
    bool removeSection(std::string_view name);
    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, std::string_view value);
    bool remove(std::string_view section, std::string_view key);

    std::vector<IniSection>& sections() { return sections_; }
    const std::vector<IniSection>& sections() const { return sections_; }

private:
    bool quotedKeys_;
    std::vector<IniSection> sections_;
    int skippedLines_ = 0;
};

// A change read, made and written while no other run changes the file: under an advisory lock on
// "<file>.lock", the file is read afresh, `edit` changes it (returning false when there is nothing to
// write) and it is written atomically, so two runs sharing a settings home never lose each other's
// keys. A file with lines that could not be read is first copied aside ("<file>.damaged", said on
// stderr), so rewriting it loses nothing.
enum class IniUpdate { Saved, Unchanged, Failed };
IniUpdate updateIniFile(const std::string& utf8Path, bool quotedKeys, const std::function<bool(IniFile&)>& edit);

// ASCII letters folded, two-byte code page 936 characters compared as they are.
bool equalNoCase(std::string_view a, std::string_view b);

}  // namespace win
