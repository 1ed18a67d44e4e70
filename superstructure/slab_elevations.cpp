// The half elevations of a hollow slab and its body in the layout elevation.
//
// A slab is symmetric about mid-length, so the general drawing shows each slab type from its left
// end (x0) to the symmetry line (x0 + L/2), seen from the side: the middle slab's joint face with
// the hinge-joint lines and the key hole at the bearing, the edge slab's outer face under its
// cantilever. Over the first 100 at the end the top is lowered by 2, the reserved deck-continuity
// segment. The cavities show as hidden lines at the heights the section gives them.
//
// Symbols, centimetres, as in the dimension tables: (x0, y0) the lower left corner (the slab's end
// at its underside), L = SlabLength, D = DistToBearing, K = KeyHoleDiameter, H = Height,
// ym = y0 + H/2 the cavities' centre height, h the notes text height.
#include <cstdio>

#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/view_title.h"
#include "project/drawing_parameters.h"
#include "superstructure/layout_girder_body.h"
#include "superstructure/slab_cavities.h"
#include "superstructure/slab_dimensions.h"

namespace {

enum class Slab { Middle, Edge };

// The deck continuity segment at the slab end: how long it is and how far its top is lowered.
constexpr double kContinuityLength = 100;
constexpr double kContinuityDrop = 2;

class HalfElevation {
public:
    HalfElevation(const SlabDimensions& slab, const char* group, const DrawingParameters& dp)
        : s_(slab), group_(group), dp_(dp) {
        x0_ = s_.ElevationBasePoint.x;
        y0_ = s_.ElevationBasePoint.y;
        z_ = s_.ElevationBasePoint.z;
        xc_ = x0_ + s_.SlabLength / 2;
        top_ = y0_ + s_.Height;
        h_ = TextStyleHeightOrDefault(dp_.NoteTextStyle);
        thick_ = dp_.ThickLineWidth;
    }

    void Draw(Slab slab) {
        ScopedCurrentLayer layer("桥梁");
        DrawViewTitle(dp_, P(x0_ + s_.SlabLength / 4, top_ + 6 * h_), slab == Slab::Middle ? "中板立面" : "边板立面", group_);
        const AcGePoint3d outline[] = {P(xc_, y0_),
                                       P(x0_, y0_),
                                       P(x0_, top_ - kContinuityDrop),
                                       P(x0_ + kContinuityLength, top_ - kContinuityDrop),
                                       P(x0_ + kContinuityLength, top_),
                                       P(xc_, top_)};
        AddPolylineRange(outline, 6, group_, thick_, 1);
        if (slab == Slab::Middle) {
            KeyHoleAndJoint();
        } else {
            // The outer face has no joint: the cantilever's end underside and its root show instead.
            Level(top_ - s_.SuspendEndHeight);
            Level(top_ - s_.SuspendEndHeight - s_.SuspendHeight);
        }
        SetCurrentLayer("点划线");
        AddLinePolyline(P(xc_, top_ + 10), P(xc_, y0_ - 10), group_, -1);
        const double bearing = x0_ + s_.DistToBearing;
        AddLinePolyline(P(bearing, top_ - kContinuityDrop + 10), P(bearing, y0_ - 10), group_, -1);
        SetCurrentLayer("虚线");
        const double ym = y0_ + s_.Height / 2;
        for (const CavityLevel& level : CavityElevationLevels(s_)) {
            AddLinePolyline(P(x0_, ym + level.up), P(xc_, ym + level.up), group_, -1);
            AddLinePolyline(P(x0_, ym - level.down), P(xc_, ym - level.down), group_, -1);
        }
        Dimensions();
    }

private:
    AcGePoint3d P(double x, double y) const { return AcGePoint3d(x, y, z_); }
    void Level(double y) const { AddLinePolyline(P(x0_, y), P(xc_, y), group_, thick_); }

    // The key hole is a vertical half cylinder in the joint face, centred on the bearing line; from
    // the side it notches the underside up to where the sloped joint face has receded by K/2 (the
    // toe's top when the face does not recede).
    void KeyHoleAndJoint() const {
        const double K = s_.KeyHoleDiameter, Jt = s_.JointToeHeight;
        const double a = s_.JointBotWidth == 0 ? Jt : Jt + K / 2 * s_.JointBotHeight / s_.JointBotWidth;
        const double left = x0_ + s_.DistToBearing - K / 2, right = left + K;
        const AcGePoint3d hole[] = {P(left, y0_), P(left, y0_ + a), P(right, y0_ + a), P(right, y0_)};
        AddPolylineRange(hole, 4, group_, thick_, 1);
        Level(top_ - s_.JointTopHeight);
        Level(y0_ + Jt + s_.JointBotHeight);
        AddLinePolyline(P(x0_, y0_ + Jt), P(left, y0_ + Jt), group_, thick_);
        AddLinePolyline(P(right, y0_ + Jt), P(xc_, y0_ + Jt), group_, thick_);
    }

    void Dimension(AcGePoint3d a, AcGePoint3d b, AcGePoint3d line, bool vertical, const char* text) const {
        DimensionBuilder dim;
        dim.SetAll(a, b, line, text, dp_.DimTextStyle, group_);
        if (vertical) {
            dim.CreateVertical(1.0);
        } else {
            dim.CreateHorizontal(1.0);
        }
    }

    void Dimensions() const {
        const AcGePoint3d lowered = P(x0_, top_ - kContinuityDrop), segmentEnd = P(x0_ + kContinuityLength, top_);
        Dimension(P(x0_, y0_), segmentEnd, P(x0_ - 3 * h_, y0_), true, nullptr);
        Dimension(lowered, segmentEnd, P(x0_ - h_, lowered.y), true, nullptr);
        Dimension(lowered, segmentEnd, P(x0_, lowered.y + h_), false, "预留桥面连续段100");
        char half[64];
        std::snprintf(half, sizeof half, "%.1f/2", s_.SlabLength);
        Dimension(P(xc_, y0_), P(x0_, y0_), P(xc_, y0_ - 2 * h_), false, half);
    }

    const SlabDimensions& s_;
    const char* group_;
    const DrawingParameters& dp_;
    double x0_ = 0, y0_ = 0, z_ = 0, xc_ = 0, top_ = 0, h_ = 0, thick_ = 0;
};

}  // namespace

void SlabDimensions::DrawMiddleSlabElevation(const char* group, const DrawingParameters& dp) {
    HalfElevation(*this, group, dp).Draw(Slab::Middle);
}

void SlabDimensions::DrawEdgeSlabElevation(const char* group, const DrawingParameters& dp) {
    HalfElevation(*this, group, dp).Draw(Slab::Edge);
}

int SlabDimensions::DrawSlabLayoutBody(CDaoDatabase* project, double midSpanStake, const char* group,
                                       const DrawingParameters& dp) {
    return DrawHungGirderBody(project, midSpanStake, SlabLength, Height, group, dp.ThickLineWidth, &ElevationBasePoint);
}
