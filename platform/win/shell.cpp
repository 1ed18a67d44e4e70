// Program starts recorded, file searches on the real files.
#include "platform/win/shell.h"
#include <algorithm>
#include <filesystem>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <map>
#include <memory>
#include <cstring>
#include "platform/input/stream.h"
#include "platform/text/path_bytes.h"
#include "platform/win/file_identity.h"
#include "platform/win/private_profile.h"

namespace win {
std::vector<std::string>& shellLog() {
    static std::vector<std::string> log;
    return log;
}
}  // namespace win

namespace {

void record(std::string line) {
    input::transcript("[" + line + "]\n");
    win::shellLog().push_back(std::move(line));
}

struct Search {
    std::vector<std::string> names;  // code page 936
    size_t next = 0;
};

std::map<HANDLE, std::unique_ptr<Search>>& searches() {
    static std::map<HANDLE, std::unique_ptr<Search>> s;
    return s;
}

void fill(const std::string& name, LPWIN32_FIND_DATA data) {
    std::memset(data, 0, sizeof *data);
    std::strncpy(data->cFileName, name.c_str(), MAX_PATH - 1);
    data->dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
}

}  // namespace

HINSTANCE ShellExecute(HWND, LPCTSTR verb, LPCTSTR file, LPCTSTR parameters, LPCTSTR directory, INT show) {
    std::string line = std::string("ShellExecute ") + (verb ? verb : "open") + " " + (file ? file : "");
    if (parameters && *parameters) line += std::string(" ") + parameters;
    if (directory && *directory) line += std::string(" in ") + directory;
    record(line);
    (void)show;
    return reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(33));
}

UINT WinExec(LPCSTR commandLine, UINT) {
    record(std::string("WinExec ") + (commandLine ? commandLine : ""));
    return 33;
}

BOOL WinHelp(HWND, LPCTSTR helpFile, UINT command, ULONG_PTR data) {
    record(std::string("WinHelp ") + (helpFile ? helpFile : "") + " command " + std::to_string(command) + " data " +
           std::to_string(data));
    return TRUE;
}

HANDLE FindFirstFile(LPCTSTR pattern, LPWIN32_FIND_DATA data) {
    namespace fs = std::filesystem;
    if (!pattern || !data) return INVALID_HANDLE_VALUE;
    std::string path = win::hostPath(pattern);
    fs::path p(path);
    fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    std::string mask = p.filename().string();
    auto s = std::make_unique<Search>();
    std::error_code ec;
    if (fs::is_directory(dir, ec))
        for (const auto& e : fs::directory_iterator(dir, ec))
            if (fnmatch(mask.c_str(), e.path().filename().string().c_str(), FNM_CASEFOLD) == 0)
                s->names.push_back(text::pathFromBytes(e.path().filename().string()));
    if (s->names.empty()) return INVALID_HANDLE_VALUE;
    fill(s->names[0], data);
    s->next = 1;
    HANDLE h = s.get();
    searches()[h] = std::move(s);
    return h;
}

BOOL FindNextFile(HANDLE find, LPWIN32_FIND_DATA data) {
    auto it = searches().find(find);
    if (it == searches().end() || !data || it->second->next >= it->second->names.size()) return FALSE;
    fill(it->second->names[it->second->next++], data);
    return TRUE;
}

BOOL FindClose(HANDLE find) { return searches().erase(find) ? TRUE : FALSE; }

DWORD GetFileAttributes(LPCTSTR path) {
    namespace fs = std::filesystem;
    if (!path) return INVALID_FILE_ATTRIBUTES;
    std::error_code ec;
    fs::path p(win::hostPath(path));
    if (fs::is_directory(p, ec)) return FILE_ATTRIBUTE_DIRECTORY;
    if (fs::exists(p, ec)) return FILE_ATTRIBUTE_NORMAL;
    return INVALID_FILE_ATTRIBUTES;
}

DWORD GetFullPathName(LPCTSTR fileName, DWORD bufferLength, LPTSTR buffer, LPTSTR* filePart) {
    namespace fs = std::filesystem;
    if (!fileName || !*fileName) return 0;
    // The path's own bytes (a folder named in bytes of no encoding keeps them), either slash.
    std::string bytes = text::pathToBytes(fileName);
    std::replace(bytes.begin(), bytes.end(), '\\', '/');
    std::error_code ec;
    const fs::path full = fs::absolute(fs::path(bytes), ec).lexically_normal();
    if (ec) return 0;
    const std::string text = text::pathFromBytes(full.generic_string());
    if (!buffer || bufferLength <= text.size()) return static_cast<DWORD>(text.size() + 1);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    if (filePart) {
        const std::size_t slash = text.find_last_of('/');
        *filePart = buffer + (slash == std::string::npos ? 0 : slash + 1);
    }
    return static_cast<DWORD>(text.size());
}

BOOL PathIsRelative(LPCTSTR path) {
    if (!path || !*path) return TRUE;
    if (path[0] == '/' || path[0] == '\\') return FALSE;
    const bool drive = ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) && path[1] == ':';
    return drive ? FALSE : TRUE;
}

std::string win::fileIdentity(LPCTSTR path) { return path ? lastingIdentity(text::pathToBytes(path)) : std::string(); }
