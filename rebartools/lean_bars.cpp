#include "rebartools/lean_bars.h"

#include <memory>
#include <vector>
#include "draw/layers.h"
#include "draw/opened_object.h"
#include "draw/point_input.h"
#include "draw/rebar_store.h"
#include "platform/db/polyline.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "project/drawing_context.h"
#include "project/drawing_parameters.h"
#include "rebar/cut_length.h"
#include "rebar/rebar_store_bars.h"
#include "rebar/schedule.h"
#include "rebartools/bar_placement.h"
#include "rebartools/edge_picks.h"
#include "rebartools/lean_bar_jigs.h"

namespace {

// A picked rebar or outline line: open for read from the pick until its segment is read.
struct PickedLine {
    ads_name name = {0, 0};
    AcGePoint3d at;
    AcDbObject* entity = nullptr;
    std::string group;
    EdgeLine ends;
};

// The picked lines; whatever is still open is closed on every way out.
struct PickedLines {
    std::vector<PickedLine> lines;
    PickedLines() = default;
    PickedLines(const PickedLines&) = delete;
    PickedLines& operator=(const PickedLines&) = delete;
    ~PickedLines() {
        for (PickedLine& l : lines)
            if (l.entity) l.entity->close();
    }
};

bool PickLines(int count, PickedLines& picked) {
    for (int i = 1; i <= count; ++i) {
        CString prompt;
        prompt.Format("\n 选择第<%d>条钢筋线或结构轮廓线", i);
        PickedLine line;
        line.entity = PickEntityOrCancel(prompt, line.name, &line.at, AcDb::kForRead);
        if (!line.entity) return false;
        line.group = EntityGroup(line.name);
        picked.lines.push_back(line);
    }
    return true;
}

// The segment under each pick; each entity is closed as soon as its segment is read.
bool ReadSegments(PickedLines& picked) {
    for (PickedLine& line : picked.lines) {
        AcDbObject* object = line.entity;
        line.entity = nullptr;
        AcDbEntity* entity = AcDbEntity::cast(object);
        if (!entity) {
            object->close();
            return false;
        }
        ads_point at = {line.at.x, line.at.y, line.at.z};
        if (!GetPickedSegmentEnds(entity, at, &line.ends.start, &line.ends.end)) return false;
    }
    return true;
}

// The cover of a picked line: the centre distance to a bar of the tool set, else the dialog's.
double LineCover(const PickedLine& line, double dialogCover, RebarBar& bar) {
    if (std::optional<double> d = CentreDistanceToPlacedBar(line.group, bar)) return *d;
    return dialogCover;
}

bool SameLine(const EdgeLine& a, const EdgeLine& b) { return a.start == b.start && a.end == b.end; }

// What every diagonal bar command does before its drag: the dialog, the diameter, the picks, the
// segments and the covers.
struct LeanStart {
    const DrawingParameters style = CommandContext().parameters;
    CRebarInfoDialog dialog;
    RebarBar bar;
    int stored = 0;
    PickedLines picked;
    std::vector<EdgeLine> lines;
    std::vector<double> covers;
    std::string group;

    bool Run(int edges, int style, int lineCount) {
        stored = StoredBarCount();
        if (!AskRebarInfo(dialog, edges, style, 0)) return false;
        bar = dialog.m_bar;
        // Any answer will do: an unanswered question leaves the legs without length.
        if (bar.diameter == 0) acedGetInt("\n 请输入钢筋直径<mm>:", &bar.diameter);
        if (!PickLines(lineCount, picked) || !ReadSegments(picked)) return false;
        for (const PickedLine& l : picked.lines) lines.push_back(l.ends);
        group = PlacedBarGroup(bar.number);
        return true;
    }
    double DialogCover(int i) const { return i < static_cast<int>(dialog.m_covers.size()) ? dialog.m_covers[i] : 0.0; }
    double RuleCover(int i) { return LineCover(picked.lines[i], DialogCover(i), bar); }
};

// A bar of vertices defined as a detail: its lengths, its store entry, its point-list detail, the
// schedule.
void RecordPointBar(LeanStart& s, const CLeanBarJig& jig) {
    if (jig.m_barId.isNull() || !s.dialog.m_detailPane || jig.m_V.empty()) return;
    const int count = static_cast<int>(jig.m_V.size());
    ComputeRebarLength(s.bar, count, jig.m_V.data());
    RecordRebarBar(s.bar, s.stored);
    WriteRebarDetailShape(s.bar.number.c_str(), count, jig.m_V.data());
    RefreshRebarSchedule(s.style);
}

const AcGePoint3d kOrigin(0, 0, 0);

// The reference of a bar bent on both sides: the middle of line 1's picked segment, where the member
// it lies in is (its bends keep to their sides of it and are dimensioned from it), not the drawing's
// origin, which may lie anywhere.
AcGePoint3d MiddleOf(const EdgeLine& line) {
    return AcGePoint3d((line.start.x + line.end.x) / 2, (line.start.y + line.end.y) / 2, 0);
}
// A zigzag bar over more points than this is a typing error, not a bar.
constexpr int kMostPositioningPoints = 1000;

}  // namespace

