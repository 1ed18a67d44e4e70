// Finding a drawing's projects: beside the drawing by the recorded file name, then at the full path
// it records; telling its own project from another bridge's file of the same name; and the project
// the run was started on taking the place of the recorded one.
#include "shell/drawing_projects.h"

#include <memory>
#include <string>
#include <vector>
#include "drafting/drawing_save.h"
#include "platform/ed/print.h"
#include "platform/mfc/afxwin.h"
#include "platform/rx/host_settings.h"
#include "platform/text/path_bytes.h"
#include "project/full_path.h"
#include "platform/win/file_identity.h"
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

CString FileIdentity(const CString& path) { return path.IsEmpty() ? CString() : CString(win::fileIdentity(path).c_str()); }

// Whether two paths name one file (by a link, or a folder reached two ways, too).
bool SameFile(const CString& a, const CString& b) {
    return win::sameFile(text::pathToBytes(static_cast<LPCTSTR>(a)), text::pathToBytes(static_cast<LPCTSTR>(b)));
}

// "清水河大桥", with its half where the two differ only there; a blank name said as such.
CString Described(const ProjectIdentity& id, const ProjectIdentity& other) {
    if (id.bridge.IsEmpty()) return "（未填桥名）";
    return id.bridge == other.bridge ? id.bridge + "(" + id.half + ")" : id.bridge;
}

// What the drawing recorded of one of its projects.
struct Recorded {
    CString path;               // as recorded
    bool identified = false;    // whether it recorded what the project was
    ProjectIdentity identity;   // blank when not recorded
    CString file;               // FileIdentity; "" when not recorded
    // A drawing that recorded neither (of an earlier version) cannot tell its project from another.
    bool Known() const { return !identity.bridge.IsEmpty() || !file.IsEmpty(); }
};

// What a project file is to the drawing: the file it was drawn from, or one of its bridge (name and
// half, neither blank) where the drawing did not record which file it was drawn from, is its own; the
// file it was drawn from holding another name is its own renamed; another file of its bridge where it
// recorded its file is one of its bridge, opened and said; a file that cannot be read is for the
// open to say so.
enum class Kinship { Own, Renamed, SameBridge, Other, Unreadable };

struct Judged {
    Kinship kinship = Kinship::Unreadable;
    ProjectIdentity is;
};

Judged Judge(const CString& path, const Recorded& was) {
    std::unique_ptr<CDaoDatabase> file = OpenProjectFile(path);
    if (!file) return {};
    Judged judged;
    judged.is = IdentityOf(file.get());
    file->Close();
    if (!was.file.IsEmpty() && FileIdentity(path) == was.file)
        judged.kinship = !was.identified || judged.is == was.identity ? Kinship::Own : Kinship::Renamed;
    else if (!was.identity.bridge.IsEmpty() && !judged.is.bridge.IsEmpty() && judged.is == was.identity)
        judged.kinship = was.file.IsEmpty() ? Kinship::Own : Kinship::SameBridge;
    else
        judged.kinship = Kinship::Other;
    return judged;
}

CString DrawingShown() {
    CString drawing;
    GetCurrentDrawingPath(drawing);
    return Shown(drawing).c_str();
}

CString RenamedLine(const CString& path, const ProjectIdentity& was, const ProjectIdentity& is) {
    CString line;
    if (was.bridge.IsEmpty())
        line.Format("项目文件 [%s] 就是绘图时的那个文件，其中的桥名已填为%s：仍作为本图的项目打开。", Shown(path).c_str(),
                    static_cast<LPCTSTR>(Described(is, was)));
    else
        line.Format("图形是%s的图，项目文件 [%s] 就是绘图时的那个文件，其中的桥名已改为%s：仍作为本图的项目打开。",
                    static_cast<LPCTSTR>(Described(was, is)), Shown(path).c_str(),
                    static_cast<LPCTSTR>(Described(is, was)));
    return line;
}

CString SameBridgeLine(const CString& path, const ProjectIdentity& is) {
    CString line;
    line.Format("项目文件 [%s] 是%s的项目，但不是绘图时的那个文件：作为本图的项目打开。",
                Shown(path).c_str(), static_cast<LPCTSTR>(Described(is, is)));
    return line;
}

