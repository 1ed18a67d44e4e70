// The full path of a file as the project and the settings record it, whatever folder the run
// started in.
#pragma once
#include "platform/mfc/cstring.h"

// The full path of a file name: absolute against the current folder, "." and ".." taken out.
CString FullFilePath(const CString& path);
