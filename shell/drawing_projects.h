// How a drawing finds its projects again. The drawing records the full path of each project it was
// drawn from ("DBNAME") and what that project was ("DBBRIDGE": its bridge and half), so that opened
// from any folder it reopens the file that names itself, and never takes another bridge's project of
// the same name for its own: a file found that is not the drawing's project is said and not opened,
// so nothing of this drawing is written into it (the drawing stays open for drafting).
#pragma once
#include "draw/drawing_records.h"
#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"

// The full path of a file name: absolute against the current folder, "." and ".." taken out.
CString FullProjectPath(const CString& path);

// What the project is; empty texts when its [一般信息表] cannot be read (then it cannot be told
// from another).
ProjectIdentity IdentityOf(CDaoDatabase* project);

// Records the open projects in the current drawing: their full paths and what they are.
void RecordDrawingProjects(CDaoDatabase* project, CDaoDatabase* otherHalf);

// Where a recorded project path leads for a drawing in `drawingFolder` (its DWGPREFIX; "" for the
// current folder). The path names its file itself: absolute, or (as drawings of earlier versions
// kept it) relative, read against the drawing's folder. Where no file is there, a relative path is
// read against the current folder, as those drawings were read before; `moved` then tells that the
// file is not where the path leads. With no file, the path where it leads (the open asks about it).
struct FoundProject {
    CString path;   // full
    CString named;  // the full path the recorded one leads to
    bool moved = false;
};
FoundProject FindDrawingProject(const CString& recorded, const CString& drawingFolder);

// The drawing-load step: the projects the drawing records opened again, each only when the file
// found is the project the drawing recorded (a drawing that recorded none takes any), and recorded
// again as opened. True when one was opened.
bool ReopenDrawingProjects();
