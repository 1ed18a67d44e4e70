// The bottom slab's upper transverse bars in plan, span by span and run by run (one run across the
// slab for a single box, one a box for a multi-box girder): in the span's transverse zone between
// the web transitions square to the route (a single box: at the elevation's stakes; a box of many:
// at its own, centred between the zone's ends); near a skewed span end the square bars reaching the
// zone's end line give way to bars parallel to it, and more follow while they meet the first square
// bar left; between the zone and the end diaphragms further bars parallel to the pier lines fill
// the end zones, a spacing apart from the zone's outermost bar and at least one from the diaphragm.
// Every bar's parts over the bottom haunches next to the webs are the transverse haunch bars. A
// multi-cell box draws its construction bars once, with its first cell; every cell its own haunch
// bars.
//
// Each family is led to its number on lines parallel to the span's ends; the parallel and end-zone
// bars are registered bar by bar, the square ones only counted (the registering section drew their
// shape): set in the first span, added in the later ones.
#include <algorithm>
#include <cmath>
#include <optional>

#include "boxrebar/bottom_slab_upper_plan.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_geometry.h"
#include "boxrebar/slab_marks.h"
#include "boxrebar/slab_plan.h"
#include "draw/entity_creators.h"
#include "draw/opened_object.h"
#include "draw/plane_geometry.h"
#include "platform/db/entity.h"
#include "route/alignment.h"

namespace {

constexpr std::size_t kUpperListRoom = 35;

double ListEntry(const std::vector<double>& v, std::size_t k) { return k < v.size() ? v[k] : 0.0; }

// Where the two entities cross, the modes extending either: one point, or the first of two no
// more than 0.001 apart.
std::optional<AcGePoint3d> CrossingOf(AcDbObjectId a, AcDbObjectId b, AcDb::Intersect mode) {
    return SingleCrossing(a, b, mode);
}

bool Touches(AcDbObjectId a, AcDbObjectId b, AcDb::Intersect mode) {
    OpenedObject<AcDbEntity> A(a, AcDb::kForRead), B(b, AcDb::kForRead);
    if (!A || !B) return false;
    AcGePoint3dArray points;
    A->intersectWith(B.get(), mode, points);
    return !points.isEmpty();
}

// A haunch of the cell: its extent and centre across (from the girder axis) in the section.
struct CellHaunch {
    bool present = false;
    double A = 0, C = 0;
    AcDbObjectId edges[2];
};

struct UpperCell {
    UpperPlanFrame& f;
    int k, m;
    AcDbObjectId Z[2];
    double theta[2];
    bool construction;
    std::vector<EndLabelLines>& labels;  // of the span's start and end

