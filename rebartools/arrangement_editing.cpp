/*
 * Lets the user pick a bar, takes the arrangement's kind and serial out of its group name and
 * passes them to one of three editors. An editor reads the stored record by serial, fills a dialog
 * from it, asks for whatever the user chose to pick again and calls the arranging function, which
 * draws the bars and writes the record. Cancelled picks return before anything is erased, so the
 * old arrangement is still there afterwards. Kinds 2 and 4 keep their group name and serial, while
 * kind 1 gets new ones.
 */
#include "rebartools/arrangement_editing.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "draw/drawing_records.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "draw/rebar_store.h"
#include "platform/db/database.h"
#include "platform/db/ename.h"
#include "platform/db/entity.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "project/drawing_context.h"
#include "project/host_commands.h"
#include "project/module_resources.h"
#include "rebartools/arrangement_dialogs.h"
#include "rebartools/bar_placement.h"
#include "rebartools/arrangement_picks.h"
#include "rebartools/arrangements.h"
#include "rebartools/edge_picks.h"
#include "rebartools/polar.h"
#include "draw/model_space.h"

namespace {

constexpr int kHighlightColour = 140;

// The scope object must live until DoModal returns, because the dialog is created inside that
// call.
bool Run(CArrangementDialog& dialog) {
    ModuleResourceScope resources;
    return dialog.DoModal() == IDOK;
}

// A new reference bar, picked once or until one is picked; refused when it belongs to the
// arrangement being edited. Its picked straight piece and the pick point; false (Ctrl+C typed) when
// not given or refused.
bool PickNewReference(const std::string& editedGroup, bool repeat, ads_name bar, AcGePoint3d* pick, AcGePoint3d* s1,
                      AcGePoint3d* s2) {
    // The pick point is reset on each turn. When nothing was picked, a point at -999999, -999999
    // ends the repeat as a cancel, and with any other point the user is asked again.
    for (;;) {
        *pick = AcGePoint3d();
        AcDbObject* picked = PickEntityOrCancel("\n 选择参考钢筋:", bar, pick, AcDb::kForRead);
        if (!picked) {
            if (repeat && !(pick->x == -999999 && pick->y == -999999)) continue;
            TypeCancel();
            return false;
        }
        // The edited group is erased before its bars are built again, so a reference taken from it
        // would vanish with them.
        if (EntityGroup(bar) == editedGroup) {
            picked->close();
            acutPrintf("\n 你不能选择你要修改的钢筋作为参考钢筋!");
            TypeCancel();
            return false;
        }
        // GetPickedSegmentEnds takes only an entity, so an object that fails the cast is closed
        // here. A bar without a usable straight piece at the pick ends the call even when repeat
        // is set.
        AcDbEntity* entity = AcDbEntity::cast(picked);
        if (!entity) picked->close();
        ads_point at = {pick->x, pick->y, 0};
        if (entity && GetPickedSegmentEnds(entity, at, s1, s2)) return true;
        TypeCancel();
        return false;
    }
}

// The reference bar of a stored handle, when it is still in the drawing.
bool ReferenceOfHandle(const char* handle, ads_name bar) {
    AcDbObjectId id;
    // The lookup is told not to create an id for an unknown handle. A handle can still lead to the
    // id of an erased object, hence the separate isErased test.
    if (!handle || !*handle || WorkingDatabase()->getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk ||
        id.isNull() || id.isErased())
        return false;
    return acdbGetAdsName(bar, id) == Acad::eOk;
}

// Kind 1: equal-length copies, built again under a new serial. The old arrangement goes only once
// the new one can be made; a refusal keeps it.
bool EditParallelBars(const DrawingParameters& style, int serial, const std::string& group) {
    LinearRangeRecord record;
    AcGePoint3d p1, p2;
    if (!ReadLinearRangeRecord(serial, &record, &p1, &p2)) {
        acutPrintf("\n 没有钢筋布置信息!");
        return false;
    }
    // The text is copied and the record's own buffer freed at once, so none of the returns below
    // has to release it.
    const std::string handle = record.referenceHandle ? record.referenceHandle : "";
    std::free(record.referenceHandle);
    CEditParallelRebarDialog dialog;
    dialog.m_number = record.value;
    dialog.m_azimuth = record.angleDegrees;
    dialog.m_spacing = record.spacing;
    dialog.m_count = record.count;
    dialog.m_perpendicular = record.option1;
    dialog.m_along = record.option2;
    dialog.m_labelFlag = record.option3;
    if (!Run(dialog)) return false;
    ScopedCurrentLayer layer("钢筋");
    // The stored ends and their midpoint serve unless a new reference is picked. The midpoint is
    // then the base from which the direction is asked.
    AcGePoint3d s1 = p1, s2 = p2, base;
    MidPoint(&base, p1, p2);
    ads_name reference;
    bool changeReference = dialog.m_changeReference != 0;
    // Without the stored bar there is nothing to copy, so a new pick is forced even when the box
    // was left unticked.
    if (!ReferenceOfHandle(handle.c_str(), reference)) {
        acutPrintf("\n 你必须重新选择钢筋参考线!");
        changeReference = true;
    }
    if (changeReference && !PickNewReference(group, false, reference, &base, &s1, &s2)) return false;
    double direction = dialog.m_azimuth;
    if (dialog.m_directionMode != 1) {
        const std::optional<double> picked = PickDirectionAlongEdge(base, s1, s2, true, true);
        if (!picked) return false;
        direction = *picked;
    }
    const double angle = direction * kRadiansPerDegree;
    // Both angles are in radians here. A reference at 0 degrees with a direction of 90 gives
    // 1.5708 and passes; a direction of 180 gives 3.1416 and is refused as parallel.
    const double theta = std::fabs(Angle(s1, s2) - angle);
    // ArrangeParallelBars makes these two tests as well, but it runs after the erasure, so they
    // have to be made here first. Writing the spacing test as a negation also refuses a NaN.
    if (dialog.m_count <= 0 || !(dialog.m_spacing > 0)) {
        acutPrintf("\n 钢筋根数或排列间距无效，钢筋布置未修改!");
        return false;
    }
    if (ArrangementAlongReference(theta)) {
        acutPrintf("\n 参考钢筋方向与排列方向平行!");
        return false;
    }
    // ArrangeParallelBars does not clear its group as the other arranging functions do, so the old
    // bars and their record are removed here.
    EraseNamedGroup(group.c_str());
    RemoveDictionaryEntry("STEEL_LINEAR_RANGE_DATA", std::to_string(serial).c_str());
    const int newSerial = NextLinearRangeSerial();
    return ArrangeParallelBars(style, RangeGroupName(1, newSerial).c_str(), reference, dialog.m_number, newSerial, angle,
                               dialog.m_spacing, dialog.m_count, dialog.m_perpendicular, dialog.m_along,
                               dialog.m_labelFlag, s1, s2) == 1;
}

// Kind 2: straight bars between two edges, built again under their own serial.
bool EditUnequalBars(const DrawingParameters& style, int serial, const std::string& group) {
    UnequalRangeRecord record;
    if (!ReadUnequalRangeRecord(serial, &record)) {
        acutPrintf("\n 没有钢筋布置信息!");
        return false;
    }
    CEditParallelUnequalRebarDialog dialog;
    dialog.m_number = record.value;
    dialog.m_spacing = record.real2;
    dialog.m_count = record.int1;
    dialog.m_perpendicular = record.options[0];
    dialog.m_along = record.options[1];
    dialog.m_alongEdge2 = record.options[2];
    dialog.m_labelFlag = record.options[3];
    if (!Run(dialog)) return false;
    ScopedCurrentLayer layer("钢筋");
    AcGePoint3d p[6];
    // The twelve reals are x, y pairs in the order ArrangeUnequalBars stores them: p[0] and p[1]
    // the reference, p[2] and p[3] edge 1, p[4] and p[5] edge 2. For i = 3 the pair is reals[6]
    // and reals[7], the second end of edge 1.
    for (int i = 0; i < 6; ++i) p[i] = AcGePoint3d(record.reals[2 * i], record.reals[2 * i + 1], 0);
    // This record keeps its direction in radians, whereas kinds 1 and 4 keep degrees, so no
    // conversion belongs here.
    double direction = record.real1;
    if (dialog.m_changeReference) {
        ads_name bar;
        AcGePoint3d pick;
        if (!PickNewReference(group, true, bar, &pick, &p[0], &p[1])) return false;
        ads_point base = {pick.x, pick.y, 0}, d;
        if (acedGetPoint(base, "\n 选择放置方向:", d) != RTNORM) return false;
        const AcGePoint3d D(d[0], d[1], 0);
        AcGePoint3d foot;
        // The direction runs from the foot of D on the reference to D, which makes it square to
        // the bars. With a reference from (0,0) to (100,0) and D at (30,50) the foot is (30,0) and
        // the direction 90 degrees.
        PerpendicularFoot(p[0], p[1], D, &foot);
        direction = Angle(foot, D);
    }
    // A picked edge overwrites its stored ends in p, and an edge that is not picked again keeps
    // them.
    if (dialog.m_changeEdge1 && !PickEdgeSegment("\n 选择排列方向边缘线<1>:", true, true, &p[2], &p[3])) return false;
    if (dialog.m_changeEdge2 && !PickEdgeSegment("\n 选择排列方向边缘线<2>:", true, true, &p[4], &p[5])) return false;
    // Spacing comes before direction in this call, the reverse of ArrangeParallelBars. Both are
    // doubles, so the compiler would not notice a swap.
    return ArrangeUnequalBars(style, group.c_str(), dialog.m_number, record.rangeNumber, dialog.m_spacing, direction,
                              dialog.m_count, dialog.m_perpendicular, dialog.m_along, dialog.m_alongEdge2,
                              dialog.m_labelFlag, p[0], p[1], p[2], p[3], p[4], p[5]) == 1;
}

// Kind 4: a row of point bars, built again under its own serial.
bool EditDotRow(const DrawingParameters& style, int serial, const std::string& group) {
    DotRangeRecord record;
    AcGePoint3d P;
    if (!ReadDotRangeRecord(serial, &record, &P)) {
        acutPrintf("\n 没有钢筋布置信息!");
        return false;
    }
    CEditDotRebarLineDialog dialog;
    dialog.m_number = record.barNumber;
    dialog.m_azimuth = record.angleDegrees;
    dialog.m_spacing = record.real2;
    dialog.m_count = record.int1;
    dialog.m_along = record.int2;
    dialog.m_labelFlag = record.int3;
    if (!Run(dialog)) return false;
    ScopedCurrentLayer layer("钢筋");
    // P is the centre of the first dot, and the direction below is picked from it, so a new place
    // has to be settled first.
    if (dialog.m_changeReference) {
        ads_point q;
        if (acedGetPoint(nullptr, "\n 确定点钢筋放置位置:", q) != RTNORM) {
            TypeCancel();
            return false;
        }
        P = AcGePoint3d(q[0], q[1], 0);
    }
    double direction = dialog.m_azimuth;
    if (dialog.m_directionMode != 1) {
        const std::optional<double> picked = PickDotRowDirection(P, true, true);
        if (!picked) return false;
        direction = *picked;
    }
    return ArrangeDotsAlongLine(style, group.c_str(), dialog.m_number, record.rangeNumber, direction * kRadiansPerDegree,
                                dialog.m_count, dialog.m_spacing, dialog.m_along, dialog.m_labelFlag, P) == 1;
}

}  // namespace

