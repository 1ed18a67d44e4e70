// The host's frame window and application object as MFC objects: acedGetAcadFrame gives the frame
// (the host's main window) in which the application docks its menu bar and tool bars, and
// acedGetAcadWinApp the application object whose idle pass updates menu and tool-bar states.
#pragma once

class CFrameWnd;
class CWinApp;

// The host's frame; null when the host has no main window.
CFrameWnd* acedGetAcadFrame();
CWinApp* acedGetAcadWinApp();