CString RefusalText(const CString& path, const ProjectIdentity& was, const ProjectIdentity& is) {
    const CString drawing = DrawingShown();
    CString text;
    if (was.bridge.IsEmpty())
        text.Format("图形 [%s] 记下的项目没有桥名，而项目文件 [%s] 已不是绘图时的那个文件：没有打开该项目，本图不向其写入。\n"
                    "请用LoadDB打开本图的项目。",
                    static_cast<LPCTSTR>(drawing), Shown(path).c_str());
    else if (is.bridge.IsEmpty())
        text.Format("图形 [%s] 是%s的图，而项目文件 [%s] 没有填桥名，不知是哪座桥的：没有打开该项目，本图不向其写入。\n"
                    "请用LoadDB打开%s的项目。",
                    static_cast<LPCTSTR>(drawing), static_cast<LPCTSTR>(Described(was, is)), Shown(path).c_str(),
                    static_cast<LPCTSTR>(Described(was, is)));
    else
        text.Format("图形 [%s] 是%s的图，而项目文件 [%s] 是%s的：没有打开该项目，本图不向其写入。\n"
                    "请用LoadDB打开%s的项目。",
                    static_cast<LPCTSTR>(drawing), static_cast<LPCTSTR>(Described(was, is)), Shown(path).c_str(),
                    static_cast<LPCTSTR>(Described(is, was)), static_cast<LPCTSTR>(Described(was, is)));
    return text;
}

// Where a drawing's project is opened from, and what is said of it.
struct Choice {
    CString path;     // "" when the file found is not the drawing's project
    CString said;     // lines for the command line once it is open, or ""
    CString refusal;  // the message when it is not
};

void AddLine(CString& said, const CString& line) { said += said.IsEmpty() ? line : "\n" + line; }

// The file found checked against what the drawing recorded: refused when it is another project.
Choice Checked(Choice choice, const Recorded& was) {
    if (!was.Known()) return choice;
    const Judged judged = Judge(choice.path, was);
    if (judged.kinship == Kinship::Renamed) AddLine(choice.said, RenamedLine(choice.path, was.identity, judged.is));
    if (judged.kinship == Kinship::SameBridge) AddLine(choice.said, SameBridgeLine(choice.path, judged.is));
    if (judged.kinship == Kinship::Other) {
        choice.refusal = RefusalText(choice.path, was.identity, judged.is);
        choice.path.Empty();
    }
    return choice;
}

// The file of the recorded name in the drawing's folder ("" for a drawing opened by its bare name:
// the current folder): "" when no such file is there, or it is the recorded file itself.
CString BesideDrawing(const CString& recorded, const CString& folder) {
    const CString beside = FullFilePath(folder + recorded.Mid(recorded.ReverseFind('/') + 1));
    return IsFile(beside) && !SameFile(beside, recorded) ? beside : CString();
}

// The project file in the drawing's folder that is the very file the drawing was drawn from, renamed
// there; "" when none is.
CString RenamedBeside(const CString& file, const CString& folder) {
    if (file.IsEmpty()) return {};
    WIN32_FIND_DATA found;
    const HANDLE search = FindFirstFile(folder + "*.kvt", &found);
    if (search == INVALID_HANDLE_VALUE) return {};
    CString renamed;
    do {
        const CString path = FullFilePath(folder + found.cFileName);
        if (FileIdentity(path) == file) renamed = path;
    } while (renamed.IsEmpty() && FindNextFile(search, &found));
    FindClose(search);
    return renamed;
}

