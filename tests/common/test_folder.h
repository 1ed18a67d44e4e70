// A folder of the running test's own under the system's temporary folder, named for the test and
// made unique (tests run side by side), removed with everything in it when the test is done.
#pragma once
#include <string>

class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& path() const { return path_; }
    // A path in the folder (code page 936 and UTF-8 are the same for the ASCII names tests use).
    std::string path(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A file's bytes ("" when it cannot be read).
std::string FileBytes(const std::string& path);
