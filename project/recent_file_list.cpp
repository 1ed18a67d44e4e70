// The recent-project list in "Corvane.ini".
#include "project/recent_file_list.h"

#include "platform/win/private_profile.h"

RecentFileList::RecentFileList(int count) : entries_(count > 0 ? count : 0) {}

void RecentFileList::LoadRecentFiles() {
    for (int i = 1; i <= count(); ++i) {
        CString key;
        key.Format("File%d", i);
        char buffer[260] = {};
        GetPrivateProfileString(kRecentFileSection, key, "None", buffer, sizeof buffer, kRecentFileProfile);
        entries_[i - 1] = buffer;
    }
}

void RecentFileList::SaveRecentFiles() const {
    for (int i = 1; i <= count(); ++i) {
        CString key;
        key.Format("File%d", i);
        WritePrivateProfileString(kRecentFileSection, key, entries_[i - 1], kRecentFileProfile);
    }
}

void RecentFileList::AddRecentFile(CString path) {
    LoadRecentFiles();
    if (count() == 0) return;
    int found = count() - 1;
    if (count() >= 2) {
        for (int i = 0; i <= count() - 2; ++i)
            if (entries_[i] == path) {
                found = i;
                break;
            }
    }
    for (int k = found; k > 0; --k) entries_[k] = entries_[k - 1];
    entries_[0] = path;
    SaveRecentFiles();
}
