/*
 * Collects from the drawing's named groups the space the supports take in the elevation, so that
 * other marks can be placed around it. One path reads the geometry into boxes and segments, which
 * the two box queries then test without opening the entities again. The other works out where a
 * level cuts each support, and opens the groups anew at every call. Both choose their groups by
 * the same name test. Nothing is kept here between calls, so a SupportWriting read earlier does
 * not follow a later redraw of the supports.
 */
#include "layout/support_writing.h"

#include <algorithm>

#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/polyline_points.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ge/extents.h"

bool IsSupportElevationGroup(const std::string& name) {
    const auto endsWith = [&](const std::string& end) {
        // The length test asks for at least one character between "PA_" and the ending: "PA_3_V"
        // has 6, more than 2 + 3, and passes; "PA__V" has 5 and fails.
        return name.size() > end.size() + 3 && name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    return name.rfind("PA_", 0) == 0 && (endsWith("_V") || endsWith("_V_Number"));
}

SupportWriting ReadSupportWriting() {
    SupportWriting writing;
    for (const std::string& name : GroupNames()) {
        if (!IsSupportElevationGroup(name)) continue;
        const AcDbObjectIdArray ids = GroupEntityIds(name.c_str());
        for (int i = 0; i < ids.length(); ++i) {
            OpenedObject<AcDbEntity> e(ids[i], AcDb::kForRead);
            if (!e) continue;
            AcDbExtents x;
            if (AcDbText::cast(e.get()) || AcDbMText::cast(e.get()) || AcDbCircle::cast(e.get())) {
                if (e->getGeomExtents(x) == Acad::eOk)
                    writing.texts.push_back({x.minPoint().x, x.minPoint().y, x.maxPoint().x, x.maxPoint().y});
                continue;
            }
            const std::string layer = e->layer();
            // The layer alone sorts a segment, whatever the entity draws; the queries take the
            // outlines only on request.
            auto& into = layer == "标注" || layer == "注释" ? writing.lines : writing.outlines;
            if (const auto* pl = AcDbPolyline::cast(e.get())) {
                const AcGePoint3dArray v = PolylineVertices(pl);
                for (int k = 0; k + 1 < v.length(); ++k) into.emplace_back(v[k], v[k + 1]);
                // With two vertices the closing side would only retrace the first one.
                if (pl->isClosed() && v.length() > 2) into.emplace_back(v[v.length() - 1], v[0]);
            } else if (const auto* l = AcDbLine::cast(e.get())) {
                into.emplace_back(l->startPoint(), l->endPoint());
            }
        }
    }
    return writing;
}

std::vector<std::pair<double, double>> SupportStretchesAt(double y) {
    std::vector<std::pair<double, double>> stretches;
    const std::string number = "_V_Number";
    for (const std::string& name : GroupNames()) {
        const bool numbered =
            name.size() >= number.size() && name.compare(name.size() - number.size(), number.size(), number) == 0;
        // The axis and number groups pass the name test too, but their lines are no part of the
        // body and could widen its stretch.
        if (!IsSupportElevationGroup(name) || numbered) continue;
        double left = 0, right = 0;
        bool met = false;
        const auto meet = [&](AcGePoint3d p, AcGePoint3d q) {
            if (std::min(p.y, q.y) > y || std::max(p.y, q.y) < y) return;
            // A sloping segment is cut by interpolation: from (0, 0) to (10, 20) the level 5 meets
            // it at 0 + 10 * 5 / 20 = 2.5. A horizontal one gets this far only when it lies on the
            // level; it counts with both ends, which also avoids dividing by zero.
            const double x0 = p.y == q.y ? std::min(p.x, q.x) : p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y);
            const double x1 = p.y == q.y ? std::max(p.x, q.x) : x0;
            left = met ? std::min(left, x0) : x0;
            right = met ? std::max(right, x1) : x1;
            met = true;
        };
        const AcDbObjectIdArray ids = GroupEntityIds(name.c_str());
        for (int i = 0; i < ids.length(); ++i) {
            OpenedObject<AcDbEntity> e(ids[i], AcDb::kForRead);
            if (!e) continue;
            const std::string layer = e->layer();
            if (layer == "标注" || layer == "注释" || layer == "点划线") continue;
            if (const auto* pl = AcDbPolyline::cast(e.get())) {
                const AcGePoint3dArray v = PolylineVertices(pl);
                for (int k = 0; k + 1 < v.length(); ++k) meet(v[k], v[k + 1]);
                if (pl->isClosed() && v.length() > 2) meet(v[v.length() - 1], v[0]);
            } else if (const auto* l = AcDbLine::cast(e.get())) {
                meet(l->startPoint(), l->endPoint());
            }
        }
        // One stretch covers the whole support, gaps between its columns included; stretches of
        // different supports may overlap.
        if (met) stretches.emplace_back(left, right);
    }
    return stretches;
}

std::optional<double> RightmostSupportWritingMet(const SupportWriting& writing, const TextBox& box, bool outlines) {
    std::optional<double> right;
    const auto reach = [&](double x) { right = std::max(right.value_or(x), x); };
    for (const TextBox& t : writing.texts)
        if (TextBoxesMeet(box, t, 0)) reach(t.right);
    // A line wholly beside the box, further than its crossing test can err, cannot meet it: only
    // the lines near the box are tried (a bridge's supports draw thousands of them).
    constexpr double kSlack = 1e-6;
    const auto beside = [&](AcGePoint3d p, AcGePoint3d q) {
        return std::max(p.x, q.x) < box.left - kSlack || std::min(p.x, q.x) > box.right + kSlack ||
               std::max(p.y, q.y) < box.bottom - kSlack || std::min(p.y, q.y) > box.top + kSlack;
    };
    for (const auto* lines : {&writing.lines, &writing.outlines}) {
        if (lines == &writing.outlines && !outlines) continue;
        // The far end of the segment counts, not the crossing: a line from x 0 to 50 through a box
        // from 10 to 20 gives 50.
        for (const auto& [p, q] : *lines)
            if (!beside(p, q) && SegmentMeetsTextBox(p, q, box, 0)) reach(std::max(p.x, q.x));
    }
    return right;
}

bool MeetsSupportWriting(const SupportWriting& writing, const TextBox& box, bool outlines) {
    return RightmostSupportWritingMet(writing, box, outlines).has_value();
}
