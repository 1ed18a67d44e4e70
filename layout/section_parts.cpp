// The cross-section's parts: the girders through the span's drawer, the barriers and dimensions, the
// pavement, and the pier through its assembly.
#include "layout/section_parts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "layout/bearing_room.h"
#include "layout/bridge_end_rows.h"
#include "layout/half_bridge_calls.h"
#include "layout/span_rows.h"
#include "layout/support_room.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "project/read_report.h"
#include "route/crossfall.h"
#include "project/drawing_parameters.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "substructure/pier_abutment_assembly.h"
#include "substructure/pier_views.h"
#include "superstructure/drawer_choice.h"
#include "superstructure/support_pedestals.h"
#include "project/refusals.h"

namespace {

// Ask puts the crossfall question on the command line for a one-piece deck. Fixed never prompts,
// so a section can be drawn without an answer: one-way for a one-piece deck, two-way for a half.
enum class CrossfallChoice { Ask, Fixed };

// A barrier's outline in centimetres: u from the deck edge inward, v upward.
struct UV {
    double u, v;
};
enum class PieceKind { Polyline, Arc, Circle };
// Radius counts for arcs and circles only; a polyline leaves it at 0. An arc needs exactly its two
// points in order, because DrawBarrier reads points[0] and points[1] without looking at the size.
struct BarrierPiece {
    PieceKind kind;
    std::vector<UV> points;  // an arc: from, to; a circle: the centre
    double radius = 0;
};

// The combined barrier: the concrete base closed by an arc, the base plate, the post as two arcs and
// the rail tube.
const std::vector<BarrierPiece>& CombinedBarrier() {
    // The polyline runs from (50, 8) round to (33, 35.5) and the first arc joins those same two
    // points, so a change to either end must be made in both pieces or the outline opens.
    static const std::vector<BarrierPiece> pieces = {
        {PieceKind::Polyline, {{50, 8}, {50, 0}, {3, 0}, {3, 40}, {0, 40}, {0, 60}, {26, 60}, {33, 35.5}}},
        {PieceKind::Arc, {{33, 35.5}, {50, 8}}, 60},
        {PieceKind::Polyline, {{3, 60}, {3, 62}, {26, 62}, {26, 60}}},
        {PieceKind::Arc, {{16.5035, 92.6598}, {6, 62}}, 50},
        {PieceKind::Arc, {{26.0616, 85.2402}, {24, 62}}, 45},
        {PieceKind::Circle, {{21.2826, 88.95}}, 6.05},
        {PieceKind::Circle, {{21.2826, 88.95}}, 5.65},
    };
    return pieces;
}

// The solid concrete barrier.
const std::vector<BarrierPiece>& SolidBarrier() {
    static const std::vector<BarrierPiece> pieces = {
        {PieceKind::Polyline,
         {{50, 10}, {50, 0}, {0, 0}, {0, 15}, {3, 15}, {3, 77}, {-1, 75}, {0, 95}, {25, 95}, {33, 45}}},
        {PieceKind::Arc, {{33, 45}, {50, 10}}, 67.25},
    };
    return pieces;
}

// Null for any other fence type; the caller then draws the width dimensions without a barrier.
const std::vector<BarrierPiece>* BarrierOfType(const CString& fenceType) {
    if (fenceType == "组合式护栏") return &CombinedBarrier();
    if (fenceType == "实体式护栏") return &SolidBarrier();
    return nullptr;
}

// One barrier at a deck edge: inward is +x for the left edge (hand +1), -x for the right (-1).
void DrawBarrier(const std::vector<BarrierPiece>& pieces, AcGePoint3d edge, int hand, double m, const char* group,
                 double width) {
    // Only u is mirrored, v is not. With m = 0.5, the point u = 50, v = 8 lands 25 to the right of
    // a left edge or 25 to the left of a right edge, and 4 above either.
    auto at = [&](UV p) { return AcGePoint3d(edge.x + hand * p.u * m, edge.y + p.v * m, 0); };
    for (const BarrierPiece& piece : pieces) {
        switch (piece.kind) {
        case PieceKind::Polyline: {
            std::vector<AcGePoint3d> pts;
            for (UV p : piece.points) pts.push_back(at(p));
            AddPolylineRange(pts.data(), static_cast<int>(pts.size()), group, width, 1);
            break;
        }
        case PieceKind::Arc:
            // Mirroring the two ends reverses the sense in which the arc turns, so the hand goes
            // along with the chord.
            AddArcByChord(at(piece.points[0]), at(piece.points[1]), piece.radius * m, hand, group, width);
            break;
        case PieceKind::Circle: AddRebarDot(at(piece.points[0]), piece.radius * m, group, width); break;
        }
    }
}

// Span 3, direction code -1 and the left half give "Fence_3_-1_L"; a side of 0 ends in "Z".
// Drawing a part again replaces just the group of the same span, direction and side, so the name
// must be built alike on every run.
CString PartGroup(const char* base, int span, int R, int side) {
    CString name;
    name.Format("%s_%d_%d_%s", base, span, R, side < 0 ? "L" : side > 0 ? "R" : "Z");
    return name;
}

// The text is the width handed in, not one measured from a to b, so it does not depend on the
// drawing scale: a 12.5 m half comes in as 1250 and reads "1250.0".
void WidthDimension(AcGePoint3d a, AcGePoint3d b, double lineY, double widthCm, const char* group,
                    const DrawingParameters& dp) {
    CString text;
    text.Format("%.1lf", widthCm);
    DimensionBuilder dim;
    dim.SetAll(a, b, AcGePoint3d(a.x, lineY, 0), text, dp.DimTextStyle, group);
    dim.CreateHorizontal(1.0);
}

// Draws from the deck down, as each step needs the one before: the girders fix the deck point P
// and the falls, the barriers and pavement are laid on these, and the cap is hung below P. The
// result stays a default BearingRoom on an early return, and unless both structures are drawn and
// a measured room matches this project, side and span. m is drawing units per centimetre.
BearingRoom DrawParts(CDaoDatabase* project, CDaoDatabase* db, int side, double stake, int span, int pier, const CString& content,
               const CString& direction, double m, AcGePoint3d base, const DrawingParameters& dp, CrossfallChoice choice) {
    ScopedCurrentLayer layer("注释");
    BearingRoom room;
    // A part is left out only when the content names the other one alone, so any other text draws
    // both.
    const bool superstructure = content != kSubstructureOnly;
    const bool substructure = content != kSuperstructureOnly;

    SpanRow spanRow;
    const RowRead spanRead = ReadFirstRow(db, spanRow, SpanRowOf(span));
    // A span without a row is no reason to stop here; it goes on with the default row, and the
    // type check below decides about its girders.
    if (spanRead.status == RowStatus::Failed || spanRead.status == RowStatus::BadValue) {
        RefuseInMessageBox("数据库中没有上构布置信息");
        return room;
    }
    GeneralInfoRow info;
    if (const RowRead read = ReadFirstRow(db, info); !read) {
        if (!SaidBadValue(read)) RefuseInMessageBox("数据库中没有一般信息表");
        return room;
    }
    const bool wholeDeck = info.TransectType == kWholeDeck;
    int c = 0;  // 0 two-way, else one-way
    if (superstructure) {
        if (choice == CrossfallChoice::Fixed) {
            // The same coding as the prompt's: 1 is one-way, 0 two-way.
            c = wholeDeck ? 1 : 0;
        } else if (wholeDeck) {
            CString prompt;
            prompt.Format("\n上部构造横断面为双向横坡(0)还是单向横坡(1):<%d>", c);
            int answer = 0;
            // Enter alone keeps the 0 offered in the prompt. A cancel returns before anything is
            // drawn or erased, so an earlier section stays as it was.
            const int status = acedGetInt(prompt, &answer);
            if (status == RTNORM)
                c = answer;
            else if (status != RTNONE)
                return room;
        }
    }

    // One crossfall for the whole section: the route's at the cut (the open project's, for either
    // half), under the girders, the barriers and the pavement alike, so the pavement lies on the
    // flange tops. Where the route has none at the cut, the girders' own.
    double a = 0, b = 0;
    // a and b are in percent and are scaled by 0.01 before use, so 2 becomes a slope of 0.02.
    const bool routeCrossfall = CrossfallAtStake(project, stake, &a, &b) != 0;

    // A span without a row, or of a kind the layout cannot draw, leaves the deck point at the base.
    std::unique_ptr<CSuperstructureDrawer> drawer;
    // The type is refused only when girders are wanted. A section of the substructure alone still
    // asks for a drawer, because P is taken from it.
    if (superstructure && !HasLayoutSuperstructureDrawer(spanRow.StructureType))
        acutPrintf("\n第%d跨的结构类型“%s”无法绘制，未绘制该跨上部结构。", span,
                   static_cast<const char*>(spanRow.StructureType));
    else
        drawer = CreateLayoutSuperstructureDrawer(spanRow.StructureType);
    AcGePoint3d P = base;
    double leftFall = 0, rightFall = 0;
    if (drawer) {
        drawer->SetDrawingKind(kLayoutDrawing);
        drawer->SetProject(project);
        drawer->SetDrawingParameters(dp);
        drawer->SetGirderSectionBasePoint(base);
        drawer->SetSpanNumber(span);
        if (superstructure) {
            // Has to come before DrawCrossSection for the girders to be drawn to the route's
            // crossfall; the drawer's own falls are read back only after the drawing.
            if (routeCrossfall) drawer->SetSectionCrossfall(a * 0.01, b * 0.01);
            drawer->DrawCrossSection(db, direction == "跨中" ? 0 : 1, m, side, c, pier, AcGePoint3d(0, 0, 0));
            leftFall = drawer->LeftCrossfall;
            rightFall = drawer->RightCrossfall;
        }
        // From here on P stands for the deck: barriers, pavement, cap and pedestals are all placed
        // from it and not from base.
        P = drawer->DeckCentrePoint;
    }
    const int R = SectionDirectionCode(direction);
    const double iL = routeCrossfall ? a * 0.01 : leftFall;
    // A positive left fall lowers the left edge, while a positive right fall raises the right one.
    // The girders' right fall is therefore negated for a two-way deck: 0.02 on both sides becomes
    // 0.02 and -0.02, and both edges drop. One-way keeps the sign, so the deck slopes straight
    // through.
    const double iR = routeCrossfall ? b * 0.01 : c == 0 ? -rightFall : rightFall;
    if (superstructure) {
        DrawSectionGuardRails(db, side, P, iL, iR, m, pier, R, span, dp);
        DrawSectionPavement(db, side, P, iL, iR, m, pier, R, span, dp);
    }
    if (substructure) {
        PierAbutmentAssembly assembly(pier, db);
        assembly.SetAssemblyDrawingState(dp);
        // The cap and the pedestals stand where the room at the support is measured over them.
        const SupportCap cap = SupportCapUnder(db, assembly.Placement.DeckToCapTop, span, pier);
        // The depth below the deck is scaled like the other centimetre sizes: 250 at m = 0.5 puts
        // the cap top 125 under P. The pier and the pedestals share this height, so they meet.
        const double capTop = P.y - cap.belowDeck * m;
        assembly.SetAssemblyElevationBasePoint(AcGePoint3d(P.x, capTop, 0));
        if (assembly.IsAssemblyLoaded()) DrawPierInCrossSection(assembly, span, R, m, side);
        const CString group = PartGroup("Pedestal", span, R, side);
        // Erased before the conditions are tested, so that pedestals from an earlier run do not
        // stay behind when none are drawn now.
        EraseNamedGroup(group);
        // The pedestals the elevation draws on this support under the span's girders, each girder's
        // under its own soffit, leaving it the bearing room the deeper girder has at the crown.
        if (superstructure && drawer && assembly.IsAssemblyLoaded() && cap.pedestalRoom)
            DrawSectionPedestals(drawer->SectionSoffits, AcGePoint3d(P.x, capTop, 0), assembly.Placement.Gradient * 0.01,
                                 *cap.pedestalRoom * m, group, dp.ThickLineWidth);
        // Each girder's room over what it stands on, as the support's own measure gives it (at the
        // support's stake, mended with every girder end on it), for the section to note where one is
        // short of it.
        if (superstructure && drawer && assembly.IsAssemblyLoaded())
            for (const BearingRoom& r : MeasureSupportRoom(project, LayoutSupportHalves(project, dp.HalfBridge), pier))
                if (r.project == db && r.side == side && r.span == span) room = r;
    }
    return room;
}

}  // namespace

