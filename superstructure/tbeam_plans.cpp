// The half plans of a T-beam: the top-flange outline from the skewed left end to mid-span, the
// hidden flange roots, bottom bulb and web, the beam axis, the symmetry and bearing centre lines
// with their notes, the diaphragms and the dimension chains.
//
// x runs along the beam from its left end, y across it; (X0, Y0) is the centre of the left end. The
// pitch P is the angle between the beam end and the beam axis (90 square); a point w across the
// axis on the end lies w·k along it, k = 1 / tan P. Where the plan's geometry compares P or widths
// it compares them exactly: 90.0 is how a square beam is typed.
//
// A skewed beam may have its diaphragms square to the beams (orthogonal) or parallel to its ends;
// the middle-beam plan settles which, asking the designer when the skew is large, and the edge-beam
// plan takes the answer over.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "draw/view_title.h"
#include "drafting/leader_note.h"
#include "platform/mfc/app.h"
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "superstructure/girder_skew_rule.h"
#include "superstructure/tbeam_diaphragms.h"
#include "superstructure/tbeam_dimensions.h"
#include "project/refusals.h"

namespace {

constexpr double kDegree = 0.017453292519944444;

enum class Beam { Middle, Edge };

// An open polyline clipped to the side of a line where f(p) <= 0; the pieces that remain.
template <class Side>
std::vector<std::vector<AcGePoint3d>> ClipPolyline(const std::vector<AcGePoint3d>& pts, Side f) {
    std::vector<std::vector<AcGePoint3d>> pieces;
    std::vector<AcGePoint3d> piece;
    auto cut = [&](AcGePoint3d a, AcGePoint3d b) {
        const double fa = f(a), fb = f(b), t = fa / (fa - fb);
        return AcGePoint3d(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z);
    };
    for (size_t i = 0; i < pts.size(); ++i) {
        const bool inside = f(pts[i]) <= 0;
        if (i > 0) {
            const bool wasInside = f(pts[i - 1]) <= 0;
            if (inside != wasInside) {
                const AcGePoint3d crossing = cut(pts[i - 1], pts[i]);
                piece.push_back(crossing);
                if (wasInside) {
                    pieces.push_back(piece);
                    piece.clear();
                }
            }
        }
        if (inside) piece.push_back(pts[i]);
    }
    if (piece.size() > 1) pieces.push_back(piece);
    std::vector<std::vector<AcGePoint3d>> drawn;
    for (auto& p : pieces)
        if (p.size() > 1) drawn.push_back(p);
    return drawn;
}

class HalfPlan {
public:
    HalfPlan(TBeamDimensions& beam, const char* group, double spacing, Beam kind, const DrawingParameters& dp)
        : b_(beam), group_(group), spacing_(spacing), kind_(kind), dp_(dp) {
        X0_ = b_.PlanBasePoint.x;
        Y0_ = b_.PlanBasePoint.y;
        Z0_ = b_.PlanBasePoint.z;
        square_ = b_.TBeamPitch == 90.0;
        k_ = square_ ? 0 : 1 / std::tan(b_.TBeamPitch * kDegree);
        H_ = TextStyleHeightOrDefault(dp_.NoteTextStyle);
        L_ = b_.TBeamLength;
        diaphragms_ = DiaphragmsInHalf(L_, b_.DistToDiaphragm, b_.DiaphragmNum);
        if (kind == Beam::Middle) {
            below_ = above_ = b_.TopWidth / 2;
            rootBelow_ = rootAbove_ = b_.TopWidth / 2 - b_.FlangeWidth;
        } else {
            below_ = b_.TopWidth;  // the outer flange
            above_ = b_.TopWidth2;  // the inner flange, towards the next beam
            rootBelow_ = b_.TopWidth - b_.FlangeWidth;
            rootAbove_ = b_.TopWidth2 - b_.FlangeWidth2;
        }
    }

