// T-beam cross-sections. One section shape serves three drawings: the general sections of one
// middle and one edge beam (title, dimensions, axis), the deck pieces that the layout cross-section
// lays side by side (the flange tilted by the crossfall), and the plain outlines of the tendon
// drawings.
//
// The outline is the section shape's (tbeam_section_shape.h). Where a diaphragm meets the beam in the
// section its stub is drawn out to DiaphragmWidth from the axis, ending in the joint's key.
#include <array>

#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/view_title.h"
#include "project/drawing_parameters.h"
#include "superstructure/tbeam_diaphragms.h"
#include "superstructure/tbeam_dimensions.h"
#include "superstructure/tbeam_section_shape.h"

namespace {

enum class Side { Left, Right };

using Flanges = TBeamFlanges;

class Section {
public:
    Section(const TBeamDimensions& beam, const char* group, double crossfall, int position, Flanges flanges,
            const DrawingParameters& dp)
        : b_(beam), group_(group), i_(crossfall), f_(flanges), dp_(dp) {
        const bool midSpan = position == 0;
        const TBeamSectionWidths widths = TBeamSectionWidthsAt(b_, position);
        bw_ = widths.bottom;
        ww_ = widths.web;
        X0_ = b_.SectionBasePoint.x;
        Y0_ = b_.SectionBasePoint.y;
        z_ = b_.SectionBasePoint.z;
        xa_ = X0_ + bw_ / 2;
        h_ = TextStyleHeightOrDefault(dp_.NoteTextStyle);
        // The support section always meets the end diaphragms; the mid-span one only a diaphragm
        // standing at mid-span.
        stubs_ = b_.DiaphragmNum > 0 &&
                 (!midSpan || DiaphragmsInHalf(b_.TBeamLength, b_.DistToDiaphragm, b_.DiaphragmNum).atMidSpan);
        pt_ = TBeamSectionOutline(b_, f_, widths, i_, b_.SectionBasePoint);
    }

    // Outline point n of the table, counted from 1.
    AcGePoint3d Pt(int n) const { return pt_[n - 1]; }

    void Outline(double width) const { AddClosedPolyline(pt_.data(), 14, group_, width); }

    // The stub of a diaphragm on one side, wf the flange width on that side.
    void Stub(Side side, double wf) const {
        if (!stubs_) return;
        const TBeamDimensions& b = b_;
        const double DH = b.DiaphragmHeight, DW = b.DiaphragmWidth;
        auto yD = [&](double x) { return Y0_ + b.TBeamHeight - b.EndFlangePly - DH + i_ * (x - xa_); };
        const double P_ = b.DiaphragmDim_P, Q = b.DiaphragmDim_Q, R = b.DiaphragmDim_R, S = b.DiaphragmDim_S;
        const double T = b.DiaphragmDim_T, U = b.DiaphragmDim_U, V = b.DiaphragmDim_V, W = b.DiaphragmDim_W;
        AcGePoint3d stub[10];
        if (side == Side::Left) {
            const double xe = xa_ - DW;
            const double yF = yT(xa_ - wf) - b.EndFlangePly - i_ * (DW - wf);
            const double y3 = yD(xe) + V;
            stub[0] = P(X0_, yD(X0_));
            stub[1] = P(xe, yD(xe));
            stub[2] = P(xe, y3);
            stub[3] = P(xe + T, y3 + i_ * T);
            stub[4] = P(xe + T + U, y3 + i_ * T + W);
            stub[5] = P(xe + R + S, yF - Q + i_ * R - P_);
            stub[6] = P(xe + R, yF - Q + i_ * R);
            stub[7] = P(xe, yF - Q);
            stub[8] = P(xe, yF);
            stub[9] = Pt(10);
        } else {
            const double xe = xa_ + DW;
            const double yF = yT(xa_ + wf) - b.EndFlangePly + i_ * (DW - wf);
            const double y3 = yD(xe) + V;
            stub[0] = P(X0_ + bw_, yD(X0_ + bw_));
            stub[1] = P(xe, yD(xe));
            stub[2] = P(xe, y3);
            stub[3] = P(xe - T, y3 - i_ * T);
            stub[4] = P(xe - T - U, y3 - i_ * T + W);
            stub[5] = P(xe - R - S, yF - Q - i_ * R - P_);
            stub[6] = P(xe - R, yF - Q - i_ * R);
            stub[7] = P(xe, yF - Q);
            stub[8] = P(xe, yF);
            stub[9] = Pt(7);
        }
        AddPolylineRange(stub, 10, group_, dp_.ThickLineWidth, 1);
    }

