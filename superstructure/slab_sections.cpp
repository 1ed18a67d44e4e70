// Hollow-slab cross-sections. One shape serves two drawings: the general sections of one middle and
// one edge slab (title and dimensions), and the bare deck pieces that a layout cross-section lays
// side by side.
//
// (x0, y0) is the lower left corner of the underside; every length is already magnified by the
// section's scale, and the dimensions divide by DimensionScale to tell the slab's own centimetres.
// Each side face of a middle slab is the hinge-joint profile: a vertical toe Jt high, a face
// receding by JBW over JBH to the recess point, a face sloping out to the lip point (JTW outside the
// top edge, JTH below the top) and back in to the top corner. The edge slab has that profile on one
// side and the cantilever on the other: its top reaches SW beyond the underside, its end face SEH
// thick, and its underside slopes down over SH to the web face.
#include <array>
#include <vector>

#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/view_title.h"
#include "project/drawing_parameters.h"
#include "superstructure/slab_cavities.h"
#include "superstructure/slab_dimensions.h"

namespace {

enum class Slab { Middle, EdgeLeft, EdgeRight };

class Section {
public:
    Section(const SlabDimensions& slab, const char* group, Slab kind, const DrawingParameters& dp)
        : s_(slab), group_(group), kind_(kind), dp_(dp) {
        x0_ = s_.SectionBasePoint.x;
        y0_ = s_.SectionBasePoint.y;
        z_ = s_.SectionBasePoint.z;
        h_ = TextStyleHeightOrDefault(dp_.NoteTextStyle);
        width_ = dp_.ThickLineWidth;
        const double B = s_.BottomWidth, H = s_.Height;
        for (const AcGePoint3d& q : SlabSectionOutline(s_, kind == Slab::Middle ? 0 : kind == Slab::EdgeLeft ? -1 : 1))
            pts_.push_back(P(x0_ + q.x, y0_ + q.y));
        for (double offset : CavityCentreOffsets(s_)) centres_.push_back(P(x0_ + B / 2 + offset, y0_ + H / 2));
    }

    void Title(const char* title) const {
        DrawViewTitle(dp_, P(x0_ + s_.BottomWidth / 2, y0_ + s_.Height + 6 * h_), title, group_);
    }

    // The outline and the cavities; with dimensioned cavities in a general section. The cavities are
    // alike and level: their height is dimensioned once, by the last, on the line right of the slab
    // (each drew it there again, one "16" over the other).
    void Shape(bool cavityDimensions) const {
        AddClosedPolyline(pts_.data(), static_cast<int>(pts_.size()), group_, width_);
        for (std::size_t i = 0; i < centres_.size(); ++i)
            Cavity(centres_[i], cavityDimensions, cavityDimensions && i + 1 == centres_.size());
    }

    void MiddleDimensions() const {
        const double B = s_.BottomWidth, H = s_.Height;
        Horizontal(Pt(1), Pt(2), y0_ - 4 * h_);
        Horizontal(Pt(2), Pt(4), y0_ - 2 * h_);
        Horizontal(Pt(1), Pt(9), y0_ - 2 * h_);
        CavityChain(Pt(9), Pt(4));
        Horizontal(Pt(8), Pt(7), y0_ + H + h_);
        Horizontal(Pt(7), Pt(6), y0_ + H + h_);
        Horizontal(Pt(6), Pt(5), y0_ + H + h_);
        for (auto [a, b] : {std::pair{1, 10}, {10, 9}, {9, 8}, {8, 7}}) Vertical(Pt(a), Pt(b), x0_ - h_);
        Vertical(Pt(1), Pt(7), x0_ - 3 * h_);
        CavityHeights(x0_ + B + 4 * h_);
    }

    void EdgeDimensions() const {
        const double B = s_.BottomWidth, H = s_.Height, SW = s_.SuspendWidth;
        Horizontal(Pt(1), Pt(2), y0_ - 4 * h_);
        Horizontal(Pt(2), Pt(4), y0_ - 2 * h_);
        Horizontal(Pt(1), Pt(8), y0_ - 2 * h_);
        CavityChain(Pt(1), Pt(4));
        Horizontal(Pt(6), Pt(7), y0_ + H + h_);
        Horizontal(Pt(6), Pt(5), y0_ + H + h_);
        for (auto [a, b] : {std::pair{1, 9}, {8, 9}, {7, 8}}) Vertical(Pt(a), Pt(b), x0_ - SW - h_);
        Vertical(Pt(1), Pt(7), x0_ - SW - 3 * h_);
        for (auto [a, b] : {std::pair{2, 3}, {3, 4}, {4, 5}, {5, 6}}) Vertical(Pt(a), Pt(b), x0_ + B + 4 * h_);
    }

private:
    AcGePoint3d P(double x, double y) const { return AcGePoint3d(x, y, z_); }
    // Outline point n of the table, counted from 1.
    AcGePoint3d Pt(int n) const { return pts_[n - 1]; }

    void Horizontal(AcGePoint3d a, AcGePoint3d b, double lineY) const {
        DimensionBuilder dim;
        dim.SetAll(a, b, P(a.x, lineY), nullptr, dp_.DimTextStyle, group_);
        dim.CreateHorizontal(s_.DimensionScale);
    }
    void Vertical(AcGePoint3d a, AcGePoint3d b, double lineX) const {
        DimensionBuilder dim;
        dim.SetAll(a, b, P(lineX, a.y), nullptr, dp_.DimTextStyle, group_);
        dim.CreateVertical(s_.DimensionScale);
    }

