// The diaphragm regions of a slab plan: near every span end the webs thicken from the web change
// towards the end diaphragm, the cell corners carry haunches and the slab thickens next to the
// diaphragm. Drawn as hidden lines for every cell of every span: the diaphragm face inside the cell,
// the cell faces and haunch lines along the girder, the tapers from the mid-span faces to the
// thickened faces at the diaphragm, the end of the slab thickening, and for several boxes the gaps
// between them. The face points go on to the web rebar with a side sign and a thickening flag each.
//
// Every span is drawn with the cell scheme of the first span's section type and the plan's X (cut
// in the first span's mid-span section); a span of another type or cell count (possible as
// outlines only) gets no cells.
//
// Cell widths, by scheme (dW and dC the support's web and centre web minus the mid-span's):
//   scheme     a_i (mid-span)   b_i (diaphragm face)                c_i (after cell i)    d_i
//   单箱单室   X[e]             a - 2 dW                             0                     0
//   单箱多室   X[e + 2i]        a - dW - dC / 2 (first and last),    X[e + 1 + 2i]         CenterWebPly[1]
//                               a - dC (others)
//   多箱单室   X[e + 4i]        a - 2 dW                             X[e+1+4i] + X[e+2+4i] c + 2 dW
//                                                                    + X[e+3+4i]
// (c_i and d_i are 0 after the last cell.)
#include "boxrebar/slab_plan.h"

#include "draw/layers.h"
#include "draw/plane_geometry.h"

std::vector<PlanCellWidths> PlanCellWidthsOf(const CString& scheme, const std::vector<double>& X, std::size_t e,
                                             const BoxSectionRecord& R) {
    const int B = R.BoxNumber;
    const double dW = R.Section[1].WebPly - R.Section[0].WebPly;
    const double dC = R.Section[1].CenterWebPly - R.Section[0].CenterWebPly;
    std::vector<PlanCellWidths> cells;
    for (int i = 0; i < B; ++i) {
        const bool lastCell = i == B - 1;
        const std::size_t k = static_cast<std::size_t>(i);
        PlanCellWidths w{};
        if (scheme == "单箱单室") {
            w.a = X[e];
            w.b = w.a - 2 * dW;
        } else if (scheme == "单箱多室") {
            w.a = X[e + 2 * k];
            w.b = i == 0 || lastCell ? w.a - dW - 0.5 * dC : w.a - dC;
            w.c = lastCell ? 0 : X[e + 1 + 2 * k];
            w.d = lastCell ? 0 : R.Section[1].CenterWebPly;
        } else {
            w.a = X[e + 4 * k];
            w.b = w.a - 2 * dW;
            w.c = lastCell ? 0 : X[e + 1 + 4 * k] + X[e + 2 + 4 * k] + X[e + 3 + 4 * k];
            w.d = lastCell ? 0 : w.c + 2 * dW;
        }
        cells.push_back(w);
    }
    return cells;
}

std::vector<int> PlanSideSigns(int boxes) {
    std::vector<int> signs;
    for (int i = 0; i < boxes; ++i) signs.insert(signs.end(), {-1, 1});
    for (int i = 0; i < boxes; ++i) signs.insert(signs.end(), {1, -1});
    return signs;
}

std::vector<unsigned char> PlanThickeningFlags(const std::vector<BoxSectionRecord>& spans) {
    std::vector<unsigned char> flags;
    if (spans.empty()) return flags;
    const CString& scheme = spans.front().TransectType;
    for (const BoxSectionRecord& R : spans) {
        if (R.TransectType != scheme || R.BoxNumber != spans.front().BoxNumber || R.BoxNumber < 1) continue;
        const int B = R.BoxNumber;
        const bool sameWebs = R.Section[0].WebPly == R.Section[1].WebPly;
        const bool sameCentreWebs = R.Section[0].CenterWebPly == R.Section[1].CenterWebPly;
        for (int k = 0; k < 4 * B; ++k) {
            bool thin = sameWebs;
            if (R.TransectType == "单箱多室") {
                const bool outer = k == 0 || k == 2 * B - 1 || k == 2 * B || k == 4 * B - 1;
                thin = outer ? sameWebs : sameCentreWebs;
            }
            flags.push_back(thin ? 0 : 1);
        }
    }
    return flags;
}

