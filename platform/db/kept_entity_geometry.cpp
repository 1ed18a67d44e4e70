// Where the points of an entity kept as read are known by its kind: its outline and extents, and
// its move by a matrix through its groups.
#include <cmath>
#include <cstring>
#include "platform/db/foreign_entity.h"
#include "platform/ge/matrix.h"

using namespace db;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kFar = 1e9;  // how far an xline or a ray reaches for picks and windows
constexpr int kEllipseChords = 64;

// What a group stands for in a kind's geometry.
enum class Role {
    Point,      // a point (10-18: one tag)
    Vector,     // a vector, turned and scaled
    Direction,  // a unit vector, turned
    Angle,      // degrees about the normal
    Length,     // scaled
    Triple,     // a vector given as three reals (c, c + 10, c + 20)
};
struct GroupRole {
    int code;
    Role role;
};

// The kinds whose points are known. `similar`: its angles, radii or parameters hold only under a
// move, turn and uniform scale (no mirror, no skew); `flat`: its points stand in its plane (OCS), so
// it moves only in the drawing's XY plane with its normal along Z.
struct KindGeometry {
    const char* kind;
    std::vector<GroupRole> roles;
    bool similar = false, flat = false;
};

const std::vector<KindGeometry>& kinds() {
    using R = Role;
    static const std::vector<KindGeometry> table = {
        {"ELLIPSE", {{10, R::Point}, {11, R::Vector}, {210, R::Direction}}, true, false},
        {"XLINE", {{10, R::Point}, {11, R::Direction}}},
        {"RAY", {{10, R::Point}, {11, R::Direction}}},
        {"3DFACE", {{10, R::Point}, {11, R::Point}, {12, R::Point}, {13, R::Point}}},
        {"TRACE", {{10, R::Point}, {11, R::Point}, {12, R::Point}, {13, R::Point}}, false, true},
        {"WIPEOUT", {{10, R::Point}, {11, R::Vector}, {12, R::Vector}}},
        {"IMAGE", {{10, R::Point}, {11, R::Vector}, {12, R::Vector}}},
        {"MESH", {{10, R::Point}}},
        {"ATTDEF", {{10, R::Point}, {11, R::Point}, {40, R::Length}, {50, R::Angle}}, true, true},
        {"ATTRIB", {{10, R::Point}, {11, R::Point}, {40, R::Length}, {50, R::Angle}}, true, true},
        {"LEADER", {{10, R::Point}, {211, R::Triple}, {212, R::Triple}, {213, R::Triple}}},
        {"POLYLINE", {}},
        {"VERTEX", {{10, R::Point}}},
    };
    return table;
}

const KindGeometry* geometryOf(const char* kind) {
    for (const KindGeometry& k : kinds())
        if (std::strcmp(k.kind, kind) == 0) return &k;
    return nullptr;
}

const GroupRole* roleOf(const KindGeometry& k, int code) {
    for (const GroupRole& r : k.roles)
        if (r.code == code) return &r;
    return nullptr;
}

AcGePoint3d pointOf(const Tag& t) { return AcGePoint3d(t.v[0], t.v[1], t.dims >= 3 ? t.v[2] : 0); }

bool keepsZ(const AcGeMatrix3d& m) {
    return m(0, 2) == 0 && m(1, 2) == 0 && m(2, 0) == 0 && m(2, 1) == 0 && m(2, 2) > 0;
}

// An attribute's text may be an embedded multiline text (group 101): its own points are not known.
bool holdsEmbeddedObject(const TagList& groups) {
    for (const Tag& t : groups)
        if (t.code == 101) return true;
    return false;
}

// A polyface's face record (VERTEX flags 128 without 64) has no position of its own.
bool isFaceRecord(const TagList& groups) {
    for (const Tag& t : groups)
        if (t.code == 70) return (t.i & 128) && !(t.i & 64);
    return false;
}

bool normalAlongZ(const TagList& groups) {
    for (const Tag& t : groups)
        if (t.code == 210) return t.dims >= 3 && t.v[0] == 0 && t.v[1] == 0 && t.v[2] > 0;
    return true;
}

}  // namespace

bool AcDbForeignEntity::movable() const { return geometryOf(kind()) != nullptr && !holdsEmbeddedObject(groups_); }

