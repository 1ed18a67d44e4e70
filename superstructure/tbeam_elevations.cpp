// The half elevations of a T-beam and its body in the layout elevation.
//
// A T-beam is symmetric about mid-length, so the general drawing shows each beam type from its left
// end to the symmetry line: the middle beam with its diaphragms in view, the edge beam seen from
// its outer face with the diaphragms hidden behind the web. The tendon drawings draw over the same
// half elevation, thin, with the inner lines dashed and only the two overall dimensions; one
// routine draws both forms and the table below is where they differ.
//
// Symbols, drawing units (centimetres), as in the dimension tables: (x0, y0) the base point, the
// lower left corner of the beam end; xc = x0 + L/2 the symmetry line; yF = y0 + H - EndFlangePly the
// flange-tip line and yB = yF - DiaphragmHeight the diaphragm bottom. A diaphragm's faces slope
// from DiaphragmTopPly wide at yF to DiaphragmBotPly wide at yB. Doubles that decide what is drawn
// (BW1 = BW2, WW1 != WW2, ...) are compared exactly: a designer types equal widths as equal numbers.
#include <cstdio>

#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/view_title.h"
#include "drafting/leader_note.h"
#include "project/drawing_parameters.h"
#include "superstructure/layout_girder_body.h"
#include "superstructure/tbeam_diaphragms.h"
#include "superstructure/tbeam_dimensions.h"

namespace {

enum class Beam { Middle, Edge };

//                         general elevation            outline for the tendon drawings
// group                   erased by the caller         erased here
// title                   "中梁立面" / "边梁立面"      none
// beam outline            桥梁, the outline width      桥梁, the drawing's own width
// inner lines             桥梁, the outline width      虚线, the drawing's own width
// diaphragm widths        dimensioned (middle beam)    none
// dimensions              fourteen                     the half length (at y0 - 4h) and the height
// edge end-zone lines     WW1 != WW2 and BW2 != WW2    WW1 != WW2
struct ElevationForm {
    bool outline;
    const char* middleTitle;
    const char* edgeTitle;
};

constexpr ElevationForm kGeneral{false, "中梁立面", "边梁立面"};
constexpr ElevationForm kOutline{true, nullptr, nullptr};

class HalfElevation {
public:
    HalfElevation(const TBeamDimensions& beam, const char* group, const ElevationForm& form, const DrawingParameters& dp)
        : b_(beam), group_(group), form_(form), dp_(dp) {
        x0_ = b_.ElevationBasePoint.x;
        y0_ = b_.ElevationBasePoint.y;
        z_ = b_.ElevationBasePoint.z;
        xc_ = x0_ + b_.TBeamLength / 2;
        yF_ = y0_ + b_.TBeamHeight - b_.EndFlangePly;
        yB_ = yF_ - b_.DiaphragmHeight;
        h_ = TextStyleHeightOrDefault(dp_.NoteTextStyle);
        thick_ = dp_.ThickLineWidth;
        outlineWidth_ = form.outline ? -1 : thick_;
        innerWidth_ = form.outline ? -1 : thick_;
        innerLayer_ = form.outline ? "虚线" : "桥梁";
        diaphragms_ = DiaphragmsInHalf(b_.TBeamLength, b_.DistToDiaphragm, b_.DiaphragmNum);
    }

    void Draw(Beam beam) {
        if (form_.outline) EraseNamedGroup(group_);
        ScopedCurrentLayer layer("桥梁");
        const AcGePoint3d outline[] = {P(xc_, y0_), P(x0_, y0_), P(x0_, y0_ + b_.TBeamHeight),
                                       P(xc_, y0_ + b_.TBeamHeight)};
        AddPolylineRange(outline, 4, group_, outlineWidth_, 1);
        SetCurrentLayer(innerLayer_);
        if (beam == Beam::Edge) {
            EdgeBeamLines();
        } else if (b_.DiaphragmNum > 0) {
            MiddleBeamWithDiaphragms();
        } else {
            MiddleBeamWithoutDiaphragms();
        }
        SetCurrentLayer(innerLayer_);
        ChangeOfSection();
        CentreLinesAndNotes();
        if (form_.outline) {
            OutlineDimensions();
        } else {
            Dimensions();
        }
        const char* title = beam == Beam::Middle ? form_.middleTitle : form_.edgeTitle;
        if (title)
            DrawViewTitleOverView(dp_, P(x0_ + b_.TBeamLength / 4, y0_ + b_.TBeamHeight + 6 * h_), title, group_);
    }

private:
    AcGePoint3d P(double x, double y) const { return AcGePoint3d(x, y, z_); }
    void Line(double xa, double ya, double xb, double yb, double width) const {
        AddLinePolyline(P(xa, ya), P(xb, yb), group_, width);
    }
    void Inner(double xa, double xb, double y) const { Line(xa, y, xb, y, innerWidth_); }

