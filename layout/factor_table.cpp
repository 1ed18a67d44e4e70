// The design-factor table: five rows of height r = 3.6 h (h the notes text height), a caption
// column of 12 h at the left, and the columns of the ground points, the span stations, the grade
// points and the horizontal-curve elements at their stakes. Values are read bottom to top in the
// notes style at a width factor of 0.7; the elevations are written as the profile services give
// them, -1.000 where a station lies outside the vertical curves. A stake where a ground point, a span
// station and a grade point meet is one column: its stake text and design elevation are written once.
#include "layout/factor_table.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/annotation_text.h"
#include "layout/layout_stretch.h"
#include "project/vocabulary.h"
#include "route/route_rows.h"
#include "project/read_report.h"
#include "layout/site_rows.h"
#include "layout/span_rows.h"
#include "layout/stake_labels.h"
#include "platform/ed/print.h"
#include "route/alignment.h"
#include "route/profile.h"
#include "draw/group_base_points.h"
#include "project/command_echo.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_parameters.h"
#include "project/general_rows.h"

namespace {

constexpr const char* kGroup = "FactorTable";

struct TableData {
    std::vector<GroundPointRow> ground;
    std::vector<TurnPointRow> turnPoints;
    std::vector<RouteElement> elements;
    std::vector<SpanRow> spans;
    double bridgeStart = 0;
    std::vector<SubstructureRow> supports;
    CString lineMark;
};

// Every source, before anything is drawn or erased. False when one cannot be read or is empty
// (an empty one is told on the command line).
bool ReadTableData(CDaoDatabase* db, TableData* d) {
    std::vector<SpanDivisionRow> division;
    GeneralInfoRow info;
    if (!ReportRowRead(ReadAllRows(db, d->ground), kReadFailure) || !ReportRowRead(ReadAllRows(db, d->turnPoints), kReadFailure) ||
        !ReportRowRead(ReadRouteRows(db, &d->elements), kReadFailure) || !ReportRowRead(ReadAllRows(db, d->spans, SpanLengths()), kReadFailure) ||
        !ReportRowRead(ReadAllRows(db, division, SpanDivisionWith("StartStake")), kReadFailure) ||
        !ReportRowRead(ReadAllRows(db, d->supports, SupportsInOrder()), kReadFailure) ||
        ReadFirstRow(db, info).status == RowStatus::Failed)
        return false;
    const char* empty = d->ground.empty()       ? "地形资料表"
                        : d->turnPoints.empty() ? "竖曲线资料表"
                        : d->spans.empty()      ? "上构布置明细表"
                        : division.empty()      ? "桥孔划分信息表"
                        : d->supports.empty()   ? "下构布置信息表"
                                                : nullptr;
    if (empty) {
        acutPrintf("\n%s中没有数据，未绘制设计要素表。", empty);
        return false;
    }
    d->bridgeStart = division.back().StartStake;
    d->lineMark = info.LineMark;
    return true;
}

// A "%.3f" value of the design elevation at the stake; -1.000 when there is none.
CString DesignElevationText(CDaoDatabase* db, double stake) {
    double e = -1.0;
    DesignElevationAtStake(db, stake, &e);
    CString text;
    text.Format("%.3f", e);
    return text;
}

// What the table draws with: its group, the notes height and the layout of its rows, and the
// columns whose stake text or design elevation is written already.
class TableDrawer {
public:
    TableDrawer(double h, double y, const DrawingParameters& dp) : h(h), r(3.6 * h), y(y), dp(dp) {}
    const double h, r, y;
    const DrawingParameters& dp;

    // The first of a row's values at x is written; later ones there would only print over it.
    void ValueOnce(std::vector<double>* written, const CString& text, double x, double yy) {
        for (double w : *written)
            if (std::fabs(w - x) < 0.5) return;
        written->push_back(x);
        Value(text, x - 0.6 * h, yy, true);
    }
    std::vector<double> stakes, designElevations, groundElevations;

    void Line(double x1, double y1, double x2, double y2, double width = 0) const {
        const AcGePoint3d pts[2] = {{x1, y1, 0}, {x2, y2, 0}};
        AddPolylineRange(pts, 2, kGroup, width, 1);
    }
    void Value(const CString& text, double x, double yy, bool vertical) const {
        AddText(AcGePoint3d(x, yy, 0), text, dp.NoteTextStyle, kGroup, h,
                vertical ? kHalfPi : 0, 0.7, 0);
    }
    void Caption(const char* text, double x, double yy) const {
        AddText(AcGePoint3d(x, yy, 0), text, dp.TableTextStyle, kGroup, -1, -1, -1, -1);
    }
    // A column of the stake and design rows: its tick, the stake text and the design elevation.
    void StationColumn(CDaoDatabase* db, double x, double stake) {
        Line(x, y + 3 * r, x, y + 5 * r);
        ValueOnce(&stakes, FactorTableStakeText(stake), x, y + 4.5 * r);
        ValueOnce(&designElevations, DesignElevationText(db, stake), x, y + 3.5 * r);
    }
};

double X(double stake) { return stake * 100 + g_DrawingCoordinateSystems.SECSX; }

CString TrimmedLabel(const char* prefix, double value) {
    CString text;
    text.Format("%s%.3f", prefix, value);
    return TrimmedNumberText(text);
}

}  // namespace

