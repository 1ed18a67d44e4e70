// Which entity lies under a point.
#include "platform/ed/pick.h"
#include <algorithm>
#include <cmath>
#include <string>
#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "platform/db/polyline.h"
#include "platform/ed/answer.h"
#include "platform/ed/entity_shape.h"
#include "platform/ed/sysvar.h"

namespace ed {
namespace {

bool layerSelectable(const AcDbEntity* ent, bool needOn) {
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, ent->layerId(), AcDb::kForRead) != Acad::eOk) return true;
    bool ok = !layer->isFrozen() && (!needOn || !layer->isOff());
    layer->close();
    return ok;
}

void collect(AcDbObjectId spaceId, Space space, std::vector<AcDbObjectId>& out) {
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, spaceId, AcDb::kForRead) != Acad::eOk) return;
    std::vector<AcDbObjectId> ids = block->entityIds();
    block->close();
    for (const AcDbObjectId& id : ids) {
        if (space == Space::All) {
            out.push_back(id);
            continue;
        }
        AcDbEntity* ent = nullptr;
        if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
        bool take = layerSelectable(ent, space == Space::Model);
        ent->close();
        if (take) out.push_back(id);
    }
}

// The piece of a polyline nearest to p, counted from 1.
int nearestPiece(const AcDbEntity* ent, const AcGePoint2d& p) {
    auto* pl = AcDbPolyline::cast(ent);
    if (!pl) return 0;
    ge::Curve c;
    if (!pl->toGeCurve(c)) return 0;
    int best = 0;
    double bestDist = 0;
    for (int i = 0; i < c.numPieces(); ++i) {
        ge::Piece g = c.piece(i);
        ge::Curve one = ge::Curve::polyline({g.start, g.end}, {g.bulge, 0}, false);
        AcGePoint3d q = ge::closestPoint(one, AcGePoint3d(p.x, p.y, 0));
        double d = std::hypot(q.x - p.x, q.y - p.y);
        if (best == 0 || d < bestDist) {
            best = i + 1;
            bestDist = d;
        }
    }
    return best;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::vector<AcDbObjectId> entitiesIn(Space space) {
    std::vector<AcDbObjectId> out;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return out;
    collect(db->modelSpaceId(), space, out);
    size_t modelCount = out.size();
    if (space != Space::Model) collect(db->paperSpaceId(), space, out);
    // Entities are appended in the order they are made, so each space is nearly always in order.
    auto mid = out.begin() + static_cast<std::ptrdiff_t>(modelCount);
    if (!std::is_sorted(out.begin(), mid)) std::sort(out.begin(), mid);
    if (!std::is_sorted(mid, out.end())) std::sort(mid, out.end());
    std::inplace_merge(out.begin(), mid, out.end());
    return out;
}

double pickBoxSize() { return sysvarInt("PICKBOX", 3); }

std::optional<Pick> pickAt(const AcGePoint3d& p) {
    AcGePoint2d at(p.x, p.y);
    double box = pickBoxSize();
    std::optional<Pick> best;
    double bestDist = 0;
    for (const AcDbObjectId& id : entitiesIn(Space::Model)) {
        AcDbEntity* ent = nullptr;
        if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
        double d = distanceTo(shapeOf(ent), at);
        if (d <= box && (!best || d <= bestDist)) {
            best = Pick{id, p, nearestPiece(ent, at)};
            bestDist = d;
        }
        ent->close();
    }
    return best;
}

std::optional<Pick> pickHandle(std::string_view hex, const AcGePoint3d* at) {
    std::string h(trim(hex));
    if (h.empty() || h.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectId id;
    if (!db || db->getAcDbObjectId(id, false, AcDbHandle(h.c_str())) != Acad::eOk) return std::nullopt;
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return std::nullopt;
    bool inSpace = ent->ownerId() == db->modelSpaceId() || ent->ownerId() == db->paperSpaceId();
    Pick pick{id, AcGePoint3d(), 0};
    if (at) {
        pick.point = *at;
    } else {
        AcGePoint3dArray grips;
        if (ent->getGripPoints(grips) == Acad::eOk && !grips.isEmpty()) pick.point = grips[0];
    }
    pick.marker = nearestPiece(ent, AcGePoint2d(pick.point.x, pick.point.y));
    ent->close();
    if (!inSpace) return std::nullopt;
    return pick;
}

PickLine readPickLine(std::string_view text, Pick& out) {
    std::string_view t = trim(text);
    if (t.substr(0, 5) == "@pick") {
        t = trim(t.substr(5));
        if (t.empty()) return PickLine::Malformed;
        if (t.front() == '#') {
            t.remove_prefix(1);
            size_t blank = t.find(' ');
            std::string_view hex = t.substr(0, blank);
            std::optional<AcGePoint3d> at;
            if (blank != std::string_view::npos) {
                at = parsePoint(t.substr(blank + 1), nullptr);
                if (!at) return PickLine::Malformed;
            }
            if (hex.empty() || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
                return PickLine::Malformed;
            auto hit = pickHandle(hex, at ? &*at : nullptr);
            if (!hit) return PickLine::Miss;
            out = *hit;
            return PickLine::Hit;
        }
    } else if (!t.empty() && t.front() == '@') {
        return PickLine::Malformed;  // another kind of "@" answer (a relative point means nothing here)
    }
    auto p = parsePoint(t, nullptr);
    if (!p) return PickLine::Malformed;
    auto hit = pickAt(*p);
    if (!hit) return PickLine::Miss;
    out = *hit;
    return PickLine::Hit;
}

}  // namespace ed
