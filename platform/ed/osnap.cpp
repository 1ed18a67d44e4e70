// Snap points of the entities near a point.
#include "platform/ed/osnap.h"
#include <cmath>
#include <limits>
#include <string>
#include <vector>
#include "platform/db/block_reference.h"
#include "platform/db/entity.h"
#include "platform/db/mtext.h"
#include "platform/db/point.h"
#include "platform/db/text.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/entity_shape.h"
#include "platform/ed/pick.h"
#include "platform/ed/sysvar.h"
#include "platform/rx/names.h"

namespace {

enum Mode { kEnd = 1, kMid = 2, kCen = 4, kNod = 8, kQua = 16, kInt = 32, kIns = 64, kPer = 128, kNea = 512 };

int parseModes(const char* text) {
    static const struct { const char* name; int mode; } kNames[] = {
        {"END", kEnd}, {"MID", kMid}, {"CEN", kCen}, {"NOD", kNod}, {"QUA", kQua},
        {"INT", kInt}, {"INS", kIns}, {"PER", kPer}, {"NEA", kNea}, {"APP", kInt}, {"NON", 0},
    };
    int modes = 0;
    std::string all = rx::upperName(text ? text : "");
    size_t start = 0;
    while (start <= all.size()) {
        size_t comma = all.find(',', start);
        std::string word = all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        while (!word.empty() && word.front() == ' ') word.erase(0, 1);
        while (!word.empty() && word.back() == ' ') word.pop_back();
        if (!word.empty() && word.front() == '_') word.erase(0, 1);
        if (word.size() >= 3)
            for (const auto& n : kNames)
                if (word.compare(0, 3, n.name) == 0) modes |= n.mode;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return modes;
}

AcGePoint2d onArc(const ed::ShapePiece& p, double angle) {
    return p.center + AcGeVector2d(std::cos(angle), std::sin(angle)) * p.radius;
}

bool angleOnArc(const ed::ShapePiece& p, double a) {
    double d = std::fmod(a - p.startAngle + 4 * M_PI, 2 * M_PI);
    return d <= p.sweep + 1e-12;
}

void piecePoints(const ed::ShapePiece& p, int modes, const AcGePoint2d& from, std::vector<AcGePoint2d>& out) {
    bool circle = p.arc && p.sweep >= 2 * M_PI - 1e-12;
    if ((modes & kEnd) && !circle) {
        out.push_back(p.start);
        out.push_back(p.end);
    }
    if ((modes & kMid) && !circle)
        out.push_back(p.arc ? onArc(p, p.startAngle + p.sweep / 2) : p.start + (p.end - p.start) * 0.5);
    if ((modes & kCen) && p.arc) out.push_back(p.center);
    if ((modes & kQua) && p.arc)
        for (int q = 0; q < 4; ++q)
            if (angleOnArc(p, q * M_PI / 2)) out.push_back(onArc(p, q * M_PI / 2));
    if (modes & kPer) {
        const double* last = ed::lastPoint();
        AcGePoint2d base(last[0], last[1]);
        if (p.arc) {
            AcGeVector2d d = base - p.center;
            if (!d.isZeroLength()) out.push_back(p.center + d.normal() * p.radius);
        } else {
            AcGeVector2d d = p.end - p.start;
            if (d.lengthSqrd() > 0) out.push_back(p.start + d * ((base - p.start).dotProduct(d) / d.lengthSqrd()));
        }
    }
}

void insertionPoint(const AcDbEntity* ent, int modes, std::vector<AcGePoint2d>& out) {
    auto add = [&](const AcGePoint3d& p) { out.emplace_back(p.x, p.y); };
    if ((modes & kIns)) {
        if (auto* t = AcDbText::cast(ent)) add(t->isDefaultAlignment() ? t->position() : t->alignmentPoint());
        else if (auto* m = AcDbMText::cast(ent)) add(m->location());
        else if (auto* r = AcDbBlockReference::cast(ent)) add(r->position());
    }
    if ((modes & kNod))
        if (auto* p = AcDbPoint::cast(ent)) add(p->position());
}

}  // namespace

int acedOsnap(const ads_point pt, const char* mode, ads_point result) {
    if (!pt || !result) return RTERROR;
    int modes = parseModes(mode);
    if (modes == 0) return RTERROR;
    AcGePoint2d at(pt[0], pt[1]);
    double aperture = ed::sysvarInt("APERTURE", 10);
    std::vector<ge::Curve> near;
    std::vector<AcGePoint2d> candidates;
    for (const AcDbObjectId& id : ed::entitiesIn(ed::Space::Model)) {
        AcDbEntity* ent = nullptr;
        if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
        ed::Shape shape = ed::shapeOf(ent);
        if (ed::distanceTo(shape, at) <= aperture) {
            insertionPoint(ent, modes, candidates);
            for (const ge::Curve& c : shape.curves) {
                ge::Curve flat = c;
                flat.elevation = 0;
                near.push_back(flat);
                for (const ed::ShapePiece& p : ed::piecesOf(flat)) piecePoints(p, modes, at, candidates);
                if (modes & kNea) {
                    AcGePoint3d q = ge::closestPoint(flat, AcGePoint3d(at.x, at.y, 0));
                    candidates.emplace_back(q.x, q.y);
                }
            }
        }
        ent->close();
    }
    if (modes & kInt) {
        for (size_t i = 0; i < near.size(); ++i)
            for (size_t j = i + 1; j < near.size(); ++j)
                for (const AcGePoint3d& q : ge::intersect(near[i], near[j], ge::Extend::kOnBothOperands))
                    candidates.emplace_back(q.x, q.y);
    }
    const AcGePoint2d* best = nullptr;
    double bestDist = std::numeric_limits<double>::max();
    for (const AcGePoint2d& c : candidates) {
        double d = c.distanceTo(at);
        if (d < bestDist) {
            bestDist = d;
            best = &c;
        }
    }
    if (!best) return RTERROR;
    result[0] = best->x;
    result[1] = best->y;
    result[2] = pt[2];
    return RTNORM;
}