void CHANGE_RANGE() {
    SendCommandToAcad("");
    ads_name picked;
    ads_point at;
    if (acedEntSel("\n 选择要修改的钢筋实体:", picked, at) != RTNORM) {
        TypeCancel();
        return;
    }
    std::string group = EntityGroup(picked);
    if (group.find("STEEL_RANGE_") == std::string::npos) {
        acutPrintf("\n 没有钢筋布置信息!");
        TypeCancel();
        return;
    }
    std::string upper = group;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The prefix is 12 characters long. "STEEL_RANGE_2_17" leaves "2_17": atoi stops at the
    // underscore and gives kind 2, and the text after it gives serial 17. Without a second
    // underscore the serial is 0.
    const std::string rest = upper.substr(upper.find("STEEL_RANGE_") + 12);
    const int kind = std::atoi(rest.c_str());
    const size_t underscore = rest.find('_');
    const int serial = underscore == std::string::npos ? 0 : std::atoi(rest.c_str() + underscore + 1);

    // 256 is the BYLAYER colour index, the starting value before the bar's own colour is read.
    // That must happen before the highlight overwrites it.
    int colour = 256;
    GetEntityColorIndex(picked, &colour);
    SetNamedGroupColor(group.c_str(), kHighlightColour);
    char ignored[kMaxInputText];
    acedGetString(0, "\n Please press <RETURN> to continue...", ignored);
    bool rebuilt = false;
    // A copy, so the drawing parameters stay the same for the whole rebuild.
    const DrawingParameters style = CommandContext().parameters;
    // Kinds 2 and 4 draw into the group named here, so the colour set after the switch reaches
    // their new bars. Kind 1 draws into a new group, and its bars take the reference bar's colour
    // instead.
    switch (kind) {
    case 1: rebuilt = EditParallelBars(style, serial, group); break;
    case 2: rebuilt = EditUnequalBars(style, serial, group); break;
    case 4: rebuilt = EditDotRow(style, serial, group); break;
    default: acutPrintf("\n 没有钢筋布置信息!"); break;
    }
    // The picked arrangement's colour comes back, in one colour for all its members.
    SetNamedGroupColor(group.c_str(), colour);
    if (rebuilt) acutPrintf("\n 已经修改钢筋布置数据!");
}
