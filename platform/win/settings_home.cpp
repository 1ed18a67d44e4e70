// The settings home and its folders.
#include "platform/win/settings_home.h"
#include "platform/win/file_identity.h"
#include "platform/win/settings_files.h"
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace win {
namespace {

std::string& overrideHome() {
    static std::string home;
    return home;
}

}  // namespace

std::string settingsHome() {
    if (!overrideHome().empty()) return overrideHome();
    if (const char* env = std::getenv("TRAVENNA_HOME"); env && *env) return env;
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.travenna";
    return ".travenna";
}

void setSettingsHome(std::string utf8Path) { overrideHome() = std::move(utf8Path); }

std::string settingsPath(std::string_view relative) {
    std::string home = settingsHome();
    if (relative.empty()) return home;
    return home + "/" + std::string(relative);
}

void openSettingsHome(const std::string& utf8Path) {
    setSettingsHome(utf8Path);
    makeFolders(utf8Path);
    for (const char* folder : {"", "windows", "acad"}) clearStaleCopies(settingsPath(folder));
}

std::string settingsFileNotAFile() {
    std::error_code ec;
    for (const char* folder : {"", "windows", "acad"}) {
        const std::string in = settingsPath(folder);
        for (const auto& entry : std::filesystem::directory_iterator(in, ec)) {
            const std::string path = entry.path().string();
            if (entry.path().extension() != ".ini") continue;
            if (const std::string what = notAFile(path); !what.empty() && what != "a folder") return path + " is " + what;
        }
    }
    return {};
}

bool makeFolders(const std::string& utf8Path) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(utf8Path), ec);
    return std::filesystem::is_directory(std::filesystem::path(utf8Path), ec);
}

}  // namespace win