    void Draw() {
        DrawView();
        DrawViewTitleOverView(dp_, P(X0_ + L_ / 4, Y0_ + b_.TopWidth / 2 + 6 * H_),
                              kind_ == Beam::Middle ? "中梁平面" : "边梁平面", group_);
    }

private:
    // The outlines, centre lines, notes, dimensions and diaphragms: all the view but its title.
    void DrawView() {
        ScopedCurrentLayer layer("桥梁");
        A_ = P(X0_ + below_ * k_ + L_ / 2, Y0_ - below_);
        B_ = P(X0_ + below_ * k_, Y0_ - below_);
        C_ = P(X0_ - above_ * k_, Y0_ + above_);
        E_ = P(X0_ - above_ * k_ + L_ / 2, Y0_ + above_);
        const AcGePoint3d flange[] = {A_, B_, C_, E_};
        AddPolylineRange(flange, 4, group_, dp_.ThickLineWidth, 1);

        const double endX = std::min(B_.x, C_.x);
        Vertical(B_, C_, endX - 6 * H_);
        Vertical(B_, P(X0_, Y0_), endX - 4 * H_);
        Vertical(P(X0_, Y0_), C_, endX - 4 * H_);
        char halfLength[64];
        std::snprintf(halfLength, sizeof halfLength, "%.1f/2", L_);
        Oblique(B_, A_, P(B_.x, B_.y - 4 * H_), halfLength);

        SetCurrentLayer("虚线");
        Line(P(X0_ + rootBelow_ * k_, Y0_ - rootBelow_), P(X0_ + rootBelow_ * k_ + L_ / 2, Y0_ - rootBelow_));
        Line(P(X0_ - rootAbove_ * k_, Y0_ + rootAbove_), P(X0_ - rootAbove_ * k_ + L_ / 2, Y0_ + rootAbove_));
        BulbAndWeb();
        SetCurrentLayer("点划线");
        Line(P(X0_ - 10, Y0_), P(X0_ + L_ / 2 + 10, Y0_));
        CentreLine(X0_ + L_ / 2, "对称中心线");
        CentreLine(X0_ + b_.DistToBearing, "支承中心线");
        Oblique(C_, P(C_.x + b_.DistToBearing, C_.y), P(C_.x, C_.y + H_), nullptr);

        if (b_.DiaphragmNum == 0) return;
        if (kind_ == Beam::Middle) SettleDiaphragmDirection();
        if (b_.OrthogonalDiaphragms) {
            OrthogonalDiaphragms();
        } else {
            SkewDiaphragms();
        }
    }

    AcGePoint3d P(double x, double y) const { return AcGePoint3d(x, y, Z0_); }
    void Line(AcGePoint3d a, AcGePoint3d b) const { AddLinePolyline(a, b, group_, -1); }
    void Polyline(const std::vector<AcGePoint3d>& pts) const {
        AddPolylineRange(pts.data(), static_cast<int>(pts.size()), group_, -1, 1);
    }
    void Vertical(AcGePoint3d a, AcGePoint3d b, double lineX) const {
        DimensionBuilder dim;
        dim.SetAll(a, b, P(lineX, a.y), nullptr, dp_.DimTextStyle, group_);
        dim.CreateVertical(1.0);
    }
    void Horizontal(AcGePoint3d a, AcGePoint3d b, double lineY) const {
        DimensionBuilder dim;
        dim.SetAll(a, b, P(a.x, lineY), nullptr, dp_.DimTextStyle, group_);
        dim.CreateHorizontal(1.0);
    }
    // Along the beam, its extension lines parallel to the beam end.
    void Oblique(AcGePoint3d a, AcGePoint3d b, AcGePoint3d line, const char* text) const {
        DimensionBuilder dim;
        dim.SetAllWithAngles(a, b, line, 0, -b_.TBeamPitch * kDegree, 0, text, dp_.DimTextStyle,
                             group_);
        dim.CreateRotated();
    }

