// SP2P raises the picked spline to degree 25 in place (its shape stays; its control polygon then
// hugs the curve) and draws the polyline of that polygon; P2SP fits a spline through a polyline's
// vertices. Either asks whether to erase what was picked. D2F writes each distance as it is given.
#include "commands/drafting/curve_conversion.h"

#include <cstdio>
#include <string>
#include "draw/geometry_drawing.h"
#include "draw/model_space.h"
#include "draw/opened_object.h"
#include "platform/db/ename.h"
#include "platform/db/polyline.h"
#include "platform/db/spline.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/file_dialog.h"
#include "platform/text/path_bytes.h"
#include "platform/win/save_gate.h"

namespace {

// The picked entity open for write when it is of the kind; empty otherwise (nothing said).
template <typename T>
OpenedObject<T> PickOfKind(const char* prompt) {
    ads_name picked;
    AcGePoint3d at;
    AcDbObjectId id;
    if (PickEntity(prompt, &at, picked) != 1 || acdbGetObjectId(id, picked) != Acad::eOk) return {};
    return OpenedObject<T>(id, AcDb::kForWrite);
}

// Whether the answer to the question is "Y" or "y" (Enter and anything else keep what was picked).
bool AnsweredYes(const char* question) {
    char answer[64] = {};
    acedInitGet(0, "Y N");
    return acedGetKword(question, answer) == RTNORM && (answer[0] == 'Y' || answer[0] == 'y');
}

}  // namespace

void SP2P() {
    OpenedObject<AcDbSpline> spline = PickOfKind<AcDbSpline>("\n请选取一条样条曲线(SPLINE):");
    if (!spline) return;
    spline->elevateDegree(25);
    auto* pl = new AcDbPolyline(static_cast<unsigned>(spline->numControlPoints()));
    for (int i = 0; i < spline->numControlPoints(); ++i) {
        AcGePoint3d c;
        spline->getControlPointAt(i, c);
        pl->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(c.x, c.y), 0, -1, -1);
    }
    AppendToModelSpaceNoId(pl);
    if (AnsweredYes("\n已根据所选样条曲线成功绘制多义线。是否删除原样条曲线？<Y/N>:<N>")) spline->erase();
}

void P2SP() {
    OpenedObject<AcDbPolyline> pl = PickOfKind<AcDbPolyline>("\n请选取一条多义线(PLINE):");
    if (!pl) return;
    // The vertices only: a closed polyline does not come back to its first vertex.
    AcGePoint3dArray fit;
    for (unsigned i = 0; i < pl->numVerts(); ++i) {
        AcGePoint2d p;
        pl->getPointAt(i, p);
        fit.append(AcGePoint3d(p.x, p.y, 0));
    }
    AppendToModelSpaceNoId(new AcDbSpline(fit, 26, 0.0));
    if (AnsweredYes("\n已根据所选多义线成功绘制样条曲线。是否删除原多义线？<Y/N>:<N>")) pl->erase();
}

void D2F() {
    CFileDialog dialog(FALSE, ".TXT", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "文本文件 (*.TXT)|*.TXT|所有文件 (*.*)|*.*||");
    dialog.m_ofn.lpstrTitle = "建立新文件";
    if (dialog.DoModal() != IDOK) return;
    // The distances go through the save gate into a new file beside the chosen one, each written as
    // it is given; the new file takes the chosen one's place when the measuring ends, so a file that
    // cannot be written leaves the old one whole. The open project and a read-only file are refused.
    const CString chosen = dialog.GetPathName();
    win::GatedWrite file;
    std::string error;
    if (!file.open({text::pathToBytes(static_cast<LPCTSTR>(chosen)), win::SavedKind::File, {}, win::Replacing::Yes}, error)) {
        AfxMessageBox(CString("不能建立文件：") + error.c_str(), MB_OK);
        return;
    }
    std::string why;
    bool written = true;
    for (;;) {
        double distance = 0;
        if (acedGetDist(nullptr, "\n间距:", &distance) != RTNORM) break;
        char line[64];
        std::snprintf(line, sizeof line, "%.2f\r\n", distance);
        if (!file.write(line, why)) {
            written = false;
            break;
        }
    }
    if (written && file.commit(error)) return;
    if (!written) {
        file.drop();
        error = text::shownPath(static_cast<LPCTSTR>(chosen)) + ": " + why;
    }
    AfxMessageBox(CString("不能写入文件：") + error.c_str(), MB_OK);
}