int DrawFactorTable(CDaoDatabase* db, AcGePoint3d basePoint, const DrawingParameters& dp) {
    ScopedCurrentLayer layer("表格");
    ScopedCmdEcho echo;
    TableData d;
    if (!ReadTableData(db, &d)) return 0;

    LayoutStretch stretch = LayoutStretchOf(d.supports.front(), d.supports.back());
    const double start = std::max(stretch.start, d.ground.front().Stake);
    const double end = std::min(stretch.end, d.ground.back().Stake);
    auto clamp = [&](double s) { return s < start ? start : s > end ? end : s; };

    TableDrawer t(AnnotationTextHeight(dp), basePoint.y, dp);
    const double h = t.h, r = t.r, y = t.y, H = 12 * h;
    const double xs = X(start), x0 = xs - H, W = (end - start) * 100 + H;

    EraseNamedGroup(kGroup);
    const AcGePoint3d frame[4] = {{x0, y, 0}, {x0, y + 5 * r, 0}, {x0 + W, y + 5 * r, 0}, {x0 + W, y, 0}};
    AddClosedPolyline(frame, 4, kGroup, dp.MediumThickLineWidth);
    for (int i = 1; i <= 4; ++i) t.Line(x0, y + i * r, x0 + W, y + i * r);
    t.Line(xs - H / 3, y, xs - H / 3, y + 5 * r);
    t.Line(x0, y + r, xs - H / 3, y + 2 * r);
    t.Caption("平曲线要素", xs - 2.0 / 3 * H, y + 0.5 * r);
    t.Caption("坡度(%)", xs - 0.8333333333333333 * H, y + 1.75 * r);
    t.Caption("坡长(m)", xs - 0.5 * H, y + 1.25 * r);
    t.Caption("地面标高(m)", xs - 2.0 / 3 * H, y + 2.5 * r);
    t.Caption("设计标高(m)", xs - 2.0 / 3 * H, y + 3.5 * r);
    t.Caption("里程桩号(m)", xs - 2.0 / 3 * H, y + 4.5 * r);

    // Ground columns: every row, those outside the range standing at its ends. The first column
    // carries the kilometre its stake texts count from, and so does the first column past each
    // later kilometre: "+000" after "+990" is read in the kilometre written last.
    double kilometre = -HUGE_VAL;
    for (size_t i = 0; i < d.ground.size(); ++i) {
        double stake = d.ground[i].Stake, elevation = d.ground[i].Elevation;
        if (stake < start || stake > end) {
            stake = clamp(stake);
            elevation = -1.0;
            GroundElevationAtStake(db, stake, &elevation);
        }
        const double x = X(stake);
        t.Line(x, y + 4 * r, x, y + 5 * r);
        if (std::trunc(stake * 0.001) > kilometre) {
            kilometre = std::trunc(stake * 0.001);
            t.Value(FactorTableKilometreText(d.lineMark, stake), x - 2 * h, y + 4.5 * r, true);
        }
        t.ValueOnce(&t.stakes, FactorTableStakeText(stake), x, y + 4.5 * r);
        t.Line(x, y + 2 * r, x, y + 3 * r);
        CString text;
        text.Format("%.2f", elevation);
        t.ValueOnce(&t.groundElevations, text, x, y + 2.5 * r);
    }

    // Span stations, where they fall.
    double station = d.bridgeStart;
    for (int k = -1; k < static_cast<int>(d.spans.size()); ++k) {
        if (k >= 0) station += d.spans[k].SpanLength;
        t.StationColumn(db, X(station), station);
    }

    // Grades between the turn points, the points brought into the range.
    const std::vector<TurnPointRow>& tp = d.turnPoints;
    const int m = static_cast<int>(tp.size());
    std::vector<double> c(m);
    for (int i = 0; i < m; ++i) c[i] = clamp(tp[i].TurnPointStake);
    // An inner turn point of a vertical curve within the range carries the curve's label.
    auto hasCurveLabel = [&](int k) {
        return k >= 1 && k + 1 < m && tp[k].TurnPointRadii != 0 && tp[k].TurnPointStake >= start &&
               tp[k].TurnPointStake <= end;
    };
    for (int i = 0; i + 1 < m; ++i) {
        if (c[i] == c[i + 1]) continue;
        const double length = tp[i + 1].TurnPointStake - tp[i].TurnPointStake;
        const double g = (tp[i + 1].TurnPointElev - tp[i].TurnPointElev) / length;
        const double x = X(c[i]);
        if (hasCurveLabel(i)) {
            // The grade break's tick stops short of the curve's label, which is centred on it
            // (a value text stands with its middle on its point).
            t.Line(x, y + r, x, y + 1.5 * r - 0.75 * h);
            t.Line(x, y + 1.5 * r + 0.75 * h, x, y + 2 * r);
        } else {
            t.Line(x, y + r, x, y + 2 * r);
        }
        t.StationColumn(db, x, c[i]);
        const double xa = i == 0 ? X(start) : x, xb = X(c[i + 1]);
        const double thin = dp.ThinLineWidth;
        if (g > 0)
            t.Line(xa, y + r, xb, y + 2 * r, thin);
        else if (g < 0)
            t.Line(xa, y + 2 * r, xb, y + r, thin);
        else
            t.Line(xa, y + 1.5 * r, xb, y + 1.5 * r, thin);
        t.Value(TableSizeText(std::fabs(g * 100)) + "%", xa + (xb - xa) / 3, y + 1.5 * r, false);
        t.Value(TableSizeText(length), xa + 2 * (xb - xa) / 3, y + 1.5 * r, false);
    }
    if (m > 0) t.Line(X(c[m - 1]), y + r, X(c[m - 1]), y + 2 * r);

    // The vertical curves of the inner turn points within the range.
    for (int k = 1; k + 1 < m; ++k) {
        if (!hasCurveLabel(k)) continue;
        const double R = tp[k].TurnPointRadii, s = tp[k].TurnPointStake;
        const double g1 = (tp[k].TurnPointElev - tp[k - 1].TurnPointElev) / (s - tp[k - 1].TurnPointStake);
        const double g2 = (tp[k + 1].TurnPointElev - tp[k].TurnPointElev) / (tp[k + 1].TurnPointStake - s);
        // The tangent length of a vertical curve is R times half the grade difference.
        const double T = R * std::fabs(g2 - g1) * 0.5, E = T * T / (2 * R);
        CString text;
        text.Format("%sm,%sm,%sm,%sm", static_cast<LPCTSTR>(TrimmedLabel("H=", tp[k].TurnPointElev)),
                    static_cast<LPCTSTR>(TrimmedLabel("R=", R)), static_cast<LPCTSTR>(TrimmedLabel("T=", T)),
                    static_cast<LPCTSTR>(TrimmedLabel("E=", E)));
        t.Value(text, X(s), y + 1.5 * r, false);
    }

    // The horizontal-curve elements; an element cut at a range end keeps its whole L, R and A.
    for (const RouteElement& e : d.elements) {
        const double sa = clamp(e.StartPointStake), sb = clamp(e.StartPointStake + e.CurveLength);
        if (sa == sb) continue;
        const double xe = X(sa), xf = X(sb), w = xf - xe, a = 0.2 * w;
        const double thin = dp.ThinLineWidth;
        t.Line(xe, y, xe, y + r);
        t.Line(xf, y, xf, y + r);
        const AcGePoint3d mid(xe + w / 2, y + 0.5 * r, 0);
        if (e.CurveType == "直线") {
            t.Line(xe + a, y + 0.2 * r, xf - a, y + 0.2 * r, thin);
            t.Value(TrimmedLabel("L=", e.CurveLength) + "(m)", mid.x, mid.y, false);
            continue;
        }
        const double low = y + 0.2 * r, high = y + 0.8 * r;
        if (e.CurveDirect == "左偏" || e.CurveDirect == "右偏") {
            const bool left = e.CurveDirect == "左偏";
            const AcGePoint3d bracket[4] = {{xe + a, left ? high : low, 0},
                                            {xe + a, left ? low : high, 0},
                                            {xf - a, left ? low : high, 0},
                                            {xf - a, left ? high : low, 0}};
            AddPolylineRange(bracket, 4, kGroup, thin, 1);
        }
        // A transition from or to a straight has a radius of 0 (infinite) at that end: its R is
        // the circular curve's at the other.
        const double radius = e.StartPointRadii != 0 ? e.StartPointRadii : e.EndPointRadii;
        const CString radiusAndLength = TrimmedLabel("R=", radius) + "(m)," + TrimmedLabel("L=", e.CurveLength) + "(m)";
        if (e.CurveType == "圆曲线")
            t.Value(radiusAndLength, mid.x, mid.y, false);
        else if (e.CurveType == "缓和曲线")
            t.Value(TrimmedLabel("A=", e.A_Value) + "(m)," + radiusAndLength, mid.x, mid.y, false);
    }

    return SaveGroupBasePoint(db, kGroup, basePoint, kLayoutStateTable);
}