    void Axis() const {
        ScopedCurrentLayer layer("点划线");
        AddLinePolyline(P(xa_, Y0_ - h_), P(xa_, Y0_ + b_.TBeamHeight + h_), group_, 0);
    }

    // A horizontal dimension with its line at y, or a vertical one with its line at x.
    void Horizontal(AcGePoint3d a, AcGePoint3d b, double lineY) const {
        DimensionBuilder dim;
        dim.SetAll(a, b, P(a.x, lineY), nullptr, dp_.DimTextStyle, group_);
        dim.CreateHorizontal(b_.DimensionScale);
    }
    void Vertical(AcGePoint3d a, AcGePoint3d b, double lineX) const {
        DimensionBuilder dim;
        dim.SetAll(a, b, P(lineX, a.y), nullptr, dp_.DimTextStyle, group_);
        dim.CreateVertical(b_.DimensionScale);
    }
    AcGePoint3d Right(AcGePoint3d p, double by) const { return P(p.x + by, p.y); }
    AcGePoint3d Up(AcGePoint3d p, double by) const { return P(p.x, p.y + by); }

    double h() const { return h_; }
    double bw() const { return bw_; }
    double ww() const { return ww_; }
    double X0() const { return X0_; }
    double Y0() const { return Y0_; }
    AcGePoint3d P(double x, double y) const { return AcGePoint3d(x, y, z_); }

private:
    double yT(double x) const { return Y0_ + b_.TBeamHeight + i_ * (x - xa_); }

    const TBeamDimensions& b_;
    const char* group_;
    double i_;
    Flanges f_;
    const DrawingParameters& dp_;
    double bw_ = 0, ww_ = 0, X0_ = 0, Y0_ = 0, z_ = 0, xa_ = 0, h_ = 0;
    bool stubs_ = false;
    std::array<AcGePoint3d, 14> pt_;
};

enum class Beam { Middle, Edge };

// The general section of one beam: title, outline, dimensions, axis and stubs.
void DrawGeneralSection(const TBeamDimensions& b, Beam beam, const char* group, double crossfall, int position,
                        const DrawingParameters& dp) {
    ScopedCurrentLayer layer("桥梁");
    const Flanges flanges = beam == Beam::Middle ? MiddleBeamFlanges(b) : EdgeBeamFlanges(b);
    const Section s(b, group, crossfall, position, flanges, dp);
    const double h = s.h();
    s.Outline(dp.ThickLineWidth);

    s.Horizontal(s.Pt(1), s.Pt(2), s.Y0() - 2 * h);
    s.Vertical(s.Pt(10), s.Pt(9), s.Pt(9).x - h);
    s.Vertical(s.Pt(5), s.Up(s.Pt(5), b.RootFlangePly), s.Pt(5).x - h);
    const double y9 = s.Pt(9).y;
    // Beyond the web face the left flange may be one tip part and one haunch, or one piece.
    const double reach = beam == Beam::Middle ? (b.TopWidth - s.ww()) / 2 : b.TopWidth - s.ww() / 2;
    const bool detailed = flanges.Fl != 0 && flanges.Fl != reach;
    const double topRow = detailed ? y9 + 3 * h : y9 + h;
    if (detailed) {
        s.Horizontal(s.Pt(10), s.Pt(11), y9 + h);
        s.Horizontal(s.Pt(6), s.Pt(7), y9 + h);
    }
    if (beam == Beam::Middle) {
        s.Horizontal(s.Pt(9), s.Pt(8), topRow);
    } else {
        s.Horizontal(s.Pt(9), s.Right(s.Pt(9), b.TopWidth), topRow);
        s.Horizontal(s.Pt(8), s.Right(s.Pt(8), -b.TopWidth2), topRow);
        s.Horizontal(s.Pt(9), s.Pt(8), topRow + 2 * h);
    }
    if (detailed) {
        s.Vertical(s.Pt(11), s.Up(s.Pt(11), b.CenterFlangePly), s.Pt(11).x - h);
        s.Vertical(s.Pt(6), s.Up(s.Pt(6), b.CenterFlangePly), s.Pt(6).x - h);
    }
    const double y13 = s.Pt(13).y;
    s.Horizontal(s.Pt(13), s.Pt(4), y13 + h);
    if (s.bw() != s.ww()) {
        s.Horizontal(s.Pt(14), s.Pt(13), y13 + h);
        s.Horizontal(s.Pt(4), s.Pt(3), y13 + h);
        s.Vertical(s.Pt(1), s.Pt(14), s.X0() - h);
        s.Vertical(s.Pt(13), s.Pt(14), s.X0() - h);
    }
    s.Axis();
    if (beam == Beam::Middle) {
        s.Stub(Side::Left, flanges.wl);
        s.Stub(Side::Right, flanges.wr);
    } else {
        s.Stub(Side::Right, flanges.wr);
    }
    // Both positions put the title over the mid-span bottom width, so the two sections line up.
    static const char* const kTitles[2][2] = {{"中梁横断面(跨中)", "中梁横断面(支点)"},
                                              {"边梁横断面(跨中)", "边梁横断面(支点)"}};
    DrawViewTitleOverView(dp, s.P(s.X0() + b.BottomWidth1 / 2, s.Y0() + b.TBeamHeight + 10 * h),
                          kTitles[beam == Beam::Middle ? 0 : 1][position == 0 ? 0 : 1], group);
}

void DrawSectionOutline(const TBeamDimensions& b, Beam beam, const char* group, int position, const DrawingParameters& dp) {
    EraseNamedGroup(group);
    ScopedCurrentLayer layer("桥梁");
    const Section s(b, group, 0.0, position, beam == Beam::Middle ? MiddleBeamFlanges(b) : EdgeBeamFlanges(b), dp);
    s.Outline(-1);
    s.Horizontal(s.Pt(1), s.Pt(2), s.Y0() - 2 * s.h());
    s.Horizontal(s.Pt(9), s.Pt(8), s.Y0() + b.TBeamHeight + s.h());
    s.Axis();
}

}  // namespace