void SlabPlan::DrawDiaphragmRegions(std::size_t j) {
    const BoxSectionRecord R = d.Spans[j];
    const CString& scheme = d.Spans.front().TransectType;
    const bool known = scheme == "单箱单室" || scheme == "单箱多室" || scheme == "多箱单室";
    const int B = R.BoxNumber;
    if (!known || B < 1 || R.TransectType != scheme || B != d.Spans.front().BoxNumber) return;
    SetCurrentLayer("虚线");
    const std::size_t e = top ? 3 : 1;
    const double Wj = top ? R.Section[0].TopWidth : W;
    const double O = top ? X[0] + X[1] : 0, m = top ? X[2] : X[0];
    const double hs = top ? R.Section[1].CavityTopWidth : R.Section[1].CavityBotWidth;
    const double hm = top ? R.Section[0].CavityTopWidth : R.Section[0].CavityBotWidth;
    const double Lt = top ? R.CavityTopWidth1 : R.CavityBotWidth1;
    const double Ht = top ? R.CavityTopHeight1 : R.CavityBotHeight1;
    const std::vector<PlanCellWidths> cell = PlanCellWidthsOf(scheme, X, e, R);
    const double left = A - Wj / 2;  // t of the girder's left edge
    auto at = [&](SlabStation station, double u) { return SkewPoint(j, station, left + u); };

    const std::size_t n = static_cast<std::size_t>(B), h = 2 * n;
    BoxPointList F, Hs, M, N;
    // The diaphragm faces inside the cells, at the start and at the end of the span.
    for (SlabStation diaphragm : {kDiaphragmStart, kDiaphragmEnd}) {
        double s = 0;
        for (const PlanCellWidths& w : cell) {
            const double uL = O + R.Section[1].WebPly + s, uR = uL + w.b;
            const AcGePoint3d Pa = at(diaphragm, uL), Pb = at(diaphragm, uR);
            Line(Pa, Pb);
            F.insert(F.end(), {Pa, Pb});
            Hs.insert(Hs.end(), {at(diaphragm, uL + hs), at(diaphragm, uR - hs)});
            s += w.b + w.d;
        }
    }
    // The cell faces at the web change, not drawn.
    for (SlabStation change : {kWebChangeStart, kWebChangeEnd}) {
        double s = 0;
        for (const PlanCellWidths& w : cell) {
            const double uL = O + m + s, uR = uL + w.a;
            M.insert(M.end(), {at(change, uL), at(change, uR)});
            N.insert(N.end(), {at(change, uL + hm), at(change, uR - hm)});
            s += w.a + w.c;
        }
    }

    // Each cell's faces and haunch lines along the span, the tapers towards the diaphragms and the
    // end of the slab thickening at both ends.
    double s = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const PlanCellWidths& w = cell[i];
        const AcDbObjectId startCut = Line(M[2 * i], M[2 * i + 1]), endCut = Line(M[h + 2 * i], M[h + 2 * i + 1]);
        const double u0 = O + m + s;
        const AcDbObjectId leftFace = Offset(left + u0, startCut, endCut, "虚线");
        const AcDbObjectId leftHaunch = Offset(left + u0 + hm, startCut, endCut, "虚线");
        const AcDbObjectId rightHaunch = Offset(left + u0 + w.a - hm, startCut, endCut, "虚线");
        const AcDbObjectId rightFace = Offset(left + u0 + w.a, startCut, endCut, "虚线");
        AcGePoint3d s0, e0;
        if (CurveEnds(leftFace, &s0, &e0)) M[2 * i] = s0, M[h + 2 * i] = e0;
        if (CurveEnds(leftHaunch, &s0, &e0)) N[2 * i] = s0, N[h + 2 * i] = e0;
        if (CurveEnds(rightHaunch, &s0, &e0)) N[2 * i + 1] = s0, N[h + 2 * i + 1] = e0;
        if (CurveEnds(rightFace, &s0, &e0)) M[2 * i + 1] = s0, M[h + 2 * i + 1] = e0;
        EraseEntity(startCut);
        EraseEntity(endCut);
        s += w.a + w.c;

        for (bool atStart : {true, false}) {
            const std::size_t l = atStart ? 2 * i : h + 2 * i, r = l + 1;
            const SlabStation thickening = atStart ? kThickeningStart : kThickeningEnd;
            const double change = atStart ? R.WebChangeSect1 : R.WebChangeSect2;
            // The construction line from the thickening end's route point across the girder, as far
            // as the top is wide (square to the skew, not stretched by it).
            const double psi = Skew(j, atStart);
            AcGePoint3d T0 = stationPoints[j][thickening], T1;
            PolarPoint(T0, Direction(j, atStart) - psi, R.Section[0].TopWidth, &T1);
            T0.transformBy(transform);
            T1.transformBy(transform);
            const AcDbObjectId K = Line(T0, T1);
            const AcDbObjectId leftTaper = Line(F[l], M[l]);
            const AcGePoint3d a =
                Lt > change ? Cut(K, leftFace, false, T0) : Cut(K, leftTaper, true, T0);
            Line(Hs[l], N[l]);
            Line(Hs[r], N[r]);
            const AcDbObjectId rightTaper = Line(F[r], M[r]);
            const AcGePoint3d b =
                Lt > change ? Cut(K, rightFace, false, T1) : Cut(K, rightTaper, true, T1);
            const AcDbObjectId thickeningEnd = Line(a, b);
            EraseEntity(K);
            if (Ht == 0) EraseEntity(thickeningEnd);
        }
    }

    // The gaps between boxes: the joint's edges (and the thinning flanges beside it in the top
    // slab) along the span, closed at both diaphragms.
    if (scheme == "多箱单室" && n > 1) {
        const AcDbObjectId startCut = Line(F[0], F[h - 1]), endCut = Line(F[h], F[4 * n - 1]);
        double before = 0;
        for (std::size_t g = 0; g + 1 < n; ++g) {
            const double p = O + m + before + cell[g].a;
            before += cell[g].a + cell[g].c;
            const double u1 = p + X[e + 1 + 4 * g], u4 = p + cell[g].c - X[e + 3 + 4 * g];
            const AcDbObjectId line1 = Offset(left + u1, startCut, endCut, "虚线");
            if (top) {
                const double connect = R.Section[0].ConnectWidth1;
                Offset(left + u1 + connect, startCut, endCut, "虚线");
                Offset(left + p + cell[g].c - X[e + 1 + 4 * g] - connect, startCut, endCut, "虚线");
            }
            const AcDbObjectId line4 = Offset(left + u4, startCut, endCut, "虚线");
            AcGePoint3d s1, e1, s4, e4;
            if (CurveEnds(line1, &s1, &e1) && CurveEnds(line4, &s4, &e4)) {
                Line(s1, s4);
                Line(e1, e4);
            }
        }
        EraseEntity(startCut);
        EraseEntity(endCut);
    }

    faces.supportFaces.insert(faces.supportFaces.end(), F.begin(), F.end());
    faces.midFaces.insert(faces.midFaces.end(), M.begin(), M.end());
    const std::vector<int> signs = PlanSideSigns(B);
    faces.sideSigns.insert(faces.sideSigns.end(), signs.begin(), signs.end());
}

void SlabPlan::SetThickeningFlags() { faces.thickeningFlags = PlanThickeningFlags(d.Spans); }