    // The web width at a distance along the axis from the left end.
    double HalfWeb(double d) const {
        const double cs = b_.DistToChangeSect, cl = b_.ChangeSectLength;
        if (d < cs) return b_.WebWidth2 / 2;
        if (d < cs + cl) return (b_.WebWidth2 - (b_.WebWidth2 - b_.WebWidth1) * (d - cs) / cl) / 2;
        return b_.WebWidth1 / 2;
    }

    void BulbAndWeb() const {
        const double cs = b_.DistToChangeSect, cl = b_.ChangeSectLength;
        // The third point keeps the skew run of the end width, the fourth takes the middle width's.
        for (auto widths : {std::pair{b_.BottomWidth2, b_.BottomWidth1}, std::pair{b_.WebWidth2, b_.WebWidth1}}) {
            const double e = widths.first / 2, m = widths.second / 2;
            Polyline({P(X0_ + e * k_, Y0_ - e), P(X0_ + e * k_ + cs, Y0_ - e), P(X0_ + e * k_ + cs + cl, Y0_ - m),
                      P(X0_ + m * k_ + L_ / 2, Y0_ - m)});
            Polyline({P(X0_ - e * k_, Y0_ + e), P(X0_ - e * k_ + cs, Y0_ + e), P(X0_ - e * k_ + cs + cl, Y0_ + m),
                      P(X0_ + L_ / 2 - m * k_, Y0_ + m)});
        }
        const double e = b_.BottomWidth2 / 2, m = b_.BottomWidth1 / 2;
        const AcGePoint3d endLow = P(X0_ + e * k_, Y0_ - e), endHigh = P(X0_ - e * k_, Y0_ + e);
        Vertical(endLow, endHigh, std::min(endLow.x, endHigh.x) - 3 * H_);
        if (b_.WebWidth2 != b_.BottomWidth2) {
            const double w = b_.WebWidth2 / 2;
            const AcGePoint3d low = P(X0_ + w * k_, Y0_ - w), high = P(X0_ - w * k_, Y0_ + w);
            Vertical(low, high, std::min(low.x, high.x) - H_);
        }
        const AcGePoint3d midLow = P(X0_ + L_ / 2 + m * k_, Y0_ - m), midHigh = P(X0_ + L_ / 2 - m * k_, Y0_ + m);
        Vertical(midLow, midHigh, std::max(midLow.x, midHigh.x) + 4 * H_);
        if (b_.WebWidth1 != b_.BottomWidth1) {
            const double w = b_.WebWidth1 / 2;
            const AcGePoint3d low = P(X0_ + L_ / 2 + w * k_, Y0_ - w), high = P(X0_ + L_ / 2 - w * k_, Y0_ + w);
            Vertical(low, high, std::max(low.x, high.x) + 2 * H_);
        }
    }

    // A centre line across the beam at x (on the axis), parallel to the ends, with its note near
    // its upper end.
    void CentreLine(double x, const char* note) const {
        SetCurrentLayer("点划线");
        const AcGePoint3d lower = P(x + (below_ + 10) * k_, Y0_ - (below_ + 10));
        const AcGePoint3d upper = P(x - (above_ + 10) * k_, Y0_ + above_ + 10);
        Line(lower, upper);
        AcGePoint3d p1 = upper, p2;
        PolarPoint(upper, -b_.TBeamPitch * kDegree, H_, &p1);
        PolarPoint(p1, 0.7853981633975, 2 * H_, &p2);
        DrawLeaderNote(dp_, p1, p2, note, nullptr, group_);
    }

    void SettleDiaphragmDirection() {
        const double pitch = b_.TBeamPitch;
        b_.OrthogonalDiaphragms = 0;
        if (pitch == 90.0) {
            b_.OrthogonalDiaphragms = 1;
        } else if (pitch < 75 || pitch > 115) {
            // The text speaks of 25 degrees while the bounds lie 15 and 25 degrees from square; it is
            // the designers' own wording and is kept.
            if (MessageBox(nullptr, "一般地，当梁的斜度大于25度\n时，应采用正交横隔板。\n\n是否采用正交横隔板？",
                           "确定横隔板设置方式", MB_YESNO) == IDYES)
                b_.OrthogonalDiaphragms = 1;
        }
    }

