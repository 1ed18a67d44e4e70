// Opening and closing the project and the other half bridge's project: the open functions with
// their messages and retry, the other-half open, and CloseDB (a command, and the menu window's
// 关闭). A slot is the address of g_ProjectDatabase or g_HalfBridgeDatabase; an open replaces what
// it held. The menu window's menu follows the project: whoever opens one makes the menu window anew
// (RefreshMainFrame), since the menu window lies above this library.
#pragma once
#include "platform/dao/dao.h"

// Opens the project and puts it at the top of the recent list; on failure asks whether to look for
// the file and tries the chosen one. 1 opened; 0 not, the slot then null (the project it held is
// closed either way).
int OpenProjectDatabase(CString path, CDaoDatabase** slot);
// Opens without retry or recent list; on failure the message and the failure's details.
int OpenDatabaseQuiet(CString path, CDaoDatabase** slot);
// Asks for the other half's project until one fits or the dialog is cancelled.
void OpenHalfBridgeDatabase();
// The other half's project, asked for first when it is not open; null when the user cancelled.
CDaoDatabase* OtherHalfProject();
// Closes both projects and forgets the registered path.
void CloseDB();
// Closes the open project and puts `project` (opened by the caller, now owned here) in its place:
// the drawing-control dialog's switch to the other half of a split bridge.
void ReplaceProject(CDaoDatabase* project);
// Closes the other half's project, if one is open.
void CloseOtherHalfProject();
// Keeps `project` (opened by the caller, now owned here) as the other half's project.
void KeepOtherHalfProject(CDaoDatabase* project);

// The project file dialog with the given title; false when cancelled.
bool BrowseProjectFile(const char* title, CString& path);
// Puts the path at the top of the recent-project list.
void AddToRecentList(const CString& path);
