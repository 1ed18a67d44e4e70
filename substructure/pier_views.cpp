// The six group operations share one walk over the parts: each part gets the assembly's style, the
// current point as the base point of the view and the flags of the view, draws, and hands the part
// below its bottom point (and, in the general elevation, its bottom elevation and last mark).
#include "substructure/pier_views.h"

#include <cmath>
#include <limits>
#include "draw/named_groups.h"
#include "draw/number_text.h"
#include "platform/ed/print.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "route/alignment.h"
#include "route/crossfall.h"
#include "route/profile.h"
#include "route/stake_text.h"
#include "project/general_rows.h"
#include "substructure/placement_rows.h"

namespace {

// Draws one pier in plan, elevation and side view, alone or inside the layout drawings, and
// gathers its control elevations. The functions that draw from a pier number load the assembly,
// set its drawing state, stop if it is not loaded, fix the base point of the view and end in a
// group function; that names the group and hands DrawParts a set of GroupView flags. DrawParts
// goes from cap to foundation, passing down a point and, in the general elevation, an elevation
// and a mark. CollectControlElevations makes the same descent without drawing. The base point has
// to be set first, since DrawParts starts from it.
enum class PartView { Plan, Elevation, Side };

// Filled by position in the group functions below, so a new field belongs at the end or every
// braced list shifts: two ints or two bools swapped still compile.
struct GroupView {
    PartView view;
    int layoutMode;
    int drawDimensions;
    double scale;
    double rotation;
    bool general;          // the pier general drawing: marks in elevation, top points in plan
    bool layoutElevation;  // the side view in the layout elevation: parts below learn their top
};

CString GroupName(const char* format, int pier, int side) {
    CString name;
    name.Format(format, pier);
    if (side < 0) name += "_L";
    if (side > 0) name += "_R";
    return name;
}

AcGePoint3d& BasePoint(PierAbutmentAssembly& pier, PartView view) {
    switch (view) {
    case PartView::Plan: return pier.PlanBasePoint;
    case PartView::Elevation: return pier.ElevationBasePoint;
    default: return pier.SideBasePoint;
    }
}

// A pile cap the layout elevation hangs from the cap above the ground line it draws is said: the
// cap's bottom against the ground at the support's stake, with the rib's height where a rib sets it
// ("6号桥台：承台底95.528高于地面92.820（肋板高520）"). The elevation draws it as the rows give it.
void SayPileCapAboveGround(const PierAbutmentAssembly& pier, AcGePoint3d bodyTop, AcGePoint3d bodyBottom,
                           const CSubstructureComponentDrawer* connection) {
    const PierPlacement& p = pier.Placement;
    if (p.ConnectType.Find("承台") < 0 || !std::isfinite(p.GroundElevation)) return;
    AcGePoint3d plan, elevation, side;
    connection->GetBottomPoints(&plan, &elevation, &side);
    // Drawing units are centimetres and elevations metres, hence 0.01. With the cap top at 100.000
    // and the pile cap's bottom 447.2 below the base point, the bottom is 100 - 4.472 = 95.528.
    const double bottom = p.CapTopElevation - (pier.SideBasePoint.y - side.y) * 0.01;
    // The margin is half of the last printed decimal, so two equal levels with rounding noise are
    // not reported. Written as a negated test, it also returns when bottom is not a number.
    if (!(bottom > p.GroundElevation + 0.0005)) return;
    CString rib;
    if (p.BodyType == "肋板式台身")
        rib.Format("（肋板高%s）", static_cast<const char*>(TableSizeText(bodyTop.y - bodyBottom.y)));
    acutPrintf("\n%d号%s：承台底%.3f高于地面%.3f%s", p.PierNumber, p.BentCapType.Find("台帽") >= 0 ? "桥台" : "墩",
               bottom, p.GroundElevation, static_cast<const char*>(rib));
}

void DrawParts(PierAbutmentAssembly& pier, const CString& group, const GroupView& v) {
    EraseGroupsMatching(group);
    AcGePoint3d current = BasePoint(pier, v.view);
    double top = pier.Placement.CapTopElevation;
    int mark = 2;
    CSubstructureComponentDrawer* parts[4] = {pier.Cap.get(), pier.Body.get(), pier.Connection.get(),
                                              pier.Foundation.get()};
    const bool generalPlan = v.general && v.view == PartView::Plan;
    const bool generalElevation = v.general && v.view == PartView::Elevation;
    AcGePoint3d bodyTop = current;  // the body's top, kept for the connection below it
    for (int slot = 0; slot < 4; ++slot) {
        CSubstructureComponentDrawer* part = parts[slot];
        // An absent part leaves current, top and mark untouched, so the next one hangs from the
        // last part that was drawn.
        if (!part) continue;
        const bool foundation = slot == 3;
        if (slot == 1) bodyTop = current;
        part->SetDrawingStyle(pier.Style);
        switch (v.view) {
        case PartView::Plan: part->SetPlanBasePoint(current); break;
        case PartView::Elevation: part->SetElevationBasePoint(current); break;
        case PartView::Side: part->SetSideBasePoint(current); break;
        }
        if (generalPlan && slot > 0) part->SetTopPoint(pier.PlanBasePoint);
        part->SetLayoutMode(v.layoutMode);
        part->SetDrawDimensions(v.drawDimensions);
        if (generalElevation) {
            part->SetTopElevation(top, mark);
            part->SetDrawElevationTexts(pier.DrawElevationTexts);
        }
        if (generalPlan && foundation && !pier.Connection) pier.Foundation->NoConnectionAbove = 1;
        // Set on each run, so a value from an earlier view does not linger; a missing connection
        // gives false without a call through null.
        if (foundation) pier.Foundation->TopMarkedAbove = pier.Connection && pier.Connection->MarksBottomInLayout();
        switch (v.view) {
        case PartView::Plan: part->DrawPlan(v.scale, v.rotation, group); break;
        case PartView::Elevation: part->DrawElevation(v.scale, v.rotation, group); break;
        case PartView::Side: {
            // The layout elevation turns the running point back into metres: a point 250 below the
            // base under a cap top of 50 gives 47.5. Other side views pass 0.
            const double topElevation =
                v.layoutElevation ? pier.Placement.CapTopElevation - (pier.SideBasePoint.y - current.y) * 0.01 : 0;
            part->DrawSide(v.scale, v.rotation, topElevation, group);
            break;
        }
        }
        if (foundation) continue;
        // Must run before current moves on: here it is still the connection's top, which is the
        // body's bottom, so bodyTop.y - current.y gives the rib's height.
        if (v.layoutElevation && slot == 2) SayPileCapAboveGround(pier, bodyTop, current, part);
        if (generalElevation) {
            int last = 0;
            part->GetBottomElevation(&top, &last);
            mark = last + 1;
        }
        AcGePoint3d plan, elevation, side;
        part->GetBottomPoints(&plan, &elevation, &side);
        current = v.view == PartView::Plan ? plan : v.view == PartView::Elevation ? elevation : side;
    }
}


}  // namespace

