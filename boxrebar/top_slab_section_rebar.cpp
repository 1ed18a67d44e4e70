// The top slab's transverse bars in a cross-section: the upper bar across the whole width with its
// hooks down to the cantilevers' lower layer (5), the lower cantilever bars (6), and per cell and per
// joint of a multi-box section the lower bar under the ceiling (7) and the haunch bars (8). Every bar
// lies outside the longitudinal bars it touches, runs its anchorage past the faces it crosses and is
// cut back to 2 cm inside the concrete. The registering section registers its bars and leaves their
// extents for the later sections, which draw the same bars where their own outline allows.
#include <algorithm>
#include <cmath>

#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_marks.h"
#include "boxrebar/top_slab_section.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"

namespace {

using Points = std::vector<AcGePoint3d>;

// The difference keeps its sign, so a bar drawn from right to left gives a negative extent. Joint
// lays its bars that way and takes the absolute value.
double Extent(const Points& bar) { return bar.back().x - bar.front().x; }
// The centre is measured from the section's own base x, so a value stored by one section can be
// used by another drawn elsewhere: a bar from 1040 to 1100 on base 1000 has its centre at 70.
double Centre(const Points& bar, double base) { return (bar.front().x + bar.back().x) / 2 - base; }
AcGePoint3d Mid(AcGePoint3d a, AcGePoint3d b) { return XY((a.x + b.x) / 2, (a.y + b.y) / 2); }

// The offset line of the face from a to b, carried on by the anchorage past both ends.
Points AnchoredBar(AcGePoint3d a, AcGePoint3d b, double t, double anchorage) {
    const ViewLine l = OffsetLine(a, b, t, 1);
    // Each end moves away from the other, along the face's direction, so the bar is longer than
    // the face by two anchorages and its first point stays on a's side. Callers then trim it with
    // FindSectionIntersections.
    return {MovedAlong(l.a, b, a, anchorage), MovedAlong(l.b, a, b, anchorage)};
}

// A straight bar moved along itself to the x-extent `length` about the centre x.
void PlaceStraightBar(Points& bar, double centre, double length) {
    // The line is copied before either end changes, since both new ends are found on the bar's
    // original slope.
    const ViewLine l = {bar.front(), bar.back()};
    // The bar keeps its drawing direction. With centre 10 and length 4 the ends go to x 8 and 12,
    // and a bar that ran right to left gets 12 as its first point.
    const bool leftFirst = bar.front().x <= bar.back().x;
    const AcGePoint3d left = AtX(l, centre - length / 2, bar.front().y), right = AtX(l, centre + length / 2, bar.back().y);
    bar.front() = leftFirst ? left : right;
    bar.back() = leftFirst ? right : left;
}

// Holds the steps that lay the bars of one section. Draw sets their order, and the extents that
// later sections reuse are kept in s.bars, which outlives this object, so the registering section
// has to be drawn before the others.
struct TransverseBars {
    TopSlabSection& s;
    // Initialised from s, so it must stay declared after it.
    const BoxRebarTable& t = s.rebar();

    AcDbObjectId Draw(const Points& bar, double width) const {
        return AddPolylineRange(bar.data(), static_cast<int>(bar.size()), s.group, width, 1);
    }
    // Does nothing outside the registering section, so the drawing steps can call it freely and
    // each bar shape enters the schedule from one section only.
    void Register(const std::string& mark, int diameter, const CString& type, AcDbObjectId id) const {
        if (s.registering) RegisterRebarPolyline(mark, diameter, type, -1, -1, 1, id, false, false);
    }
    void Callout(const std::string& mark, AcGePoint3d at, int direction, double length) const {
        s.drawer.DrawBoxRebarCallout(mark.c_str(), at, direction, length, s.marks, s.group);
    }
    SlabMarkPlace Place(int i) const { return {i, s.N, s.S, s.multiBox, s.registering}; }

