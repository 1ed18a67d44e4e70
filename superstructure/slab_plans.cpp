// The half plans of a hollow slab: the slab seen from above from its skewed left end to the skewed
// mid-span line, with the key-hole notches at the bearing, the edges of the top surface and of the
// joint lip, the lowered deck-continuity segment at the end, the axes, the cavities as hidden
// lines and five dimensions.
//
// (x0, y0) is the left end on the slab axis, which runs along +x. The skew: the end line passes
// through (x0, y0) at SlabPitch to the axis (90 square), so a line at the lateral offset d from the
// axis (d > 0 below it, y = y0 - d) meets the end line at x = x0 + d k, k = 1 / tan(SlabPitch).
// Every longitudinal line starts there and runs over one of three ranges: A, the end to mid-span
// (L/2); B, the continuity segment (100); C, from the segment to mid-span.
//
// The middle slab's underside spans B; its top surface T, beside which the joint lip stands JTW out,
// is centred on the axis. The edge slab's underside spans B on the axis as well; its cantilever
// reaches SW further below the axis, and its top surface spans T from the cantilever tip inward.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/view_title.h"
#include "platform/ed/print.h"
#include "project/drawing_parameters.h"
#include "superstructure/slab_cavities.h"
#include "superstructure/slab_dimensions.h"

namespace {

constexpr double kDegree = 0.017453292519944444;
constexpr double kContinuityLength = 100;
constexpr double kContinuityDrop = 2;

enum class Slab { Middle, Edge };
enum class Range { A, B, C };

class HalfPlan {
public:
    HalfPlan(const SlabDimensions& slab, const char* group, Slab kind, const DrawingParameters& dp)
        : s_(slab), group_(group), kind_(kind), dp_(dp) {
        x0_ = s_.PlanBasePoint.x;
        y0_ = s_.PlanBasePoint.y;
        z_ = s_.PlanBasePoint.z;
        L_ = s_.SlabLength;
        // 90 degrees is how a square slab is typed: its end is exactly square.
        k_ = s_.SlabPitch == 90.0 ? 0 : 1 / std::tan(s_.SlabPitch * kDegree);
        h_ = TextStyleHeightOrDefault(dp_.NoteTextStyle);
        outline_ = kind == Slab::Middle ? dp_.ThickLineWidth : dp_.ThinLineWidth;
    }

    void Draw() {
        ScopedCurrentLayer layer("桥梁");
        const double B = s_.BottomWidth, K = s_.KeyHoleDiameter, D = s_.DistToBearing;
        DrawViewTitle(dp_, P(x0_ + L_ / 4, y0_ + s_.TopWidth / 2 + 6 * h_), kind_ == Slab::Middle ? "中板平面" : "边板平面",
                      group_);
        // The edge slab's lower side is its cantilever tip, which has no key hole.
        const double lower = kind_ == Slab::Middle ? B / 2 : B / 2 + s_.SuspendWidth;
        V2_ = OnOffset(lower, 0);
        V3_ = OnOffset(-B / 2, 0);
        V4_ = OnOffset(-B / 2, D - K / 2);
        V1_ = kind_ == Slab::Middle ? OnOffset(lower, D - K / 2) : OnOffset(lower, L_ / 2);
        const AcGePoint3d ends[] = {V1_, V2_, V3_, V4_};
        AddPolylineRange(ends, 4, group_, outline_, 1);
        // The key-hole notches bulge into the slab, then the side edges run on to mid-span.
        const AcGePoint3d upperNotchEnd = Along(V4_, K);
        HalfCircle(V4_, upperNotchEnd, 1);
        AddLinePolyline(upperNotchEnd, OnOffset(-B / 2, L_ / 2), group_, outline_);
        if (kind_ == Slab::Middle) {
            const AcGePoint3d lowerNotchEnd = Along(V1_, K);
            HalfCircle(V1_, lowerNotchEnd, -1);
            AddLinePolyline(lowerNotchEnd, OnOffset(B / 2, L_ / 2), group_, outline_);
        }
        AddLinePolyline(Along(V2_, kContinuityLength), Along(V3_, kContinuityLength), group_, outline_);
        TopAndLipEdges();

        SetCurrentLayer("点划线");
        const double below = lower + 10, above = B / 2 + 10;
        AddLinePolyline(OnOffset(below, L_ / 2), OnOffset(-above, L_ / 2), group_, -1);
        AddLinePolyline(P(x0_ - 10, y0_), P(x0_ + L_ / 2 + 10, y0_), group_, -1);
        AddLinePolyline(OnOffset(below, D), OnOffset(-above, D), group_, -1);

        SetCurrentLayer("虚线");
        if (kind_ == Slab::Edge) Longitudinal(B / 2, Range::A, -1);  // the web face under the cantilever
        for (double centre : CavityCentreOffsets(s_)) {
            for (double half : CavityPlanHalfWidths(s_)) {
                Longitudinal(centre - half, Range::A, -1);
                Longitudinal(centre + half, Range::A, -1);
            }
        }
        Dimensions();
    }

private:
    AcGePoint3d P(double x, double y) const { return AcGePoint3d(x, y, z_); }
    // The point `along` from the end line on the line at offset d (d > 0 below the axis).
    AcGePoint3d OnOffset(double d, double along) const { return P(x0_ + d * k_ + along, y0_ - d); }
    static AcGePoint3d Along(AcGePoint3d p, double dx) { return AcGePoint3d(p.x + dx, p.y, p.z); }

