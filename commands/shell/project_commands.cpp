// A project opened by LoadDBAuto makes the menu window anew, its menu following the project; LoadDB
// opens quietly and leaves the menu window as it is.
#include "commands/shell/project_commands.h"

#include "frame/main_frame.h"
#include "shell/drawing_projects.h"
#include "shell/open_project_dialog.h"
#include "project/module_resources.h"
#include "project/project_database.h"
#include "project/registry_settings.h"
#include "shell/project_connection.h"

void LoadDBAuto() {
    CString path = ReadRegistryString("Current Database File", "File");
    if (path.IsEmpty()) {
        if (!BrowseProjectFile("打开项目文件", path)) return;
        WriteRegistryString("Current Database File", "File", path);
    }
    if (OpenProjectDatabase(path, &g_ProjectDatabase)) RefreshMainFrame(true);
}

void LoadDB() {
    ModuleResourceScope resources;
    COpenProjectDialog dialog;
    if (dialog.DoModal() != IDOK) return;
    CString path = dialog.m_Chosen;
    if (path == kUnlistedProjectEntry && !BrowseProjectFile("打开项目文件", path)) return;
    if (!OpenDatabaseQuiet(path, &g_ProjectDatabase)) return;
    WriteRegistryString("Current Database File", "File", path);
    RecordDrawingProjects(g_ProjectDatabase, nullptr);
    AddToRecentList(path);
}
