// The host's frame window and application object as MFC objects: acedGetAcadFrame gives the frame
// (the host's main window) in which the application docks its menu bar and tool bars, and
// acedGetAcadWinApp the application object whose idle pass updates menu and tool-bar states.
#pragma once

class CFrameWnd;
class CWinApp;

// The host's frame; null when the host has no main window.
CFrameWnd* acedGetAcadFrame();
CWinApp* acedGetAcadWinApp();

// What the host sends the application's modeless windows before it takes the keyboard focus back to
// the command line: a window that answers TRUE keeps the focus (the rebar tools' modeless dialogs do).
#define WM_ACAD_KEEPFOCUS 0x7101