Acad::ErrorStatus AcDbForeignEntity::subTransformBy(const AcGeMatrix3d& m) {
    const KindGeometry* k = geometryOf(kind());
    if (!k || holdsEmbeddedObject(groups_)) return Acad::eNotApplicable;
    if (k->similar && (!m.isUniScaledOrtho() || m.det() < 0)) return Acad::eNotApplicable;
    if (k->flat && (!keepsZ(m) || !normalAlongZ(groups_))) return Acad::eNotApplicable;
    if (std::strcmp(kind(), "VERTEX") == 0 && isFaceRecord(groups_)) return Acad::eOk;
    AcGeVector3d x(1, 0, 0);
    x.transformBy(m);
    const double turn = std::atan2(x.y, x.x) * 180 / kPi;
    bool turned = false;
    for (std::size_t i = entityEnd_; i < groups_.size(); ++i) {
        Tag& t = groups_[i];
        const GroupRole* r = roleOf(*k, t.code);
        if (!r) continue;
        switch (r->role) {
        case Role::Point: {
            AcGePoint3d p = pointOf(t);
            p.transformBy(m);
            t.v[0] = p.x, t.v[1] = p.y, t.v[2] = p.z;
            break;
        }
        case Role::Vector:
        case Role::Direction: {
            AcGeVector3d v(t.v[0], t.v[1], t.dims >= 3 ? t.v[2] : 0);
            v.transformBy(m);
            if (r->role == Role::Direction && !v.isZeroLength()) v.normalize();
            t.v[0] = v.x, t.v[1] = v.y, t.v[2] = v.z;
            break;
        }
        case Role::Angle:
            t.v[0] += turn;
            turned = true;
            break;
        case Role::Length: t.v[0] *= m.scale(); break;
        case Role::Triple: {
            // The x group carries the vector; its y and z follow as their own groups.
            AcGeVector3d v(t.v[0], 0, 0);
            Tag* parts[3] = {&t, nullptr, nullptr};
            for (std::size_t j = i + 1; j < groups_.size() && j <= i + 2; ++j)
                for (int c = 1; c <= 2; ++c)
                    if (groups_[j].code == t.code + 10 * c) parts[c] = &groups_[j];
            v.y = parts[1] ? parts[1]->v[0] : 0;
            v.z = parts[2] ? parts[2]->v[0] : 0;
            v.transformBy(m);
            t.v[0] = v.x;
            if (parts[1]) parts[1]->v[0] = v.y;
            if (parts[2]) parts[2]->v[0] = v.z;
            break;
        }
        }
    }
    // A text's rotation the file left out is 0: turned, it is given after the height.
    if (!turned && turn != 0 && roleOf(*k, 50))
        for (std::size_t i = entityEnd_; i < groups_.size(); ++i)
            if (groups_[i].code == 40) {
                Tag rotation;
                rotation.code = 50;
                rotation.v[0] = turn;
                groups_.insert(groups_.begin() + static_cast<std::ptrdiff_t>(i) + 1, rotation);
                break;
            }
    if (hasFollowers()) followers_.transformBy(m);
    return Acad::eOk;
}