// Any text other than the two tested counts as looking right. The code goes into the group names,
// so changing a value would leave groups already drawn under the old name.
int SectionDirectionCode(const CString& direction) {
    if (direction == "跨中") return 0;
    if (direction == "向左") return -1;
    return 1;
}

BearingRoom DrawSectionParts(CDaoDatabase* project, CDaoDatabase* db, int side, double stake, int span, int pier,
                             const CString& content, const CString& direction, double m, AcGePoint3d base,
                             const DrawingParameters& dp) {
    return DrawParts(project, db, side, stake, span, pier, content, direction, m, base, dp, CrossfallChoice::Ask);
}

BearingRoom DrawAutoSectionParts(CDaoDatabase* project, CDaoDatabase* db, int side, double stake, int span, int pier,
                                 const CString& content, const CString& direction, double m, AcGePoint3d base,
                                 const DrawingParameters& dp) {
    return DrawParts(project, db, side, stake, span, pier, content, direction, m, base, dp, CrossfallChoice::Fixed);
}

// P.y is the deck height at crownX, and the falls are signed slopes, positive rising to the right.
// L and R are metres, hence the factor 100, or 50 for half a width.
SectionDeck SectionDeckEdges(bool wholeDeck, int side, double L, double R, AcGePoint3d P, double leftFall,
                             double rightFall, double m) {
    SectionDeck deck;
    // Puts P.x midway between the edges of a one-piece deck. With L = 12, R = 10, m = 1 and P.x =
    // 0 the crown is at 100, the left edge at -1100 and the right edge at 1100.
    deck.crownX = P.x + 50 * (L - R) * m;
    if (wholeDeck) {
        deck.leftEdge = AcGePoint3d(deck.crownX - 100 * L * m, P.y - 100 * L * leftFall * m, 0);
        deck.rightEdge = AcGePoint3d(deck.crownX + 100 * R * m, P.y + 100 * R * rightFall * m, 0);
        deck.width = L + R;
    } else {
        // A half reaches half of its own width to either side of crownX: 12 m at m = 1 gives 600
        // each way. Any side not below 0 takes the right width.
        const double W = side < 0 ? L : R;
        deck.leftEdge = AcGePoint3d(deck.crownX - 50 * W * m, P.y - 50 * W * leftFall * m, 0);
        deck.rightEdge = AcGePoint3d(deck.crownX + 50 * W * m, P.y + 50 * W * rightFall * m, 0);
        deck.width = W;
    }
    return deck;
}