    // The inset of a diaphragm face at a depth below the flange-tip line; a diaphragm of no height
    // has plumb faces.
    double Inset(double depth) const {
        if (b_.DiaphragmHeight == 0) return 0;
        return depth / b_.DiaphragmHeight * (b_.DiaphragmTopPly - b_.DiaphragmBotPly) / 2;
    }
    double LeftFace(double axis, double depth) const { return axis - b_.DiaphragmTopPly / 2 + Inset(depth); }
    double RightFace(double axis, double depth) const { return axis + b_.DiaphragmTopPly / 2 - Inset(depth); }
    double Axis(size_t j) const { return x0_ + diaphragms_.stations[j]; }
    AcGePoint3d TL(double axis) const { return P(axis - b_.DiaphragmTopPly / 2, yF_); }
    AcGePoint3d BL(double axis) const { return P(axis - b_.DiaphragmBotPly / 2, yB_); }
    AcGePoint3d BR(double axis) const { return P(axis + b_.DiaphragmBotPly / 2, yB_); }
    AcGePoint3d TR(double axis) const { return P(axis + b_.DiaphragmTopPly / 2, yF_); }
    // Depths below the flange-tip line of the heights y0 + height.
    double Depth(double height) const { return b_.TBeamHeight - b_.EndFlangePly - height; }

    void MiddleBeamWithDiaphragms() {
        const TBeamDimensions& b = b_;
        const size_t full = diaphragms_.stations.size();
        // The flange-tip line running down round every diaphragm.
        std::vector<AcGePoint3d> tip{P(x0_, yF_)};
        for (size_t j = 0; j < full; ++j) {
            const double x = Axis(j);
            tip.insert(tip.end(), {TL(x), BL(x), BR(x), TR(x)});
        }
        if (diaphragms_.atMidSpan) {
            tip.insert(tip.end(), {TL(xc_), BL(xc_), P(xc_, yB_)});
        } else {
            tip.push_back(P(xc_, yF_));
        }
        AddPolylineRange(tip.data(), static_cast<int>(tip.size()), group_, innerWidth_, 1);

        // Diaphragm widths; the first diaphragm is placed by its distance from the end instead.
        if (!form_.outline) {
            for (size_t j = 1; j < full; ++j) {
                const double x = Axis(j);
                Dimension(TL(x), TR(x), P(0, y0_ + b.TBeamHeight + h_), false);
                Dimension(BL(x), BR(x), P(0, yB_ - 3 * h_), false);
            }
            if (diaphragms_.atMidSpan) {
                Dimension(TL(xc_), P(xc_, y0_ + b.TBeamHeight), P(0, y0_ + b.TBeamHeight + h_), false);
                Dimension(BL(xc_), P(xc_, yB_), P(0, yB_ - 3 * h_), false);
            }
        }

        const double first = Axis(0);
        if (b.WebWidth2 != b.BottomWidth2) {
            for (double height : {b.ToeHeight2, b.ToeHeight2 + b.BotFlangeHeight2}) {
                Inner(x0_, LeftFace(first, Depth(height)), y0_ + height);
                Inner(RightFace(first, Depth(height)), x0_ + b.DistToChangeSect, y0_ + height);
            }
        }
        const double cfp = y0_ + b.TBeamHeight - b.CenterFlangePly;
        const double rfp = y0_ + b.TBeamHeight - b.RootFlangePly;
        Inner(x0_, LeftFace(first, b.CenterFlangePly - b.EndFlangePly), cfp);
        Inner(x0_, LeftFace(first, b.RootFlangePly - b.EndFlangePly), rfp);

        // The gaps between neighbouring diaphragms; the last ends at the mid-span diaphragm's left
        // face or at the symmetry line.
        const double toe = b.ToeHeight1, bulbTop = b.ToeHeight1 + b.BotFlangeHeight1;
        const double midSpanStart = x0_ + b.DistToChangeSect + b.ChangeSectLength;
        for (size_t c = 1; c <= full; ++c) {
            const double previous = Axis(c - 1);
            const bool last = c == full;
            auto gapEnd = [&](double depth) {
                if (!last) return LeftFace(Axis(c), depth);
                return diaphragms_.atMidSpan ? LeftFace(xc_, depth) : xc_;
            };
            for (double ply : {b.CenterFlangePly, b.RootFlangePly}) {
                const double depth = ply - b.EndFlangePly;
                Inner(RightFace(previous, depth), gapEnd(depth), y0_ + b.TBeamHeight - ply);
            }
            const double previousTopRight = TR(previous).x;
            // Past the section change the bottom-flange lines run from the diaphragm; inside the end
            // zone or the transition they begin where the mid-span section begins.
            const double toeStart = x0_ + b.DistToChangeSect <= previousTopRight ? RightFace(previous, Depth(toe))
                                                                                 : midSpanStart;
            const double bulbStart = midSpanStart <= previousTopRight ? RightFace(previous, Depth(bulbTop))
                                                                       : midSpanStart;
            if (gapEnd(Depth(toe)) >= toeStart) Inner(toeStart, gapEnd(Depth(toe)), y0_ + toe);
            if (gapEnd(Depth(bulbTop)) >= bulbStart) Inner(bulbStart, gapEnd(Depth(bulbTop)), y0_ + bulbTop);
        }
    }

