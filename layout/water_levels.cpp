// The water-level symbols SW and LW: one drawing, two levels.
#include "layout/water_levels.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "layout/element_pattern.h"
#include "layout/navigation_clearance.h"
#include "draw/annotation_text.h"
#include "project/read_report.h"
#include "layout/site_rows.h"
#include "layout/support_writing.h"
#include "platform/ed/print.h"
#include "project/vocabulary.h"
#include "route/alignment.h"
#include "draw/group_base_points.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_context.h"
#include "project/project_database.h"

namespace {

struct Level {
    double HydrologyRow::*value;
    const char* group;
    const char* label;  // with its blank: "%s %4.2f" writes two before a level under 10
};
const Level kSW = {&HydrologyRow::SW, "WaterLevel_SW_V", "SW "};
const Level kLW = {&HydrologyRow::LW, "WaterLevel_LW_V", "LW "};

// The right end of a level's line: 24 w right of its triangle, or a text height short of a support's
// elevation text standing on its level within that reach (the low water's line ran into pier 4's
// "90.300" and read as its level), never nearer the triangle than 6 w.
double LevelLineEnd(double f, double g, double w, double th) {
    double end = f + 24 * w;
    for (const TextBox& x : ReadSupportWriting().texts) {
        const bool onLevel = x.bottom <= g && g <= x.top;
        if (onLevel && x.left > f + 2 * w && x.left - th < end) end = std::max(f + 6 * w, x.left - th);
    }
    return end;
}

using Stretch = std::pair<double, double>;

// The water at a level over the ground line (drawing units): where the ground lies under it.
class WaterAtLevel {
public:
    WaterAtLevel(const std::vector<GroundPointRow>& ground, double g, const DrawingCoordinateSystems& cs) : g_(g) {
        for (const GroundPointRow& p : ground)
            points_.emplace_back(p.Stake * 100 + cs.SECSX, p.Elevation * 100 + cs.SECSY, 0);
        std::stable_sort(points_.begin(), points_.end(),
                         [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.x < b.x; });
    }
    // Whether the ground at x lies under the level; beyond the ground line nothing says otherwise.
    bool Holds(double x) const {
        for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
            const AcGePoint3d a = points_[i], b = points_[i + 1];
            if (x < a.x || x > b.x || b.x == a.x) continue;
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) < g_;
        }
        return true;
    }
    // [from, to] cut at the ground's crossings of the level nearest x either side; whole where the
    // ground at x stands over the level (no water there to end at).
    Stretch Around(double x, double from, double to) const {
        if (!Holds(x)) return {from, to};
        for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
            const AcGePoint3d a = points_[i], b = points_[i + 1];
            const double da = a.y - g_, db = b.y - g_;
            if (da * db > 0 || (da == 0 && db == 0) || b.x == a.x) continue;
            const double crossing = a.x + (b.x - a.x) * da / (da - db);
            if (crossing <= x) from = std::max(from, crossing);
            if (crossing >= x) to = std::min(to, crossing);
        }
        return {from, to};
    }

private:
    std::vector<AcGePoint3d> points_;
    double g_;
};

// What is left of the stretch once the supports' stretches are taken out; pieces too short to read
// as a line are left out.
std::vector<Stretch> WaterLinePieces(Stretch line, std::vector<Stretch> supports, double shortest) {
    std::sort(supports.begin(), supports.end());
    std::vector<Stretch> pieces;
    double from = line.first;
    for (const Stretch& s : supports) {
        if (s.second <= from || s.first >= line.second) continue;
        if (s.first - from > shortest) pieces.push_back({from, s.first});
        from = std::max(from, s.second);
    }
    if (line.second - from > shortest) pieces.push_back({from, line.second});
    return pieces;
}

// The supports' bodies at the symbol's three lines (g, g - w, g - 2w), each widened by the gap a
// water line keeps from them.
std::vector<Stretch> SupportsAtLevel(double g, double w) {
    std::vector<Stretch> all;
    for (const double y : {g, g - w, g - 2 * w})
        for (const Stretch& s : SupportStretchesAt(y)) all.push_back({s.first - w / 2, s.second + w / 2});
    return all;
}

bool Meets(const std::vector<Stretch>& stretches, double left, double right) {
    return std::any_of(stretches.begin(), stretches.end(),
                       [&](const Stretch& s) { return s.first < right && left < s.second; });
}

// Where the symbol's tip goes: at f, or, where its short lines (4w either side) would cross a
// support, just beside that support, on the side where the tip stands over the water and the
// symbol clear of every support; at f when neither side is.
double TipClearOfSupports(double f, const WaterAtLevel& water, const std::vector<Stretch>& supports, double w) {
    for (const Stretch& s : supports) {
        if (!(s.first < f + 4 * w && f - 4 * w < s.second)) continue;
        for (const double x : {s.second + 4 * w, s.first - 4 * w})
            if (!Meets(supports, x - 4 * w, x + 4 * w) && water.Holds(x)) return x;
        return f;
    }
    return f;
}

