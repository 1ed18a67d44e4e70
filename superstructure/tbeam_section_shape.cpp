// The T-beam's cross-section outline.
#include "superstructure/tbeam_section_shape.h"

TBeamFlanges MiddleBeamFlanges(const TBeamDimensions& b) {
    return {b.TopWidth / 2, b.FlangeWidth, b.TopWidth / 2, b.FlangeWidth};
}

TBeamFlanges EdgeBeamFlanges(const TBeamDimensions& b) { return {b.TopWidth, b.FlangeWidth, b.TopWidth2, b.FlangeWidth2}; }

TBeamSectionWidths TBeamSectionWidthsAt(const TBeamDimensions& b, int position) {
    if (position == 0) return {b.BottomWidth1, b.WebWidth1, b.ToeHeight1, b.BotFlangeHeight1};
    return {b.BottomWidth2, b.WebWidth2, b.ToeHeight2, b.BotFlangeHeight2};
}

TBeamSectionWidths TBeamSectionWidthsAlong(const TBeamDimensions& b, double d) {
    const TBeamSectionWidths end = TBeamSectionWidthsAt(b, 1), mid = TBeamSectionWidthsAt(b, 0);
    if (d < b.DistToChangeSect) return end;
    if (!(d < b.DistToChangeSect + b.ChangeSectLength)) return mid;
    const double t = (d - b.DistToChangeSect) / b.ChangeSectLength;
    const auto between = [t](double a, double c) { return a + (c - a) * t; };
    return {between(end.bottom, mid.bottom), between(end.web, mid.web), between(end.toe, mid.toe),
            between(end.bulb, mid.bulb)};
}

std::array<AcGePoint3d, 14> TBeamSectionOutline(const TBeamDimensions& b, const TBeamFlanges& f,
                                                const TBeamSectionWidths& w, double crossfall, AcGePoint3d base) {
    const double X0 = base.x, Y0 = base.y, xa = X0 + w.bottom / 2;
    const auto yT = [&](double x) { return Y0 + b.TBeamHeight + crossfall * (x - xa); };
    const double xs[] = {X0,
                         X0 + w.bottom,
                         X0 + w.bottom,
                         xa + w.web / 2,
                         xa + w.web / 2,
                         xa + f.wr - f.Fr,
                         xa + f.wr,
                         xa + f.wr,
                         xa - f.wl,
                         xa - f.wl,
                         xa - f.wl + f.Fl,
                         xa - w.web / 2,
                         xa - w.web / 2,
                         X0};
    const double bulb = Y0 + w.toe + w.bulb;
    const double ys[] = {Y0,
                         Y0,
                         Y0 + w.toe,
                         bulb,
                         yT(xs[4]) - b.RootFlangePly,
                         yT(xs[5]) - b.CenterFlangePly,
                         yT(xs[6]) - b.EndFlangePly,
                         yT(xs[7]),
                         yT(xs[8]),
                         yT(xs[9]) - b.EndFlangePly,
                         yT(xs[10]) - b.CenterFlangePly,
                         yT(xs[11]) - b.RootFlangePly,
                         bulb,
                         Y0 + w.toe};
    std::array<AcGePoint3d, 14> outline;
    for (int k = 0; k < 14; ++k) outline[static_cast<std::size_t>(k)] = AcGePoint3d(xs[k], ys[k], base.z);
    return outline;
}
