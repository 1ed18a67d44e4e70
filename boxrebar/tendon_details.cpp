// The tendons in the girder's elevation and plan: each tendon's profile drawn in the view, its
// spatial profile (the elevation
// profile sampled every centimetre, each sample given the plan's offset there, a spline fitted
// through them, and what the girder's curve in plan adds to its length), and its detail, dragged into
// place, numbered, with the tendon's spatial length and the stations of its heights. The tendon plan
// is the girder developed straight along its centre line; its tendons' lengths are those along the
// curve, each tendon at its own offset beside the route.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/section_shape.h"
#include "boxrebar/tendon_profile.h"
#include "draw/annotation_text.h"
#include "draw/curved_profile.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/view_title.h"
#include "platform/mfc/app.h"
#include "project/drawing_parameters.h"
#include "rebar/detail_builders.h"
#include "tendons/tendon_detail.h"
#include "project/refusals.h"

namespace {

constexpr double kHalfTurn = 3.14159265358979;
constexpr double kRadiansPerDegree = 0.017453292519944444;
constexpr double kSampleStep = 1.0;  // cm between two samples of the spatial profile

// A profile in the drawing's view group, at the thick line width; a profile no detail can be drawn
// from is left out of the view as well.
void DrawProfile(const TendonViewProfile& profile, const char* group, double thick) {
    if (profile.Valid())
        AddFilletedPolyline(profile.Count(), profile.points.data(), profile.radii.data(), group, thick, 1);
}

}  // namespace

TendonViewProfile::TendonViewProfile(const std::vector<TendonControlPoint>& control, double originX, double originY,
                                     AcGePoint3d base) {
    for (const TendonControlPoint& c : control) {
        points.emplace_back((c.X - originX) * 100 + base.x, (c.YorZ - originY) * 100 + base.y, 0);
        radii.push_back(c.R * 100);
        xs.push_back(points.back().x);
        ys.push_back(points.back().y);
    }
}

bool TendonViewProfile::Valid() const { return IsValidTendonProfile(Count(), points.data()); }

std::optional<double> TendonViewProfile::At(double x) const {
    const int counts[1] = {Count()};
    double* px[1] = {const_cast<double*>(xs.data())};
    double* py[1] = {const_cast<double*>(ys.data())};
    double* pr[1] = {const_cast<double*>(radii.data())};
    double y = 0;
    if (!TryEvaluateCurvedProfile(1, x, counts, px, py, pr, &y)) return std::nullopt;
    return y;
}

AcGePoint3dArray SpatialSamplesOf(const TendonRecord& t, double originX, double originY) {
    const AcGePoint3d origin(0, 0, 0);
    const TendonViewProfile elevation(t.Vertical, originX, originY, origin), plan(t.Horizontal, originX, 0.0, origin);
    // The samples: the elevation's x and height every centimetre and at its end, each given the
    // plan's offset there; beyond the ends of the plan profile a tendon keeps the offset of its
    // nearer end.
    AcGePoint3dArray samples;
    if (elevation.Valid()) {
        auto sample = [&](double x) {
            const std::optional<double> y = elevation.At(x);
            if (!y) return;
            double at = x;
            if (plan.Count() > 0) at = std::clamp(at, plan.points.front().x, plan.points.back().x);
            const std::optional<double> z = plan.At(at);
            samples.append(AcGePoint3d(x, *y, z ? *z : 0.0));
        };
        const double x0 = elevation.points.front().x, xn = elevation.points.back().x;
        double last = x0;
        for (long j = 0; x0 + j * kSampleStep <= xn; ++j) sample(last = x0 + j * kSampleStep);
        if (last < xn - 0.001) sample(xn);
    }
    return samples;
}

std::unique_ptr<AcDb3dPolyline> SpatialProfileOf(const AcGePoint3dArray& samples) {
    if (samples.length() < 2) return nullptr;
    return std::make_unique<AcDb3dPolyline>(AcDb::k3dCubicSplinePoly, samples);
}

double CurveGrowthOf(const AcGePoint3dArray& samples, const GirderTurn& turn, double axisOffset) {
    double growth = 0;
    for (int k = 1; k < samples.length(); ++k) {
        const AcGePoint3d &a = samples[k - 1], &b = samples[k];
        const double right = axisOffset - (a.z + b.z) / 2;
        const double run = turn.RunBeside(a.x, b.x, right), dy = b.y - a.y, dz = b.z - a.z;
        growth += std::sqrt(run * run + dy * dy + dz * dz) - a.distanceTo(b);
    }
    return growth;
}