    void Draw();
};

void UpperCell::Draw() {
    const BoxRebarTable& t = f.t;
    const CBoxGirderRebarDrawer& d = f.d();
    const PlanBars& pb = f.pb;
    const BoxSectionRecord& r = f.span(k);
    const double e = pb.e, sb = t.BottomTransSpacing;
    const int nR = f.multiBox ? f.nB : 1, nC = f.type == "单箱单室" ? 1 : f.nB, R = nR;
    const std::size_t ks = static_cast<std::size_t>(k);
    const double Dt = BarOuterDiameter(t.BottomTransDistKind, t.BottomTransDistDia);
    const double Dh = BarOuterDiameter(t.BottomTransHaunchKind, t.BottomTransHaunchDia);

    // The run: its width and centre across, its bars' length.
    double X0 = f.U(0) + f.U(1) + f.U(2);
    if (f.type == "单箱多室") {
        X0 = f.U(0);
        for (int i = 0; i < f.nB; ++i) X0 += f.U(2 * static_cast<std::size_t>(i) + 1) + f.U(2 * static_cast<std::size_t>(i) + 2);
    }
    const double Lt = f.multiBox ? X0 - 4.0 : f.W - 4.0;
    double acc = 0;
    for (int i = 0; i < m && static_cast<std::size_t>(i) < f.zone.size(); ++i) acc += f.zone[static_cast<std::size_t>(i)] + f.after[static_cast<std::size_t>(i)];
    const double cm = e - f.W / 2 + acc + X0 / 2;
    const double sh = f.multiBox ? (f.nB - 2 * m - 1) * (f.BS0 + f.BW0) / 2 : 0;

    // The stations of the run, ascending.
    AcDbObjectId centre;
    double Zs = f.T[f.At(k, kUpZoneStart)], Ze = f.T[f.At(k, kUpZoneEnd)];
    std::vector<double> stakes;
    if (f.multiBox) {
        centre = pb.Offset(cm, f.EL0, f.EL1, "结构", -1);
        const auto a = CrossingOf(Z[0], centre, AcDb::kExtendThis), b = CrossingOf(Z[1], centre, AcDb::kExtendThis);
        if (a && b) {
            Zs = f.pb.Stake(*a), Ze = f.pb.Stake(*b);
            const double L = (Ze - Zs) * 100;
            const int count = L < 0 ? 0 : static_cast<int>(L / sb + 1e-9) + 1;
            const double rest = (L - (count - 1) * sb) / 2;
            for (int i = 0; i < count / 2; ++i) stakes.push_back(Zs + (rest + i * sb) * 0.01);
            if (count % 2 == 1) stakes.push_back((Zs + Ze) / 2);
            for (int i = count / 2 - 1; i >= 0; --i) stakes.push_back(Ze - (rest + i * sb) * 0.01);
        }
    } else {
        for (const double s : f.stakes.bottom)
            if (s > Zs && s < Ze) stakes.push_back(s);
    }
    const int nT = static_cast<int>(stakes.size());
    std::vector<AcGePoint3d> points(stakes.size());
    std::vector<double> dirs(stakes.size());
    if (nT > 0) {
        StakeToPoints(d.Database, nT, stakes.data(), points.data());
        StakesToAzimuths(d.Database, nT, stakes.data(), dirs.data());
    }

    // The run's edges and the cell's haunches.
    const AcDbObjectId F[2] = {pb.Offset(cm - Lt / 2, f.EL0, f.EL1, "钢筋", -1),
                               pb.Offset(cm + Lt / 2, f.EL0, f.EL1, "钢筋", -1)};
    const std::size_t mc = static_cast<std::size_t>(m);
    CellHaunch haunch[2];
    haunch[0].A = ListEntry(f.section.leftHaunchWidths, mc), haunch[0].C = ListEntry(f.section.leftHaunchCentres, mc);
    haunch[1].A = ListEntry(f.section.rightHaunchWidths, mc), haunch[1].C = ListEntry(f.section.rightHaunchCentres, mc);
    for (CellHaunch& hj : haunch) {
        hj.present = hj.A != 0 && hj.C != 0;
        if (!hj.present) continue;
        hj.edges[0] = pb.Offset(e + hj.C - hj.A / 2, f.EL0, f.EL1, "钢筋", -1);
        hj.edges[1] = pb.Offset(e + hj.C + hj.A / 2, f.EL0, f.EL1, "钢筋", -1);
    }

    // The marks of the span and cell.
    const std::string square = FamilyMark('4', m);
    const std::string skewedMark[2] = {FamilyMark('4', R + 4 * (k * R + m)), FamilyMark('4', R + 4 * (k * R + m) + 1)};
    const std::string zoneMark[2] = {FamilyMark('4', R + 4 * (k * R + m) + 2), FamilyMark('4', R + 4 * (k * R + m) + 3)};
    auto haunchMark = [&](int j, int kind) {  // kind 0 square, then 4k + 1 … 4k + 4
        return FamilyMark('5', kind == 0 ? 2 * m + j : 2 * ((kind)*nC + m) + j);
    };
    const int skewedKind[2] = {4 * k + 1, 4 * k + 3}, zoneKind[2] = {4 * k + 2, 4 * k + 4};

    // The label crossings, per family and end.
    std::vector<AcGePoint3d> squareList, skewedList[2], zoneList[2], squareHaunchList[2], skewedHaunchList[2][2],
        zoneHaunchList[2][2];
    auto guide = [&](int side, double offset) {
        AcGePoint3d a, b;
        const double az = f.az[2 * ks + static_cast<std::size_t>(side)];
        PolarPoint(f.P[f.At(k, side == 0 ? kUpHaunchStartOuter : kUpHaunchEndOuter)], az - kPlanQuarterTurn, offset, &a);
        PolarPoint(a, az, 1000.0, &b);
        return pb.Line(a, b);
    };
    const double offSquare = e - f.BW0 / 6 - sh, offSkewed = e + f.BW0 / 8 - sh, offZone = e + f.BW0 / 4 - sh;
    const AcDbObjectId Gn = guide(0, offSquare);
    const AcDbObjectId Gs[2] = {guide(0, offSkewed), guide(1, offSkewed)};
    const AcDbObjectId Gz[2] = {guide(0, offZone), guide(1, offZone)};
    double offHaunchSquare[2] = {0, 0}, offHaunchSkewed[2] = {0, 0}, offHaunchZone[2] = {0, 0};
    AcDbObjectId Gh[2], Ghs[2][2], Ghz[2][2];
    for (int j = 0; j < 2; ++j) {
        const CellHaunch& hj = haunch[j];
        offHaunchSquare[j] = e + hj.C, offHaunchSkewed[j] = e + hj.C - hj.A / 3, offHaunchZone[j] = e + hj.C + hj.A / 3;
        Gh[j] = guide(0, offHaunchSquare[j]);
        for (int side = 0; side < 2; ++side) {
            Ghs[side][j] = guide(side, offHaunchSkewed[j]);
            Ghz[side][j] = guide(side, offHaunchZone[j]);
        }
    }
    // The parts of a bar over the haunches, as bars of their own; with marks, registered. Which were
    // drawn: bit j for haunch j.
    auto haunchParts = [&](AcDbObjectId bar, const std::string* marks, const AcDbObjectId* guides,
                           std::vector<AcGePoint3d>* lists, std::size_t room) {
        int drawn = 0;
        for (int j = 0; j < 2; ++j) {
            if (!haunch[j].present) continue;
            const auto a = CrossingOf(bar, haunch[j].edges[0], AcDb::kExtendThis);
            const auto b = CrossingOf(bar, haunch[j].edges[1], AcDb::kExtendThis);
            if (!a || !b) continue;  // a haunch edge the bar misses gives no haunch bar
            const AcDbObjectId part = AddLinePolyline(*a, *b, pb.group, Dh);
            drawn |= 1 << j;
            if (marks)
                RegisterRebarPolyline(marks[j], t.BottomTransHaunchDia, t.BottomTransHaunchKind, -1, -1, 0, part, true,
                                      false);
            if (lists[j].size() < room)
                if (auto p = CrossingOf(guides[j], part, AcDb::kExtendThis)) lists[j].push_back(*p);
        }
        return drawn;
    };

    // The two halves: from each end inward, the square bars and those parallel to a skewed end.
    int replaced[2] = {0, 0}, squareHaunch[2] = {0, 0};  // by end; by haunch
    const int q = nT / 2;
    for (int side = 0; side < 2; ++side) {
        const bool atStart = side == 0;
        const double alpha = atStart ? r.PierAngleStart : r.PierAngleEnd;
        const double az = f.az[2 * ks + static_cast<std::size_t>(side)];
        bool skewing = true;
        AcDbObjectId reference;
        const std::string skewedHaunch[2] = {haunchMark(0, skewedKind[side]), haunchMark(1, skewedKind[side])};
        for (int i = 0; i < (atStart ? q : nT - q); ++i) {
            const std::size_t at = static_cast<std::size_t>(atStart ? i : nT - 1 - i);
            AcGePoint3d S, E;
            PolarPoint(points[at], dirs[at] - kPlanQuarterTurn, cm + Lt / 2, &S);
            PolarPoint(S, dirs[at] + kPlanQuarterTurn, Lt, &E);
            const AcDbObjectId N = pb.Line(S, E, Dt);
            const bool crosses = f.type == "单箱多室" ? Touches(N, Z[side], AcDb::kExtendThis)
                                                        : Touches(N, Z[side], AcDb::kOnBothOperands);
            if (atStart && !crosses && squareList.size() < kUpperListRoom)
                if (auto p = CrossingOf(Gn, N, AcDb::kExtendThis)) squareList.push_back(*p);
            if (alpha == 90.0) skewing = false;
            AcDbObjectId K;
            if (skewing) {
                AcGePoint3d from, to;
                if (f.multiBox) {
                    const auto X = CrossingOf(N, centre, AcDb::kExtendThis);
                    from = X ? *X : pb.Plan(S);
                    PolarPoint(from, theta[side], f.W, &to);
                } else {
                    const double sa = std::sin(alpha * kPlanDegree);
                    AcGePoint3d A, B;
                    PolarPoint(points[at], az - alpha * kPlanDegree, (cm + Lt / 2) / sa, &A);
                    PolarPoint(A, az - alpha * kPlanDegree + kPlanHalfTurn, Lt / sa, &B);
                    from = pb.Plan(A), to = pb.Plan(B);
                }
                const AcDbObjectId temp = AddLinePolyline(from, to, pb.group, -1);
                const auto a = CrossingOf(temp, F[0], AcDb::kExtendThis), b = CrossingOf(temp, F[1], AcDb::kExtendThis);
                EraseEntity(temp);
                // A box of many keeps the line's own end where a crossing is missing; a single box
                // builds no parallel bar without both, and its square bar stays.
                if (f.multiBox || (a && b)) K = AddLinePolyline(a ? *a : from, b ? *b : to, pb.group, Dt);
            }
            bool kept = true;
            if (!K.isNull() && crosses) {
                EraseEntity(N);
                kept = false;
                ++replaced[side];
            } else if (!K.isNull()) {
                if (reference.isNull()) reference = N;
                if (!Touches(K, reference, AcDb::kOnBothOperands)) {
                    EraseEntity(K);
                    K = AcDbObjectId();
                    skewing = false;
                }
            }
            if (!K.isNull() && construction) {
                RegisterRebarPolyline(skewedMark[side], t.BottomTransDistDia, t.BottomTransDistKind, -1, -1, 0, K, true,
                                      false);
                if (auto p = CrossingOf(Gs[side], K, AcDb::kExtendThis)) skewedList[side].push_back(*p);
            }
            // The haunch bars of the square bars left, and of the parallel ones.
            if (kept) {
                const int drawn = haunchParts(N, nullptr, Gh, squareHaunchList, atStart ? kUpperListRoom : 0);
                for (int j = 0; j < 2; ++j) squareHaunch[j] += (drawn >> j) & 1;
            }
            if (!K.isNull()) haunchParts(K, skewedHaunch, Ghs[side], skewedHaunchList[side], 100000);
            if (!construction) {
                if (kept) EraseEntity(N);
                if (!K.isNull()) EraseEntity(K);
            }
        }
    }

    // The end zones between the transverse zone and the end diaphragms.
    if (nT > 0) {
        const double Tmin = stakes.front(), Tmax = stakes.back();
        const double D1 = Zs - r.WebChangeSect1 * 0.01, D2 = Ze + r.WebChangeSect2 * 0.01;
        const int count[2] = {static_cast<int>(100 * (Tmin - D1) / sb + 1e-9) - 1,
                              static_cast<int>(100 * (D2 - Tmax) / sb + 1e-9) - 1};
        for (int side = 0; side < 2; ++side) {
            const std::string zoneHaunch[2] = {haunchMark(0, zoneKind[side]), haunchMark(1, zoneKind[side])};
            for (int j = 1; j <= count[side]; ++j) {
                const double stake = side == 0 ? Tmin - j * sb * 0.01 : Tmax + j * sb * 0.01;
                AcGePoint3d p;
                double a = 0;
                StakeToPoints(d.Database, 1, &stake, &p);
                StakesToAzimuths(d.Database, 1, &stake, &a);
                AcGePoint3d base = pb.Plan(p);
                if (f.multiBox) {
                    AcGePoint3d S, E;
                    PolarPoint(p, a - kPlanQuarterTurn, cm + Lt / 2, &S);
                    PolarPoint(S, a + kPlanQuarterTurn, Lt, &E);
                    const AcDbObjectId line = pb.Line(S, E);
                    const auto X = CrossingOf(line, centre, AcDb::kExtendBoth);
                    EraseEntity(line);
                    if (!X) continue;
                    base = *X;
                }
                AcGePoint3d far;
                PolarPoint(base, theta[side], 1000.0, &far);
                const AcDbObjectId temp = AddLinePolyline(base, far, pb.group, -1);
                if (construction) {
                    const auto b0 = CrossingOf(temp, F[0], AcDb::kExtendBoth), b1 = CrossingOf(temp, F[1], AcDb::kExtendBoth);
                    if (b0 && b1) {
                        const AcDbObjectId bar = AddLinePolyline(*b0, *b1, pb.group, Dt);
                        RegisterRebarPolyline(zoneMark[side], t.BottomTransDistDia, t.BottomTransDistKind, -1, -1, 0, bar,
                                              true, false);
                        if (auto c = CrossingOf(Gz[side], temp, AcDb::kExtendBoth)) zoneList[side].push_back(*c);
                    }
                }
                for (int h = 0; h < 2; ++h) {
                    if (!haunch[h].present) continue;
                    const auto c0 = CrossingOf(temp, haunch[h].edges[0], AcDb::kExtendBoth);
                    const auto c1 = CrossingOf(temp, haunch[h].edges[1], AcDb::kExtendBoth);
                    if (!c0 || !c1) continue;
                    const AcDbObjectId part = AddLinePolyline(*c0, *c1, pb.group, Dh);
                    RegisterRebarPolyline(zoneHaunch[h], t.BottomTransHaunchDia, t.BottomTransHaunchKind, -1, -1, 0, part,
                                          true, false);
                    if (auto c = CrossingOf(Ghz[side][h], part, AcDb::kExtendThis)) zoneHaunchList[side][h].push_back(*c);
                }
                EraseEntity(temp);
            }
        }
    }

    // The labels: set in the first span, added in the later ones.
    const int mode = k == 0 ? 0 : 1;
    if (construction) {
        UpdateRebarCount(square, nT - replaced[0] - replaced[1], mode);
        labels[0].Label(pb, square, squareList, offSquare);
        for (int side = 0; side < 2; ++side) {
            UpdateRebarCount(skewedMark[side], static_cast<long>(skewedList[side].size()), 0);
            labels[side].Label(pb, skewedMark[side], skewedList[side], offSkewed);
            UpdateRebarCount(zoneMark[side], static_cast<long>(zoneList[side].size()), 0);
            labels[side].Label(pb, zoneMark[side], zoneList[side], offZone);
        }
    }
    for (int j = 0; j < 2; ++j) {
        if (!haunch[j].present) continue;
        const std::string mark = haunchMark(j, 0);
        UpdateRebarCount(mark, squareHaunch[j], mode);
        labels[0].Label(pb, mark, squareHaunchList[j], offHaunchSquare[j]);
        for (int side = 0; side < 2; ++side) {
            labels[side].Label(pb, haunchMark(j, skewedKind[side]), skewedHaunchList[side][j], offHaunchSkewed[j]);
            labels[side].Label(pb, haunchMark(j, zoneKind[side]), zoneHaunchList[side][j], offHaunchZone[j]);
        }
    }

    for (const AcDbObjectId id : {Gn, Gs[0], Gs[1], Gz[0], Gz[1], Gh[0], Gh[1], F[0], F[1], centre}) EraseEntity(id);
    for (int j = 0; j < 2; ++j) {
        for (const AcDbObjectId id : {haunch[j].edges[0], haunch[j].edges[1], Ghs[0][j], Ghs[1][j], Ghz[0][j], Ghz[1][j]})
            EraseEntity(id);
    }
}

}  // namespace