int DrawWaterLevel(CDaoDatabase* project, const Level& level, AcGePoint3d anchor, const DrawingParameters& dp) {
    ScopedCurrentLayer keepLayer;
    const double th = AnnotationTextHeight(dp), w = dp.SymbolScale;
    HydrologyRow row;
    if (!ReportRowRead(ReadFirstRow(project, row), kReadFailure)) return 0;
    if (row.SW == 0 && row.LW == 0) {
        acutPrintf("\n水文资料表中没有水位，未绘制%.2s水位。", level.label);
        return 0;
    }
    const double value = row.*level.value;
    std::vector<GroundPointRow> ground;
    ReadAllRows(project, ground);  // without ground the line runs its full length
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    const double g = value * 100 + cs.SECSY;
    const WaterAtLevel water(ground, g, cs);
    const std::vector<Stretch> supports = SupportsAtLevel(g, w);
    const double f = TipClearOfSupports(anchor.x, water, supports, w);
    anchor.x = f;

    EraseNamedGroup(level.group);
    SetCurrentLayer("水文");
    const AcGePoint3d triangle[3] = {{f, g, 0}, {f - w, g + 2 * w, 0}, {f + w, g + 2 * w, 0}};
    AddClosedPolyline(triangle, 3, level.group, 0);
    // The water line ends at the ground either side of the tip and stops short of every support.
    for (const Stretch& piece : WaterLinePieces(water.Around(f, f - 6 * w, LevelLineEnd(f, g, w, th)), supports, w / 4))
        AddLinePolyline(AcGePoint3d(piece.first, g, 0), AcGePoint3d(piece.second, g, 0), level.group, 0);
    AddLinePolyline(AcGePoint3d(f - 4 * w, g - w, 0), AcGePoint3d(f + 4 * w, g - w, 0), level.group, 0);
    AddLinePolyline(AcGePoint3d(f - 2 * w, g - 2 * w, 0), AcGePoint3d(f + 2 * w, g - 2 * w, 0), level.group, 0);
    SetCurrentLayer("注释");
    CString text;
    text.Format("%s %4.2f", level.label, value);
    // The text stands on the side of the triangle away from the navigation frame.
    ClearanceBox frame;
    const bool framed = NavigationClearanceBox(row, &frame);
    AddText(LevelTextBesideFrame(f, g, 9 * w, text.GetLength(), th, w, framed ? &frame : nullptr), text,
            dp.NoteTextStyle, level.group, -1, -1, -1, -1);
    return SaveGroupBasePoint(project, level.group, anchor, kLayoutStateTable);
}

}  // namespace

double AnchorClearOfFrame(double f, double g, double w, const ClearanceBox* frame) {
    if (!frame || g <= frame->bottom || g >= frame->top || f + 24 * w <= frame->left || f - 6 * w >= frame->right)
        return f;
    return frame->right + 7 * w;
}

int DrawWaterLevelSW(CDaoDatabase* project, AcGePoint3d anchor, const DrawingParameters& dp) {
    return DrawWaterLevel(project, kSW, anchor, dp);
}
int DrawWaterLevelLW(CDaoDatabase* project, AcGePoint3d anchor, const DrawingParameters& dp) {
    return DrawWaterLevel(project, kLW, anchor, dp);
}

void WaterLine() {
    AlignmentCacheScope cache;
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = context.project;
    if (!LayoutDrawingReady(project)) return;
    std::vector<GroundPointRow> ground;
    if (!ReportRowRead(ReadAllRows(project, ground), kReadFailure)) return;
    if (ground.empty()) {
        acutPrintf("\n地形资料表中没有数据，未绘制水位。");
        return;
    }
    const GroundPointRow* lowest = &ground.front();
    for (const GroundPointRow& p : ground)
        if (p.Elevation < lowest->Elevation) lowest = &p;
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    const double y = lowest->Elevation * 100 + cs.SECSY;
    HydrologyRow row;
    ClearanceBox frame;
    const bool framed = ReadFirstRow(project, row) && NavigationClearanceBox(row, &frame);
    const double w = context.parameters.SymbolScale;
    DrawWaterLevelSW(project,
                     AcGePoint3d(AnchorClearOfFrame((lowest->Stake - 5) * 100 + cs.SECSX, row.SW * 100 + cs.SECSY, w,
                                                    framed ? &frame : nullptr),
                                 y, 0),
                     context.parameters);
    DrawWaterLevelLW(project,
                     AcGePoint3d(AnchorClearOfFrame((lowest->Stake + 5) * 100 + cs.SECSX, row.LW * 100 + cs.SECSY, w,
                                                    framed ? &frame : nullptr),
                                 y, 0),
                     context.parameters);
}
