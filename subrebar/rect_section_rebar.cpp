/*
 * Draws the cross-section of a rectangular bar cage, places its cross-ties and tests whether its
 * bars have room. The drawing goes from the concrete outline inwards to the stirrup, ties and
 * bars, then adds marks and dimensions; leader ends saved while the bars are drawn become the
 * starting points of the marks. Tie positions come from a function of their own, which the
 * column's elevation shares. The two refusal functions draw nothing: they take a filled RectCage
 * and return a message, or nothing when the cage passes.
 */
#include "subrebar/rect_section_rebar.h"

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/view_title.h"
#include "platform/ge/short_pi.h"
#include "drafting/annotation_symbols.h"
#include "project/drawing_parameters.h"
#include "project/refusals.h"
#include "draw/number_text.h"
#include "rebarsheet/member_rebar_frame.h"
#include "rebarsheet/rebar_view_marks.h"
#include "rebarsheet/bar_room.h"

// Returns the x of each tie from the section's axis, in no sorted order. Ties stand p whole bar
// intervals apart, counted inwards from both corners, where p is k1 / (q + 1) rounded to the
// nearest. The offset sets a tie beside its bar, not through it. With k1 = 6, s1 = 20, q = 3 and
// an offset of 1.9, p is 2 and the ties stand at -21.9, 21.9 and 1.9.
std::vector<double> CrossTiePositions(int k1, double s1, int q, double offset) {
    std::vector<double> x;
    if (q <= 0) return x;
    const int p = static_cast<int>(static_cast<double>(k1) / (q + 1) + 0.5);
    const int half = q / 2;
    // The left half, moved outwards from its bars by the offset.
    for (int t = 1; t <= half; ++t) x.push_back(-k1 * s1 / 2 + t * p * s1 - offset);
    // The right half mirrors the left; with an odd q the last pass adds the middle tie next to the
    // axis.
    for (int t = half; t <= q - 1; ++t)
        x.push_back(q % 2 == 1 && t == q - 1 ? offset : k1 * s1 / 2 - (t - half + 1) * p * s1 + offset);
    return x;
}

void DrawRectSectionRebar(AcGePoint3d centre, double B, double T, int k1, double s1, int k2, double s2, double od1,
                          double od3, double od4, int q, const char* title, const char* group,
                          const DrawingParameters& style) {
    ScopedCurrentLayer saved;
    SetCurrentLayer("结构");
    EraseNamedGroup(group);
    const double h = AnnotationTextHeight(style);
    const double w = style.ThickLineWidth;
    // Half the bar runs. The cage is centred in the section, so the cover on opposite faces is
    // equal.
    const double a = k1 * s1 / 2, b = k2 * s2 / 2;
    auto at = [&](double x, double y) { return AcGePoint3d(centre.x + x, centre.y + y, 0); };

    AddCentredRectangle(centre, B, T, group, 0);

    SetCurrentLayer("钢筋");
    // The stirrup's centre line passes round the main bars; dividing by 20 halves the diameters
    // and turns mm into cm.
    const double U = a + (od1 + od3) / 20, V = b + (od1 + od3) / 20;
    const AcGePoint3d stirrup[4] = {at(-U, -V), at(-U, V), at(U, V), at(U, -V)};
    AddClosedPolyline(stirrup, 4, group, w);
    const double tie = b + (od1 + od4) / 20;
    for (double x : CrossTiePositions(k1, s1, q, (od1 + od4) / 20)) {
        AddLinePolyline(at(x, tie), at(x, -tie), group, w);
        DrawLengthLabel(style, at(x, -tie), at(x, tie), "N4", group, 0);
    }

    // Each bar a dot with a leader 1.5 h long; the ends of the first leaders carry the marks.
    AcGePoint3d bottomEnd, topEnd, leftEnd, rightEnd;
    // end is null for bars whose leader end is not needed; only the first bar of each row hands
    // its end back.
    auto bar = [&](AcGePoint3d p, double angle, AcGePoint3d* end) {
        SetCurrentLayer("钢筋");
        AddRebarPoint(p, w, group, w);
        SetCurrentLayer("注释");
        AcGePoint3d e;
        PolarPoint(p, angle, 1.5 * h, &e);
        AddLinePolyline(p, e, group, -1);
        if (end) *end = e;
    };
    using ge::kQuarterPiShort, ge::kThreeQuarterPiShort;
    // Both width faces take their corner bars here, so the next loop leaves out j = 0 and j = k2.
    for (int i = 0; i <= k1; ++i) {
        bar(at(-a + i * s1, -b), -kQuarterPiShort, i == 0 ? &bottomEnd : nullptr);
        bar(at(-a + i * s1, b), kQuarterPiShort, i == 0 ? &topEnd : nullptr);
    }
    for (int j = 1; j <= k2 - 1; ++j) {
        bar(at(-a, -b + j * s2), kThreeQuarterPiShort, j == 1 ? &leftEnd : nullptr);
        bar(at(a, -b + j * s2), kQuarterPiShort, j == 1 ? &rightEnd : nullptr);
    }
    SetCurrentLayer("注释");
    // Leaders in a row share one angle and one length, so their ends lie on a straight line. A
    // single line from the first end therefore meets them all, and at 2 h plus the section's side
    // it runs past the last one to the number circle.
    auto mark = [&](AcGePoint3d from, AcGeVector3d along, double length, const char* text) {
        AddLinePolyline(from, from + along * length, group, -1);
        DrawNumberCircle(style, from + along * (length + h), text, group, "注释");
    };
    mark(bottomEnd, AcGeVector3d(1, 0, 0), 2 * h + B, "1");
    mark(topEnd, AcGeVector3d(1, 0, 0), 2 * h + B, "1");
    // Without side bars (k2 < 2) there is nothing to mark "2".
    if (k2 >= 2) {
        mark(leftEnd, AcGeVector3d(0, 1, 0), 2 * h + T, "2");
        mark(rightEnd, AcGeVector3d(0, 1, 0), 2 * h + T, "2");
    }

    DrawViewTitle(style, at(0, T + 6 * h), title, group);

    DimensionBuilder dimension;
    const double below = centre.y - T / 2 - 2.5 * h, left = centre.x - B / 2 - 2 * h;
    DimensionAcross(dimension, at(-B / 2, -T / 2), at(-a, -b), below, nullptr, group, style.DimTextStyle);
    DimensionAcross(dimension, at(a, -b), at(-a, -b), below, RebarChainText(k1, s1), group, style.DimTextStyle);
    DimensionAcross(dimension, at(a, -b), at(B / 2, -T / 2), below, nullptr, group, style.DimTextStyle);
    DimensionAcross(dimension, at(-B / 2, -T / 2), at(B / 2, -T / 2), centre.y - T / 2 - 4.5 * h, nullptr, group,
                    style.DimTextStyle);
    DimensionAlong(dimension, at(-B / 2, -T / 2), at(-a, -b), left, nullptr, group, style.DimTextStyle);
    DimensionAlong(dimension, at(-a, b), at(-a, -b), left, RebarChainText(k2, s2), group, style.DimTextStyle);
    DimensionAlong(dimension, at(-a, b), at(-B / 2, T / 2), left, nullptr, group, style.DimTextStyle);
    DimensionAlong(dimension, at(-B / 2, -T / 2), at(-B / 2, T / 2), centre.x - B / 2 - 4 * h, nullptr, group,
                   style.DimTextStyle);
}

