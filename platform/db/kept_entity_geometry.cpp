// Where the points of an entity kept as read are known by its kind: its outline and extents, and
// its move by a matrix through its groups.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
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
    Radians,    // an angle in radians about the normal
    Length,     // scaled
    Triple,     // a vector given as three reals (c, c + 10, c + 20)
};
struct GroupRole {
    int code;
    Role role;
};
using Roles = std::vector<GroupRole>;

// A subclass whose groups stand for other things than the same codes elsewhere in the entity: named
// by its 100 marker, or by the 101 marker of an embedded object.
struct SectionRoles {
    const char* marker;
    Roles roles;
};

// The kinds whose points are known. `similar`: its angles, radii or parameters hold only under a
// move, turn and uniform scale (no mirror, no skew); `flat`: its points stand in its plane (OCS), so
// it moves only in the drawing's XY plane with its normal along Z. An embedded object (101) of a
// kind that does not describe it keeps the entity from moving.
struct KindGeometry {
    const char* kind;
    Roles roles;
    bool similar = false, flat = false;
    std::vector<SectionRoles> sections = {};
};

constexpr const char* kEmbedded = "Embedded Object";
// The groups that follow an MTEXT's column count (75 its type, 76 the count): 50 is then a column's
// height, where before it is the text's rotation in radians.
constexpr int kColumnType = 75, kColumnCount = 76, kMTextRotation = 50;

// A multiline attribute's text: an MTEXT embedded in the ATTRIB or ATTDEF, at its own insertion
// point (in the drawing), along its own x direction, its sizes scaled with it.
const Roles& embeddedMTextRoles() {
    using R = Role;
    static const Roles roles = {{10, R::Point},  {11, R::Direction}, {210, R::Direction}, {40, R::Length},
                                {41, R::Length}, {42, R::Length},    {43, R::Length},     {46, R::Length},
                                {48, R::Length}, {49, R::Length},    {50, R::Radians}};
    return roles;
}

// An attribute's groups: a text's, then (R2018) the alignment point again in its AcDbXrecord part,
// whose 40 is the annotation scale, and the multiline text embedded in it.
const KindGeometry attributeGeometry(const char* kind) {
    using R = Role;
    return {kind,
            {{10, R::Point}, {11, R::Point}, {40, R::Length}, {50, R::Angle}},
            true,
            true,
            {{"AcDbXrecord", {{10, R::Point}}}, {kEmbedded, embeddedMTextRoles()}}};
}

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
        attributeGeometry("ATTDEF"),
        attributeGeometry("ATTRIB"),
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

const GroupRole* roleIn(const Roles& roles, int code) {
    for (const GroupRole& r : roles)
        if (r.code == code) return &r;
    return nullptr;
}

const GroupRole kColumnHeight{kMTextRotation, Role::Length};

// What each of the entity's own groups (from `from`, its extended data left out) stands for, by the
// subclass it is in; null for a group of no geometry.
struct GroupRoles {
    std::vector<const GroupRole*> of;
    bool unknownEmbedded = false;  // an embedded object its kind does not describe
    // The embedded multiline text's groups [embeddedBegin, embeddedEnd), and whether it gives its
    // direction (11) or its rotation (50); embeddedBegin 0 for none.
    std::size_t embeddedBegin = 0, embeddedEnd = 0;
    bool embeddedTurns = false;
};