// The project a drawing opens: an earlier version's relative path as it was read; a full path's
// file name beside the drawing first when that file is the drawing's project (a folder copied,
// moved or renamed with its project), then the file it was drawn from renamed beside it where the
// recorded one is gone, then the full path; said where both are there and differ.
Choice Choose(const Recorded& was, const CString& folder) {
    Choice choice;
    if (PathIsRelative(was.path)) {
        const FoundProject found = FindDrawingProject(was.path, folder);
        choice.path = found.path;
        if (found.moved)
            choice.said.Format("图形记录的项目是 [%s]，那里没有这个文件：打开的是 [%s]。", Shown(found.named).c_str(),
                               Shown(found.path).c_str());
        return Checked(choice, was);
    }
    const CString recorded = FullFilePath(was.path);
    const CString beside = BesideDrawing(recorded, folder);
    const bool there = IsFile(recorded);
    if (!beside.IsEmpty()) {
        const Judged judged = was.Known() ? Judge(beside, was) : Judged{};
        const bool own = judged.kinship == Kinship::Own || judged.kinship == Kinship::Renamed ||
                         judged.kinship == Kinship::SameBridge;
        // A drawing that cannot tell takes the file beside it only where the recorded one is gone.
        if (own || (!was.Known() && !there)) {
            choice.path = beside;
            if (there)
                choice.said.Format("图形记录的项目是 [%s]，图形旁边另有本桥的项目 [%s]：打开的是图形旁边的 [%s]。",
                                   Shown(recorded).c_str(), Shown(beside).c_str(), Shown(beside).c_str());
            else
                choice.said.Format("图形记录的项目是 [%s]，那里没有这个文件：打开的是图形旁边的 [%s]。",
                                   Shown(recorded).c_str(), Shown(beside).c_str());
            if (judged.kinship == Kinship::Renamed) AddLine(choice.said, RenamedLine(beside, was.identity, judged.is));
            if (judged.kinship == Kinship::SameBridge && !there) AddLine(choice.said, SameBridgeLine(beside, judged.is));
            return choice;
        }
    }
    if (!there) {
        if (const CString renamed = RenamedBeside(was.file, folder); !renamed.IsEmpty()) {
            choice.path = renamed;
            choice.said.Format("图形记录的项目是 [%s]，那里没有这个文件：打开的是图形旁边改了名的同一文件 [%s]。",
                               Shown(recorded).c_str(), Shown(renamed).c_str());
            return Checked(choice, was);
        }
    }
    choice.path = recorded;
    choice = Checked(choice, was);
    if (!choice.path.IsEmpty() && !beside.IsEmpty() && there) {
        CString line;
        if (const CString notAFile = CDaoDatabase::notAFile(beside); !notAFile.IsEmpty())
            line.Format("图形记录的项目是 [%s]，图形旁边的 %s：打开的是 [%s]。", Shown(recorded).c_str(),
                        static_cast<LPCTSTR>(notAFile), Shown(recorded).c_str());
        else if (was.Known())
            line.Format("图形记录的项目是 [%s]，图形旁边的 [%s] 不是本图的项目：打开的是 [%s]。", Shown(recorded).c_str(),
                        Shown(beside).c_str(), Shown(recorded).c_str());
        else
            line.Format("图形记录的项目是 [%s]，图形旁边另有 [%s]：打开的是图形记录的 [%s]。", Shown(recorded).c_str(),
                        Shown(beside).c_str(), Shown(recorded).c_str());
        choice.said = choice.said.IsEmpty() ? line : line + "\n" + choice.said;
    }
    return choice;
}

// The run was started on a project (--project) and the drawing records another: the one the user
// named is the drawing's project now, said, and recorded as LoadDB records it; the recorded ones are
// not opened, also when the named one could not be opened.
void KeepStartedProject(const Recorded& was, const CString& folder) {
    const CString recorded =
        PathIsRelative(was.path) ? FindDrawingProject(was.path, folder).path : FullFilePath(was.path);
    CString line;
    if (!g_ProjectDatabase) {
        line.Format("图形记录的项目是 [%s]，而--project所给的项目没有打开：本图不打开别的项目。", Shown(recorded).c_str());
        acutPrintf("\n%s", static_cast<LPCTSTR>(line));
        return;
    }
    const CString named = FullFilePath(g_ProjectDatabase->GetName());
    const ProjectIdentity is = IdentityOf(g_ProjectDatabase);
    CString bridges[2];
    if (!(is == was.identity) && !was.identity.bridge.IsEmpty()) {
        bridges[0] = "（" + Described(was.identity, is) + "）";
        bridges[1] = "（" + Described(is, was.identity) + "）";
    }
    line.Format("图形记录的项目是 [%s]%s，按--project打开的是 [%s]%s：本图用后者，并记下它。", Shown(recorded).c_str(),
                static_cast<LPCTSTR>(bridges[0]), Shown(named).c_str(), static_cast<LPCTSTR>(bridges[1]));
    acutPrintf("\n%s", static_cast<LPCTSTR>(line));
    CloseOtherHalfProject();
    RecordDrawingProjects(g_ProjectDatabase, nullptr);
}

}  // namespace