void DrawPierInCrossSection(PierAbutmentAssembly& pier, int a, int b, double scale, int side) {
    CString group;
    group.Format("PA_%d_%d_%d_S", pier.Placement.PierNumber, a, b);
    if (side < 0) group += "_L";
    if (side > 0) group += "_R";
    DrawParts(pier, group, {PartView::Elevation, 1, 1, scale, 0, false, false});
}

void DrawPierElevationGroup(PierAbutmentAssembly& pier) {
    DrawParts(pier, GroupName("PA_%d_V", pier.Placement.PierNumber, 0), {PartView::Elevation, 0, 1, 1.0, 0, true, false});
}

void DrawLayoutPlanGroup(PierAbutmentAssembly& pier, double rotation, int side) {
    DrawParts(pier, GroupName("PA_%d_H", pier.Placement.PierNumber, side),
              {PartView::Plan, 1, 1, 1.0, rotation, false, false});
}

void DrawPierPlanGroup(PierAbutmentAssembly& pier) {
    DrawParts(pier, GroupName("PA_%d_H", pier.Placement.PierNumber, 0), {PartView::Plan, 0, 1, 1.0, 0, true, false});
}

// The layout elevation shows the pier from the side, hence PartView::Side. With side 0 its group
// has the same name as the one of DrawPierElevationGroup, so the two views cannot stand side by
// side in one drawing under separate names.
void DrawLayoutElevationGroup(PierAbutmentAssembly& pier, int side) {
    EraseGroupsMatching(GroupName("PA_%d_V_Number", pier.Placement.PierNumber, 0));
    DrawParts(pier, GroupName("PA_%d_V", pier.Placement.PierNumber, side),
              {PartView::Side, 1, 0, 1.0, 0, false, true});
}

void DrawPierSideGroup(PierAbutmentAssembly& pier) {
    DrawParts(pier, GroupName("PA_%d_S", pier.Placement.PierNumber, 0), {PartView::Side, 0, 1, 1.0, 0, true, false});
}