GroupRoles rolesOf(const KindGeometry& k, const TagList& groups, std::size_t from) {
    GroupRoles out;
    out.of.assign(groups.size(), nullptr);
    static const Roles none;
    const Roles* now = &k.roles;
    bool embedded = false, columns = false;
    auto section = [&](const char* marker) -> const Roles* {
        for (const SectionRoles& s : k.sections)
            if (std::strcmp(s.marker, marker) == 0) return &s.roles;
        return nullptr;
    };
    std::size_t i = from;
    for (; i < groups.size() && groups[i].code < 1000; ++i) {
        const Tag& t = groups[i];
        if (t.code == 100 || t.code == 101) {
            if (embedded) out.embeddedEnd = i;
            embedded = columns = false;
            const Roles* own = section(t.code == 101 ? kEmbedded : t.s.c_str());
            if (t.code == 101 && (!own || t.s != kEmbedded)) {
                out.unknownEmbedded = true;
                own = &none;
            } else if (t.code == 101) {
                embedded = true;
                out.embeddedBegin = i + 1;
            }
            now = own ? own : &k.roles;
            continue;
        }
        if (embedded && (t.code == kColumnType || t.code == kColumnCount)) columns = true;
        if (embedded && t.code == kMTextRotation && columns) {
            out.of[i] = &kColumnHeight;
            continue;
        }
        out.of[i] = roleIn(*now, t.code);
        if (embedded && out.of[i] && (t.code == 11 || t.code == kMTextRotation)) out.embeddedTurns = true;
    }
    if (embedded) out.embeddedEnd = i;
    return out;
}

AcGePoint3d pointOf(const Tag& t) { return AcGePoint3d(t.v[0], t.v[1], t.dims >= 3 ? t.v[2] : 0); }

bool keepsZ(const AcGeMatrix3d& m) {
    return m(0, 2) == 0 && m(1, 2) == 0 && m(2, 0) == 0 && m(2, 1) == 0 && m(2, 2) > 0;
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

// Where a direction is added to an embedded multiline text that gave none: after its texts, style
// and normal, where the other program writes it.
std::size_t directionPlace(const TagList& groups, const GroupRoles& roles) {
    std::size_t at = roles.embeddedBegin;
    for (std::size_t i = roles.embeddedBegin; i < roles.embeddedEnd; ++i) {
        const int c = groups[i].code;
        if (c == 10 || c == 1 || c == 3 || c == 7 || c == 210 || (c >= 40 && c <= 46) || c == 71 || c == 72) at = i + 1;
        else break;
    }
    return at;
}

// The entity's first own group of the code (its AcDbEntity groups and extended data left out).
const Tag* firstGroup(const TagList& groups, std::size_t from, int code) {
    for (std::size_t i = from; i < groups.size() && groups[i].code < 1000; ++i)
        if (groups[i].code == code) return &groups[i];
    return nullptr;
}

// Sets the value of the entity's first own group of the tag's code; one it lacks is added after its
// first group of the code `after` (at the end of its own groups when it has none).
void setGroup(TagList& groups, std::size_t from, const Tag& value, int after) {
    std::size_t end = from, place = std::string::npos;
    for (; end < groups.size() && groups[end].code < 1000; ++end) {
        if (groups[end].code == value.code) {
            Tag& t = groups[end];
            std::copy(std::begin(value.v), std::end(value.v), std::begin(t.v));
            t.i = value.i;
            t.dims = value.dims;
            return;
        }
        if (groups[end].code == after && place == std::string::npos) place = end + 1;
    }
    groups.insert(groups.begin() + static_cast<std::ptrdiff_t>(place == std::string::npos ? end : place), value);
}

Tag pointTag(int code, const AcGePoint3d& p) {
    Tag t;
    t.code = code;
    t.v[0] = p.x, t.v[1] = p.y, t.v[2] = p.z;
    return t;
}

// The span of an ellipse's parameters from start to end, in (0, 2 pi]: an end at or before the start
// runs on through a whole turn, as the file's readers take it.
double parameterSpan(double start, double end) {
    double d = end - start;
    if (std::fabs(d - 2 * kPi) > 1e-9 && (d <= 0 || d > 2 * kPi)) {
        d = std::fmod(d, 2 * kPi);
        if (d <= 0) d += 2 * kPi;
    }
    return d;
}

}  // namespace

bool AcDbForeignEntity::movable() const {
    const KindGeometry* k = geometryOf(kind());
    return k && !rolesOf(*k, groups_, entityEnd_).unknownEmbedded;
}