void LEAN_1() {
    acutPrintf("\n 布置单向斜筋!");
    ScopedCurrentLayer layer("钢筋");
    LeanStart s;
    if (!s.Run(2, 11, 2)) return;
    const double c1 = s.RuleCover(0), c2 = s.RuleCover(1);
    CSingleLeanBarJig jig(s.bar, kOrigin, s.lines[0].start, s.lines[0].end, s.lines[1].start, s.lines[1].end, c1, c2,
                          s.group.c_str(), g_RebarDrawDefaults.RebarLineWidth, s.style);
    jig.DragBar();
    RecordPointBar(s, jig);
}

void LEAN_2() {
    acutPrintf("\n 布置双向对称斜筋!");
    ScopedCurrentLayer layer("钢筋");
    LeanStart s;
    if (!s.Run(2, 12, 2)) return;
    const double c1 = s.RuleCover(0), c2 = s.RuleCover(1);
    CSymmetricLeanBarJig jig(s.bar, MiddleOf(s.lines[0]), s.lines[0].start, s.lines[0].end, s.lines[1].start, s.lines[1].end, c1,
                             c2, s.group.c_str(), g_RebarDrawDefaults.RebarLineWidth, s.style);
    jig.DragBar();
    RecordPointBar(s, jig);
}

void LEAN_3() {
    acutPrintf("\n 布置双向非对称斜筋!");
    ScopedCurrentLayer layer("钢筋");
    LeanStart s;
    if (!s.Run(3, 13, 3)) return;
    const double c1 = s.RuleCover(0);
    // Line 2 in a drawn view's group (not a bar) has its cover asked; Enter keeps the dialog's.
    double c2 = s.DialogCover(1);
    const std::string& group2 = s.picked.lines[1].group;
    if (!group2.empty() && group2.find("STEELSETTING_") == std::string::npos) {
        double asked = c2;
        if (acedGetReal("\n 请输入第二条边钢筋保护层厚度:", &asked) == RTNORM) c2 = asked;
    } else {
        c2 = s.RuleCover(1);
    }
    const double c3 = s.RuleCover(2);
    CAsymmetricLeanBarJig jig(s.bar, MiddleOf(s.lines[0]), s.lines[0].start, s.lines[0].end, s.lines[1].start, s.lines[1].end,
                              s.lines[2].start, s.lines[2].end, c1, c2, c3, s.group.c_str(),
                              g_RebarDrawDefaults.RebarLineWidth, s.style);
    jig.DragBar();
    RecordPointBar(s, jig);
}

void LEAN_4() {
    acutPrintf("\n 布置双向对称斜筋(带圆弧)!");
    ScopedCurrentLayer layer("钢筋");
    LeanStart s;
    if (!s.Run(2, 14, 2)) return;
    const double c1 = s.RuleCover(0), c2 = s.RuleCover(1);
    acutPrintf("\n 确定钢筋定位点:");
    const EdgeLine& one = s.lines[0];
    CArcLeanBarJig jig(s.bar, MiddleOf(one), one.start, one.end, s.lines[1].start, s.lines[1].end, c1, c2, s.group.c_str(),
                       g_RebarDrawDefaults.RebarLineWidth, s.style);
    jig.DragBar();
    if (jig.m_barId.isNull() || !s.dialog.m_detailPane) return;
    // The detail is traced from the bar polyline itself.
    if (OpenedObject<AcDbPolyline> polyline(jig.m_barId, AcDb::kForRead); polyline) {
        ComputePolylineRebarLength(s.bar, polyline.get());
        RecordRebarBar(s.bar, s.stored);
        WriteRebarDetailReference(s.bar.number.c_str(), HandleText(jig.m_barId).c_str(), nullptr, nullptr);
    }
    RefreshRebarSchedule(s.style);
}

void LEAN_5() {
    acutPrintf("\n 布置多向斜筋!");
    ScopedCurrentLayer layer("钢筋");
    LeanStart s;
    if (!s.Run(4, 15, 4)) return;
    // Lines 3 and 4 close the ends; the same line as line 1 keeps that end on line 1, without a cover.
    double covers[4] = {s.RuleCover(0), s.RuleCover(1), 0, 0};
    for (int i : {2, 3})
        if (!SameLine(s.lines[i], s.lines[0])) covers[i] = s.RuleCover(i);
    int n = 0;
    if (acedGetInt("\n 输入钢筋定位点个数:", &n) != RTNORM || n < 1) return;
    if (n > kMostPositioningPoints) {
        acutPrintf("\n 钢筋定位点个数不能超过%d个!", kMostPositioningPoints);
        return;
    }
    // The points the bar turns about are the user's: on line 1 where they are picked.
    std::vector<AcGePoint3d> points;
    for (int i = 1; i <= n; ++i) {
        CString prompt;
        prompt.Format("\n 确定第<%d>钢筋定位点:", i);
        ads_point p;
        if (acedGetPoint(nullptr, prompt, p) != RTNORM) return;
        points.push_back(AcGePoint3d(p[0], p[1], 0));
    }
    const EdgeLine lines[4] = {s.lines[0], s.lines[1], s.lines[2], s.lines[3]};
    CMultiLeanBarJig jig(s.bar, n, points.data(), lines, covers, s.group.c_str(), g_RebarDrawDefaults.RebarLineWidth, s.style);
    jig.DragBar();
    RecordPointBar(s, jig);
}
