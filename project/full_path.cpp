// The full path of a file, as GetFullPathName gives it.
#include "project/full_path.h"
#include <vector>
#include "platform/win/shell.h"

// Resolves a path through GetFullPathName and gives the input back unchanged when it is empty or
// the call fails.
CString FullFilePath(const CString& path) {
    if (path.IsEmpty()) return path;
    std::vector<char> buffer(MAX_PATH);
    DWORD n = GetFullPathName(path, static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    // On a short buffer n is the size needed, terminator included.
    if (n >= buffer.size()) {
        buffer.resize(n);
        n = GetFullPathName(path, static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    }
    return n > 0 && n < buffer.size() ? CString(buffer.data()) : path;
}
