// Private profile files in the settings home.
#include "platform/win/private_profile.h"
#include <cstdlib>
#include <cstring>
#include <string_view>
#include "platform/text/encoding.h"
#include "platform/text/path_bytes.h"
#include "platform/win/settings_files.h"
#include "platform/win/settings_home.h"

namespace win {

UINT copyOut(const std::string& s, LPTSTR buffer, UINT size) {
    if (!buffer || size == 0) return static_cast<UINT>(s.size() + 1);
    if (s.size() + 1 > size) return static_cast<UINT>(s.size() + 1);
    std::memcpy(buffer, s.c_str(), s.size() + 1);
    return static_cast<UINT>(s.size());
}

namespace {

std::string slashes(std::string s) {
    for (auto& c : s)
        if (c == '\\') c = '/';
    return s;
}

bool startsWithNoCase(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && equalNoCase(std::string_view(s).substr(0, prefix.size()), prefix);
}

}  // namespace

std::string windowsFolder() { return settingsPath("windows"); }
std::string acadFolder() { return settingsPath("acad"); }

std::string hostPath(LPCTSTR path) {
    // The path's own bytes: a folder named in bytes of no encoding is found by them.
    std::string p = slashes(text::pathToBytes(path ? path : ""));
    std::string win = windowsFolder(), acad = acadFolder();
    // Paths built from GetWindowsDirectory or GetModuleFileName come back here already mapped;
    // the classic Windows folder names lead into the settings home as well.
    for (const char* classic : {"C:/WINDOWS", "C:/WINNT"})
        if (startsWithNoCase(p, classic)) return win + p.substr(std::strlen(classic));
    return p;
}

std::string profileFilePath(LPCTSTR fileName) {
    std::string p = hostPath(fileName);
    if (p.find('/') == std::string::npos) return windowsFolder() + "/" + p;
    return p;
}

}  // namespace win

DWORD GetPrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue, LPTSTR buffer, DWORD size,
                              LPCTSTR fileName) {
    if (!buffer || size == 0) return 0;
    const win::IniFile& f = win::readIniFile(win::profileFilePath(fileName), false).file;
    // A null section or key lists the section or key names, each ending in a zero, the list in two.
    if (!section || !key) {
        std::string list;
        if (!section) {
            for (const auto& s : f.sections()) list += s.name + '\0';
        } else if (const auto* s = f.section(section)) {
            for (const auto& e : s->entries) list += e.key + '\0';
        }
        if (size < 2) {
            buffer[0] = 0;
            return 0;
        }
        if (list.size() + 1 > size) {
            list.resize(size - 2);
            list += '\0';
        }
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = 0;
        // The count leaves out the final zero of the list.
        return static_cast<DWORD>(list.empty() ? 0 : list.size());
    }
    std::string value;
    if (auto v = f.get(section, key)) {
        value = *v;
        // Windows takes off one pair of quotes around a value.
        if (value.size() >= 2 && ((value.front() == '"' && value.back() == '"') || (value.front() == '\'' && value.back() == '\'')))
            value = value.substr(1, value.size() - 2);
    } else {
        value = defaultValue ? defaultValue : "";
        while (!value.empty() && value.back() == ' ') value.pop_back();
    }
    if (value.size() + 1 > size) value.resize(size - 1);
    std::memcpy(buffer, value.c_str(), value.size() + 1);
    return static_cast<DWORD>(value.size());
}

UINT GetPrivateProfileInt(LPCTSTR section, LPCTSTR key, INT defaultValue, LPCTSTR fileName) {
    const win::IniFile& f = win::readIniFile(win::profileFilePath(fileName), false).file;
    auto v = (section && key) ? f.get(section, key) : std::nullopt;
    if (!v) return static_cast<UINT>(defaultValue);
    // The leading decimal digits count; a value without any reads as 0.
    return static_cast<UINT>(std::atoi(v->c_str()));
}

BOOL WritePrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR value, LPCTSTR fileName) {
    if (!section) return FALSE;
    // A line end would split the entry in two; it is kept as a blank.
    std::string s = section, k = key ? key : "", v = value ? value : "";
    for (auto* t : {&k, &v})
        for (auto& c : *t)
            if (c == '\n' || c == '\r') c = ' ';
    const bool removeSection = !key, removeKey = key && !value;
    win::updateIniFile(win::profileFilePath(fileName), false, [=](win::IniFile& f) {
        if (removeSection) return f.removeSection(s);
        if (removeKey) return f.remove(s, k);
        return f.set(s, k, v);
    });
    return TRUE;
}

UINT GetWindowsDirectory(LPTSTR buffer, UINT size) {
    return win::copyOut(text::fromUtf8(win::windowsFolder()), buffer, size);
}

UINT GetSystemDirectory(LPTSTR buffer, UINT size) { return GetWindowsDirectory(buffer, size); }

DWORD GetModuleFileName(HMODULE, LPTSTR buffer, DWORD size) {
    std::string p = text::fromUtf8(win::acadFolder() + "/acad.exe");
    if (!buffer || size == 0) return 0;
    if (p.size() + 1 > size) p.resize(size - 1);
    std::memcpy(buffer, p.c_str(), p.size() + 1);
    return static_cast<DWORD>(p.size());
}
