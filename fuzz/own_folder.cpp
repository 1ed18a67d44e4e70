// The process's own temporary folder of the fuzz targets.
#include "fuzz/own_folder.h"

#include <stdlib.h>
#include <filesystem>
#include <stdexcept>

namespace fuzz {

namespace {

struct Folder {
    std::string path;
    // With no usable temp directory, /tmp stands in; failure to make the folder throws out of the
    // first ownFolder() call, and a later call tries again.
    Folder() {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
        std::string pattern = (base / "travenna-fuzz-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so pattern afterwards holds the real name.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder at " + pattern);
        path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::string& ownFolder() {
    // Destroyed at normal exit, after which the returned reference is dead.
    static const Folder folder;
    return folder.path;
}

}  // namespace fuzz