// Tests each kind of neighbouring pair the cage really has and returns the first refusal. The
// clear distance is the centre spacing less half of each outer diameter.
std::optional<Refusal> RectCageBarRoomRefusal(const std::string& member, const std::string& whose, const RectCage& c) {
    const double d1 = 0.1 * c.d1, d2 = 0.1 * c.d2, o1 = 0.1 * c.od1, o2 = 0.1 * c.od2;
    CString n1, n2;
    n1.Format("N1（%s %.0fmm，外径%.1fmm）", c.d1Named, c.d1, c.od1);
    n2.Format("N2（%s %.0fmm，外径%.1fmm）", c.d2Named, c.d2, c.od2);
    struct Neighbours {
        bool there;
        CString a, b;
        const char* spacing;
        double s, clear, dA, dB;
    };
    // The corners are N1, so what stands next to them in the depth depends on k2: another corner
    // at 1, a side bar from 2 on, and two side bars side by side only from 3 on. With s2 = 10 and
    // outer diameters of 28 and 20 mm, N1 and N2 are 10 - 2.4 = 7.6 cm apart.
    const Neighbours pairs[] = {
        {c.k1 >= 1, n1, n1, c.s1Named, c.s1, c.s1 - o1, d1, d1},
        {c.k2 == 1, n1, n1, c.s2Named, c.s2, c.s2 - o1, d1, d1},
        {c.k2 >= 2, n1, n2, c.s2Named, c.s2, c.s2 - (o1 + o2) / 2, d1, d2},
        {c.k2 >= 3, n2, n2, c.s2Named, c.s2, c.s2 - o2, d2, d2},
    };
    for (const Neighbours& n : pairs) {
        if (!n.there) continue;
        CString what;
        what.Format("%s，%s %.1fcm）相邻的%s与%s之间", whose.c_str(), n.spacing, n.s, static_cast<LPCTSTR>(n.a),
                    static_cast<LPCTSTR>(n.b));
        if (std::optional<Refusal> refusal = BarRoomRefusal(member, static_cast<LPCTSTR>(what), n.clear, n.dA, n.dB))
            return refusal;
    }
    return std::nullopt;
}

std::optional<Refusal> RectCageSideBarRefusal(const CString& member, const char* table, const RectCage& c) {
    // N1 and N2 share one centre line and the stirrup is laid against N1, so a thicker N2 would
    // cut into it: 28 mm beside 25 mm by 1.5 mm. The small tolerance lets equal diameters pass
    // despite rounding.
    if (c.k2 < 2 || !(c.od2 > c.od1 + 1e-9)) return std::nullopt;
    return Refusal(BadValueText(member, table, c.d2Named, TableSizeText(c.d2),
                                "其外径" + FigureText(c.od2) + "mm大于" + FieldFigure(c.d1Named, TableSizeText(c.d1)) +
                                    "mm的外径" + FigureText(c.od1) + "mm，N2钢筋穿过绕于N1钢筋外的箍筋",
                                "请将" + CString(c.d2Named) + "改为不大于" + FieldFigure(c.d1Named, TableSizeText(c.d1))),
                   c.d2Named);
}