void DrawSectionGuardRails(CDaoDatabase* db, int side, AcGePoint3d P, double leftFall, double rightFall, double m,
                           int /*pier*/, int R, int span, const DrawingParameters& dp) {
    const CString group = PartGroup("Fence", span, R, side);
    // Cleared ahead of the reads, so when one of them finds no row the section is left without
    // barriers and dimensions instead of with outdated ones.
    EraseNamedGroup(group);
    double h = 0;
    GetTextStyleHeight(dp.NoteTextStyle, &h);
    ScopedCurrentLayer layer("桥梁");
    GeneralInfoRow info;
    if (const RowRead read = ReadFirstRow(db, info); !read) {
        if (!SaidBadValue(read)) RefuseInMessageBox("数据库中没有一般信息");
        return;
    }
    GuardRailRow fence;
    // Without a barrier row the width dimensions are left out as well, and nothing is said.
    if (!ReadFirstRow(db, fence)) return;
    const bool wholeDeck = info.TransectType == kWholeDeck;
    const SectionDeck deck =
        SectionDeckEdges(wholeDeck, side, info.LeftBridgeWidth, info.RightBridgeWidth, P, leftFall, rightFall, m);
    // All dimension points take their height from the left edge, whatever the fall of the deck, so
    // the dimensions stay level. The lines lie 1.5 text heights above that edge, and the total of
    // a one-piece deck 2.5, each scaled by m.
    const double y1 = deck.leftEdge.y + 0.5 * h * m;
    const AcGePoint3d left(deck.leftEdge.x, y1, 0), crown(deck.crownX, y1, 0), right(deck.rightEdge.x, y1, 0);
    if (wholeDeck) {
        WidthDimension(left, crown, y1 + h * m, 100 * info.LeftBridgeWidth, group, dp);
        WidthDimension(crown, right, y1 + h * m, 100 * info.RightBridgeWidth, group, dp);
        WidthDimension(left, right, y1 + 2 * h * m, 100 * (info.LeftBridgeWidth + info.RightBridgeWidth), group, dp);
    } else {
        WidthDimension(left, right, y1 + h * m, 100 * deck.width, group, dp);
    }
    if (const std::vector<BarrierPiece>* barrier = BarrierOfType(fence.FenceType)) {
        const double width = dp.ThinLineWidth;
        DrawBarrier(*barrier, deck.leftEdge, +1, m, group, width);
        DrawBarrier(*barrier, deck.rightEdge, -1, m, group, width);
    }
}

