// The borehole columns. Each borehole takes at most StratumNum strata from [钻孔描述表], in the
// table's order: the column ends at the last one taken, the leader starts at the lowest.
// A stratum's label runs right of the column unless a support of [下构布置信息表] stands within
// its length, then left; where a support stands within it on both sides, the mark keeps the
// elevation alone and the whole label is listed under the borehole's note, clear of the supports.
// Where the supports are already drawn (the layout elevation draws them first), a label keeps clear
// of the texts, circles and level lines they write, its text also of their outlines.
#include "layout/boreholes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "drafting/annotation_symbols.h"
#include "draw/annotation_text.h"
#include "drafting/leader_note.h"
#include "layout/element_pattern.h"
#include "layout/span_rows.h"
#include "project/read_report.h"
#include "layout/site_rows.h"
#include "layout/stake_labels.h"
#include "layout/support_writing.h"
#include "platform/ed/print.h"
#include "project/vocabulary.h"
#include "route/alignment.h"
#include "route/profile.h"
#include "draw/group_base_points.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_context.h"
#include "project/general_rows.h"
#include "project/project_database.h"

namespace {


std::vector<const StratumRow*> StrataOf(const BoreholeRow& hole, const std::vector<StratumRow>& strata) {
    std::vector<const StratumRow*> taken;
    for (const StratumRow& s : strata) {
        if (static_cast<int>(taken.size()) >= hole.StratumNum) break;
        if (s.DrillNumber == hole.DrillNumber) taken.push_back(&s);
    }
    return taken;
}

// The ground under the column: at its left edge, a metre right of its axis (where the column's
// right edge meets it) and on its axis. False when the ground line does not reach the borehole.
struct ColumnGround {
    double left = 0, right = 0, axis = 0;
};
bool GroundAtColumn(CDaoDatabase* db, double stake, double w, ColumnGround* g) {
    return GroundElevationAtStake(db, stake - w * 0.01, &g->left) == 1 &&
           GroundElevationAtStake(db, stake + 1.0, &g->right) == 1 && GroundElevationAtStake(db, stake, &g->axis) == 1;
}

// Where the supports of [下构布置信息表] stand in the elevation, for the strata labels to keep
// clear of them: each its body (its column, its piles) from a text height before its axis to one
// after it, and right of that, to five text heights after the axis, its pile-top and tip
// elevations. No supports table: nothing to keep clear of.
struct Band {
    double from = 0, to = 0;
};
struct SupportRoom {
    std::vector<Band> bodies, written;
    SupportWriting drawn;  // what the supports drawn so far write
};
SupportRoom SupportsToClear(CDaoDatabase* db, double th) {
    std::vector<SubstructureRow> supports;
    SupportRoom room;
    room.drawn = ReadSupportWriting();
    if (!ReadAllRows(db, supports, SupportsInOrder())) return room;
    for (const SubstructureRow& s : supports) {
        const double x = s.PierAbutStake * 100 + g_DrawingCoordinateSystems.SECSX;
        room.bodies.push_back({x - th, x + th});
        room.written.push_back({x - th, x + 5 * th});
    }
    return room;
}

bool ClearOf(const std::vector<Band>& bands, double from, double to) {
    for (const Band& b : bands)
        if (from < b.to && b.from < to) return false;
    return true;
}

// The width a text of that many bytes is given (half a text height a byte, as the elevation mark's
// level line).
double TextWidth(const CString& text, double th) { return 0.5 * text.GetLength() * th; }

// Where a stratum's label goes: its mark right or left of the column, with the whole label or the
// elevation alone (the whole label then listed under the note), out along its level by `out` (its
// level line then reaching back to the column).
struct StratumLabel {
    bool left = false, whole = true;
    double out = 0;
};

// The mark stands th off the column's edge (w from its axis x); its triangle is 2S wide, its level
// line runs on under the text. Where the supports already stand in the drawing, the label keeps
// clear of what they write, its text also of what they draw (its mark may stand over a pile): the
// first of the whole label right, left, the elevation alone right, left that does, else the
// elevation alone right, moved out along its level past what it meets. Where they do not stand
// yet, or nothing keeps clear, a label running right keeps clear of the supports' bodies and one
// running left ends where a support on its left writes its elevations.
StratumLabel PlaceStratumLabel(const CString& whole, const CString& elevation, double x, double y, double w,
                               double th, double S, const SupportRoom& room) {
    auto span = [&](const CString& text, bool left, double out) {
        const double near = w + th - S + out, far = w + th + S + TextWidth(text, th) + out;
        return left ? Band{x - far, x - near} : Band{x + near, x + far};
    };
    const double top = y + std::max(2 * S, 1.6 * th);
    const auto clear = [&](const CString& text, bool left, double out) {
        const Band b = span(text, left, out);
        const double width = TextWidth(text, th);
        const TextBox label{b.from, y, b.to, top};
        const TextBox words{left ? b.from : b.to - width, y, left ? b.from + width : b.to, top};
        return !MeetsSupportWriting(room.drawn, label) && !MeetsSupportWriting(room.drawn, words, true);
    };
    const bool drawn = !room.drawn.texts.empty() || !room.drawn.lines.empty() || !room.drawn.outlines.empty();
    if (drawn) {
        const StratumLabel order[4] = {{false, true}, {true, true}, {false, false}, {true, false}};
        for (const StratumLabel& l : order)
            if (clear(l.whole ? whole : elevation, l.left, 0)) return l;
        double out = 0;
        for (int step = 0; step < 4; ++step) {
            const Band b = span(elevation, false, out);
            const std::optional<double> past = RightmostSupportWritingMet(room.drawn, {b.from, y, b.to, top}, true);
            if (!past) return {false, false, out};
            out += std::max(*past, b.from) - b.from + 0.5 * th;
        }
    }
    auto fits = [&](const CString& text, bool left) {
        const Band b = span(text, left, 0);
        return ClearOf(left ? room.written : room.bodies, b.from, b.to);
    };
    if (fits(whole, false)) return {false, true};
    if (fits(whole, true)) return {true, true};
    return {!fits(elevation, false) && fits(elevation, true), false};
}

// The labels listed under the borehole's note, one a line two text heights apart from three under
// the shoulder: centred under the note when that is clear of the supports, what they write and the
// lists of the other boreholes, else beside the one nearest the note that leaves room, headed then
// by the borehole's number, so that a list away from its borehole still says whose it is. The list's
// band joins `lists`, for the next borehole's list to keep clear of.
void DrawStrataList(const DrawingParameters& dp, const CString& number, const std::vector<CString>& labels,
                    AcGePoint3d elbow, double noteMiddle, double th, double S, const SupportRoom& room,
                    std::vector<Band>& lists, const CString& group) {
    if (labels.empty()) return;
    double width = TextWidth(number, th);
    for (const CString& label : labels) width = std::max(width, TextWidth(label, th));
    std::vector<Band> kept = room.written;
    kept.insert(kept.end(), lists.begin(), lists.end());
    std::vector<double> centres = {noteMiddle};
    for (const Band& b : kept) {
        centres.push_back(b.from - S - width / 2);
        centres.push_back(b.to + S + width / 2);
    }
    double best = noteMiddle;
    bool found = false;
    for (double c : centres)
        if (ClearOf(kept, c - width / 2, c + width / 2) && (!found || std::abs(c - noteMiddle) < std::abs(best - noteMiddle))) {
            best = c;
            found = true;
        }
    std::vector<CString> lines;
    if (std::abs(best - noteMiddle) > width / 2) lines.push_back(number);
    lines.insert(lines.end(), labels.begin(), labels.end());
    for (std::size_t i = 0; i < lines.size(); ++i)
        AddText(AcGePoint3d(best, elbow.y - th * (3 + 2 * static_cast<double>(i)), 0), lines[i], AnnotationTextStyle(dp),
                group, -1, -1, -1, -1);
    lists.push_back({best - width / 2 - S, best + width / 2 + S});
}

// One borehole; false when a base point could not be stored (the drawer then stops). A single
// borehole redrawn after an edit stores none.
bool DrawBorehole(CDaoDatabase* db, const BoreholeRow& hole, const std::vector<const StratumRow*>& strata,
                  const ColumnGround& ground, const CString& lineMark, const DrawingParameters& dp,
                  const SupportRoom& room, std::vector<Band>& lists, bool storeBasePoints = true) {
    const CString holeGroup = "Drill_" + hole.DrillNumber + "_V";
    const CString strataGroup = "Stratum_" + hole.DrillNumber + "_V";
    EraseNamedGroup(holeGroup);
    EraseNamedGroup(strataGroup);
    SetCurrentLayer("地质");
    const double w = dp.SymbolScale, th = AnnotationTextHeight(dp);
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    const double x = hole.DrillStake * 100 + cs.SECSX;
    double lowest = strata.front()->StratumElev;
    for (const StratumRow* s : strata) lowest = std::min(lowest, s->StratumElev);
    const double last = strata.back()->StratumElev;
    const AcGePoint3d column[4] = {{x - w, ground.left * 100 + cs.SECSY, 0},
                                   {x - w, last * 100 + cs.SECSY, 0},
                                   {x + w, last * 100 + cs.SECSY, 0},
                                   {x + w, ground.right * 100 + cs.SECSY, 0}};
    AddPolylineRange(column, 4, holeGroup, 0, 1);
    for (const StratumRow* s : strata) {
        const double y = s->StratumElev * 100 + cs.SECSY;
        AddLinePolyline(AcGePoint3d(x - w, y, 0), AcGePoint3d(x + w, y, 0), holeGroup, 0);
    }
    const AcGePoint3d base(x, ground.axis * 100 + cs.SECSY, 0);
    if (storeBasePoints && !SaveGroupBasePoint(db, holeGroup, base, kLayoutStateTable)) return false;

    SetCurrentLayer("注释");
    const AcGePoint3d foot(x, lowest * 100 + cs.SECSY, 0), elbow(foot.x, foot.y - 3 * th, 0);
    const CString stake = BoreholeStakeLabel(lineMark, hole.DrillStake);
    DrawLeaderNote(dp, foot, elbow, hole.DrillNumber, stake, holeGroup);
    std::vector<CString> listed;
    for (const StratumRow* s : strata) {
        CString whole, elevation;
        elevation.Format("%.3f", s->StratumElev);
        whole.Format("%s %s", static_cast<LPCTSTR>(elevation), static_cast<LPCTSTR>(s->StratumName));
        const double y = s->StratumElev * 100 + cs.SECSY;
        const StratumLabel label = PlaceStratumLabel(whole, elevation, x, y, w, th, dp.SymbolScale, room);
        const CString& text = label.whole ? whole : elevation;
        if (label.left) {
            DrawElevationMarkToLeft(dp, AcGePoint3d(x - th - w, y, 0), text, holeGroup);
        } else {
            const double near = x + th + w - dp.SymbolScale;
            if (label.out > 0) AddLinePolyline(AcGePoint3d(near, y, 0), AcGePoint3d(near + label.out, y, 0), holeGroup, -1);
            DrawElevationMark(dp, AcGePoint3d(x + th + w + label.out, y, 0), text, holeGroup);
        }
        if (!label.whole) listed.push_back(whole);
    }
    // The note's shoulder runs left of the column, as long as its longer text (drafting/leader_note).
    const double shoulder = 0.7 * std::max(hole.DrillNumber.GetLength(), stake.GetLength()) * th;
    DrawStrataList(dp, hole.DrillNumber, listed, elbow, x - shoulder / 2, th, dp.SymbolScale, room, lists, holeGroup);
    if (!storeBasePoints) return true;
    return SaveGroupBasePoint(db, strataGroup, base, kLayoutStateTable) && SaveGroupBasePoint(db, "Drill_V", base, kLayoutStateTable);
}

}  // namespace