    // One chain at y0 - 2h from `start` through every cavity centre to `end` (straight across when
    // the slab has no cavity).
    void CavityChain(AcGePoint3d start, AcGePoint3d end) const {
        AcGePoint3d from = start;
        for (const AcGePoint3d& c : centres_) {
            Horizontal(from, c, y0_ - 2 * h_);
            from = c;
        }
        Horizontal(from, end, y0_ - 2 * h_);
    }

    // The underside and the top up to the last cavity's centre height.
    void CavityHeights(double lineX) const {
        if (centres_.empty()) return;
        Vertical(Pt(2), centres_.back(), lineX);
        Vertical(Pt(6), centres_.back(), lineX);
    }

    // A straight part and a semicircle on the chord from a to b (counter-clockwise), its radius
    // taken from the chord so that rounding never leaves it too short; nothing of no length.
    void Straight(AcGePoint3d a, AcGePoint3d b) const {
        if (a != b) AddLinePolyline(a, b, group_, width_);
    }
    void HalfCircle(AcGePoint3d a, AcGePoint3d b) const {
        if (a != b) AddArcByChord(a, b, a.distanceTo(b) / 2, 1, group_, width_);
    }

    void Cavity(AcGePoint3d c, bool dimensioned, bool heightDimensioned) const {
        const double CW = s_.CavityWidth, CH = s_.CavityHeight;
        const double xL = c.x - CW / 2, xR = c.x + CW / 2, yb = c.y - CH / 2, yt = c.y + CH / 2;
        const AcGePoint3d p0 = P(xL, yb), p1 = P(xR, yb), p2 = P(xR, yt), p3 = P(xL, yt);
        const double heightLine = x0_ + s_.BottomWidth + 2 * h_;
        switch (CavityShapeOf(s_.CavityType)) {
        case CavityShape::Polygon: {
            const double CTW = s_.CavityTopWidth, CTH = s_.CavityTopHeight;
            const double CBW = s_.CavityBotWidth, CBH = s_.CavityBotHeight;
            const AcGePoint3d polygon[] = {P(xL + CBW, yb), P(xR - CBW, yb), P(xR, yb + CBH), P(xR, yt - CTH),
                                           P(xR - CTW, yt), P(xL + CTW, yt), P(xL, yt - CTH), P(xL, yb + CBH)};
            AddClosedPolyline(polygon, 8, group_, width_);
            // The edge slab's section leaves its polygon cavities undimensioned.
            if (dimensioned && kind_ == Slab::Middle) {
                Horizontal(P(xL, yb + CBH), P(xR, yb + CBH), c.y - h_);
                if (heightDimensioned) Vertical(P(xR - CBW, yb), P(xR - CTW, yt), heightLine);
            }
            return;
        }
        case CavityShape::HorizontalRounded:
            Straight(p0, p1);
            HalfCircle(p1, p2);
            Straight(p2, p3);
            HalfCircle(p3, p0);
            if (dimensioned) {
                if (heightDimensioned) Vertical(p1, p2, heightLine);
                if (CW != 0) Horizontal(p0, p1, yb + h_);
            }
            return;
        case CavityShape::VerticalRounded:
        case CavityShape::Unknown:
            HalfCircle(p0, p1);
            Straight(p1, p2);
            HalfCircle(p2, p3);
            Straight(p3, p0);
            if (dimensioned) {
                Horizontal(p0, p1, c.y - h_);
                if (CW != 0 && heightDimensioned) Vertical(p1, p2, heightLine);
            }
            return;
        }
    }

    const SlabDimensions& s_;
    const char* group_;
    Slab kind_;
    const DrawingParameters& dp_;
    double x0_ = 0, y0_ = 0, z_ = 0, h_ = 0, width_ = 0;
    std::vector<AcGePoint3d> pts_;
    std::vector<AcGePoint3d> centres_;
};

Slab EdgeSide(int side) { return side < 0 ? Slab::EdgeLeft : Slab::EdgeRight; }

}  // namespace

void SlabDimensions::DrawMiddleSlabSection(const char* group, const DrawingParameters& dp) {
    ScopedCurrentLayer layer("桥梁");
    Section section(*this, group, Slab::Middle, dp);
    section.Title("中板横断面");
    section.Shape(true);
    section.MiddleDimensions();
}

// The general drawing shows the edge slab with its cantilever on the left, whatever side is asked.
void SlabDimensions::DrawEdgeSlabSection(int /*side*/, const char* group, const DrawingParameters& dp) {
    ScopedCurrentLayer layer("桥梁");
    Section section(*this, group, Slab::EdgeLeft, dp);
    section.Title("边板横断面");
    section.Shape(true);
    section.EdgeDimensions();
}

void SlabDimensions::DrawMiddleSlabDeckSection(const char* group, const DrawingParameters& dp) {
    ScopedCurrentLayer layer("桥梁");
    Section(*this, group, Slab::Middle, dp).Shape(false);
}

void SlabDimensions::DrawEdgeSlabDeckSection(int side, const char* group, const DrawingParameters& dp) {
    ScopedCurrentLayer layer("桥梁");
    Section(*this, group, EdgeSide(side), dp).Shape(false);
}
