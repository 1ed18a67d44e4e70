/*
 * Draws a cap beam's tendon elevation and its cross-sections, asking for a base point for each
 * view. The elevation and each section have a named group that is erased before drawing, so a
 * repeated run replaces the old view. Within a view, P adds the base point to beam coordinates,
 * and the current layer is switched before each batch of entities, so the order of calls decides
 * where things land. The sections combine each type's placement with its ordinate from the
 * filleted profile; a type that misses a section is reported through `lines` and the rest are
 * still drawn.
 */
#include "tendons/cap_tendon_views.h"

#include <algorithm>
#include <cstdio>

#include "caprebar/dimension_chain.h"
#include "draw/annotation_text.h"
#include "draw/curved_profile.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "drafting/annotation_symbols.h"
#include "rebarsheet/member_rebar_frame.h"
#include "rebarsheet/rebar_view_marks.h"

namespace {

using Kind = CapTendonBeamKind;

bool DoubleColumn(const CapTendonBeam& b) { return CapTendonDoubleColumn(b); }
double Stem(const CapTendonBeam& b) { return CapTendonStem(b); }
SingleColumnLevels Levels(const CapTendonBeam& b) { return CapTendonSingleColumnLevels(b); }

// The outline moved to stand by the view's base point, closed in the view's group.
void AddOutline(std::vector<AcGePoint3d> points, AcGePoint3d by, const char* g) {
    // `points` is the function's own copy, so shifting it leaves the caller's outline alone.
    for (AcGePoint3d& p : points) p = XY(p.x + by.x, p.y + by.y);
    AddClosedPolyline(points.data(), static_cast<int>(points.size()), g, -1);
}

// The column cut short: its two sides, the break line between their lower ends.
void DrawColumn(const DrawingParameters& style, AcGePoint3d leftTop, AcGePoint3d rightTop, double bottom,
                const char* g) {
    // `bottom` is a drawing ordinate that already includes the base point, not a depth. The two
    // tops may differ in height, as under a sloping soffit, but both sides end level for the break
    // line.
    AddLinePolyline(leftTop, XY(leftTop.x, bottom), g, -1);
    AddLinePolyline(rightTop, XY(rightTop.x, bottom), g, -1);
    DrawBreakLine(style, XY(leftTop.x, bottom), XY(rightTop.x, bottom), g);
}

// Adds to group LM, so it must run after that group has been erased, or the tendons would go with
// it.
void DrawTendons(const CapTendonBeam& beam, const std::vector<CapBeamTendonType>& types, double width) {
    ScopedCurrentLayer layer("钢筋");
    for (const CapBeamTendonType& t : types) {
        if (t.Points() < 2) continue;  // a single point is no line
        std::vector<AcGePoint3d> points;
        for (int k = 0; k < t.Points(); ++k) points.push_back(TendonElevationPoint(beam, t.X[k], t.Y[k]));
        AddFilletedPolyline(t.Points(), points.data(), t.R.data(), "LM", width, 1);
    }
}

void DrawTitle(const DrawingParameters& style, AcGePoint3d at, const char* title, const char* g) {
    DrawMemberViewTitle(style, at, title, g);
}

void DrawDoubleColumnElevation(const CapTendonBeam& b, double h, const DrawingParameters& style) {
    const CString& dimStyle = style.DimTextStyle;
    const char* g = "LM";
    const double L = b.L, H = b.H, CL = b.CL, CH = b.CH, BT = b.BT, BH = b.BH, BL = b.BL, BR = b.BR, S = b.S,
                 Wc = b.Wc, A = b.A, stem = Stem(b);
    AcGePoint3d o(0, 0, 0);
    GetPointOrOrigin(&o, "\n请定位帽梁钢束立面基点(左上角点):", true);
    // Beam coordinates: x runs from the left end, y is 0 at the base point and grows upward, so
    // the soffit lies at -H.
    auto P = [&](double x, double y) { return XY(o.x + x, o.y + y); };
    SetCurrentLayer("结构");
    AddOutline(CapTendonElevationOutline(b), o, g);
    if (b.kind == Kind::InvertedT) {
        const AcGePoint3d stemLine[4] = {P(0, 0), P(0, stem), P(L, stem), P(L, 0)};
        AddPolylineRange(stemLine, 4, g, -1, 1);
    }
    // The column axes stand at A and A + S. With H = 160 the shafts run from -160 to -240, and
    // their centre lines below from 40 to -280.
    for (int k = 0; k < 2; ++k) {
        const double x = A + k * S;
        DrawColumn(style, P(x - Wc / 2, -H), P(x + Wc / 2, -H), o.y - 1.5 * H, g);
    }
    SetCurrentLayer("点划线");
    for (int k = 0; k < 2; ++k) AddLinePolyline(P(A + k * S, 0.25 * H), P(A + k * S, -1.75 * H), g, -1);

    // In these chains false means horizontal, placed by a drawing y, and true means vertical,
    // placed by a drawing x; hence o.y or o.x is added by hand while the points go through P.
    DimensionChain top(false, o.y + BH + stem + 2 * h, 1, h, g, dimStyle);
    // Parts of zero width are left out so that the chain shows no 0 dimension. With L = 1200, BT =
    // 30 and no BL or BR it reads 30, 1140, 30.
    if (BL != 0) top.Add(P(0, 0), P(BL, BH));
    if (BT != 0) {
        top.Add(P(BL, BH), P(BL + BT, BH));
        top.Add(P(L - BR - BT, BH), P(L - BR, BH));
    }
    top.Add(P(BL + BT, BH), P(L - BR - BT, BH));
    if (BR != 0) top.Add(P(L - BR, BH), P(L, BH));
    top.Draw();
    DimensionChain bottom(false, o.y - 1.25 * H, -1, h, g, dimStyle);
    bottom.Add(P(0, -H + CH), P(CL, -H));
    // The flat stretch between the end taper and the column face, left out when it vanishes: with
    // CL = 100 and Wc = 120 that is at A = 160, while A = 200 leaves 40.
    if (A != Wc / 2 + CL) bottom.Add(P(CL, -H), P(A - Wc / 2, -H));
    bottom.Add(P(A - Wc / 2, -H), P(A + Wc / 2, -H));
    // The clear distance between the two columns is not dimensioned in this chain; the axes chain
    // below carries S instead.
    bottom.Add(P(A + S - Wc / 2, -H), P(A + S + Wc / 2, -H));
    if (L - A - S != Wc / 2 + CL) bottom.Add(P(A + S + Wc / 2, -H), P(L - CL, -H));
    bottom.Add(P(L - CL, -H), P(L, -H + CH));
    bottom.Draw();
    DimensionChain axes(false, o.y - 1.75 * H, -1, h, g, dimStyle);
    axes.Add(P(0, -H + CH), P(A, -1.5 * H));
    axes.Add(P(A, -1.5 * H), P(A + S, -1.5 * H));
    axes.Add(P(L, -H + CH), P(A + S, -1.5 * H));
    axes.Draw();
    DimensionChain left(true, o.x - 2 * h, -1, h, g, dimStyle);
    // The end face and the taper split the depth into H - CH and CH, which add up to H.
    left.Add(P(0, 0), P(0, -H + CH));
    left.Add(P(0, -H), P(0, -H + CH));
    if (b.kind == Kind::InvertedT) left.Add(P(0, 0), P(0, stem));
    left.Draw();
    if (BH != 0) {
        DimensionChain block(true, o.x + BL + BT + 2 * h, 1, h, g, dimStyle);
        block.Add(P(BL + BT, BH), P(BL + BT, 0));
        block.Draw();
    }

    SetCurrentLayer("注释");
    // The marks stand at A + S/2 and A, the same places where the mid-span and support ordinates
    // are taken, so mark and section agree. The beam-end section gets no mark.
    DrawSectionMark(style, P(A + S / 2, stem + 3 * h), P(A + S / 2, -H - 3 * h), "Ⅱ", g);
    DrawSectionMark(style, P(A, stem + 3 * h), P(A, -1.5 * H - 3 * h), "Ⅰ", g);
    DrawTitle(style, P(L / 2, stem + 10 * h), "立面", g);
}

void DrawSingleColumnElevation(const CapTendonBeam& b, double h, const DrawingParameters& style) {
    const CString& dimStyle = style.DimTextStyle;
    const char* g = "LM";
    AcGePoint3d o(0, 0, 0);
    GetPointOrOrigin(&o, "\n请定位帽梁钢筋立面基点(左上角点):", true);
    auto P = [&](double x, double y) { return XY(o.x + x, o.y + y); };
    const SingleColumnLevels v = Levels(b);
    const double i3 = b.i3, Wc = b.Wc, H1 = b.H1;
    SetCurrentLayer("结构");
    AddOutline(CapTendonElevationOutline(b), o, g);
    // Measured from the column's left top corner. With Wc = 200 and i3 = 0.02 that corner lies 2
    // below yb and the right one 2 above, and the break line comes 0.6 H1 under the left one.
    const double columnBottom = o.y + v.yb - Wc / 2 * i3 - 0.6 * H1;
    DrawColumn(style, P(v.xc - Wc / 2, v.yb - Wc / 2 * i3), P(v.xc + Wc / 2, v.yb + Wc / 2 * i3), columnBottom, g);
    SetCurrentLayer("点划线");
    AddLinePolyline(P(v.xc, v.yc + 2 * h), P(v.xc, v.yc - 1.6 * H1 - 2 * h), g, -1);

    DimensionChain top(false, o.y + v.yc + 2 * h, 1, h, g, dimStyle);
    top.Add(P(0, 0), P(v.xc, v.yc));
    top.Add(P(v.xc, v.yc), P(v.xr, v.yr));
    top.Draw();
    DimensionChain leftEnd(true, o.x - 2 * h, -1, h, g, dimStyle);
    leftEnd.Add(P(0, 0), P(0, -b.Hl));
    leftEnd.Draw();
    DimensionChain axis(true, o.x + v.xc - 2 * h, -1, h, g, dimStyle);
    axis.Add(P(v.xc, v.yc), P(v.xc, v.yb));
    axis.Draw();
    DimensionChain rightEnd(true, o.x + v.xr + 2 * h, 1, h, g, dimStyle);
    rightEnd.Add(P(v.xr, v.yr), P(v.xr, v.yr - b.Hr));
    rightEnd.Draw();
    DimensionChain column(false, o.y + v.yb - Wc / 2 * i3 - 2 * h, -1, h, g, dimStyle);
    column.Add(P(v.xc - Wc / 2, v.yb - Wc / 2 * i3), P(v.xc + Wc / 2, v.yb + Wc / 2 * i3));
    column.Draw();
    DimensionChain bottom(false, o.y + v.yc - 1.6 * H1 - 2 * h, -1, h, g, dimStyle);
    // B1 may be 0, and the tapered part then gets no dimension. The soffit follows the slope i3 on
    // both sides of the axis: with B2 = 150 and i3 = 0.02 its left end is 3 below yb.
    if (b.B1 != 0) bottom.Add(P(0, -b.Hl), P(b.B1, v.yb - b.B2 * i3));
    bottom.Add(P(b.B1, v.yb - b.B2 * i3), P(v.xc, v.yb));
    bottom.Add(P(v.xc, v.yb), P(v.xc + b.B3, v.yb + b.B3 * i3));
    if (b.B4 != 0) bottom.Add(P(v.xc + b.B3, v.yb + b.B3 * i3), P(v.xr, v.yr - b.Hl));
    bottom.Draw();

    SetCurrentLayer("注释");
    DrawSectionMark(style, P(v.xc, v.yc + 0.4 * H1 + 2 * h), P(v.xc, v.yc - 2 * H1 - 2 * h), "Ⅰ", g);
    DrawTitle(style, P(v.xc, v.yc + 9 * h), "立面", g);
}

// The ducts of every type placed in section k: a dot 0.35h in radius at the offset from the centre
// line and the type's height, its number on it. Ducts nearer each other than two such dots are
// drawn at their places all the same, their dots as large as they stand apart and without the
// number, which stands once for each type of the crowd, over it or under it: a dot with its number
// on it is a number circle, which the sheet would set apart from its neighbours, ducts and all.
void DrawDucts(const CapTendonBeam& b, const std::vector<CapBeamTendonType>& types, int k, TendonSectionKind kind,
               double centre, double top, double h, const char* noteStyle, const char* g, const char* title,
               std::vector<std::string>& lines) {
    ScopedCurrentLayer layer("钢筋");
    struct Duct {
        AcGePoint3d at;
        int type;
    };
    std::vector<Duct> ducts;
    for (const CapBeamTendonType& t : types) {
        // A type with no entry for this section is passed over silently, for no tendon was asked
        // for there. One that is placed but has no ordinate gets a message instead.
        if (k >= static_cast<int>(t.sections.size()) || !t.sections[k]) continue;
        const std::optional<double> Y = TendonOrdinateAtSection(t, kind, b.A, b.S);
        if (!Y) {
            char line[160];
            std::snprintf(line, sizeof line, "\n第%d号钢束不经过%s，其管道未绘制。", t.number, title);
            lines.push_back(line);
            continue;
        }
        // Y counts up from the soffit for a double-column beam and down from the top for a
        // single-column one. With H = 160, top 0 and Y = 40, the duct lies at -120 in the first
        // case and -40 in the second.
        const double y = DoubleColumn(b) ? top - (b.H - *Y) : top - *Y;
        for (double x : t.sections[k]->offsets) ducts.push_back({XY(centre + x, y), t.number});
    }
    const double dot = 0.35 * h, textHeight = DoubleColumn(b) ? -1 : 0.5 * h;
    // Ducts nearer each other than two dots make one crowd, of one type or several.
    std::vector<int> crowd(ducts.size(), -1);
    int crowds = 0;
    double least = 1e300;
    for (std::size_t i = 0; i < ducts.size(); ++i)
        for (std::size_t j = i + 1; j < ducts.size(); ++j) {
            const double apart = ducts[i].at.distanceTo(ducts[j].at);
            // Dots that just touch still count as apart. With h = 3 the radius is 1.05, so ducts
            // closer than 2.1 form a crowd.
            if (apart >= 2 * dot) continue;
            least = std::min(least, apart);
            if (crowd[i] < 0 && crowd[j] < 0) {
                crowd[i] = crowd[j] = crowds++;
            } else if (crowd[i] < 0 || crowd[j] < 0) {
                // Just one of the two is -1 here, so the larger value is the crowd that already
                // exists.
                crowd[i] = crowd[j] = std::max(crowd[i], crowd[j]);
            } else if (crowd[i] != crowd[j]) {
                // Two crowds meet, so each member of one must be relabelled, not only duct j. The
                // number is copied first because the loop overwrites crowd[j] itself. The number
                // given up stays unused, leaving a gap in the numbering.
                const int gone = crowd[j];
                for (int& c : crowd)
                    if (c == gone) c = crowd[i];
            }
        }
    // One size serves all crowds of the section, set by its closest pair. At 0.45 of that distance
    // two neighbours keep a tenth of it free: 1.0 apart gives radius 0.45. The lower bound keeps
    // coincident ducts from shrinking to nothing.
    const double small = std::max(0.05 * dot, std::min(dot, 0.45 * least));
    for (std::size_t i = 0; i < ducts.size(); ++i) {
        CString number;
        number.Format("%d", ducts[i].type);
        AddRebarDot(ducts[i].at, crowd[i] < 0 ? dot : small, g, -1);
        if (crowd[i] < 0) AddText(ducts[i].at, number, noteStyle, g, textHeight, -1, -1, -1);
    }
    // A crowd's numbers: the highest type's over it, the others' under it, each over the middle of its
    // ducts there.
    for (int c = 0; c < crowds; ++c) {
        struct Type {
            int number;
            double left, right, y;
        };
        std::vector<Type> in;
        // This `top` hides the parameter of the same name: it is the highest duct of the crowd,
        // not the beam's top.
        double top = -1e300, bottom = 1e300;
        for (std::size_t i = 0; i < ducts.size(); ++i) {
            if (crowd[i] != c) continue;
            top = std::max(top, ducts[i].at.y), bottom = std::min(bottom, ducts[i].at.y);
            // Gathers the crowd by type: the left and right extremes give the middle for the
            // number, and y keeps the type's highest duct for the sorting.
            auto t = std::find_if(in.begin(), in.end(), [&](const Type& x) { return x.number == ducts[i].type; });
            if (t == in.end()) {
                in.push_back({ducts[i].type, ducts[i].at.x, ducts[i].at.x, ducts[i].at.y});
            } else {
                t->left = std::min(t->left, ducts[i].at.x), t->right = std::max(t->right, ducts[i].at.x);
                t->y = std::max(t->y, ducts[i].at.y);
            }
        }
        // A crowd merged into another has no ducts left.
        if (in.empty()) continue;
        // Highest type first, as index 0 goes above the crowd. The stable sort keeps types of
        // equal height in the order they were met.
        std::stable_sort(in.begin(), in.end(), [](const Type& x, const Type& y) { return x.y > y.y; });
        for (std::size_t k = 0; k < in.size(); ++k) {
            CString number;
            number.Format("%d", in[k].number);
            // The first number stands half a text height clear above, the others go below in steps
            // of 1.2h. With h = 3 and small = 0.45 the second lies 1.95 under the lowest duct and
            // the third 5.55.
            const double y = k == 0 ? top + small + 0.5 * h : bottom - small - (0.5 + 1.2 * (k - 1)) * h;
            AddText(XY((in[k].left + in[k].right) / 2, y), number, noteStyle, g, textHeight, -1, -1, -1);
        }
    }
}

void DrawDoubleColumnSection(const CapTendonBeam& b, const std::vector<CapBeamTendonType>& types, int k, double h,
                             const DrawingParameters& style, std::vector<std::string>& lines) {
    const char* noteStyle = AnnotationTextStyle(style);
    // The titles, prompts and kinds share the index k with each type's `sections`: 0 beam end, 1
    // support, 2 mid-span. A change of order has to be made in all of them, and k must stay within
    // 0 to 2.
    static const char* const kTitles[3] = {"梁端横断面", "支点横断面", "跨中横断面"};
    static const char* const kPrompts[3] = {"\n请定位梁端横断面基点:", "\n请定位支点横断面基点:",
                                            "\n请定位跨中横断面基点:"};
    static const TendonSectionKind kKinds[3] = {TendonSectionKind::BeamEnd, TendonSectionKind::Support,
                                                TendonSectionKind::MidSpan};
    SetCurrentLayer("结构");
    const std::string name = FormatGroupName("HDM_%d", k + 1);
    // g points into `name`, which therefore has to live until the last entity is drawn.
    const char* g = name.c_str();
    EraseNamedGroup(g);
    AcGePoint3d o(0, 0, 0);
    GetPointOrOrigin(&o, kPrompts[k], true);
    o.y = 0;  // the elevation's top line
    auto P = [&](double x, double y) { return XY(o.x + x, o.y + y); };
    const double H = b.H, stem = Stem(b);
    // c is the section's centre line, from which the duct offsets are measured; the width it
    // halves depends on the beam kind.
    const double width = b.kind == Kind::InvertedT ? b.W : b.Wt, c = width / 2;
    DrawTitle(style, P(c, stem + 10 * h), kTitles[k], g);
    SetCurrentLayer("结构");
    AddOutline(CapTendonSectionOutline(b), o, g);
    DrawColumn(style, P(c - b.Dc / 2, -H), P(c + b.Dc / 2, -H), o.y - 1.5 * H, g);
    SetCurrentLayer("点划线");
    AddLinePolyline(P(c, 0.25 * H + stem), P(c, -1.75 * H), g, -1);
    DrawDucts(b, types, k, kKinds[k], o.x + c, o.y, h, noteStyle, g, kTitles[k], lines);
}

void DrawSingleColumnSection(const CapTendonBeam& b, const std::vector<CapBeamTendonType>& types, double h,
                             const DrawingParameters& style, std::vector<std::string>& lines) {
    const char* noteStyle = AnnotationTextStyle(style);
    const char* g = "HDM";
    SetCurrentLayer("结构");
    EraseNamedGroup(g);
    AcGePoint3d o(0, 0, 0);
    GetPointOrOrigin(&o, "\n请定位横断面基点(左上角):", true);
    const double yc = Levels(b).yc, C = b.C, H1 = b.H1, Dc = b.Dc;
    // Only the picked x is kept. The section's upper left corner goes to y = 0, and its top is
    // then found through yc.
    o.y = 0;
    auto P = [&](double x, double y) { return XY(o.x + x, o.y + y); };
    AddOutline(CapTendonSectionOutline(b), o, g);
    DrawColumn(style, P((C - Dc) / 2, yc - H1), P((C + Dc) / 2, yc - H1), o.y + yc - 1.6 * H1, g);
    SetCurrentLayer("点划线");
    AddLinePolyline(P(C / 2, yc + 2 * h), P(C / 2, yc - 1.6 * H1 - 2 * h), g, -1);
    DrawTitle(style, P(C / 2, yc + 9 * h), "Ⅰ-Ⅰ", g);
    // The single section is index 0 of the placements. Its heights hang from yc, the beam's top at
    // the column axis, where the ordinate is taken at X = 0.
    DrawDucts(b, types, 0, TendonSectionKind::ColumnAxis, o.x + C / 2, o.y + yc, h, noteStyle, g, "Ⅰ-Ⅰ", lines);
}

}  // namespace