void PlaceTendonOnSupportLines(TendonRecord& t, double originX, const std::vector<SupportLine>& supports,
                               double axisOffset) {
    if (supports.empty()) return;
    // Each support's shift at the tendon's offset where the support crosses it (beyond the plan
    // profile's ends, its nearer end's).
    const TendonViewProfile plan(t.Horizontal, originX, 0.0, AcGePoint3d(0, 0, 0));
    std::vector<double> shifts;
    for (const SupportLine& line : supports) {
        double z = 0;
        if (plan.Count() > 0)
            if (const std::optional<double> v = plan.At(std::clamp(line.station, plan.points.front().x, plan.points.back().x)))
                z = *v;
        shifts.push_back(SupportLineShift(line, axisOffset - z));
    }
    const auto carry = [&](std::vector<TendonControlPoint>& points) {
        for (TendonControlPoint& c : points) {
            const double x = (c.X - originX) * 100;
            std::size_t nearest = 0;
            for (std::size_t j = 1; j < supports.size(); ++j)
                if (std::fabs(x - supports[j].station) < std::fabs(x - supports[nearest].station)) nearest = j;
            c.X += shifts[nearest] * 0.01;
        }
    };
    carry(t.Vertical);
    carry(t.Horizontal);
}

void SetTendonsOnSupportLines(BoxTendons& tendons, const std::vector<SupportLine>& supports, double axisOffset) {
    for (TendonRecord& t : tendons.Tendons) PlaceTendonOnSupportLines(t, tendons.SpanStartX, supports, axisOffset);
}

double TendonLength(const TendonRecord& t) {
    return t.SpatialProfile ? t.SpatialProfile->length() + t.CurveGrowth + 200 * t.WorkingLength
                            : t.ElevationDetailLength;
}