void TBeamDimensions::DrawMiddleBeamSection(const char* group, double crossfall, int position,
                                        const DrawingParameters& dp) {
    DrawGeneralSection(*this, Beam::Middle, group, crossfall, position, dp);
}

void TBeamDimensions::DrawEdgeBeamSection(const char* group, double crossfall, int position,
                                        const DrawingParameters& dp) {
    DrawGeneralSection(*this, Beam::Edge, group, crossfall, position, dp);
}

void TBeamDimensions::DrawMiddleBeamDeckSection(const char* group, double crossfall, int position,
                                        const DrawingParameters& dp) {
    ScopedCurrentLayer layer("桥梁");
    const Flanges flanges = MiddleBeamFlanges(*this);
    const Section s(*this, group, crossfall, position, flanges, dp);
    s.Outline(dp.ThickLineWidth);
    s.Stub(Side::Left, flanges.wl);
    s.Stub(Side::Right, flanges.wr);
}

void TBeamDimensions::DrawEdgeBeamDeckSection(int side, const char* group, double crossfall, int position,
                                              const DrawingParameters& dp) {
    ScopedCurrentLayer layer("桥梁");
    // The outer flange faces away from the deck; the stub stands on the inner side.
    const Flanges flanges = side > 0 ? Flanges{TopWidth2, FlangeWidth2, TopWidth, FlangeWidth}
                                     : Flanges{TopWidth, FlangeWidth, TopWidth2, FlangeWidth2};
    const Section s(*this, group, crossfall, position, flanges, dp);
    s.Outline(dp.ThickLineWidth);
    s.Stub(side > 0 ? Side::Left : Side::Right, TopWidth2);
}

void TBeamDimensions::DrawMiddleBeamSectionOutline(const char* group, int position, const DrawingParameters& dp) {
    DrawSectionOutline(*this, Beam::Middle, group, position, dp);
}

void TBeamDimensions::DrawEdgeBeamSectionOutline(const char* group, int position, const DrawingParameters& dp) {
    DrawSectionOutline(*this, Beam::Edge, group, position, dp);
}