bool AcDbForeignEntity::movableBy(const AcGeMatrix3d& m) const {
    const KindGeometry* k = geometryOf(kind());
    if (!k || rolesOf(*k, groups_, entityEnd_).unknownEmbedded) return false;
    if (k->similar && (!m.isUniScaledOrtho() || m.det() < 0)) return false;
    if (k->flat && (!keepsZ(m) || !normalAlongZ(groups_))) return false;
    return true;
}

Acad::ErrorStatus AcDbForeignEntity::subTransformBy(const AcGeMatrix3d& m) {
    if (!movableBy(m)) return Acad::eNotApplicable;
    if (std::strcmp(kind(), "VERTEX") == 0 && isFaceRecord(groups_)) return Acad::eOk;
    const KindGeometry& k = *geometryOf(kind());
    const GroupRoles roles = rolesOf(k, groups_, entityEnd_);
    AcGeVector3d x(1, 0, 0);
    x.transformBy(m);
    const double turnRadians = std::atan2(x.y, x.x), turn = turnRadians * 180 / kPi;
    bool turned = false;
    for (std::size_t i = entityEnd_; i < groups_.size(); ++i) {
        Tag& t = groups_[i];
        const GroupRole* r = roles.of[i];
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
        case Role::Radians: t.v[0] += turnRadians; break;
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
    // An embedded multiline text that gave neither direction nor rotation runs along x: turned, it
    // is given its direction. Done first, as it stands after the text's own groups.
    if (roles.embeddedBegin != 0 && !roles.embeddedTurns && turn != 0) {
        const AcGeVector3d along = x.isZeroLength() ? x : x.normal();
        Tag direction;
        direction.code = 11;
        direction.v[0] = along.x, direction.v[1] = along.y, direction.v[2] = along.z;
        groups_.insert(groups_.begin() + static_cast<std::ptrdiff_t>(directionPlace(groups_, roles)), direction);
    }
    // A text's rotation the file left out is 0: turned, it is given after the height.
    if (!turned && turn != 0 && roleIn(k.roles, 50))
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
    const std::string name = kind();
    if (!k || rolesOf(*k, groups_, entityEnd_).unknownEmbedded) {
        // A kind whose points are not known is found where its first point stands.
        if (const Tag* t = group(10)) out.points.push_back(pointOf(*t));
        return out;
    }
    if (name == "ELLIPSE") {
        EllipseCurve e;
        if (!ellipseCurve(e)) return out;
        const bool whole = e.end - e.start >= 2 * kPi - 1e-9;
        const int n = std::max(4, static_cast<int>(std::ceil((e.end - e.start) / (2 * kPi) * kEllipseChords)));
        std::vector<AcGePoint3d> chain;
        for (int i = 0; i <= n; ++i) {
            const double t = e.start + (e.end - e.start) * i / n;
            chain.push_back(e.centre + e.major * std::cos(t) + e.minor * std::sin(t));
        }
        if (whole) chain.pop_back();
        out.chains.push_back({chain, whole});
    } else if (name == "XLINE" || name == "RAY") {
        AcGePoint3d base;
        AcGeVector3d dir;
        if (!lineThrough(base, dir)) return out;
        out.chains.push_back({{name == "RAY" ? base : base - dir * kFar, base + dir * kFar}, false});
        out.unbounded = true;
    } else if (name == "3DFACE" || name == "TRACE") {
        AcGePoint3d c[4];
        int hidden = 0;
        if (!corners(c, hidden)) return out;
        // A face goes round its corners in order; a trace's corners run 0, 1, 3, 2.
        out.chains.push_back({name == "TRACE" ? std::vector<AcGePoint3d>{c[0], c[1], c[3], c[2]}
                                              : std::vector<AcGePoint3d>{c[0], c[1], c[2], c[3]},
                              true});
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

bool AcDbForeignEntity::ellipseCurve(EllipseCurve& curve) const {
    if (std::strcmp(kind(), "ELLIPSE") != 0) return false;
    const Tag *c = firstGroup(groups_, entityEnd_, 10), *a = firstGroup(groups_, entityEnd_, 11);
    if (!c || !a) return false;
    AcGeVector3d normal(0, 0, 1);
    if (const Tag* n = firstGroup(groups_, entityEnd_, 210); n && n->dims >= 3) normal.set(n->v[0], n->v[1], n->v[2]);
    if (normal.isZeroLength()) return false;
    const Tag *ratio = firstGroup(groups_, entityEnd_, 40), *start = firstGroup(groups_, entityEnd_, 41),
              *end = firstGroup(groups_, entityEnd_, 42);
    curve.centre = pointOf(*c);
    curve.major.set(a->v[0], a->v[1], a->dims >= 3 ? a->v[2] : 0);
    curve.minor = normal.normal().crossProduct(curve.major) * (ratio ? ratio->v[0] : 1);
    curve.start = start ? start->v[0] : 0;
    curve.end = curve.start + parameterSpan(curve.start, end ? end->v[0] : 2 * kPi);
    return true;
}

bool AcDbForeignEntity::lineThrough(AcGePoint3d& base, AcGeVector3d& direction) const {
    if (std::strcmp(kind(), "XLINE") != 0 && std::strcmp(kind(), "RAY") != 0) return false;
    const Tag *p = firstGroup(groups_, entityEnd_, 10), *d = firstGroup(groups_, entityEnd_, 11);
    if (!p || !d) return false;
    direction.set(d->v[0], d->v[1], d->dims >= 3 ? d->v[2] : 0);
    if (direction.isZeroLength()) return false;
    direction.normalize();
    base = pointOf(*p);
    return true;
}

bool AcDbForeignEntity::corners(AcGePoint3d (&corner)[4], int& hiddenEdges) const {
    const bool face = std::strcmp(kind(), "3DFACE") == 0;
    if (!face && std::strcmp(kind(), "TRACE") != 0) return false;
    for (int k = 0; k < 4; ++k) {
        const Tag* t = firstGroup(groups_, entityEnd_, 10 + k);
        if (!t && k < 3) return false;
        corner[k] = t ? pointOf(*t) : corner[2];
    }
    const Tag* flags = face ? firstGroup(groups_, entityEnd_, 70) : nullptr;
    hiddenEdges = flags ? static_cast<int>(flags->i) & 15 : 0;
    return true;
}

AcDbForeignEntity* AcDbForeignEntity::ellipseArc(double start, double end) const {
    if (std::strcmp(kind(), "ELLIPSE") != 0) return nullptr;
    auto* piece = static_cast<AcDbForeignEntity*>(clone());
    double from = std::fmod(start, 2 * kPi);
    if (from < 0) from += 2 * kPi;
    double to = from + parameterSpan(start, end);
    if (to > 2 * kPi) to -= 2 * kPi;
    Tag t;
    t.code = 41;
    t.v[0] = from;
    setGroup(piece->groups_, piece->entityEnd_, t, 40);
    t.code = 42;
    t.v[0] = to;
    setGroup(piece->groups_, piece->entityEnd_, t, 41);
    return piece;
}

AcDbForeignEntity* AcDbForeignEntity::withCorners(const AcGePoint3d (&corner)[4], int hiddenEdges) const {
    const bool face = std::strcmp(kind(), "3DFACE") == 0;
    if (!face && std::strcmp(kind(), "TRACE") != 0) return nullptr;
    auto* piece = static_cast<AcDbForeignEntity*>(clone());
    for (int k = 0; k < 4; ++k) setGroup(piece->groups_, piece->entityEnd_, pointTag(10 + k, corner[k]), 9 + k);
    if (face && (hiddenEdges != 0 || firstGroup(piece->groups_, piece->entityEnd_, 70))) {
        Tag flags;
        flags.code = 70;
        flags.i = hiddenEdges & 15;
        setGroup(piece->groups_, piece->entityEnd_, flags, 13);
    }
    return piece;
}
