// Opening a project file, written once: every caller that opens a project's database goes through
// here and keeps its own words for a file that cannot be opened.
#pragma once
#include <memory>

#include "platform/dao/dao.h"

// The project file at path, opened; null when the engine refuses it. The engine's exception goes to
// *failure when given (the caller reports and deletes it), else it is deleted here.
std::unique_ptr<CDaoDatabase> OpenProjectFile(const char* path, CDaoException** failure = nullptr);

// Puts the project file at path into the slot, deleting what the slot held; the engine's exception
// when it cannot be opened (the slot null then), which the caller deletes.
CDaoException* OpenProjectInto(const char* path, CDaoDatabase** slot);

// The word of a caller that opens a project beside the current one: "不能打开数据库。" and the path,
// in a message box (OK).
void SayProjectNotOpened(const char* path);