    // A dimension chain along the beam: from `from` to the first diaphragm at `first`, then one
    // spacing for each further diaphragm of the half. A single diaphragm has no spacing to show.
    template <class Dim>
    void Chain(AcGePoint3d from, double firstX, Dim dimension) const {
        AcGePoint3d previous = from, next = P(firstX, from.y);
        dimension(previous, next);
        for (size_t i = 1; i < diaphragms_.stations.size(); ++i) {
            previous = next;
            next = P(next.x + diaphragms_.spacing, from.y);
            dimension(previous, next);
        }
    }

    void SkewDiaphragms() const {
        const double T = b_.DiaphragmTopPly, W = b_.DiaphragmWidth;
        Chain(B_, B_.x + b_.DistToDiaphragm,
              [&](AcGePoint3d a, AcGePoint3d b) { Oblique(a, b, P(B_.x, B_.y - 2 * H_), nullptr); });
        SetCurrentLayer("虚线");
        // The faces run parallel to the beam end.
        for (double d : diaphragms_.stations) {
            const double h = HalfWeb(d);
            if (kind_ == Beam::Middle) {
                const AcGePoint3d p1 = P(X0_ + d + h * k_ - T / 2, Y0_ - h);
                const AcGePoint3d p2 = P(p1.x + (W - h) * k_, Y0_ - W);
                Polyline({p1, p2, P(p2.x + T, p2.y), P(X0_ + d + h * k_ + T / 2, Y0_ - h)});
            }
            const AcGePoint3d q1 = P(X0_ + d - h * k_ - T / 2, Y0_ + h);
            const AcGePoint3d q2 = P(q1.x - (W - h) * k_, Y0_ + W);
            Polyline({q1, q2, P(q2.x + T, q2.y), P(X0_ + d - h * k_ + T / 2, Y0_ + h)});
        }
        if (!diaphragms_.atMidSpan) return;
        // The mid-span diaphragm's left half.
        const double d = L_ / 2, h = b_.WebWidth1 / 2;
        if (kind_ == Beam::Middle) {
            const AcGePoint3d p1 = P(X0_ + d + h * k_ - T / 2, Y0_ - h);
            const AcGePoint3d p2 = P(p1.x + (W - h) * k_, Y0_ - W);
            const AcGePoint3d p3 = P(p2.x + T / 2, p2.y);
            Polyline({p1, p2, p3, p3});
        }
        const AcGePoint3d q1 = P(X0_ + d - h * k_ - T / 2, Y0_ + h);
        const AcGePoint3d q2 = P(q1.x - (W - h) * k_, Y0_ + W);
        const AcGePoint3d q3 = P(q2.x + T / 2, q2.y);
        Polyline({q1, q2, q3, q3});
    }

    void OrthogonalDiaphragms() const {
        const double T = b_.DiaphragmTopPly, W = b_.DiaphragmWidth, D = b_.DistToDiaphragm;
        // Square to the beams, a diaphragm meets this beam's two sides at different stations.
        const double run = square_ ? 0 : spacing_ / 2 * k_;
        Chain(C_, X0_ + D - run, [&](AcGePoint3d a, AcGePoint3d b) { Horizontal(a, b, C_.y + 3 * H_); });
        if (kind_ == Beam::Middle)
            Chain(B_, X0_ + D + run, [&](AcGePoint3d a, AcGePoint3d b) { Horizontal(a, b, B_.y - 2 * H_); });
        SetCurrentLayer("虚线");
        for (double d : diaphragms_.stations) {
            const double du = d - run, dl = d + run;
            const double hu = HalfWeb(du), x1 = X0_ + du - T / 2;
            Polyline({P(x1, Y0_ + hu), P(x1, Y0_ + W), P(x1 + T, Y0_ + W), P(x1 + T, Y0_ + hu)});
            if (kind_ == Beam::Middle) {
                const double hl = HalfWeb(dl), x2 = X0_ + dl - T / 2;
                Polyline({P(x2, Y0_ - hl), P(x2, Y0_ - W), P(x2 + T, Y0_ - W), P(x2 + T, Y0_ - hl)});
            }
        }
        if (diaphragms_.atMidSpan) MidSpanOrthogonalDiaphragm();
    }

