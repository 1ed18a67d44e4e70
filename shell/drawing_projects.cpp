// Finding a drawing's projects by the full paths it records, and telling its own project from
// another bridge's file of the same name.
#include "shell/drawing_projects.h"

#include <memory>
#include <string>
#include <vector>
#include "drafting/drawing_save.h"
#include "platform/ed/print.h"
#include "platform/mfc/afxwin.h"
#include "platform/text/path_bytes.h"
#include "platform/win/shell.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "project/project_file.h"
#include "project/registry_settings.h"
#include "shell/project_connection.h"

namespace {

bool IsFile(const CString& path) {
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string Shown(const CString& path) { return text::shownPath(static_cast<LPCTSTR>(path)); }

// "清水河大桥", with its half where the two differ only there.
CString Described(const ProjectIdentity& id, const ProjectIdentity& other) {
    return id.bridge == other.bridge ? id.bridge + "(" + id.half + ")" : id.bridge;
}

// False, said, when the file opens and is another project than the one the drawing recorded: the
// drawing keeps none open then (its earlier project is closed, as a failed open closes it).
bool IsDrawingsProject(const CString& path, const ProjectIdentity& was, CDaoDatabase** slot) {
    std::unique_ptr<CDaoDatabase> file = OpenProjectFile(path);
    if (!file) return true;  // the open that follows says it cannot
    const ProjectIdentity is = IdentityOf(file.get());
    file->Close();
    if (is.bridge.IsEmpty() || is == was) return true;
    CString drawing, text;
    GetCurrentDrawingPath(drawing);
    text.Format("图形 [%s] 是%s的图，而项目文件 [%s] 是%s的：没有打开该项目，本图不向其写入。\n"
                "请用LoadDB打开%s的项目。",
                Shown(drawing).c_str(), static_cast<LPCTSTR>(Described(was, is)), Shown(path).c_str(),
                static_cast<LPCTSTR>(Described(is, was)), static_cast<LPCTSTR>(Described(was, is)));
    AfxMessageBox(text, MB_OK);
    if (slot == &g_ProjectDatabase) ReplaceProject(nullptr);
    else CloseOtherHalfProject();
    return false;
}

}  // namespace

CString FullProjectPath(const CString& path) {
    if (path.IsEmpty()) return path;
    std::vector<char> buffer(MAX_PATH);
    DWORD n = GetFullPathName(path, static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    if (n >= buffer.size()) {
        buffer.resize(n);
        n = GetFullPathName(path, static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    }
    return n > 0 && n < buffer.size() ? CString(buffer.data()) : path;
}

ProjectIdentity IdentityOf(CDaoDatabase* project) {
    GeneralInfoRow general;
    if (!project || !ReadFirstRow(project, general)) return {};
    return {general.BridgeName, general.LeftOrRight};
}

void RecordDrawingProjects(CDaoDatabase* project, CDaoDatabase* otherHalf) {
    SaveProjectPaths(project ? FullProjectPath(project->GetName()) : CString(),
                     otherHalf ? FullProjectPath(otherHalf->GetName()) : CString());
    SaveProjectIdentities(IdentityOf(project), IdentityOf(otherHalf));
}

FoundProject FindDrawingProject(const CString& recorded, const CString& drawingFolder) {
    const bool relative = PathIsRelative(recorded);
    const CString own = relative ? drawingFolder + recorded : recorded;
    FoundProject found;
    found.path = found.named = FullProjectPath(own);
    if (relative && !IsFile(own) && IsFile(recorded)) {
        found.path = FullProjectPath(recorded);
        found.moved = found.path != found.named;
    }
    return found;
}

bool ReopenDrawingProjects() {
    CString paths[2];  // the project's, the other half's
    LoadProjectPaths(&paths[0], &paths[1]);
    ProjectIdentity was[2];
    const bool identified = LoadProjectIdentities(&was[0], &was[1]) == 1;
    CDaoDatabase** const slots[2] = {&g_ProjectDatabase, &g_HalfBridgeDatabase};
    const CString folder = CurrentDrawingFolder();
    bool opened = false;
    for (int i : {1, 0}) {  // the other half first, then the project
        if (paths[i].IsEmpty()) continue;
        const FoundProject found = FindDrawingProject(paths[i], folder);
        if (identified && !was[i].bridge.IsEmpty() && !IsDrawingsProject(found.path, was[i], slots[i])) {
            // The drawing keeps its record of its own project; the registry names none.
            if (i == 0) WriteRegistryString("Current Database File", "File", "");
            continue;
        }
        paths[i] = found.path;
        if (OpenProjectDatabase(found.path, slots[i])) {
            // The file chosen when the user was asked to look for it.
            paths[i] = FullProjectPath((*slots[i])->GetName());
            was[i] = IdentityOf(*slots[i]);
            opened = true;
            if (found.moved && paths[i] == found.path)
                acutPrintf("\n图形记录的项目是 [%s]，那里没有这个文件：打开的是 [%s]。", Shown(found.named).c_str(),
                           Shown(found.path).c_str());
        }
        if (i == 0) WriteRegistryString("Current Database File", "File", paths[i]);
    }
    SaveProjectPaths(paths[0], paths[1]);
    if (!paths[0].IsEmpty() || !paths[1].IsEmpty()) SaveProjectIdentities(was[0], was[1]);
    return opened;
}
