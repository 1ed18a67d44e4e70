// The other half bridge's project of a bridge of two different halves: the check that a file is
// the other half of the same bridge, and copying a project table into it.
#pragma once
#include "platform/dao/dao.h"

// 1 when the file is the other half of the same split bridge as the project.
int CheckOtherHalfProject(CDaoDatabase* project, const char* otherPath);
// Copies a table of the source project into the target (replacing it with `replace`). Returns 1
// when the target holds the source's rows, 0 when the copy failed (the target keeps what it had).
int CopyDaoTable(CDaoDatabase* source, CDaoDatabase* target, CString table, int replace);