    // Where no diaphragm interrupts them, the flange lines run from the end to the symmetry line,
    // the bottom-flange lines from where the mid-span section begins; the end zone's bottom-flange
    // lines run to the section change when they are to be drawn.
    void UninterruptedLines(bool endZone) {
        const TBeamDimensions& b = b_;
        Inner(x0_, xc_, yF_);
        Inner(x0_, xc_, y0_ + b.TBeamHeight - b.CenterFlangePly);
        Inner(x0_, xc_, y0_ + b.TBeamHeight - b.RootFlangePly);
        const double midSpanStart = x0_ + b.DistToChangeSect + b.ChangeSectLength;
        Inner(midSpanStart, xc_, y0_ + b.ToeHeight1);
        Inner(midSpanStart, xc_, y0_ + b.ToeHeight1 + b.BotFlangeHeight1);
        if (endZone) {
            Inner(x0_, x0_ + b.DistToChangeSect, y0_ + b.ToeHeight2 + b.BotFlangeHeight2);
            Inner(x0_, x0_ + b.DistToChangeSect, y0_ + b.ToeHeight2);
        }
    }

    void MiddleBeamWithoutDiaphragms() { UninterruptedLines(b_.WebWidth1 != b_.WebWidth2); }

    void EdgeBeamLines() {
        const TBeamDimensions& b = b_;
        // The outline shows the thicker end web even where the end section has no bulb.
        UninterruptedLines(b.WebWidth1 != b.WebWidth2 && (form_.outline || b.BottomWidth2 != b.WebWidth2));
        // The diaphragms stand behind the web.
        SetCurrentLayer("虚线");
        for (size_t j = 0; j < diaphragms_.stations.size(); ++j) {
            const double x = Axis(j);
            const AcGePoint3d hidden[] = {TL(x), BL(x), BR(x), TR(x)};
            AddPolylineRange(hidden, 4, group_, -1, 1);
        }
        if (diaphragms_.atMidSpan) {
            const AcGePoint3d hidden[] = {TL(xc_), BL(xc_), P(xc_, yB_)};
            AddPolylineRange(hidden, 3, group_, -1, 1);
        }
    }

    void ChangeOfSection() {
        const TBeamDimensions& b = b_;
        const double xs = x0_ + b.DistToChangeSect, xe = xs + b.ChangeSectLength;
        const double top = y0_ + b.TBeamHeight - b.RootFlangePly;
        const double toe1 = y0_ + b.ToeHeight1, bulb1 = toe1 + b.BotFlangeHeight1;
        const double toe2 = y0_ + b.ToeHeight2, bulb2 = toe2 + b.BotFlangeHeight2;
        if (b.BottomWidth1 == b.BottomWidth2) {
            Line(xs, top, xs, toe1, innerWidth_);
            Line(xe, top, xe, bulb1, innerWidth_);
            Line(xs, toe1, xe, bulb1, innerWidth_);
            Line(xs, toe1, xe, toe1, innerWidth_);
        } else {
            Line(xs, top, xs, y0_, innerWidth_);
            Line(xe, top, xe, y0_, innerWidth_);
            Line(xs, toe2, xe, toe1, innerWidth_);
            Line(xs, bulb2, xe, bulb1, innerWidth_);
        }
    }

    void CentreLinesAndNotes() {
        SetCurrentLayer("点划线");
        const double top = y0_ + b_.TBeamHeight + 10, bottom = y0_ - 10;
        Line(xc_, top, xc_, bottom, -1);
        DrawLeaderNote(dp_, P(xc_, y0_ - 5), P(xc_ + 2 * h_, y0_ - 5 - 2 * h_), "对称中心线", nullptr, group_);
        const double bearing = x0_ + b_.DistToBearing;
        Line(bearing, top, bearing, bottom, -1);
        DrawLeaderNote(dp_, P(bearing, y0_ - 5), P(bearing + 2 * h_, y0_ - 5 - 2 * h_), "支承中心线", nullptr, group_);
        for (size_t j = 0; j < diaphragms_.stations.size(); ++j) Line(Axis(j), top, Axis(j), bottom, -1);
    }

