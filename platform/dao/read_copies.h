// The copies a replace of a project reads a database through when a write into it was stopped (its
// journal beside it, hot): the engine reads such a database only once that write is rolled back,
// which no look at another program's file may do, so the file and its journal are copied into a
// folder of the run's own in the temporary folder and read rolled back there. The run holds the
// folder (a lock that ends with the run however it ends) while it reads; a folder that no run holds
// was left by a replace stopped outright there, and the next make of a project removes it and says
// so. Paths are the system's bytes.
#pragma once
#include <string>
#include <vector>

namespace dao {

// A folder made for one read, held by the run, removed with what it holds when it is destroyed.
class ReadCopyFolder {
public:
    ReadCopyFolder() = default;
    ~ReadCopyFolder();
    ReadCopyFolder(const ReadCopyFolder&) = delete;
    ReadCopyFolder& operator=(const ReadCopyFolder&) = delete;

    // Makes the folder ("travenna-journal-XXXXXX" in the temporary folder, for this user alone) and
    // takes its hold; false when it cannot.
    bool make();
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int lock_ = -1;
};

// Removes the folders of such copies that no run holds (this user's), and gives their paths.
std::vector<std::string> removeStoppedReadCopies();

}  // namespace dao
