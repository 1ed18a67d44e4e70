// The list of recently opened projects, most recent first, kept in the profile file "Corvane.ini"
// (the Windows folder) under section "Recent File List", keys "File1" to "File<count>".
#pragma once
#include <vector>
#include "platform/mfc/cstring.h"

class RecentFileList {
public:
    explicit RecentFileList(int count);
    void LoadRecentFiles();
    void SaveRecentFiles() const;
    // Puts the path at the top: a path already in the list moves up without a duplicate, a new one
    // pushes the oldest out. The list is loaded first and saved after.
    void AddRecentFile(CString path);

    int count() const { return static_cast<int>(entries_.size()); }
    const CString& entry(int i) const { return entries_[i]; }

private:
    std::vector<CString> entries_;
};

// The profile file and section the recent list and the open-project dialog share.
inline constexpr const char* kRecentFileProfile = "Corvane.ini";
inline constexpr const char* kRecentFileSection = "Recent File List";