    // A horizontal (vertical = false) or vertical dimension from a to b with its line through
    // `line` (its y for a horizontal one, its x for a vertical one).
    void Dimension(AcGePoint3d a, AcGePoint3d b, AcGePoint3d line, bool vertical, const char* text = nullptr) const {
        DimensionBuilder dim;
        dim.SetAll(a, b, vertical ? P(line.x, a.y) : P(a.x, line.y), text, dp_.DimTextStyle,
                   group_);
        if (vertical) {
            dim.CreateVertical(1.0);
        } else {
            dim.CreateHorizontal(1.0);
        }
    }
    void HalfLength(double lineY) const {
        char text[64];
        std::snprintf(text, sizeof text, "%.1f/2", b_.TBeamLength);
        Dimension(P(x0_, y0_), P(xc_, y0_), P(0, lineY), false, text);
    }

    void Dimensions() const {
        const TBeamDimensions& b = b_;
        const double H = b.TBeamHeight, cs = x0_ + b.DistToChangeSect, ce = cs + b.ChangeSectLength;
        HalfLength(y0_ - 6 * h_);
        Dimension(P(x0_, y0_), P(x0_ + b.DistToDiaphragm, y0_), P(0, y0_ - 2 * h_), false);
        Dimension(P(x0_, y0_), P(cs, y0_), P(0, y0_ - 4 * h_), false);
        Dimension(P(cs, y0_), P(ce, y0_), P(0, y0_ - 4 * h_), false);
        Dimension(P(xc_, y0_), P(ce, y0_), P(0, y0_ - 4 * h_), false);
        Dimension(P(x0_, y0_ + H), P(x0_ + b.DistToBearing, y0_ + H), P(0, y0_ + H + 3 * h_), false);
        Dimension(P(x0_, y0_), P(x0_, y0_ + H), P(x0_ - 3 * h_, 0), true);
        const double toe2 = y0_ + b.ToeHeight2;
        Dimension(P(x0_, y0_), P(x0_, toe2), P(x0_ - h_, 0), true);
        Dimension(P(x0_, toe2), P(x0_, toe2 + b.BotFlangeHeight2), P(x0_ - h_, 0), true);
        const double toe1 = y0_ + b.ToeHeight1, bulb1 = toe1 + b.BotFlangeHeight1, root = y0_ + H - b.RootFlangePly;
        const AcGePoint3d centre(xc_ + 2 * h_, 0, z_);
        Dimension(P(xc_, y0_), P(xc_, toe1), centre, true);
        Dimension(P(xc_, toe1), P(xc_, bulb1), centre, true);
        Dimension(P(xc_, bulb1), P(xc_, root), centre, true);
        Dimension(P(xc_, y0_ + H), P(xc_, root), centre, true);
        Dimension(P(xc_, y0_ + H), P(xc_, y0_), P(xc_ + 4 * h_, 0), true);
    }

    void OutlineDimensions() const {
        HalfLength(y0_ - 4 * h_);
        Dimension(P(x0_, y0_), P(x0_, y0_ + b_.TBeamHeight), P(x0_ - 3 * h_, 0), true);
    }

    const TBeamDimensions& b_;
    const char* group_;
    ElevationForm form_;
    const DrawingParameters& dp_;
    double x0_ = 0, y0_ = 0, z_ = 0, xc_ = 0, yF_ = 0, yB_ = 0, h_ = 0, thick_ = 0;
    double outlineWidth_ = 0, innerWidth_ = 0;
    const char* innerLayer_ = "桥梁";
    HalfBeamDiaphragms diaphragms_;
};

}  // namespace

void TBeamDimensions::DrawMiddleBeamElevation(const char* group, const DrawingParameters& dp) {
    HalfElevation(*this, group, kGeneral, dp).Draw(Beam::Middle);
}

void TBeamDimensions::DrawEdgeBeamElevation(const char* group, const DrawingParameters& dp) {
    HalfElevation(*this, group, kGeneral, dp).Draw(Beam::Edge);
}

void TBeamDimensions::DrawMiddleBeamElevationOutline(const char* group, const DrawingParameters& dp) {
    HalfElevation(*this, group, kOutline, dp).Draw(Beam::Middle);
}

void TBeamDimensions::DrawEdgeBeamElevationOutline(const char* group, const DrawingParameters& dp) {
    HalfElevation(*this, group, kOutline, dp).Draw(Beam::Edge);
}

int TBeamDimensions::DrawTBeamLayoutBody(CDaoDatabase* project, double midSpanStake, const char* group,
                                         const DrawingParameters& dp) {
    return DrawHungGirderBody(project, midSpanStake, TBeamLength, TBeamHeight, group, dp.ThickLineWidth,
                              &ElevationBasePoint);
}