AcDbForeignEntity::Outline AcDbForeignEntity::outline() const {
    Outline out;
    const KindGeometry* k = geometryOf(kind());
    auto group = [&](int code) -> const Tag* {
        for (std::size_t i = entityEnd_; i < groups_.size(); ++i)
            if (groups_[i].code == code) return &groups_[i];
        return nullptr;
    };
    auto real = [&](int code, double otherwise) {
        const Tag* t = group(code);
        return t ? t->v[0] : otherwise;
    };
    const std::string name = kind();
    if (!k || holdsEmbeddedObject(groups_)) {
        // A kind whose points are not known is found where its first point stands.
        if (const Tag* t = group(10)) out.points.push_back(pointOf(*t));
        return out;
    }
    if (name == "ELLIPSE") {
        const Tag *c = group(10), *a = group(11);
        if (!c || !a) return out;
        const AcGePoint3d centre = pointOf(*c);
        const AcGeVector3d major(a->v[0], a->v[1], a->dims >= 3 ? a->v[2] : 0);
        AcGeVector3d normal(0, 0, 1);
        if (const Tag* n = group(210); n && n->dims >= 3) normal.set(n->v[0], n->v[1], n->v[2]);
        if (normal.isZeroLength()) return out;
        const AcGeVector3d minor = normal.normal().crossProduct(major) * real(40, 1);
        double t0 = real(41, 0), t1 = real(42, 2 * kPi);
        while (t1 <= t0) t1 += 2 * kPi;
        const bool whole = t1 - t0 >= 2 * kPi - 1e-9;
        const int n = std::max(4, static_cast<int>(std::ceil((t1 - t0) / (2 * kPi) * kEllipseChords)));
        std::vector<AcGePoint3d> chain;
        for (int i = 0; i <= n; ++i) {
            const double t = t0 + (t1 - t0) * i / n;
            chain.push_back(centre + major * std::cos(t) + minor * std::sin(t));
        }
        if (whole) chain.pop_back();
        out.chains.push_back({chain, whole});
    } else if (name == "XLINE" || name == "RAY") {
        const Tag *p = group(10), *d = group(11);
        if (!p || !d) return out;
        AcGeVector3d dir(d->v[0], d->v[1], d->dims >= 3 ? d->v[2] : 0);
        if (dir.isZeroLength()) return out;
        dir.normalize();
        const AcGePoint3d base = pointOf(*p);
        out.chains.push_back({{name == "RAY" ? base : base - dir * kFar, base + dir * kFar}, false});
        out.unbounded = true;
    } else if (name == "3DFACE" || name == "TRACE") {
        const Tag *a = group(10), *b = group(11), *c = group(12), *d = group(13);
        if (!a || !b || !c) return out;
        // A face goes round its corners in order; a trace's corners run 0, 1, 3, 2.
        std::vector<AcGePoint3d> ring = {pointOf(*a), pointOf(*b)};
        if (name == "TRACE" && d) ring.insert(ring.end(), {pointOf(*d), pointOf(*c)});
        else ring.insert(ring.end(), {pointOf(*c), d ? pointOf(*d) : pointOf(*c)});
        out.chains.push_back({ring, true});
    } else if (name == "WIPEOUT" || name == "IMAGE") {
        const Tag *p = group(10), *u = group(11), *v = group(12), *size = group(13);
        if (!p || !u || !v || !size) return out;
        const AcGeVector3d across = AcGeVector3d(u->v[0], u->v[1], u->v[2]) * size->v[0];
        const AcGeVector3d up = AcGeVector3d(v->v[0], v->v[1], v->v[2]) * size->v[1];
        const AcGePoint3d o = pointOf(*p);
        out.chains.push_back({{o, o + across, o + across + up, o + up}, true});
    } else if (name == "LEADER") {
        std::vector<AcGePoint3d> chain;
        for (std::size_t i = entityEnd_; i < groups_.size(); ++i)
            if (groups_[i].code == 10) chain.push_back(pointOf(groups_[i]));
        if (chain.size() == 1) out.points = chain;
        else if (!chain.empty()) out.chains.push_back({chain, false});
    } else if (name == "POLYLINE") {
        for (AcDbEntity* v : followers_.vertices())
            if (auto* vertex = AcDbForeignEntity::cast(v)) {
                Outline part = vertex->outline();
                out.points.insert(out.points.end(), part.points.begin(), part.points.end());
            }
    } else if (name == "VERTEX") {
        if (!isFaceRecord(groups_))
            if (const Tag* t = group(10)) out.points.push_back(pointOf(*t));
    } else if (name == "MESH") {
        for (std::size_t i = entityEnd_; i < groups_.size(); ++i)
            if (groups_[i].code == 10) out.points.push_back(pointOf(groups_[i]));
    } else {
        // An attribute stands at its first alignment point, or its second when it is justified.
        const bool justified = (group(72) && group(72)->i != 0) || (group(74) && group(74)->i != 0);
        if (const Tag* t = group(justified && group(11) ? 11 : 10)) out.points.push_back(pointOf(*t));
    }
    return out;
}

Acad::ErrorStatus AcDbForeignEntity::getGeomExtents(AcDbExtents& ext) const {
    ext.reset();
    if (!movable()) return Acad::eInvalidExtents;
    const Outline o = outline();
    if (o.unbounded) return Acad::eInvalidExtents;
    for (const auto& chain : o.chains)
        for (const AcGePoint3d& p : chain.points) ext.addPoint(p);
    for (const AcGePoint3d& p : o.points) ext.addPoint(p);
    return ext.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}
