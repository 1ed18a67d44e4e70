#include "platform/win/resource_folder.h"
#include <cstdlib>
#include <filesystem>
#include "platform/input/stream.h"

#ifndef TRAVENNA_RESOURCE_DIR
#define TRAVENNA_RESOURCE_DIR "resources"
#endif

namespace win {
namespace {

namespace fs = std::filesystem;

const char* environmentFolder() {
    const char* env = std::getenv("TRAVENNA_RESOURCES");
    return env && *env ? env : nullptr;
}

}  // namespace

std::vector<std::string> resourceFolders() {
    std::vector<std::string> folders;
    if (const char* env = environmentFolder()) folders.push_back(env);
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && program.has_parent_path()) {
        const fs::path dir = program.parent_path();
        folders.push_back((dir / "resources").string());
        folders.push_back((dir.parent_path() / "share" / "travenna" / "resources").string());
    }
    folders.push_back(TRAVENNA_RESOURCE_DIR);
    return folders;
}

bool holdsResources(const std::string& folder) {
    std::error_code ec;
    for (const char* part : {"dialogs", "menus", "project"})
        if (!fs::is_directory(fs::path(folder) / part, ec)) return false;
    return true;
}

std::string resourceRoot() {
    static bool said = false;
    const std::vector<std::string> folders = resourceFolders();
    for (const std::string& folder : folders) {
        if (!holdsResources(folder)) continue;
        const char* env = environmentFolder();
        if (env && folder != env && !said) {
            said = true;
            input::reportProblem(std::string("travenna: TRAVENNA_RESOURCES=") + env +
                                 " holds no dialogs/, menus/ and project/; the resources are read from " + folder);
        }
        return folder;
    }
    if (!said) {
        said = true;
        std::string lookedIn;
        for (const std::string& folder : folders) lookedIn += (lookedIn.empty() ? "" : ", ") + folder;
        input::reportProblem("travenna: the program's resources (dialogs/, menus/ and project/) are in none of " + lookedIn +
                             "; set TRAVENNA_RESOURCES to the folder that holds them");
    }
    return folders.back();
}

}  // namespace win
