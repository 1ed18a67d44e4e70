// The application loader's title and dropped files: the current-application list kept in step with
// the ARX files the host has loaded, the current application and its load state in the host's
// title, the title switch, the reaction to application files dropped on the host, and the
// registry key of the loader settings. The state lives in the tool-bar manager (g_ToolbarManager).
#pragma once
#include "platform/mfc/cstring.h"
#include "platform/win/registry.h"

struct MSG;

void RefreshLoadedAppNames();
void ShowCurrentAppInTitle(CString applicationName);
void ShowFirstCurrentAppInTitle();
void ToggleShowCurrentApp();
// The host's message filter; always lets the message through (0).
int FilterDroppedArx(MSG* message);
// The loader key under HKEY_LOCAL_MACHINE opened with the access; null when it cannot be opened.
HKEY OpenToolbarRegistryKey(REGSAM access);
