// Saving the current drawing: the save question at the end of a session (which also records the
// drawing's path in its layout row and purges stale drawing-state rows), saving under a path, and
// saving the document to its own file.
#pragma once
#include "platform/dao/dao.h"
#include "platform/win/save_gate.h"
#include "project/project_rows.h"

// Asks whether to save the current drawing (and asks for a name when it has none) and on Yes saves
// and records it (SaveAndRecordDrawing). A drawing unchanged since it was opened or saved is not asked
// about, nor one the host writes at the end of the run (--save): the host's save does the same steps.
// Asked, the host knows it (rx::HostSettings::savingAskedAtEnd) and does not ask its own.
void PromptSaveDrawing(CDaoDatabase* project);
// What a Yes to the question at the end does, and the host's save at the end (--save, its own question
// at a terminal) without asking: the working drawing saved as DXF under the path (code page 936; a
// file there other than the drawing's own replaced as `replacing` says), then recorded in the project:
// the file written as the FileName of the drawing's own row of [图形布置信息表] and as "FileName" of
// "Current Drawing" in the registry, and the rows of its drawing-state table whose group is no longer
// in the drawing deleted. A drawing Init never set up is no row's and records nothing, nor does a run
// without a project; a project that may only be read gives its drawing, writes no row and says so.
// False, with why (code page 936), when the drawing was not saved: nothing is then recorded.
bool SaveAndRecordDrawing(CDaoDatabase* project, const CString& path, win::Replacing replacing, CString* why);
// DWGPREFIX + DWGNAME; "" when either cannot be read.
void GetCurrentDrawingPath(CString& path);
// DWGPREFIX: the folder of the drawing's file, ending in its slash; "" for a drawing never saved or
// one named without a folder (the current folder).
CString CurrentDrawingFolder();
// The path into the FileName of the drawing's own row (the one it records, or for a drawing of an
// earlier version the settings' drawing); a drawing Init never set up is no row's, and writes none.
// Failed, with its message, when the project refused the write (or the read it rests on).
RowRead StoreDrawingFileName(CDaoDatabase* db, const char* path);
// Saves the current document to its own file under a write lock.
void SaveCurrentDrawing();

// The file a save of the path writes: this host writes DXF, so a ".dwg" name (either case) ends in
// ".dxf"; any other path as it is.
CString DxfPathOf(const CString& path);
// True for the name the host gives a drawing never saved ("Drawing.dwg", "Drawing1.dwg", ...).
bool IsUnnamedDrawingPath(const CString& path);