void DrawSectionPavement(CDaoDatabase* db, int side, AcGePoint3d P, double leftFall, double rightFall, double m,
                         int /*pier*/, int R, int span, const DrawingParameters& dp) {
    const CString group = PartGroup("Pavement", span, R, side);
    EraseNamedGroup(group);
    ScopedCurrentLayer layer("桥梁");
    GeneralInfoRow info;
    if (const RowRead read = ReadFirstRow(db, info); !read) {
        if (!SaidBadValue(read)) RefuseInMessageBox("数据库中没有一般信息");
        return;
    }
    PavementRow pavement;
    if (!ReadFirstRow(db, pavement)) return;
    const bool wholeDeck = info.TransectType == kWholeDeck;
    // A half slopes one way over its whole width, so its own side's fall serves both edges. With
    // 0.02, W = 12 and m = 1 the left edge lies 12 below P.y and the right edge 12 above.
    if (!wholeDeck) leftFall = rightFall = side < 0 ? leftFall : rightFall;
    const SectionDeck deck =
        SectionDeckEdges(wholeDeck, side, info.LeftBridgeWidth, info.RightBridgeWidth, P, leftFall, rightFall, m);
    // The pavement stops 50 cm inside each edge, where the barrier outlines have their inner foot
    // (u = 50). The height is moved along the slope by the same 50: at a left fall of 0.02 and m =
    // 1 the deck there is 1 above the edge, and the thickness is added on top. The crown has a
    // thickness of its own, so the layer may vary across the deck.
    const AcGePoint3d pts[3] = {
        AcGePoint3d(deck.leftEdge.x + 50 * m, deck.leftEdge.y + 50 * leftFall * m + pavement.LeftThickness * m, 0),
        AcGePoint3d(deck.crownX, P.y + pavement.CenterThickness * m, 0),
        AcGePoint3d(deck.rightEdge.x - 50 * m, deck.rightEdge.y - 50 * rightFall * m + pavement.RightThickness * m,
                    0),
    };
    AddPolylineRange(pts, 3, group, dp.ThinLineWidth, 1);
}