int DrawBoreholes(CDaoDatabase* db, const DrawingParameters& dp) {
    ScopedCurrentLayer keepLayer;
    std::vector<BoreholeRow> holes;
    std::vector<StratumRow> strata;
    GeneralInfoRow info;
    if (!ReportRowRead(ReadAllRows(db, holes), kReadFailure) || !ReportRowRead(ReadAllRows(db, strata), kReadFailure) ||
        ReadFirstRow(db, info).status == RowStatus::Failed)
        return 0;
    if (holes.empty()) acutPrintf("\n钻孔资料表中没有钻孔。");
    const double w = dp.SymbolScale;
    const SupportRoom room = SupportsToClear(db, AnnotationTextHeight(dp));
    std::vector<Band> lists;  // where the strata lists drawn so far stand
    for (const BoreholeRow& hole : holes) {
        if (hole.StratumNum < 1) continue;
        const std::vector<const StratumRow*> taken = StrataOf(hole, strata);
        if (taken.empty()) {
            acutPrintf("\n钻孔%s没有地层描述，未绘制。", static_cast<LPCTSTR>(hole.DrillNumber));
            continue;
        }
        ColumnGround ground;
        if (!GroundAtColumn(db, hole.DrillStake, w, &ground)) {
            acutPrintf("\n钻孔%s处没有地面高程，未绘制。", static_cast<LPCTSTR>(hole.DrillNumber));
            continue;
        }
        if (!DrawBorehole(db, hole, taken, ground, info.LineMark, dp, room, lists)) return 0;
    }
    return SaveGroupBasePoint(db, "Drill_V", AcGePoint3d(0, 0, 0), kLayoutStateTable);
}