ProjectIdentity IdentityOf(CDaoDatabase* project) {
    GeneralInfoRow general;
    if (!project || !ReadFirstRow(project, general)) return {};
    return {general.BridgeName, general.LeftOrRight};
}

void RecordDrawingProjects(CDaoDatabase* project, CDaoDatabase* otherHalf) {
    const CString paths[2] = {project ? FullFilePath(project->GetName()) : CString(),
                              otherHalf ? FullFilePath(otherHalf->GetName()) : CString()};
    SaveProjectPaths(paths[0], paths[1]);
    SaveProjectIdentities(IdentityOf(project), IdentityOf(otherHalf));
    SaveProjectFiles(FileIdentity(paths[0]), FileIdentity(paths[1]));
}

FoundProject FindDrawingProject(const CString& recorded, const CString& drawingFolder) {
    const bool relative = PathIsRelative(recorded);
    const CString own = relative ? drawingFolder + recorded : recorded;
    FoundProject found;
    found.path = found.named = FullFilePath(own);
    if (relative && !IsFile(own) && IsFile(recorded)) {
        found.path = FullFilePath(recorded);
        found.moved = found.path != found.named;
    }
    return found;
}

bool ReopenDrawingProjects() {
    CString paths[2];  // the project's, the other half's
    LoadProjectPaths(&paths[0], &paths[1]);
    ProjectIdentity was[2];
    const bool identified = LoadProjectIdentities(&was[0], &was[1]) == 1;
    CString files[2];
    LoadProjectFiles(&files[0], &files[1]);
    const CString folder = CurrentDrawingFolder();
    // The project the user named for the run wins over the one the drawing records.
    if (!rx::hostSettings().projectPath.empty() && !paths[0].IsEmpty()) {
        const Recorded recorded{paths[0], identified, was[0], files[0]};
        const Choice choice = Choose(recorded, folder);
        if (!g_ProjectDatabase || choice.path.IsEmpty() || !SameFile(choice.path, g_ProjectDatabase->GetName())) {
            KeepStartedProject(recorded, folder);
            return false;
        }
    }
    CDaoDatabase** const slots[2] = {&g_ProjectDatabase, &g_HalfBridgeDatabase};
    bool opened = false;
    for (int i : {1, 0}) {  // the other half first, then the project
        if (paths[i].IsEmpty()) continue;
        const Choice choice = Choose({paths[i], identified, was[i], files[i]}, folder);
        if (choice.path.IsEmpty()) {
            // Not opened, written to by nothing: the drawing keeps its record of its own project, the
            // registry names none, and a project open before is closed as a failed open closes it.
            AfxMessageBox(choice.refusal, MB_OK);
            if (i == 0) ReplaceProject(nullptr);
            else CloseOtherHalfProject();
            if (i == 0) WriteRegistryString("Current Database File", "File", "");
            continue;
        }
        paths[i] = choice.path;
        if (OpenProjectDatabase(choice.path, slots[i])) {
            // The file chosen when the user was asked to look for it.
            paths[i] = FullFilePath((*slots[i])->GetName());
            was[i] = IdentityOf(*slots[i]);
            files[i] = FileIdentity(paths[i]);
            opened = true;
            if (!choice.said.IsEmpty() && SameFile(paths[i], choice.path))
                acutPrintf("\n%s", static_cast<LPCTSTR>(choice.said));
        }
        if (i == 0) WriteRegistryString("Current Database File", "File", paths[i]);
    }
    SaveProjectPaths(paths[0], paths[1]);
    if (!paths[0].IsEmpty() || !paths[1].IsEmpty()) {
        SaveProjectIdentities(was[0], was[1]);
        SaveProjectFiles(files[0], files[1]);
    }
    return opened;
}