    // A semicircle on the chord from a to b, counter-clockwise for side >= 0; its radius is taken
    // from the chord so that rounding never leaves it too short to span it.
    void HalfCircle(AcGePoint3d a, AcGePoint3d b, int side) const {
        AddArcByChord(a, b, a.distanceTo(b) / 2, side, group_, outline_);
    }

    void Longitudinal(double d, Range range, double width) const {
        const double from = range == Range::C ? kContinuityLength : 0;
        const double to = range == Range::B ? kContinuityLength : L_ / 2;
        AddLinePolyline(OnOffset(d, from), OnOffset(d, to), group_, width);
    }

    // Where the top surface, the continuity segment's lowered top and the joint lip show from
    // above. The lip's face slopes out by JTW over JTH below the top, so 2 below the top it stands
    // 2 JTW / JTH out; a lip with no depth stands out at the top already.
    void TopAndLipEdges() const {
        const double JTW = s_.JointTopWidth, JTH = s_.JointTopHeight;
        const double lowered = JTH > 0 ? kContinuityDrop * JTW / JTH : JTW;
        if (kind_ == Slab::Middle) {
            for (double sign : {1.0, -1.0}) {
                const double top = sign * s_.TopWidth / 2;
                Longitudinal(top, Range::C, outline_);
                Longitudinal(top + sign * lowered, Range::B, outline_);
                Longitudinal(top + sign * JTW, Range::A, outline_);
            }
            return;
        }
        // The edge slab's top reaches from the cantilever tip to de below the axis (above it, for a
        // top wider than the reach of the cantilever past the axis); the lip lies beyond, towards
        // the joint.
        const double de = s_.BottomWidth / 2 + s_.SuspendWidth - s_.TopWidth;
        Longitudinal(de, Range::C, outline_);
        Longitudinal(de - lowered, Range::B, outline_);
        Longitudinal(de - JTW, Range::A, outline_);
    }

    void Dimensions() const {
        const double skew = -s_.SlabPitch * kDegree;
        auto rotated = [&](AcGePoint3d a, double length, double lineY, const char* text) {
            DimensionBuilder dim;
            dim.SetAllWithAngles(a, Along(a, length), P(a.x, lineY), 0, skew, 0, text, dp_.DimTextStyle,
                                 group_);
            dim.CreateRotated();
        };
        rotated(V2_, s_.DistToBearing, V2_.y - 2 * h_, nullptr);
        char half[64];
        std::snprintf(half, sizeof half, "%.1f/2", s_.SlabLength);
        rotated(V2_, L_ / 2, V2_.y - 3 * h_, half);
        DimensionBuilder across;
        across.SetAll(V2_, V3_, P(std::min(V2_.x, V3_.x) - h_, V2_.y), nullptr, dp_.DimTextStyle,
                      group_);
        across.CreateVertical(1.0);
        rotated(V4_, s_.KeyHoleDiameter, V4_.y + h_, nullptr);
        rotated(V3_, kContinuityLength, V3_.y + 3 * h_, nullptr);
    }

    const SlabDimensions& s_;
    const char* group_;
    Slab kind_;
    const DrawingParameters& dp_;
    double x0_ = 0, y0_ = 0, z_ = 0, L_ = 0, k_ = 0, h_ = 0, outline_ = 0;
    AcGePoint3d V1_, V2_, V3_, V4_;
};

// A skew of 0 or 180 degrees (or none typed) lays the end along the axis: there is no plan to draw.
bool PitchDrawable(const SlabDimensions& slab) {
    if (slab.SlabPitch > 0 && slab.SlabPitch < 180) return true;
    acutPrintf("\n空心板“%s”的斜交角%g度不在0到180度之间,平面图未绘制。", static_cast<const char*>(slab.SlabType),
               slab.SlabPitch);
    return false;
}

}  // namespace

void SlabDimensions::DrawMiddleSlabPlan(const char* group, const DrawingParameters& dp) {
    if (PitchDrawable(*this)) HalfPlan(*this, group, Slab::Middle, dp).Draw();
}

void SlabDimensions::DrawEdgeSlabPlan(const char* group, const DrawingParameters& dp) {
    if (PitchDrawable(*this)) HalfPlan(*this, group, Slab::Edge, dp).Draw();
}
