// How a drawing finds its projects again. The drawing records the full path of each project it was
// drawn from ("DBNAME"), what that project was ("DBBRIDGE": its bridge and half) and which file it
// was ("DBFILE"). Reopened, it takes the file of the recorded name beside itself when that is its
// project (a folder copied, moved or renamed with its project), else the file at the recorded path,
// and says which where both are there. A file is its project when it is the very file it was drawn
// from (its bridge renamed in it is said) or holds its bridge, neither name blank; another file is
// said and not opened, so nothing of this drawing is written into it (the drawing stays open for
// drafting). A run started on a project (--project) keeps that one, said where the drawing records
// another.
#pragma once
#include "draw/drawing_records.h"
#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"


// What the project is; empty texts when its [一般信息表] cannot be read (then it cannot be told
// from another).
ProjectIdentity IdentityOf(CDaoDatabase* project);

// Records the open projects in the current drawing: their full paths, what they are and which files.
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
// found is the project the drawing recorded (a drawing that recorded neither bridge nor file takes
// any), and recorded again as opened. True when one was opened.
bool ReopenDrawingProjects();
