// Opening and closing the project and the other half bridge's project: the open functions with
// their messages and retry, the commands LoadDB, LoadDBAuto and CloseDB, and the other-half open.
// A slot is the address of g_ProjectDatabase or g_HalfBridgeDatabase; an open replaces what it held.
#pragma once
#include "platform/dao/dao.h"

// Opens the project; on failure asks whether to look for the file and tries the chosen one.
// 1 opened; 0 not, the slot then null (the project it held is closed either way).
int OpenProjectDatabase(CString path, CDaoDatabase** slot);
// Opens without retry, recent list or menu rebuild; on failure the message and the failure's details.
int OpenDatabaseQuiet(CString path, CDaoDatabase** slot);
// Asks for the other half's project until one fits or the dialog is cancelled.
void OpenHalfBridgeDatabase();
void LoadDBAuto();
void LoadDB();
void CloseDB();

// The project file dialog with the given title; false when cancelled.
bool BrowseProjectFile(const char* title, CString& path);