int RedrawBorehole(CDaoDatabase* db, const CString& number, const DrawingParameters& dp) {
    ScopedCurrentLayer keepLayer;
    std::vector<BoreholeRow> holes;
    std::vector<StratumRow> strata;
    GeneralInfoRow info;
    if (!ReportRowRead(ReadAllRows(db, holes), kReadFailure) || !ReportRowRead(ReadAllRows(db, strata), kReadFailure) ||
        ReadFirstRow(db, info).status == RowStatus::Failed)
        return 0;
    EraseNamedGroup("Drill_" + number + "_V");
    EraseNamedGroup("Stratum_" + number + "_V");
    const BoreholeRow* hole = nullptr;
    for (const BoreholeRow& h : holes)
        if (h.DrillNumber == number) hole = &h;
    if (!hole) {
        acutPrintf("\n钻孔资料表中没有钻孔%s，未绘制。", static_cast<LPCTSTR>(number));
        return 0;
    }
    if (hole->StratumNum < 1) return 0;
    const std::vector<const StratumRow*> taken = StrataOf(*hole, strata);
    ColumnGround ground;
    if (taken.empty() || !GroundAtColumn(db, hole->DrillStake, dp.SymbolScale, &ground)) {
        acutPrintf("\n钻孔%s没有地层描述或地面高程，未绘制。", static_cast<LPCTSTR>(number));
        return 0;
    }
    const SupportRoom room = SupportsToClear(db, AnnotationTextHeight(dp));
    std::vector<Band> lists;
    return DrawBorehole(db, *hole, taken, ground, info.LineMark, dp, room, lists, false) ? 1 : 0;
}

void Drill() {
    AlignmentCacheScope cache;
    const DrawingContext context = CommandContext();
    if (!LayoutDrawingReady(context.project)) return;
    DrawBoreholes(context.project, context.parameters);
}