// Goes down part by part: give the top, compute the lower interface, take the bottom as the next
// top. The order matters, since the bottom is asked for after ComputeLowerInterface has run. The
// parts are handed new top elevations on the way, so the assembly does not stay as it was.
std::vector<double> CollectControlElevations(PierAbutmentAssembly& pier) {
    std::vector<double> values;
    double top = pier.Placement.CapTopElevation;
    int mark = 1;
    CSubstructureComponentDrawer* parts[4] = {pier.Cap.get(), pier.Body.get(), pier.Connection.get(),
                                              pier.Foundation.get()};
    for (int slot = 0; slot < 4; ++slot) {
        CSubstructureComponentDrawer* part = parts[slot];
        if (!part) continue;
        part->SetTopElevation(top, mark);
        part->ComputeLowerInterface();
        if (slot < 3) {
            int last = 0;
            part->GetBottomElevation(&top, &last);
            mark = last + 1;
        }
        std::span<const double> own = part->GetControlElevations();
        values.insert(values.end(), own.begin(), own.end());
    }
    return values;
}

// The outputs are written on success alone; on false they keep the caller's values.
bool LayoutElevationCapTop(CDaoDatabase* db, int pier, double* stake, double* elevation) {
    GeneralInfoRow general;
    SubstructureRow row;
    if (!ReadFirstRow(db, general) || !ReadFirstRow(db, row, PierPlacementRowOf(pier))) return false;
    const double w = AsReadThroughText(row.BriCntrToCapX) * 0.01;
    const double s = row.PierAbutStake;
    double left = 0, right = 0;  // a stake without crossfall data is drawn flat
    CrossfallAtStake(db, s, &left, &right);
    double E = std::numeric_limits<double>::quiet_NaN();
    if (!DesignElevationAtStake(db, s, &E) || !std::isfinite(E)) return false;
    const double dist1 = AsReadThroughText(general.Dist1), dist2 = AsReadThroughText(general.Dist2),
                 dist3 = AsReadThroughText(general.Dist3);
    // H is the deck level over the cap's centre: the design elevation moved by crossfall in
    // percent times a distance in metres. For a left half with E = 100, dist1 = 6, dist3 = 0.5, w
    // = 0 and left = 2 it is 100 - 5.5 * 2 * 0.01 = 99.89; a DeckToCapTop of 150 cm then gives
    // 98.39.
    double H;
    if (general.LeftOrRight == "左半桥")
        H = E - (dist1 - dist3 + w) * left * 0.01;
    else if (general.LeftOrRight == "右半桥")
        H = E + (dist2 - dist3 - w) * right * 0.01;
    else
        H = E + (w + dist3) * left * 0.01;
    *stake = s;
    *elevation = H - row.DeckToCapTop * 0.01;
    return true;
}

void DrawPierInLayoutElevation(CDaoDatabase* db, int pier, double originX, double originY, DrawingParameters dp,
                               int side) {
    double s = 0, H = 0;
    if (!LayoutElevationCapTop(db, pier, &s, &H)) {
        // A pier its row cannot place is said (once a run: its plan and sections say it too).
        SubstructureRow row;
        // The failed call does not tell why, so the row is read again for its status. A missing
        // row or a missing design elevation gets no message here.
        if (const RowRead read = ReadFirstRow(db, row, PierPlacementRowOf(pier)); read.status == RowStatus::BadValue)
            ShowDataError(read.message);
        return;
    }
    PierAbutmentAssembly assembly;
    assembly.LoadAssembly(pier, db);
    assembly.SetAssemblyDrawingState(dp);
    if (!assembly.IsAssemblyLoaded()) return;
    AcGePoint3d base;
    OffsetPointByMetres(AcGePoint3d(originX, originY, 0), s, H, &base);
    assembly.SetAssemblySideBasePoint(base);
    DrawLayoutElevationGroup(assembly, side);
}