namespace {

struct DetailView {
    const char* groupFormat;
    const char* prompt;
    const char* title;
    double TendonRecord::*length;
    std::vector<TendonHeightRow> TendonRecord::*rows;
};
const DetailView kElevationDetails = {"N%d_V", "\n请定位第%d号钢束立面大样基点:", "钢束立面大样",
                                      &TendonRecord::ElevationDetailLength, &TendonRecord::ElevationRows};
const DetailView kPlanDetails = {"N%d_H", "\n请定位第%d号钢束平面大样基点:", "钢束平面大样",
                                 &TendonRecord::PlanDetailLength, &TendonRecord::PlanRows};

// One detail per tendon, each dragged into place by its first point; a drag that ends otherwise than
// with a point ends the details of the view, those placed staying.
void PlaceTendonDetails(std::vector<TendonRecord>& tendons, const std::vector<TendonViewProfile>& profiles,
                        AcGePoint3d datum, const DetailView& view, const DrawingParameters& style) {
    const double h = AnnotationTextHeight(style), width = style.ThickLineWidth;
    for (std::size_t i = 0; i < tendons.size(); ++i) {
        const int ordinal = static_cast<int>(i) + 1;
        CString group;
        group.Format(view.groupFormat, ordinal);
        EraseNamedGroup(group);
        const TendonViewProfile& profile = profiles[i];
        if (!profile.Valid()) {
            RefuseInMessageBox("该编号大样信息无效!");
            continue;
        }
        const TendonPolygon polygon = FilletTendonPolygon(profile.Count(), profile.points.data(), profile.radii.data());
        AcGePoint3dArray shape;
        for (const AcGePoint3d& p : polygon.points) shape.append(p);
        CRebarPolylineJig jig(shape, width, polygon.bulges.data());
        jig.BuildPolyline();
        CString prompt;
        prompt.Format(view.prompt, ordinal);
        jig.setDispPrompt(prompt);
        if (jig.drag() != AcEdJig::kNormal) return;
        const AcGeVector3d shift = jig.m_points[0] - profile.points[0];
        std::vector<AcGePoint3d> moved;
        for (const AcGePoint3d& p : profile.points) moved.push_back(p + shift);
        TendonRecord& t = tendons[i];
        // Both details give the tendon's spatial length, as the quantity table does, and the
        // stations of their heights; the heights they cannot hold go to the coordinate table.
        t.*view.length = DrawTendonDetail(profile.Count(), moved.data(), profile.radii.data(), datum + shift, ordinal,
                                          t.WorkingLength * 100, t.NominalDiameter * 1000, group, 1, width, style,
                                          {TendonLength(t), true, &(t.*view.rows)});
        if (i == 0) {
            const AcGePoint3d first = moved.front(), last = moved.back();
            DrawViewTitle(style, AcGePoint3d((first.x + last.x) / 2, (first.y + last.y) / 2 + 16 * h, 0), view.title,
                          group);
        }
    }
}

// The middle of the girder bottom: the lowest-left and the lowest-right of the elevation's corners.
AcGePoint3d GirderBottomMiddle(const BoxPointList& corners, AcGePoint3d fallback) {
    if (corners.empty()) return fallback;
    AcGePoint3d left = corners.front(), right = corners.front();
    for (const AcGePoint3d& p : corners) {
        if (p.x >= right.x && p.y <= right.y) right = p;
        if (p.x <= left.x && p.y <= left.y) left = p;
    }
    return AcGePoint3d((left.x + right.x) / 2, (left.y + right.y) / 2, 0);
}

// The girder in plan around its centre line from S: the centre line, the two edges between the
// skewed girder ends, the end lines and the axis of every support 50 beyond the edges.
void DrawTendonPlanContext(const std::vector<BoxSectionRecord>& spans, AcGePoint3d S, double axisOffset,
                           const char* group) {
    const double W = spans.front().Section[0].TopWidth;
    const double L = (spans.back().GirderEndStake - spans.front().GirderStartStake) * 100;
    const double s0 = spans.front().GirderStartStake;
    SetCurrentLayer("点划线");
    AddLinePolyline(AcGePoint3d(S.x - W / 2, S.y, 0), AcGePoint3d(S.x + L + W / 2, S.y, 0), group, -1);
    // An edge e left of the centre line meets the girder's end line where the support lines say,
    // as the tendons' anchors do (SetTendonsOnSupportLines).
    const std::vector<SupportLine> lines = GirderSupportLines(spans);
    const SupportLine first = lines.front(), last = lines.back();
    AcGePoint3d edgeStart[2], edgeEnd[2];
    for (int side = 0; side < 2; ++side) {
        const double e = side == 0 ? W / 2 : -W / 2;
        edgeStart[side] = AcGePoint3d(S.x + SupportLineShift(first, axisOffset - e), S.y + e, 0);
        edgeEnd[side] = AcGePoint3d(S.x + L + SupportLineShift(last, axisOffset - e), S.y + e, 0);
    }
    SetCurrentLayer("结构");
    for (int side = 0; side < 2; ++side) AddLinePolyline(edgeStart[side], edgeEnd[side], group, -1);
    AddLinePolyline(edgeStart[0], edgeStart[1], group, -1);
    AddLinePolyline(edgeEnd[0], edgeEnd[1], group, -1);
    SetCurrentLayer("点划线");
    auto axis = [&](double x, double skewDegrees) {
        const double a = skewDegrees * kRadiansPerDegree, s = std::sin(a);
        AcGePoint3d p1, p2;
        PolarPoint(AcGePoint3d(x, S.y, 0), -a, (W / 2 + 50) / s, &p1);
        PolarPoint(p1, kHalfTurn - a, (W + 100) / s, &p2);
        AddLinePolyline(p1, p2, group, -1);
    };
    axis(S.x + spans.front().DistToBearing, spans.front().PierAngleStart);
    for (std::size_t j = 1; j < spans.size(); ++j) axis(S.x + (spans[j].PierStakeStart - s0) * 100, spans[j].PierAngleStart);
    axis(S.x + L - spans.back().DistToBearing, spans.back().PierAngleEnd);
}

}  // namespace

std::vector<std::pair<AcGePoint3d, AcGePoint3d>> SkewedEndFaceLines(const std::vector<BoxSectionRecord>& spans,
                                                                   AcGePoint3d base, double axisOffset) {
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> drawn;
    if (spans.empty()) return drawn;
    const std::vector<SupportLine> lines = GirderSupportLines(spans);
    const double length = (spans.back().GirderEndStake - spans.front().GirderStartStake) * 100;
    for (const bool start : {true, false}) {
        const SupportLine& line = start ? lines.front() : lines.back();
        if (SupportLineShift(line, 1.0) == 0) continue;
        const BoxSectionRecord& record = start ? spans.front() : spans.back();
        const double height = start ? record.EndHeightL : record.EndHeightR;
        const BoxSectionShape shape = BuildBoxSectionShape(record, start ? -1 : 1, AcGePoint3d(0, 0, 0));
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> faces;
        for (const SectionBoxFaces& box : shape.boxes) {
            faces.emplace_back(box.leftBottom, box.leftTop);
            faces.emplace_back(box.rightBottom, box.rightTop);
        }
        for (const SectionCell& cell : shape.cells) {
            if (!cell.Built()) continue;
            const CellSides sides = SidesOfCell(cell);
            faces.emplace_back(sides.leftBottom, sides.leftTop);
            faces.emplace_back(sides.rightBottom, sides.rightTop);
        }
        // A face's x in the elevation at the height y: where the skewed end crosses it there (a
        // face x of the section, left of the centre line negative, stands axisOffset + x right of the
        // route).
        const double end = base.x + (start ? 0 : length);
        const auto endAt = [&](const std::pair<AcGePoint3d, AcGePoint3d>& face, double y) {
            const AcGePoint3d &a = face.first, &b = face.second;
            const double x = std::fabs(b.y - a.y) > 1e-9 ? a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y) : a.x;
            return end + SupportLineShift(line, axisOffset + x);
        };
        double furthest = end;
        for (const auto& face : faces) {
            const double bottom = endAt(face, 0), top = endAt(face, height);
            drawn.emplace_back(AcGePoint3d(bottom, base.y, 0), AcGePoint3d(top, base.y + height, 0));
            for (const double x : {bottom, top}) furthest = start ? std::min(furthest, x) : std::max(furthest, x);
        }
        if (furthest == end) continue;
        for (const double y : {base.y, base.y + height}) drawn.emplace_back(AcGePoint3d(end, y, 0), AcGePoint3d(furthest, y, 0));
    }
    return drawn;
}

