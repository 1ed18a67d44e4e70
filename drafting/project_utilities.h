// Services around the project database and the current drawing that the shell and the drawing
// commands call: the save question at the end of a session, saving the drawing, the report of a
// project-file failure, the check of the other half bridge's project, moving everything onto one
// layer, copying a project table into the other half's project, the object-snap switch, and the
// handler of the commands that do nothing.
#pragma once
#include "platform/dao/dao.h"

// Asks whether to save the current drawing (and asks for a name when it has none), saves it,
// records its path in the layout row and the registry, and purges stale drawing-state rows.
void PromptSaveDrawing();
// DWGPREFIX + DWGNAME; "" when either cannot be read.
void GetCurrentDrawingPath(CString& path);
// The save status of the working database saved under the path (code page 936).
int SaveDrawingAs(const char* path);
void StoreDrawingFileName(CDaoDatabase* db, const char* path);
// Saves the current document to its own file under a write lock.
void SaveCurrentDrawing();
// The message of a project-file failure; the caller deletes the exception.
void ReportDaoException(CDaoException* e);
// 1 when the file is the other half of the same split bridge as the project.
int CheckOtherHalfProject(CDaoDatabase* project, const char* otherPath);
// Puts the selected entities (all of them with `all`) on the layer; the count, or the selection's
// failure code.
int PutEntitiesOnLayer(const char* layer, int all);
// Copies a table of the source project into the target (replacing it with `replace`). Returns 1
// when the target holds the source's rows, 0 when the copy failed (the target keeps what it had).
int CopyDaoTable(CDaoDatabase* source, CDaoDatabase* target, CString table, int replace);
// Sets OSMODE, returning the old bits.
int SetOsnapMode(int bits);
void DoNothing();

// True for the name the host gives a drawing never saved ("Drawing.dwg", "Drawing1.dwg", ...).
bool IsUnnamedDrawingPath(const CString& path);
