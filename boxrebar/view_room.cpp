// What a view holds that a label keeps clear of, read from its group.
#include "boxrebar/view_room.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/polyline_points.h"
#include "draw/ring_shape.h"
#include "platform/db/circle.h"
#include "platform/db/dimension.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ge/extents.h"

namespace {

TextBox BoxOf(const AcDbEntity& e, bool* ok) {
    AcDbExtents x;
    *ok = e.getGeomExtents(x) == Acad::eOk;
    return {x.minPoint().x, x.minPoint().y, x.maxPoint().x, x.maxPoint().y};
}

// The texts, circles and lines of one entity (a dimension's parts each).
void Take(const AcDbEntity& e, ViewRoom& room) {
    bool ok = false;
    // A number circle may be drawn as a ring (a bar's dot is one too, and stays a line of the view).
    const auto* ring = AcDbPolyline::cast(&e);
    const bool numberRing = ring && std::string(e.layer()) != "钢筋" && RingShape(*ring);
    if (AcDbText::cast(&e) || AcDbMText::cast(&e) || AcDbCircle::cast(&e) || numberRing) {
        const TextBox b = BoxOf(e, &ok);
        if (ok) room.boxes.push_back(b);
    } else if (const auto* pl = AcDbPolyline::cast(&e)) {
        const AcGePoint3dArray v = PolylineVertices(pl);
        for (int k = 0; k + 1 < v.length(); ++k) room.lines.push_back({v[k], v[k + 1]});
        if (pl->isClosed() && v.length() > 2) room.lines.push_back({v[v.length() - 1], v[0]});
    } else if (const auto* line = AcDbLine::cast(&e)) {
        room.lines.push_back({line->startPoint(), line->endPoint()});
    } else if (const auto* leader = AcDbLeader::cast(&e)) {
        for (int k = 0; k + 1 < leader->numVertices(); ++k)
            room.lines.push_back({leader->vertexAt(k), leader->vertexAt(k + 1)});
    } else if (const auto* d = AcDbDimension::cast(&e)) {
        for (const auto& part : d->buildGeometry())
            if (part) Take(*part, room);
    }
}

}  // namespace

ViewRoom ReadViewRoom(const char* group, const std::vector<AcDbObjectId>& except) {
    ViewRoom room;
    const AcDbObjectIdArray ids = GroupEntityIds(group);
    for (int i = 0; i < ids.length(); ++i) {
        if (std::find(except.begin(), except.end(), ids[i]) != except.end()) continue;
        OpenedObject<AcDbEntity> e(ids[i], AcDb::kForRead);
        if (e && !e->isErased()) Take(*e.get(), room);
    }
    return room;
}

bool SegmentMeetsBox(const ViewRoom::Segment& s, const TextBox& box) { return SegmentMeetsTextBox(s.a, s.b, box, 0); }

Lead LeadBetween(const ViewRoom::Segment& from, const TextBox& box) {
    const AcGePoint3d centre((box.left + box.right) / 2, (box.bottom + box.top) / 2, 0);
    const AcGeVector3d along = from.b - from.a;
    const double length2 = along.dotProduct(along);
    const double t = length2 > 0 ? std::clamp((centre - from.a).dotProduct(along) / length2, 0.0, 1.0) : 0.0;
    const AcGePoint3d a = from.a + t * along;
    return {a, AcGePoint3d(std::clamp(a.x, box.left, box.right), std::clamp(a.y, box.bottom, box.top), 0)};
}

std::optional<BoxShift> NearestClearShift(const TextBox& box, const std::vector<BoxShift>& spots, const ViewRoom& room,
                                          const ViewRoom::Segment* ledFrom) {
    std::optional<BoxShift> crossing;
    for (const BoxShift& s : spots) {
        const TextBox b{box.left + s.dx, box.bottom + s.dy, box.right + s.dx, box.top + s.dy};
        if (std::any_of(room.boxes.begin(), room.boxes.end(), [&](const TextBox& o) { return TextBoxesMeet(b, o, 0); }))
            continue;
        const bool lineFree =
            std::none_of(room.lines.begin(), room.lines.end(), [&](const ViewRoom::Segment& l) { return SegmentMeetsBox(l, b); });
        const bool leadFree = !ledFrom || [&] {
            const Lead lead = LeadBetween(*ledFrom, b);
            return std::none_of(room.boxes.begin(), room.boxes.end(),
                                [&](const TextBox& o) { return SegmentMeetsBox({lead.from, lead.to}, o); });
        }();
        if (lineFree && leadFree) return s;
        if (!crossing) crossing = s;
    }
    return crossing;
}