GirderTurn CBoxGirderRebarDrawer::TurnForTendons() const {
    return GirderTurnOf(Database, Spans, "预应力钢束长度按直线梁计算");
}

void CBoxGirderRebarDrawer::MakeSpatialProfile(TendonRecord& t, const BoxTendons& tendons, const GirderTurn& turn) const {
    const AcGePoint3dArray samples = SpatialSamplesOf(t, tendons.SpanStartX, tendons.SpanStartY);
    t.SpatialProfile = SpatialProfileOf(samples);
    t.CurveGrowth = t.SpatialProfile ? CurveGrowthOf(samples, turn, AxisOffset) : 0.0;
}

void CBoxGirderRebarDrawer::DrawTendonElevationDetails(const BoxPointList& cornerPoints, AcGePoint3d base,
                                                       BoxTendons& tendons, const char* group) {
    ScopedCurrentLayer keepLayer;
    const AcGePoint3d datum = GirderBottomMiddle(cornerPoints, base);
    std::vector<TendonViewProfile> profiles;
    for (const TendonRecord& t : tendons.Tendons)
        profiles.emplace_back(t.Vertical, tendons.SpanStartX, tendons.SpanStartY, base);
    // On skewed ends each web's tendons anchor on its end face, past the outline's end at the centre
    // line: the faces are drawn where they meet the webs, as the plan shows them.
    SetCurrentLayer("虚线");
    for (const auto& [from, to] : SkewedEndFaceLines(Spans, base, AxisOffset)) AddLinePolyline(from, to, group, -1);
    SetCurrentLayer("钢筋");
    for (const TendonViewProfile& p : profiles) DrawProfile(p, group, Style.ThickLineWidth);
    const GirderTurn turn = TurnForTendons();
    for (TendonRecord& t : tendons.Tendons) MakeSpatialProfile(t, tendons, turn);
    PlaceTendonDetails(tendons.Tendons, profiles, datum, kElevationDetails, Style);
}

void CBoxGirderRebarDrawer::DrawTendonPlanDetails(BoxTendons& tendons, AcGePoint3d base, const char* group) {
    ScopedCurrentLayer keepLayer;
    if (Spans.empty()) return;
    const AcGePoint3d S = base;
    DrawTendonPlanContext(Spans, S, AxisOffset, group);
    std::vector<TendonViewProfile> profiles;
    for (const TendonRecord& t : tendons.Tendons) profiles.emplace_back(t.Horizontal, tendons.SpanStartX, 0.0, S);
    SetCurrentLayer("钢筋");
    for (const TendonViewProfile& p : profiles) DrawProfile(p, group, Style.ThickLineWidth);
    // A plan drawn without the elevation before it makes the spatial profiles itself.
    const bool profiled = std::all_of(tendons.Tendons.begin(), tendons.Tendons.end(),
                                      [](const TendonRecord& t) { return t.SpatialProfile != nullptr; });
    const GirderTurn turn = profiled ? GirderTurn() : TurnForTendons();
    for (TendonRecord& t : tendons.Tendons)
        if (!t.SpatialProfile) MakeSpatialProfile(t, tendons, turn);
    const double L = (Spans.back().GirderEndStake - Spans.front().GirderStartStake) * 100;
    PlaceTendonDetails(tendons.Tendons, profiles, AcGePoint3d(S.x + L / 2, S.y, 0), kPlanDetails, Style);
}