void DrawBottomSlabUpperTransverseBars(UpperPlanFrame& f) {
    const int nC = f.type == "单箱单室" ? 1 : f.nB;
    const double h = f.pb.h;
    for (int k = 0; k < f.spans; ++k) {
        const BoxSectionRecord& r = f.span(k);
        const std::size_t ks = static_cast<std::size_t>(k);
        const AcDbObjectId Z0 = f.pb.LimitLine(f.P[f.At(k, kUpZoneStart)], f.az[2 * ks], r.PierAngleStart,
                                               r.Section[0].TopWidth);
        const AcDbObjectId Z1 = f.pb.LimitLine(f.P[f.At(k, kUpZoneEnd)], f.az[2 * ks + 1], r.PierAngleEnd,
                                               r.Section[0].TopWidth);
        double theta[2] = {0, 0};
        for (int side = 0; side < 2; ++side) {
            AcGePoint3d a, b;
            if (CurveEnds(side == 0 ? Z0 : Z1, &a, &b)) AngleOfPoints(a, b, &theta[side]);
        }
        // The labels 2h outside the girder at its ends, 2h inside the span at a pier.
        std::vector<EndLabelLines> labels(2);
        for (int side = 0; side < 2; ++side) {
            EndLabelLines& l = labels[static_cast<std::size_t>(side)];
            const bool girderEnd = side == 0 ? k == 0 : k == f.spans - 1;
            l.base = f.P[f.At(k, side == 0 ? kUpHaunchStartOuter : kUpHaunchEndOuter)];
            l.az = f.az[2 * ks + static_cast<std::size_t>(side)];
            l.skew = side == 0 ? r.PierAngleStart : r.PierAngleEnd;
            l.width = f.W;
            l.outward = (side == 0) == girderEnd ? l.az + kPlanHalfTurn : l.az;
            l.first = 2 * h;
        }
        bool construction = true;
        for (int m = 0; m < nC; ++m) {
            UpperCell cell{f, k, m, {Z0, Z1}, {theta[0], theta[1]}, construction, labels};
            cell.Draw();
            if (!f.multiBox) construction = false;
        }
        for (EndLabelLines& l : labels) l.Erase();
        EraseEntity(Z0);
        EraseEntity(Z1);
    }
}