// Returns 1 when the pier is drawn and 0 when it is left out with a message, so a caller can go on
// to the next. Piers count from 0: the last has the number pierCount - 1.
int DrawLoadedPierInLayoutPlan(PierAbutmentAssembly& assembly, int pierCount, int side, double lateralOffset) {
    const int pier = assembly.Placement.PierNumber;
    const double s = assembly.Placement.PierAbutStake, skew = assembly.Placement.SkewAngle;
    // A support along the route (0 or 180 degrees) meets no offset across it.
    if (std::fabs(std::sin(skew)) < 1e-9) {
        acutPrintf("\n%d号墩台的斜交角度为0或180度，未在平面图中绘制。", pier);
        return 0;
    }
    // A stake off the route, or on an element whose point cannot be worked out (a circle or a
    // transition of radius 0), has no place in the plan: said, the other supports drawn.
    PlacedAlignment route;
    const RowRead read = LoadAlignment(assembly.Database, &route);
    if (!read && read.status != RowStatus::NoRow) {
        acutPrintf("\n%s%d号墩台未在平面图中绘制。", static_cast<LPCTSTR>(read.message), pier);
        return 0;
    }
    double az = 0;
    AcGePoint3d P0;
    if (!DirectionAtStake(route, s, &az) || !PointAtStake(route, s, &P0)) {
        acutPrintf("\n%d号墩台的桩号%s不在路线上，或该处的平曲线数据无法计算(如半径为0)，未在平面图中绘制。", pier,
                   static_cast<LPCTSTR>(FormatStakeText("K", s)));
        return 0;
    }
    // The offset runs along the support's line, which is longer than the distance across the route
    // when skewed: 5 m at a skew of 30 degrees is 500 / 0.5 = 1000. The sine's sign is dropped
    // because the direction below picks the side.
    const double d = lateralOffset * 100 / std::fabs(std::sin(skew));
    const double direction = side > 0 ? az - skew : az + kPi - skew;
    AcGePoint3d base;
    PolarPoint(P0, direction, d, &base);
    assembly.SetAssemblyPlanBasePoint(base);
    // The last abutment is turned half a turn further, so its back faces the bridge's end.
    const double rotation = (pier + 1 == pierCount ? kTwoPi : kPi) - skew + az;
    DrawLayoutPlanGroup(assembly, rotation, side);
    return 1;
}

void DrawPierInLayoutPlan(CDaoDatabase* db, int pier, int pierCount, DrawingParameters dp, int side,
                          double lateralOffset) {
    PierAbutmentAssembly assembly;
    assembly.LoadAssembly(pier, db);
    assembly.SetAssemblyDrawingState(dp);
    if (!assembly.IsAssemblyLoaded()) return;
    DrawLoadedPierInLayoutPlan(assembly, pierCount, side, lateralOffset);
}

void DrawPierElevationView(CDaoDatabase* db, int pier, DrawingParameters dp, int drawElevationTexts,
                           AcGePoint3d* basePointOut) {
    PierAbutmentAssembly assembly(pier, db);
    assembly.SetAssemblyDrawingState(dp);
    if (!assembly.IsAssemblyLoaded()) return;
    AcGePoint3d base;
    GetPointOrOrigin(&base, "\n请定位立面图基点:", true);
    // Written as soon as it is picked, and left alone when the pier did not load; a null pointer
    // is allowed.
    if (basePointOut) *basePointOut = base;
    assembly.SetAssemblyElevationBasePoint(base);
    assembly.DrawElevationTexts = drawElevationTexts;
    DrawPierElevationGroup(assembly);
}

void DrawPierPlanView(CDaoDatabase* db, int pier, DrawingParameters dp, AcGePoint3d reference) {
    PierAbutmentAssembly assembly(pier, db);
    assembly.SetAssemblyDrawingState(dp);
    if (!assembly.IsAssemblyLoaded()) return;
    AcGePoint3d base;
    // A default point is the origin and stands for no reference given, so a true reference at
    // 0,0,0 is treated the same way.
    if (reference == AcGePoint3d())
        GetPointOrOrigin(&base, "\n请定位平面图基点:", true);
    else
        GetPointFromBaseOrOrigin(reference, &base, "\n请定位平面图基点:", true);
    assembly.SetAssemblyPlanBasePoint(base);
    DrawPierPlanGroup(assembly);
}

void DrawPierSideView(CDaoDatabase* db, int pier, DrawingParameters dp, AcGePoint3d reference) {
    PierAbutmentAssembly assembly(pier, db);
    assembly.SetAssemblyDrawingState(dp);
    if (!assembly.IsAssemblyLoaded()) return;
    AcGePoint3d base;
    // Same rule as in DrawPierPlanView: the origin means no reference.
    if (reference == AcGePoint3d())
        GetPointOrOrigin(&base, "\n请定位侧面图基点:", true);
    else
        GetPointFromBaseOrOrigin(reference, &base, "\n请定位侧面图基点:", true);
    assembly.SetAssemblySideBasePoint(base);
    DrawPierSideGroup(assembly);
}