    bool Draw();
    void Cantilever(bool left, AcGePoint3d start);
    void Cell(int i);
    void Haunch(int i, bool left);
    void Joint(int k);
};

// Lays the upper bar first because its hook ends are the starting points of the cantilever bars. A
// false result also makes the caller leave out the longitudinal bars.
bool TransverseBars::Draw() {
    const BoxPointList& P = s.P;
    if (P.size() < 12) return false;
    const double d5 = BarOuterDiameter(t.TopUpperTransMainKind, t.TopUpperTransMainDia);
    const double dUL = BarOuterDiameter(t.TopUpperLongMainKind, t.TopUpperLongMainDia);
    // The hook passes round the outermost longitudinal bar, which is a construction bar when the
    // table asks for some per side and a main bar otherwise.
    const double dX = t.TopUpperLongDistCountPerSide != 0 ? BarOuterDiameter(t.TopUpperLongDistKind, t.TopUpperLongDistDia)
                                                          : dUL;
    const double d6 = BarOuterDiameter(t.TopLowerCantTransDistKind, t.TopLowerCantTransDistDia);
    const double dLC = BarOuterDiameter(t.TopLowerCantLongDistKind, t.TopLowerCantLongDistDia);
    // The bar's centreline lies half of both diameters outside a longitudinal bar centred at the
    // cover, so the two just touch. With cover 5 and diameters 1.6 and 2.0 the offset from the
    // face is 3.2.
    const double tTop = t.TopUpperCover - (d5 + dUL) / 2, e = t.TopCantOuterCover - (d5 + dX) / 2;
    const double tLow = t.TopLowerCover - (d6 + dLC) / 2;

    // The left cantilever's underside: its tip part, else its root part; none ends the section.
    AcGePoint3d a = s.p(-2), b = s.p(-3);
    if (!Across(a, b)) a = s.p(-3), b = s.p(-4);
    if (!Across(a, b)) return false;
    const ViewLine topLeft = OffsetLine(s.p(0), s.p(1), tTop, -1), topRight = OffsetLine(s.p(1), s.p(2), tTop, -1);
    const double xl = s.p(-1).x + e, xr = s.p(2).x - e;
    Points Q(5);
    // The five points run from the left hook's foot up to the top left corner, over the crown, to
    // the top right corner and down to the right hook's foot.
    Q[0] = AtX(OffsetLine(a, b, tLow, 1), xl, s.p(-2).y);
    Q[1] = AtX(topLeft, xl, s.p(-1).y);
    // The two halves of the top have no crossing when they are in line, as on a flat or one-way
    // sloping slab. A midpoint then stands in for the crown, so the bar still has five points and
    // the callout its place.
    if (!CrossLines(topLeft, topRight, &Q[2])) Q[2] = Mid(topLeft.a, topRight.b);
    Q[3] = AtX(topRight, xr, s.p(2).y);
    // The right hook copies the left hook's length instead of following its own underside. With
    // the left hook from 100 down to 82 and the right corner at 98, the right foot is at 80.
    Q[4] = XY(Q[3].x, Q[3].y - (Q[1].y - Q[0].y));
    const AcDbObjectId upper = Draw(Q, d5);
    // The plan of the upper layer sets the count of 5a and registers 5b's bars itself; here 5b is
    // only written at the callout.
    const std::string mark5 = s.registering ? "5a" : "5b";
    Register(mark5, t.TopUpperTransMainDia, t.TopUpperTransMainKind, upper);
    Callout(mark5, Q[2], 2, s.h);

    Cantilever(true, Q[0]);
    // With these three points in one place there is no right underside to follow, so the section
    // ends with the upper bar and the left cantilever bar.
    if (SamePoint(s.p(3), s.p(4)) && SamePoint(s.p(4), s.p(5))) return false;
    Cantilever(false, Q[4]);
    for (int i = 0; i < static_cast<int>(s.cells.size()); ++i) {
        // Haunch reads back as far as the ninth point from the end of the cell's list.
        if (s.cells[static_cast<std::size_t>(i)].size() < 9) continue;
        Cell(i);
        Haunch(i, true);
        Haunch(i, false);
    }
    if (s.multiBox)
        for (int k = 0; k + 1 < s.N; ++k) Joint(k);
    return true;
}

// The lower cantilever bar from the upper bar's hook along the underside into the web.
void TransverseBars::Cantilever(bool left, AcGePoint3d start) {
    const double d6 = BarOuterDiameter(t.TopLowerCantTransDistKind, t.TopLowerCantTransDistDia);
    const double dLC = BarOuterDiameter(t.TopLowerCantLongDistKind, t.TopLowerCantLongDistDia);
    // The same offset as Draw uses for the hook's foot, so the bar starts on its own line.
    const double t6 = t.TopLowerCover - (d6 + dLC) / 2;
    const double La = BarAnchorage(t.TopLowerCantTransDistKind, t.TopLowerCantTransDistDia);
    const AcGePoint3d tip = left ? s.p(-2) : s.p(3), brk = left ? s.p(-3) : s.p(4), root = left ? s.p(-4) : s.p(5);
    Points E(3);
    E[0] = start;
    if (Across(tip, brk) && Across(brk, root)) {
        const ViewLine tipLine = OffsetLine(tip, brk, t6, 1), rootLine = OffsetLine(brk, root, t6, 1);
        if (!CrossLines(tipLine, rootLine, &E[1])) E[1] = E[0];
        E[2] = MovedAlong(rootLine.b, brk, root, La);
    } else {
        // Only one part of the underside has any width, and the bar follows that part straight
        // from the hook.
        const AcGePoint3d outer = Across(brk, root) ? brk : tip, inner = Across(brk, root) ? root : brk;
        E[1] = E[0];
        E[2] = MovedAlong(OffsetLine(outer, inner, t6, 1).b, outer, inner, La);
    }
    FindSectionIntersections(s.section, E);
    if (s.registering) {
        // Only the left bar's horizontal span is kept; later sections use it for both sides.
        if (left) s.bars.cantileverLowerSpan = E[2].x - E[0].x;
    } else if (!SamePoint(E[1], E[2])) {
        double direction = 0;
        AngleOfPoints(E[1], E[2], &direction);
        // The right bar runs toward smaller x, hence the minus sign. With a span of 250 and a
        // start at 1000 its end goes to x 750.
        const double target = E[0].x + (left ? 1 : -1) * s.bars.cantileverLowerSpan;
        // The span is horizontal while PolarPoint moves along the leg, so the distance is divided
        // by the cosine. From a bend at 900 to 750 on a level leftward leg this is -150 / -1 =
        // 150. A nearly upright leg keeps its end, as the division would blow up.
        if (std::fabs(std::cos(direction)) > 1e-9)
            PolarPoint(E[1], direction, (target - E[1].x) / std::cos(direction), &E[2]);
    }
    const AcDbObjectId id = Draw(E, d6);
    // The callout points at the bend, or at the middle of the remaining leg when two of the points
    // coincide.
    const AcGePoint3d at = SamePoint(E[1], E[0]) ? Mid(E[1], E[2]) : SamePoint(E[1], E[2]) ? Mid(E[0], E[1]) : E[1];
    const double skew = s.drawer.Spans.front().PierAngleStart;
    const std::string mark = s.registering || skew == 90 ? (left ? "6a" : "6b") : (left ? "6c" : "6e");
    Register(mark, t.TopLowerCantTransDistDia, t.TopLowerCantTransDistKind, id);
    Callout(mark, at, 4, 3 * s.h);
}

// The lower bar under cell i's ceiling; at a support no shorter than at mid-span.
void TransverseBars::Cell(int i) {
    const BoxPointList& C = s.cells[static_cast<std::size_t>(i)];
    const double d7 = BarOuterDiameter(t.TopLowerMidTransMainKind, t.TopLowerMidTransMainDia);
    const double dLM = BarOuterDiameter(t.TopLowerMidLongDistKind, t.TopLowerMidLongDistDia);
    const double t7 = t.TopLowerCover - (d7 + dLM) / 2;
    const double La = BarAnchorage(t.TopLowerMidTransMainKind, t.TopLowerMidTransMainDia);
    Points A;
    // A middle cell's ceiling has two slopes meeting at C[1]. Where their offset lines cross, the
    // crossing becomes a third point; otherwise the bar stays straight between its two ends.
    if (s.MiddleCell(i)) {
        const ViewLine l = OffsetLine(C[0], C[1], t7, 1), r = OffsetLine(C[1], C[2], t7, 1);
        A = {MovedAlong(l.a, C[1], C[0], La), MovedAlong(r.b, C[1], C[2], La)};
        AcGePoint3d apex;
        if (CrossLines(l, r, &apex)) A.insert(A.begin() + 1, apex);
    } else {
        A = AnchoredBar(C[0], C[1], t7, La);
    }
    FindSectionIntersections(s.section, A);
    const std::size_t k = static_cast<std::size_t>(i);
    if (s.registering) {
        // Appended in cell order, because later sections look the values up by the cell's index.
        s.bars.cellLowerLengths.push_back(Extent(A));
        s.bars.cellLowerCentres.push_back(Centre(A, s.base));
    } else if (s.position != 0) {
        // Only a bar shorter than the registered one is changed; a longer one keeps its own
        // extent. With base 1000, centre 100 and length 300 the ends go to x 950 and 1250.
        if (k < s.bars.cellLowerLengths.size() && Extent(A) < s.bars.cellLowerLengths[k]) {
            const double c = s.base + s.bars.cellLowerCentres[k], L = s.bars.cellLowerLengths[k];
            A.front() = AtX({A[0], A[1]}, c - L / 2, A.front().y);
            // Each end slides along its own leg, so a bend stays where it is. In a two-point bar
            // the first end has already moved, but along the same line, so the slope still holds.
            A.back() = AtX({A[A.size() - 2], A.back()}, c + L / 2, A.back().y);
        }
        // The lists stop growing at one entry per cell, so further support sections leave the
        // stored values alone. The extent is taken after any lengthening above.
        if (s.bars.cellLowerLengthsAtSupport.size() < static_cast<std::size_t>(s.N)) {
            s.bars.cellLowerLengthsAtSupport.push_back(Extent(A));
            s.bars.cellLowerCentresAtSupport.push_back(Centre(A, s.base));
        }
    }
    const AcDbObjectId id = Draw(A, d7);
    const std::string mark = TopSlabMark(SlabMark::CellLowerTransverse, Place(i));
    Register(mark, t.TopLowerMidTransMainDia, t.TopLowerMidTransMainKind, id);
    Callout(mark, A.size() == 3 ? A[1] : Mid(A.front(), A.back()), 4, 3 * s.h);
}

// A chamfer its table leaves 0 is read 0.001 wide: no haunch to lay a bar along.
constexpr double kNoHaunch = 0.002;

// A haunch bar of cell i. A later section lays it where the registering section had it, and where
// its own cell has no haunch there, under the ceiling when the registering section had one; where
// the registering section had none, the sheet schedules none.
void TransverseBars::Haunch(int i, bool left) {
    const BoxPointList& C = s.cells[static_cast<std::size_t>(i)];
    const std::size_t m = C.size();
    const double d8 = BarOuterDiameter(t.TopTransHaunchKind, t.TopTransHaunchDia);
    const double dLM = BarOuterDiameter(t.TopLowerMidLongDistKind, t.TopLowerMidLongDistDia);
    const double t8 = t.TopLowerCover - (d8 + dLM) / 2;
    const double La = BarAnchorage(t.TopTransHaunchKind, t.TopTransHaunchDia);
    std::vector<double>& lengths = left ? s.bars.leftHaunchLengths : s.bars.rightHaunchLengths;
    std::vector<double>& centres = left ? s.bars.leftHaunchCentres : s.bars.rightHaunchCentres;
    const AcGePoint3d a = left ? C[m - 2] : C[m - 8], b = left ? C[m - 1] : C[m - 7];
    const std::size_t k = static_cast<std::size_t>(i);
    // Zero marks a cell whose registering section had no haunch on this side.
    const bool stored = k < lengths.size() && lengths[k] != 0 && centres[k] != 0;
    const std::string mark = TopSlabMark(left ? SlabMark::CellLeftHaunch : SlabMark::CellRightHaunch, Place(i));
    Points W;
    if (std::fabs(a.x - b.x) > kNoHaunch) {
        W = AnchoredBar(a, b, t8, La);
        FindSectionIntersections(s.section, W);
        if (s.registering) {
            // Both branches append one entry, a zero where there is no haunch, so that index k
            // keeps meaning cell k.
            lengths.push_back(Extent(W));
            centres.push_back(Centre(W, s.base));
        } else if (k < lengths.size() && lengths[k] > 0) {
            PlaceStraightBar(W, s.base + centres[k], lengths[k]);
            Callout(mark, Mid(W.front(), W.back()), 4, 2.5 * s.h);
            // A second cut is needed because the stored extent may reach beyond this section's
            // outline.
            FindSectionIntersections(s.section, W);
            Draw(W, d8);
            return;
        } else {
            return;
        }
    } else {
        if (s.registering) {
            lengths.push_back(0);
            centres.push_back(0);
        }
        if (s.registering || !stored) return;
        // Without a haunch face the bar takes the slope of the ceiling next to that side, and its
        // extent then comes from the stored values.
        W = left ? AnchoredBar(C[0], C[1], t8, La) : AnchoredBar(C[m - 9], C[m - 8], t8, La);
        PlaceStraightBar(W, s.base + centres[k], lengths[k]);
        Callout(mark, Mid(W.front(), W.back()), 4, 2.5 * s.h);
        FindSectionIntersections(s.section, W);
        Draw(W, d8);
        return;
    }
    // Only the registering section with a real haunch gets this far; the other paths have
    // returned.
    const AcDbObjectId id = Draw(W, d8);
    Register(mark, t.TopTransHaunchDia, t.TopTransHaunchKind, id);
    Callout(mark, Mid(W.front(), W.back()), 4, 2.5 * s.h);
}

// Joint k between box k and box k + 1: R (box k + 1's left web top), B, A (the flat underside),
// L (box k's right web top), from the right.
void TransverseBars::Joint(int k) {
    const int n = static_cast<int>(s.P.size());
    // Each joint takes four points, counted back from the end of the outline in steps of six. With
    // 24 points joint 0 uses 14 to 17 and joint 1 uses 8 to 11; joint 2 would start at 2, among
    // the first six points that belong to the top and the right cantilever, so it is left out.
    if (n - 10 - 6 * k < 6) return;
    const AcGePoint3d R = s.p(n - 10 - 6 * k), B = s.p(n - 9 - 6 * k), A = s.p(n - 8 - 6 * k), L = s.p(n - 7 - 6 * k);
    const double dLM = BarOuterDiameter(t.TopLowerMidLongDistKind, t.TopLowerMidLongDistDia);
    const SlabMarkPlace place = Place(k);
    if (!SamePoint(A, B)) {
        const double d7 = BarOuterDiameter(t.TopLowerMidTransMainKind, t.TopLowerMidTransMainDia);
        Points bar = AnchoredBar(B, A, t.TopLowerCover - (d7 + dLM) / 2,
                                 BarAnchorage(t.TopLowerMidTransMainKind, t.TopLowerMidTransMainDia));
        FindSectionIntersections(s.section, bar);
        // One value serves the whole section, so the last joint with a flat underside leaves its
        // span here.
        if (s.registering) s.bars.jointLowerSpan = std::fabs(Extent(bar));
        const AcDbObjectId id = Draw(bar, d7);
        const std::string mark = TopSlabMark(SlabMark::JointLowerTransverse, place);
        Register(mark, t.TopLowerMidTransMainDia, t.TopLowerMidTransMainKind, id);
        Callout(mark, Mid(bar.front(), bar.back()), 4, 3 * s.h);
    }
    const double d8 = BarOuterDiameter(t.TopTransHaunchKind, t.TopTransHaunchDia);
    const double t8 = t.TopLowerCover - (d8 + dLM) / 2, La = BarAnchorage(t.TopTransHaunchKind, t.TopTransHaunchDia);
    const double middle = (B.x + A.x) / 2;
    // Clears the stored haunch when the left side has none, so later sections keep their own
    // extents instead of an earlier joint's.
    if (s.registering && SamePoint(A, L)) s.bars.jointHaunchLength = s.bars.jointHaunchOffset = 0;
    for (const bool left : {true, false}) {
        const AcGePoint3d p = left ? A : R, q = left ? L : B;
        if (SamePoint(p, q)) continue;
        Points bar = AnchoredBar(p, q, t8, La);
        FindSectionIntersections(s.section, bar);
        if (s.registering && left) {
            s.bars.jointHaunchLength = std::fabs(Extent(bar));
            // The offset is the distance from the middle of the flat underside to the left bar's
            // centre. With the middle at 500 and the centre at 420 it is 80, and later sections
            // centre the left bar at 420 and the right one at 580.
            s.bars.jointHaunchOffset = middle - (Centre(bar, 0));
        } else if (!s.registering && s.bars.jointHaunchLength > 0) {
            PlaceStraightBar(bar, middle + (left ? -1 : 1) * s.bars.jointHaunchOffset, s.bars.jointHaunchLength);
        }
        const AcDbObjectId id = Draw(bar, d8);
        const std::string mark = TopSlabMark(left ? SlabMark::JointLeftHaunch : SlabMark::JointRightHaunch, place);
        Register(mark, t.TopTransHaunchDia, t.TopTransHaunchKind, id);
        Callout(mark, Mid(bar.front(), bar.back()), 4, 2.5 * s.h);
    }
}

}  // namespace

void CBoxGirderRebarDrawer::DrawTopSlabSectionRebar(const SectionFaces& section, double baseX, double offsetY,
                                                     TopSlabSectionBars& bars, DrawnMarks& marks, const char* group,
                                                     bool isFirst, int position) {
    SetCurrentLayer("钢筋");
    // Must come before any use of Spans.front(), here and in Cantilever, which reads the skew from
    // it without a check.
    if (Spans.empty()) return;
    const BoxSectionRecord& first = Spans.front();
    // The values are matched to the fields by position, so their order has to follow the
    // declaration of TopSlabSection. The box count is raised to at least 1, and the first span
    // decides whether the section is multi-box.
    TopSlabSection s{*this,
                     marks,
                     group,
                     isFirst,
                     position,
                     AnnotationTextHeight(Style),
                     section,
                     std::max(first.BoxNumber, 1),
                     LastSpan - FirstSpan,
                     first.TransectType == "多箱单室",
                     baseX,
                     offsetY,
                     bars};
    TransverseBars transverse{s};
    if (!transverse.Draw()) return;
    DrawTopSlabLongitudinalBars(s);
}