    // The mid-span diaphragm of an odd count laid square to the beams. On a square beam both halves
    // show their left half. On a skewed one the diaphragm leans across the skewed symmetry line:
    // only the side of the axis where it stands left of that line is concerned, and of its outline
    // only what lies on the drawn half of the beam (up to the symmetry line) is drawn.
    void MidSpanOrthogonalDiaphragm() const {
        const double T = b_.DiaphragmTopPly, W = b_.DiaphragmWidth, h = b_.WebWidth1 / 2;
        const double dm = L_ / 2;
        if (square_) {
            for (double side : {1.0, -1.0}) {
                if (side < 0 && kind_ == Beam::Edge) continue;
                const AcGePoint3d p3 = P(X0_ + dm, Y0_ + side * W);
                Polyline({P(X0_ + dm - T / 2, Y0_ + side * h), P(X0_ + dm - T / 2, Y0_ + side * W), p3, p3});
            }
            return;
        }
        const bool above = b_.TBeamPitch < 90;
        if (!above && kind_ == Beam::Edge) return;
        const double side = above ? 1.0 : -1.0;
        const double d = dm - side * spacing_ / 2 * k_, x1 = X0_ + d - T / 2;
        const std::vector<AcGePoint3d> outline{P(x1, Y0_ + side * h), P(x1, Y0_ + side * W),
                                               P(x1 + T, Y0_ + side * W), P(x1 + T, Y0_ + side * h)};
        // The symmetry line: x = X0 + L/2 - (y - Y0) k.
        auto beyondSymmetry = [&](AcGePoint3d p) { return p.x - (X0_ + L_ / 2 - (p.y - Y0_) * k_); };
        for (const auto& piece : ClipPolyline(outline, beyondSymmetry)) Polyline(piece);
    }

    TBeamDimensions& b_;
    const char* group_;
    double spacing_;
    Beam kind_;
    const DrawingParameters& dp_;
    double X0_ = 0, Y0_ = 0, Z0_ = 0, k_ = 0, H_ = 0, L_ = 0;
    bool square_ = false;
    double below_ = 0, above_ = 0, rootBelow_ = 0, rootAbove_ = 0;
    AcGePoint3d A_, B_, C_, E_;
    HalfBeamDiaphragms diaphragms_;
};

// A pitch outside (0, 180) has no beam end to lay: its tangent is 0 or the beam lies along its end.
// Refused in the one form naming the beam's table, its type and the column.
bool DrawablePitch(const TBeamDimensions& beam, const char* table) {
    const std::optional<Refusal> refusal =
        GirderPitchRefusal(beam.TBeamType, table, "TBeamPitch", "梁端斜交角", beam.TBeamPitch);
    if (!refusal) return true;
    RefuseInMessageBox(refusal->said);
    return false;
}

}  // namespace

void TBeamDimensions::DrawMiddleBeamPlan(const char* group, double spacing, const DrawingParameters& dp) {
    if (!DrawablePitch(*this, "中梁尺寸信息表")) return;
    HalfPlan(*this, group, spacing, Beam::Middle, dp).Draw();
}

void TBeamDimensions::DrawEdgeBeamPlan(const char* group, double spacing, const DrawingParameters& dp) {
    if (!DrawablePitch(*this, "边梁尺寸信息表")) return;
    HalfPlan(*this, group, spacing, Beam::Edge, dp).Draw();
}
