/*
 * Turns user picks into the numbers the arranging code needs: a bar number, a direction in degrees
 * or the two ends of an edge piece. Both direction functions go through PickEdgeSegment and return
 * nothing as soon as one answer is missing, so callers can stop before changing the drawing. The
 * two curve tests at the end ask nothing and work on the geometry alone.
 */
#include "rebartools/arrangement_picks.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "draw/rebar_store.h"
#include "platform/db/curve.h"
#include "platform/db/entity.h"
#include "platform/ed/editor_input.h"
#include "project/host_commands.h"
#include "rebartools/edge_picks.h"
#include "rebartools/polar.h"

namespace {

// A missing group gives an empty string. Upper case lets callers compare with upper-case prefixes
// however the name was stored.
std::string UpperGroupName(ads_name entity) {
    char* group = nullptr;
    GetEntityGroupName(&group, entity);
    std::string name = group ? group : "";
    std::free(group);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

// An edge picked (once, or until one is picked) and its picked straight piece. False when not given.
bool PickEdgeSegment(const char* prompt, bool repeat, bool typeCancel, AcGePoint3d* e1, AcGePoint3d* e2) {
    // The point is declared inside the loop, so a cancel mark from one turn cannot carry over into
    // the next. Only a missed pick is repeated: an entity that yields no straight piece ends the
    // call.
    for (;;) {
        ads_name edge;
        AcGePoint3d at;
        AcDbObject* picked = PickEntityOrCancel(prompt, edge, &at, AcDb::kForRead);
        if (!picked) {
            if (repeat && !(at.x == -999999 && at.y == -999999)) continue;
            if (typeCancel) TypeCancel();
            return false;
        }
        ads_point pick = {at.x, at.y, at.z};
        AcDbEntity* entity = AcDbEntity::cast(picked);
        if (!entity) picked->close();
        if (entity && GetPickedSegmentEnds(entity, pick, e1, e2)) return true;
        if (typeCancel) TypeCancel();
        return false;
    }
}

void TypeCancel() { SendCommandToAcad("\x03"); }

int ProposedBarNumber(ads_name bar) {
    const std::string name = UpperGroupName(bar);
    // In "STEELSETTING_12_3" the underscores are at 12 and 15, so two characters from 13 are read
    // and the number is 12.
    if (name.rfind("STEELSETTING_", 0) == 0) {
        const size_t first = name.find('_');
        return std::atoi(name.substr(first + 1, name.find('_', first + 1) - first - 1).c_str());
    }
    if (name.rfind("STEEL_RANGE_", 0) == 0) {
        const std::string rest = name.substr(12);
        const int kind = std::atoi(rest.c_str());
        const size_t underscore = rest.find('_');
        // Only kind 1 is looked up in the equal-length records; other kinds propose 1.
        if (kind != 1 || underscore == std::string::npos) return 1;
        LinearRangeRecord record;
        AcGePoint3d p1, p2;
        if (!ReadLinearRangeRecord(std::atoi(rest.c_str() + underscore + 1), &record, &p1, &p2)) return 1;
        // Reading the record allocates the handle text, which is not needed here but has to be
        // freed.
        std::free(record.referenceHandle);
        return record.value;
    }
    return 1;
}

std::optional<double> PickDirectionAlongEdge(AcGePoint3d base, AcGePoint3d S1, AcGePoint3d S2, bool repeatEdge,
                                             bool typeCancel) {
    ads_point b = {base.x, base.y, 0}, d;
    if (acedGetPoint(b, "\n 选择放置方向:", d) != RTNORM) return std::nullopt;
    AcGePoint3d e1, e2;
    if (!PickEdgeSegment("\n 选择排列方向边缘线:", repeatEdge, typeCancel, &e1, &e2)) return std::nullopt;
    const AcGePoint3d D(d[0], d[1], 0);
    // Where the line through D along the edge meets the reference line (parallel: D's own offset).
    AcGePoint3d x = Polar(D, Angle(e1, e2), 66.0);
    AcGePoint3d crossing;
    if (IntersectLines(S1, S2, x, D, &crossing)) x = crossing;
    // With a reference along the x axis, an edge at 45 degrees and D at (80,50), the crossing is
    // (30,0) and the result 45. D at (30,-50) crosses at (80,0) and gives 225, so the side D lies
    // on decides the sense.
    return Angle(x, D) * kDegreesPerRadian;
}

std::optional<double> PickDotRowDirection(AcGePoint3d P, bool repeatEdge, bool typeCancel) {
    AcGePoint3d e1, e2;
    if (!PickEdgeSegment("\n 选择布置点钢筋参考边缘线:", repeatEdge, typeCancel, &e1, &e2)) return std::nullopt;
    ads_point b = {P.x, P.y, 0}, d;
    if (acedGetPoint(b, "\n 选择放置方向:", d) != RTNORM) return std::nullopt;
    AcGePoint3d f1, f2;
    // Comparing the two feet drops the distance from the edge. For an edge on the x axis, P at
    // (10,20) and D at (60,45) give feet at x = 10 and 60, so 0 degrees; D at x = -40 would give
    // 180.
    PerpendicularFoot(e1, e2, P, &f1);
    PerpendicularFoot(e1, e2, AcGePoint3d(d[0], d[1], 0), &f2);
    return Angle(f1, f2) * kDegreesPerRadian;
}

bool PointOnCurve(const AcDbCurve* curve, AcGePoint3d p) {
    double param = 0;
    // eInvalidInput is the status AutoCAD returns for a point off the curve. The parameter itself
    // is not used.
    return curve->getParamAtPoint(p, param) != Acad::eInvalidInput;
}

bool PointLeftOfCurve(const AcDbCurve* curve, AcGePoint3d p) {
    AcGePoint3d c;
    curve->getClosestPointTo(p, c);
    AcGeVector3d t;
    curve->getFirstDeriv(c, t);
    // The angle is measured counter-clockwise about +Z from the tangent, from 0 to a full turn.
    // For a tangent along +x, a point above gives a quarter turn and counts as left; one below
    // gives three quarters and does not.
    return t.angleTo(p - c, AcGeVector3d(0, 0, 1)) <= 3.14159265359;
}