AcGePoint3d TendonDetailBase(const CapTendonBeam& b) {
    // Halfway between the column axes on the soffit: A = 200, S = 800 and H = 160 give (600,
    // -160). The single-column beam uses its column axis at yb.
    if (DoubleColumn(b)) return XY(b.A + b.S / 2, -b.H);
    const SingleColumnLevels v = Levels(b);
    return XY(v.xc, v.yb);
}

double TendonDetailTitleRise(const CapTendonBeam& b, double h) {
    // For the double-column beam, H = 160 and h = 3 give 190; added to the base's -160 that is 30,
    // or 10h above the beam's top.
    return DoubleColumn(b) ? b.H + 10 * h : b.H1 + 11 * h;
}

void DrawCapTendonElevation(const CapTendonBeam& beam, const std::vector<CapBeamTendonType>& types, double h,
                            const DrawingParameters& style, double tendonWidth) {
    // Erased before either branch draws, since the beam and its tendons share this one group.
    EraseNamedGroup("LM");
    if (DoubleColumn(beam))
        DrawDoubleColumnElevation(beam, h, style);
    else
        DrawSingleColumnElevation(beam, h, style);
    DrawTendons(beam, types, tendonWidth);
}

void DrawCapTendonSections(const CapTendonBeam& beam, const std::vector<CapBeamTendonType>& types,
                           const DrawingParameters& style, std::vector<std::string>& lines) {
    const double h = AnnotationTextHeight(style);
    if (!DoubleColumn(beam)) {
        DrawSingleColumnSection(beam, types, h, style, lines);
        return;
    }
    // Going through k in order also sets the order of the prompts: beam end, support, mid-span.
    for (int k = 0; k < 3; ++k) DrawDoubleColumnSection(beam, types, k, h, style, lines);
}

// Has to match the number of sections DrawCapTendonSections draws, as k picks each type's
// placement by position.
int CapTendonSectionCount(const CapTendonBeam& beam) { return DoubleColumn(beam) ? 3 : 1; }
