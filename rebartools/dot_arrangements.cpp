/*
 * Draws point bars, singly or as ranges along a line, on a circle or at the corners of an offset
 * outline. Each command makes 钢筋 the current layer for its own scope, then collects its inputs,
 * and a cancelled or unusable answer returns before a range is drawn. The range commands take a
 * serial from the stored records only after the last question, turn it into a group name with
 * their own kind number (4, 5 or 6), and hand everything to the matching Arrange function, which
 * gets the drawing parameters from the command context.
 */
#include "rebartools/dot_arrangements.h"

#include <memory>
#include <optional>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/opened_object.h"
#include "draw/rebar_store.h"
#include "draw/system_variables.h"
#include "platform/db/circle.h"
#include "platform/db/ename.h"
#include "platform/db/polyline.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "project/drawing_context.h"
#include "project/drawing_parameters.h"
#include "project/module_resources.h"
#include "rebartools/arrangement_dialogs.h"
#include "rebartools/arrangement_picks.h"
#include "rebartools/arrangements.h"
#include "rebartools/polar.h"

namespace {

// The serial is derived from the number of stored records: none gives 1, three give 4. It has to
// be read anew for each range.
int NextDotRangeSerial() {
    int count = 0;
    CountDotRangeRecords(&count);
    return count + 1;
}

// The picked Z is dropped so that ranges are laid out at height 0. On a cancelled pick *p is left
// as it was.
bool AskPlacement(AcGePoint3d* p) {
    ads_point q;
    if (acedGetPoint(nullptr, "\n 确定点钢筋放置位置:", q) != RTNORM) return false;
    *p = AcGePoint3d(q[0], q[1], 0);
    return true;
}

// An entity picked with highlighting off; its id, or null.
AcDbObjectId PickWithoutHighlight(const char* prompt) {
    SetHighlight(0);
    ads_name e;
    ads_point at;
    const int status = acedEntSel(prompt, e, at);
    // Restored before the status is looked at, so a cancelled pick also leaves highlighting on.
    SetHighlight(1);
    AcDbObjectId id;
    if (status == RTNORM) acdbGetObjectId(id, e);
    return id;
}

}  // namespace

void DOT_STEEL() {
    acutPrintf("\n 绘制点钢筋");
    ScopedCurrentLayer layer("钢筋");
    // Both dot sizes grow with the symbol scale: at a scale of 10 they are 1.5 and 3. It is read
    // once, so all dots of one run match.
    const double s = CommandContext().parameters.SymbolScale;
    ads_point p;
    // Any answer other than a point, such as Enter or Esc, ends the loop; dots already placed
    // stay.
    while (acedGetPoint(nullptr, "\n 确定放置位置:", p) == RTNORM)
        AddRebarDot(AcGePoint3d(p[0], p[1], 0), 0.15 * s, nullptr, 0.3 * s);
}

void RANGE_DOT_LINEAR() {
    acutPrintf("\n 沿直线布置点钢筋!");
    ScopedCurrentLayer layer("钢筋");
    CDotRebarLayoutDialog dialog("Line");
    {
        // The resource scope covers just the dialog and ends before the command line prompts. The
        // dialog object lives outside it because its fields are read later.
        ModuleResourceScope resources;
        if (dialog.DoModal() != IDOK) return;
    }
    AcGePoint3d P;
    if (!AskPlacement(&P)) return;
    double direction = dialog.m_azimuth;
    // Mode 1 takes the azimuth typed in the dialog; every other mode asks for the direction in the
    // drawing, starting from P.
    if (dialog.m_directionMode != 1) {
        const std::optional<double> picked = PickDotRowDirection(P, false, false);
        if (!picked) return;
        direction = *picked;
    }
    const int serial = NextDotRangeSerial();
    // Both sources of the direction are in degrees and are converted only here, so 90 is passed on
    // as about 1.571.
    ArrangeDotsAlongLine(CommandContext().parameters, RangeGroupName(4, serial).c_str(), dialog.m_number, serial, direction * kRadiansPerDegree,
                         dialog.m_count, dialog.m_spacing, dialog.m_along, dialog.m_labelFlag, P);
}

