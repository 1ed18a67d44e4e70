// Drawing and input utilities on the entity creators and the plane geometry.
#include "draw/geometry_drawing.h"

#include <cmath>
#include <cstring>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "platform/db/database.h"
#include "platform/db/polyline.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/osnap.h"
#include "draw/plane_geometry.h"

// Asks the user for texts, points and entities, and draws wide lines and rows of hatch ticks. The
// input functions turn the editor's RTNORM into 1 and any other answer into 0. The tick drawing
// finds its base points on a straight or an arc and passes each tick to AddPolylineRange, while
// the polar line builds its own polyline and appends it to model space.
int GetStringInput(const char* prompt, CString& text) {
    char buffer[132] = {};
    if (acedGetString(1, prompt, buffer, sizeof buffer) != RTNORM) return 0;
    text = buffer;
    return 1;
}

int GetSnappedPoint(const char* prompt, const char* snapModes, AcGePoint3d* out) {
    ads_point picked = {0, 0, 0}, snapped = {0, 0, 0};
    if (acedGetPoint(nullptr, prompt, picked) != RTNORM) return 0;
    if (acedOsnap(picked, snapModes, snapped) != RTNORM) return 0;
    out->x = snapped[0];
    out->y = snapped[1];
    return 1;
}

int PickEntity(const char* prompt, AcGePoint3d* pickPoint, ads_name entity) {
    ads_point point = {0, 0, 0};
    return acedEntSel(prompt, entity, point) == RTNORM ? 1 : 0;
}

void DrawWidePolarLine(AcDbObjectId* out, AcGePoint3d P, double angle, double length, const char* group,
                       double width) {
    // Resolved here because this polyline is built directly and not by the entity creators;
    // without a working database the width is 0.
    if (width == -1.0) {
        AcDbDatabase* db = WorkingDatabase();
        width = db ? db->plinewid() : 0.0;
    }
    const AcGePoint3d E(P.x + length * std::cos(angle), P.y + length * std::sin(angle), P.z);
    auto* line = new AcDbPolyline(2);
    // The vertices are plane points, so P.z does not reach the polyline.
    line->addVertexAt(0, AcGePoint2d(P.x, P.y), 0.0, width, width);
    line->addVertexAt(1, AcGePoint2d(E.x, E.y), 0.0, width, width);
    AcDbObjectId id;
    AppendToModelSpace(id, line);
    if (group) AddToNamedGroup(id, group);
    *out = id;
}

int DrawSlopeHatchTicks(AcGePoint3d P1, AcGePoint3d P2, int side, double R, double sideSign, double tickAngle,
                        double spacing, double lengthA, double lengthB, double width) {
    // Ticks are flattened to z 0 and belong to no group.
    auto tick = [&](AcGePoint3d from, AcGePoint3d to) {
        const AcGePoint3d pts[2] = {AcGePoint3d(from.x, from.y, 0), AcGePoint3d(to.x, to.y, 0)};
        AddPolylineRange(pts, 2, nullptr, width, 1);
    };
    auto lengthOf = [&](int i) { return i % 2 == 1 ? lengthB : lengthA; };

    // A count of ticks no bank can have (a width or radius beyond any drawing, a spacing of nothing)
    // is refused before it becomes an int.
    auto tickCount = [&](double length, int* n) {
        const double count = length / spacing;
        // Written as a negated range so that a NaN count, such as 0 / 0, is refused too:
        // comparisons with NaN are false.
        if (!(count >= 0 && count <= kMostTicks)) return false;
        *n = static_cast<int>(count) - 1;
        return true;
    };
    if (R == 0) {
        double theta = 0.0;
        AngleOfPoints(P1, P2, &theta);
        int n = 0;
        if (!tickCount(Distance2d(P1, P2), &n)) return 0;
        // The second direction is the first turned by half a circle: at a tickAngle of 60 degrees
        // the ticks leave at theta + 60 or at theta - 120.
        const double direction = sideSign >= 0 ? theta + tickAngle : theta - (kPi - tickAngle);
        for (int i = 1; i <= n; ++i) {
            const AcGePoint3d B(P1.x + i * spacing * std::cos(theta), P1.y + i * spacing * std::sin(theta), 0);
            const double l = lengthOf(i);
            tick(B, AcGePoint3d(B.x + l * std::cos(direction), B.y + l * std::sin(direction), 0));
        }
        return 1;
    }

    AcGePoint3d C(0, 0, 0);
    if (!ArcCentreFromChord(P1, P2, R, side, &C)) return 0;
    double phi = 0.0, alpha0 = 0.0;
    AngleBetweenSegments(C, P1, C, P2, &phi);
    AngleOfPoints(C, P1, &alpha0);
    int n = 0;
    // phi is the angle at the centre between P1 and P2, so phi * R is the arc length to be
    // divided.
    if (!tickCount(phi * R, &n)) return 0;
    const double delta = spacing / R;
    // The centre lies left of P1->P2 for side >= 0, so a sideSign >= 0 puts the ticks on the left
    // of the travel whichever way the arc bends.
    const bool inwards = (side >= 0) == (sideSign >= 0);
    for (int i = 1; i <= n; ++i) {
        // With the centre on the left the way from P1 to P2 is counter-clockwise and the angle
        // grows; otherwise it falls.
        const double beta = side >= 0 ? alpha0 + i * delta : alpha0 - i * delta;
        const double rho = inwards ? R - lengthOf(i) : R + lengthOf(i);
        tick(AcGePoint3d(C.x + R * std::cos(beta), C.y + R * std::sin(beta), 0),
             AcGePoint3d(C.x + rho * std::cos(beta), C.y + rho * std::sin(beta), 0));
    }
    return 1;
}
