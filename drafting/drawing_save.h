// Saving the current drawing: the save question at the end of a session (which also records the
// drawing's path in its layout row and purges stale drawing-state rows), saving under a path, and
// saving the document to its own file.
#pragma once
#include "platform/dao/dao.h"

// Asks whether to save the current drawing (and asks for a name when it has none), saves it,
// records its path in the project's layout row and the registry, and purges the project's stale
// drawing-state rows. A drawing unchanged since it was opened or saved is not asked about, nor one
// the host writes at the end of the run (--save).
void PromptSaveDrawing(CDaoDatabase* project);
// DWGPREFIX + DWGNAME; "" when either cannot be read.
void GetCurrentDrawingPath(CString& path);
// DWGPREFIX: the folder of the drawing's file, ending in its slash; "" for a drawing never saved or
// one named without a folder (the current folder).
CString CurrentDrawingFolder();
// The save status of the working database saved under the path (code page 936).
int SaveDrawingAs(const char* path);
// The path into the FileName of the drawing's own row (the one it records, or for a drawing of an
// earlier version the settings' drawing); a drawing Init never set up is no row's, and writes none.
void StoreDrawingFileName(CDaoDatabase* db, const char* path);
// Saves the current document to its own file under a write lock.
void SaveCurrentDrawing();

// The file a save of the path writes: this host writes DXF, so a ".dwg" name (either case) ends in
// ".dxf"; any other path as it is.
CString DxfPathOf(const CString& path);
// True for the name the host gives a drawing never saved ("Drawing.dwg", "Drawing1.dwg", ...).
bool IsUnnamedDrawingPath(const CString& path);