void RANGE_DOT_CIRCLE() {
    acutPrintf("\n 沿圆曲线布置点钢筋!");
    ScopedCurrentLayer layer("钢筋");
    CDotRebarLayoutDialog dialog("Circle");
    {
        ModuleResourceScope resources;
        if (dialog.DoModal() != IDOK) return;
    }
    AcGePoint3d S;
    if (!AskPlacement(&S)) return;
    const AcDbObjectId id = PickWithoutHighlight("\n 选择布置点钢筋参考圆曲线:");
    if (id.isNull()) return;
    // Opening as a circle doubles as the type check: another kind of entity leaves the holder
    // empty.
    OpenedObject<AcDbCircle> circle(id, AcDb::kForRead);
    if (!circle) {
        AfxMessageBox(" 所选的不是圆形!");
        return;
    }
    // The centre is copied out first, because the circle is closed before the arranging starts and
    // must not be used after that.
    const AcGePoint3d centre = circle->center();
    circle.close();
    const int serial = NextDotRangeSerial();
    ArrangeDotsOnCircle(CommandContext().parameters, RangeGroupName(5, serial).c_str(), dialog.m_number, serial, dialog.m_count,
                        dialog.m_labelFlag, S, AcGePoint3d(centre.x, centre.y, 0));
}

void RANGE_DOT_PARALLELOGRAM() {
    acutPrintf("\n 沿多边形布置点钢筋!");
    ScopedCurrentLayer layer("钢筋");
    const AcDbObjectId id = PickWithoutHighlight("\n 选择布置点钢筋参考多义线:");
    if (id.isNull()) return;
    // Stays open for reading through the prompts below, since the side tests and the offset still
    // need it.
    OpenedObject<AcDbPolyline> outline(id, AcDb::kForRead);
    if (!outline) {
        AfxMessageBox(" 所选的不是多义线!");
        return;
    }
    if (outline->numVerts() < 2) return;
    AcGePoint3d P;
    if (!AskPlacement(&P)) return;
    // A point on the outline has no side, so the direction of the offset could not be chosen from
    // it.
    if (PointOnCurve(outline.operator->(), P)) {
        acutPrintf("\n 所选点在参考多义线上!");
        return;
    }
    double cover = 0;
    if (acedGetReal("\n 输入保护层厚度(cm): ", &cover) != RTNORM) return;
    // Offsets to the left of the outline's direction are negative.
    if (PointLeftOfCurve(outline.operator->(), P)) cover = -cover;
    char answer[kMaxInputText] = "";
    if (acedGetString(0, "\n 请确定是否绘制钢筋编号:<Y>", answer) != RTNORM) return;
    const std::string a = answer;
    int labelFlag = 0;
    // Plain Enter counts as yes, N or n keeps the flag at 0, and any other text ends the command.
    if (a.empty() || a == "Y" || a == "y") labelFlag = 1;
    else if (a != "N" && a != "n") return;
    AcDbVoidPtrArray offsets;
    if (outline->getOffsetCurves(cover, offsets) != Acad::eOk || offsets.empty()) {
        acutPrintf("\n 参考多义线无法偏移保护层厚度!");
        return;
    }
    // The offset curves are new objects owned by this function. The first is kept and freed on
    // every return; the rest are deleted at once, so an offset that falls into several pieces is
    // represented by its first piece.
    std::unique_ptr<AcDbCurve> offset(static_cast<AcDbCurve*>(offsets[0]));
    for (size_t k = 1; k < offsets.size(); ++k) delete static_cast<AcDbCurve*>(offsets[k]);
    outline.close();
    const auto* corners = AcDbPolyline::cast(offset.get());
    if (!corners) return;
    int number = 0;
    if (acedGetInt("\n 输入钢筋编号: ", &number) != RTNORM) return;
    const int count = static_cast<int>(corners->numVerts());
    auto* points = new AcGePoint3d[count];
    for (int i = 0; i < count; ++i) corners->getPointAt(i, points[i]);
    const int serial = NextDotRangeSerial();
    // The cover goes on with its sign: 5 typed for a point to the left of the outline arrives as
    // -5.
    ArrangeDotsAtVertices(CommandContext().parameters, RangeGroupName(6, serial).c_str(), number, cover, serial, points, count, labelFlag, P);
}
