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
            auto& into = layer == "标注" || layer == "注释" ? writing.lines : writing.outlines;
            if (const auto* pl = AcDbPolyline::cast(e.get())) {
                const AcGePoint3dArray v = PolylineVertices(pl);
                for (int k = 0; k + 1 < v.length(); ++k) into.emplace_back(v[k], v[k + 1]);
                if (pl->isClosed() && v.length() > 2) into.emplace_back(v[v.length() - 1], v[0]);
            } else if (const auto* l = AcDbLine::cast(e.get())) {
                into.emplace_back(l->startPoint(), l->endPoint());
            }
        }
    }
    return writing;
}

bool MeetsSupportWriting(const SupportWriting& writing, const TextBox& box, bool outlines) {
    const auto crosses = [&](const std::vector<SupportWriting::Segment>& lines) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const SupportWriting::Segment& l) { return SegmentMeetsTextBox(l.first, l.second, box, 0); });
    };
    return std::any_of(writing.texts.begin(), writing.texts.end(), [&](const TextBox& t) { return TextBoxesMeet(box, t, 0); }) ||
           crosses(writing.lines) || (outlines && crosses(writing.outlines));
}
