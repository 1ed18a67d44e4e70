// Whether a cap beam's tendons stand in its concrete, and the refusal that says where they do not.
#include "tendons/cap_tendon_room.h"

#include <algorithm>
#include <cmath>

#include "draw/value_search.h"
#include "draw/number_text.h"
#include "project/refusals.h"
#include "tendons/duct_room.h"
#include "tendons/tendon_bends.h"

namespace {

constexpr double kCapStep = 10;          // cm between the places a duct is checked at along the beam
constexpr double kCapAnchorSlack = 0.5;  // cm an anchor may stand beyond the beam's end: the texts' rounding
constexpr double kCapReach = 500;        // cm a value is searched over for the change that mends it

bool SingleColumn(const CapTendonBeam& b) { return b.kind == CapTendonBeamKind::SingleColumn; }

// The sections' kinds in the order the sheet draws them, and the X each cuts the beam at.
std::vector<TendonSectionKind> CapSectionKinds(const CapTendonBeam& b) {
    if (SingleColumn(b)) return {TendonSectionKind::ColumnAxis};
    return {TendonSectionKind::BeamEnd, TendonSectionKind::Support, TendonSectionKind::MidSpan};
}

// The beam's concrete in its elevation: its outline, and over the inverted T's the stem, which
// stands the length of the beam above the ledges.
DuctConcrete CapElevationConcrete(const CapTendonBeam& b) {
    if (b.kind != CapTendonBeamKind::InvertedT) return {CapTendonElevationOutline(b), {}};
    const double L = b.L, H = b.H, CL = b.CL, CH = b.CH;
    return {{AcGePoint3d(0, b.H2, 0), AcGePoint3d(L, b.H2, 0), AcGePoint3d(L, -H + CH, 0), AcGePoint3d(L - CL, -H, 0),
             AcGePoint3d(CL, -H, 0), AcGePoint3d(0, -H + CH, 0)},
            {}};
}

// The elevation's faces a duct keeps its cover from along the beam, its end faces left out: the
// tendons are anchored on them.
std::vector<DuctFace> CapElevationFaces(const CapTendonBeam& b, const DuctConcrete& elevation) {
    const std::vector<AcGePoint3d>& o = elevation.outline;
    double left = 1e300, right = -1e300;
    for (const AcGePoint3d& p : o) left = std::min(left, p.x), right = std::max(right, p.x);
    std::vector<DuctFace> faces;
    for (std::size_t k = 0; k < o.size(); ++k) {
        const AcGePoint3d &a = o[k], &c = o[(k + 1) % o.size()];
        const bool end = std::fabs(a.x - c.x) < 1e-9 && (std::fabs(a.x - left) < 1e-9 || std::fabs(a.x - right) < 1e-9);
        if (!end) faces.push_back({a, c});
    }
    return faces;
}

// Where the elevation's concrete stands over x: its lowest and highest points there.
std::pair<double, double> CapVerticalExtent(const DuctConcrete& elevation, double x) {
    const std::vector<AcGePoint3d>& o = elevation.outline;
    double low = 1e300, high = -1e300;
    for (std::size_t k = 0; k < o.size(); ++k) {
        const AcGePoint3d &a = o[k], &c = o[(k + 1) % o.size()];
        if (x < std::min(a.x, c.x) - 1e-9 || x > std::max(a.x, c.x) + 1e-9) continue;
        const double ya = std::fabs(c.x - a.x) < 1e-9 ? a.y : a.y + (c.y - a.y) * (x - a.x) / (c.x - a.x);
        const double yc = std::fabs(c.x - a.x) < 1e-9 ? c.y : ya;
        low = std::min({low, ya, yc}), high = std::max({high, ya, yc});
    }
    return {low, high};
}

// The lateral places a type's ducts take at X along the beam: those the section the sheet draws
// nearest to it gives (the double column's ends, supports and mid-span, mirrored about the middle;
// the single column's axis), else of the nearest section that places the type; the centre where none
// does.
std::vector<double> CapLateralPlaces(const CapTendonBeam& b, const CapBeamTendonType& t, double X, int* from) {
    std::vector<std::pair<double, std::size_t>> stations;  // X, section
    if (SingleColumn(b)) {
        stations = {{0, 0}};
    } else {
        const double A = b.A, S = b.S, L = b.L;
        stations = {{0, 0}, {A, 1}, {A + S / 2, 2}, {A + S, 1}, {L, 0}};
    }
    std::stable_sort(stations.begin(), stations.end(), [&](const auto& p, const auto& q) {
        return std::fabs(p.first - X) < std::fabs(q.first - X);
    });
    for (const auto& [at, k] : stations)
        if (k < t.sections.size() && t.sections[k] && !t.sections[k]->offsets.empty()) {
            *from = static_cast<int>(k);
            return t.sections[k]->offsets;
        }
    *from = -1;
    return {0};
}

// The beam's ends, X as the elevation text measures it.
std::pair<double, double> CapBeamEnds(const CapTendonBeam& b) {
    if (SingleColumn(b)) return {-(b.B1 + b.B2), b.B3 + b.B4};
    return {0, b.L};
}

// A place a duct stands at: in the elevation (section -1) at X with its Y there, or in a section at
// the lateral place of its tendon `tendon` there (from 0).
struct CapPlace {
    int section = -1;
    int tendon = 0;
    double X = 0, Y = 0, x = 0;
    int lateral = -1;  // along the elevation: the section whose lateral places the ducts take there
};

struct CapMiss {
    CapPlace place;
    DuctBreach breach;
    int duct = 0;  // the type whose duct it comes too near, 0 none
};

// What a miss is laid to: a height to the type's control point nearest along the beam, its Y; a
// duct beside a section's face to its lateral place in that section's text, or where the text lays
// them by a spacing ("n,m@a"), to that spacing (index -1).
struct CapKey {
    int section = -1;
    int index = 0;  // the point or the tendon, from 0; -1 the section's spacing
    bool operator==(const CapKey&) const = default;
};

// Where a type's ducts stand in section k: their centres, none where the type misses the section.
std::vector<AcGePoint3d> CapDuctsIn(const CapTendonRoomFacts& f, const CapBeamTendonType& t, std::size_t k, double* Yat = nullptr) {
    const CapTendonBeam& b = f.beam;
    const std::vector<TendonSectionKind> kinds = CapSectionKinds(b);
    if (t.Points() < 2 || k >= kinds.size() || k >= t.sections.size() || !t.sections[k]) return {};
    const std::optional<double> Y = TendonOrdinateAtSection(t, kinds[k], b.A, b.S);
    if (!Y) return {};  // the sheet says the type misses the section, and draws no duct there
    if (Yat) *Yat = *Y;
    const double y = SingleColumn(b) ? TendonElevationPoint(b, 0, *Y).y : -b.H + *Y;
    std::vector<AcGePoint3d> ducts;
    for (const double x : t.sections[k]->offsets) ducts.emplace_back(CapTendonSectionCentre(b) + x, y, 0);
    return ducts;
}

// The type's ducts along the elevation and in every section the sheet draws, each in a section
// against the beam and the ducts laid before it there (the types before it, `others`, and its own
// earlier places; each pair of ducts is the later one's to keep apart).
std::vector<CapMiss> CapMissesOf(const CapTendonRoomFacts& f, const CapBeamTendonType& t,
                                 const std::vector<CapBeamTendonType>& others) {
    std::vector<CapMiss> misses;
    if (t.Points() < 2) return misses;
    const CapTendonBeam& b = f.beam;
    // Along the whole tendon, each duct of the type at its lateral place: its whole circle with its
    // cover in the section there (the beam's section cut where its elevation's underside and top stand
    // there: over a chamfer its bottom raised, at an end the anchor face itself), and clear of the
    // elevation's sloping faces (a chamfer, a sloping top) by its cover across them.
    const DuctConcrete elevation = CapElevationConcrete(b);
    const std::vector<DuctFace> faces = CapElevationFaces(b, elevation);
    const DuctConcrete section{CapTendonSectionOutline(b), {}};
    const auto along = [&](double X) {
        int lateral = -1;
        const std::vector<double> places = CapLateralPlaces(b, t, X, &lateral);
        const std::optional<double> Y = TendonOrdinateAt(t, X);
        if (!Y) return;
        const AcGePoint3d at = TendonElevationPoint(b, X, *Y);
        const auto [low, high] = CapVerticalExtent(elevation, at.x);
        const DuctConcrete there = DuctConcreteBetween(section, low, high);
        for (std::size_t i = 0; i < places.size(); ++i) {
            std::optional<DuctBreach> breach =
                DuctOutOfConcrete(AcGePoint3d(CapTendonSectionCentre(b) + places[i], at.y, 0), f.ductRadius, there);
            if (!breach) breach = DuctNearFaces(at, f.ductRadius, faces);
            if (breach) misses.push_back({{-1, static_cast<int>(i), X, *Y, places[i], lateral}, *breach});
        }
    };
    for (double X = t.X.front(); X < t.X.back(); X += kCapStep) along(X);
    for (double X : t.X) along(X);
    // In each section the sheet draws, at every lateral place of the type there.
    const std::vector<TendonSectionKind> kinds = CapSectionKinds(b);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        double Y = 0;
        const std::vector<AcGePoint3d> ducts = CapDuctsIn(f, t, k, &Y);
        if (ducts.empty()) continue;
        const DuctConcrete section{CapTendonSectionOutline(b), {}};
        // The ducts placed before it, circle to circle, and the type's number of each.
        std::vector<AcGePoint3d> placed;
        std::vector<int> walls;
        for (const CapBeamTendonType& o : others)
            for (const AcGePoint3d& at : CapDuctsIn(f, o, k)) placed.push_back(at), walls.push_back(o.number);
        const double X = kinds[k] == TendonSectionKind::BeamEnd ? t.X.front()
                         : kinds[k] == TendonSectionKind::Support ? b.A
                         : kinds[k] == TendonSectionKind::MidSpan ? b.A + b.S / 2
                                                                  : 0;
        for (std::size_t i = 0; i < ducts.size(); ++i) {
            std::optional<DuctBreach> breach = DuctOutOfConcrete(ducts[i], f.ductRadius, section);
            int wall = 0;
            if (const std::optional<DuctBreach> near = DuctNearDucts(ducts[i], f.ductRadius, placed, f.ductRadius);
                near && (!breach || near->by > breach->by)) {
                wall = walls[static_cast<std::size_t>(near->face)];
                breach = near;
            }
            if (breach) misses.push_back({{static_cast<int>(k), static_cast<int>(i), X, Y, ducts[i].x - CapTendonSectionCentre(b)}, *breach, wall});
            placed.push_back(ducts[i]), walls.push_back(t.number);
        }
    }
    return misses;
}

CapKey CapKeyOf(const CapBeamTendonType& t, const CapMiss& m) {
    const auto lateral = [&](int section) {
        const std::optional<TendonSectionPlacement>& p = t.sections[static_cast<std::size_t>(section)];
        return CapKey{section, p && p->spacing ? -1 : m.place.tendon};
    };
    if (m.place.section >= 0 && m.breach.exit == DuctExit::Beside) return lateral(m.place.section);
    // Along the beam beside a face: the lateral place the section there gives it.
    if (m.place.lateral >= 0 && m.breach.exit == DuctExit::Beside) return lateral(m.place.lateral);
    CapKey key{-1, 0};
    for (int p = 1; p < t.Points(); ++p)
        if (std::fabs(t.X[p] - m.place.X) < std::fabs(t.X[key.index] - m.place.X)) key.index = p;
    return key;
}

double CapValueOf(const CapBeamTendonType& t, const CapKey& key) {
    if (key.section < 0) return t.Y[static_cast<std::size_t>(key.index)];
    const TendonSectionPlacement& p = *t.sections[static_cast<std::size_t>(key.section)];
    return key.index < 0 ? *p.spacing : p.offsets[static_cast<std::size_t>(key.index)];
}
void SetCapValue(CapBeamTendonType& t, const CapKey& key, double value) {
    if (key.section < 0) {
        t.Y[static_cast<std::size_t>(key.index)] = value;
        return;
    }
    TendonSectionPlacement& p = *t.sections[static_cast<std::size_t>(key.section)];
    if (key.index < 0) SetTendonSpacing(p, value);
    else p.offsets[static_cast<std::size_t>(key.index)] = value;
}

// The way the value moves the duct back: a height down from a face above it (the single column's Y
// is measured down from its top), up from one below; a lateral place left from a face on its right.
int CapDirectionOf(const CapTendonBeam& b, const DuctBreach& breach) {
    if (breach.exit == DuctExit::Beside) return breach.outward.x > 0 ? -1 : 1;
    const int down = SingleColumn(b) ? 1 : -1;
    return breach.exit == DuctExit::Above ? down : -down;
}

std::optional<double> CapMended(const CapTendonRoomFacts& f, const CapBeamTendonType& t, const CapKey& key, const CapMiss& miss,
                                const std::vector<CapBeamTendonType>& others) {
    const DuctBreach& b = miss.breach;
    const auto sound = [&](double value) {
        CapBeamTendonType changed = t;
        SetCapValue(changed, key, value);
        if (!CapTendonBendsFit(changed)) return false;
        // A duct moved across in a section keeps to the concrete it comes into (ducts laid by a
        // spacing move together, about the centre line).
        if (key.section >= 0 && key.index >= 0) {
            const std::size_t k = static_cast<std::size_t>(key.section);
            const std::vector<AcGePoint3d> ducts = CapDuctsIn(f, changed, k);
            DuctConcrete section{CapTendonSectionOutline(f.beam), {}};
            for (const CapBeamTendonType& o : others)
                for (const AcGePoint3d& at : CapDuctsIn(f, o, k)) section.voids.push_back(DuctWallOf(at, f.ductRadius));
            for (int i = 0; i < key.index && i < static_cast<int>(ducts.size()); ++i)
                section.voids.push_back(DuctWallOf(ducts[static_cast<std::size_t>(i)], f.ductRadius));
            const AcGePoint3d from(CapTendonSectionCentre(f.beam) + miss.place.x, ducts.empty() ? 0 : ducts.front().y, 0);
            if (key.index >= static_cast<int>(ducts.size()) || !DuctPathStaysIn(from, ducts[static_cast<std::size_t>(key.index)], section))
                return false;
        }
        for (const CapMiss& m : CapMissesOf(f, changed, others))
            if (CapKeyOf(changed, m) == key) return false;
        return true;
    };
    // A height mends a duct beside a face along the beam (over a ledge beside the stem) by taking it
    // down under the face's top, or up: the nearer of the two.
    const bool either = key.section < 0 && b.exit == DuctExit::Beside;
    int way = either ? (SingleColumn(f.beam) ? 1 : -1) : CapDirectionOf(f.beam, b);
    // A spacing parts ducts too near each other by growing, brings the outer ones in from the sides
    // by shrinking.
    if (key.section >= 0 && key.index < 0) way = (CapValueOf(t, key) < 0 ? -1 : 1) * (miss.duct != 0 ? 1 : -1);
    const double from = CapValueOf(t, key);
    const std::optional<double> value = NearestSoundValue(from, way, 0.1, kCapReach, sound);
    if (!either && value) return value;
    // Beside another duct either way may part them: their centres may all but meet.
    if (!either && miss.duct == 0) return std::nullopt;
    const std::optional<double> other = NearestSoundValue(from, -way, 0.1, kCapReach, sound);
    if (value && other) return std::fabs(*value - from) <= std::fabs(*other - from) ? value : other;
    return value ? value : other;
}

CString CapFieldOf(const CapTendonRoomFacts& f, int type, const CapKey& key, char what = 'Y') {
    if (key.section < 0)
        return f.elevationField + "中N" + FormatNumber("%d", type) + "第" + FormatNumber("%d", key.index + 1) + "点的" + CString(what);
    if (key.index < 0) return f.sectionFields[static_cast<std::size_t>(key.section)] + "中N" + FormatNumber("%d", type) + "的间距";
    return f.sectionFields[static_cast<std::size_t>(key.section)] + "中N" + FormatNumber("%d", type) + "的第" + FormatNumber("%d", key.index + 1) +
           "个横向位置";
}

CString CapFaceOf(const CapMiss& m) {
    const DuctBreach& b = m.breach;
    if (m.duct != 0) {
        const CString duct = "N" + FormatNumber("%d", m.duct);
        return DuctAtFace(b, "穿入" + duct + "的孔道", duct + "孔道");
    }
    switch (b.exit) {
        case DuctExit::Above: return DuctAtFace(b, "伸出梁顶", "梁顶");
        case DuctExit::Below: return DuctAtFace(b, "伸出梁底", "梁底");
        case DuctExit::Beside: break;
    }
    return DuctAtFace(b, "伸出截面侧面", "截面侧面");
}

CString CapPlaceOf(const CapTendonRoomFacts& f, const CapPlace& p) {
    static const char* const kSections[3] = {"梁端横断面", "支点横断面", "跨中横断面"};
    if (p.section >= 0) {
        const CString name = SingleColumn(f.beam) ? "Ⅰ-Ⅰ横断面" : kSections[p.section];
        return "在" + name + "中心高" + FigureText(p.Y) + "、横向位置" + FigureText(p.x);
    }
    return CString("在立面") + (SingleColumn(f.beam) ? "距梁中心" : "距梁端") + FigureText(p.X) + "cm处中心" +
           (SingleColumn(f.beam) ? "距梁上缘" : "高") + FigureText(p.Y) + (p.x != 0 ? "、横向位置" + FigureText(p.x) : CString());
}

using CapChange = DuctChange<CapKey, CapMiss>;

}  // namespace

std::optional<CapTendonRefusal> CapTendonRoomRefusal(const CapTendonRoomFacts& f) {
    // An anchor beyond the beam's end stands in the air: the first named, every such anchor moved
    // onto its end face in the one refusal.
    const auto [start, end] = CapBeamEnds(f.beam);
    std::optional<CapTendonRefusal> anchors;
    CString anchorField, anchorWhy, anchorChanges;
    double anchorX = 0;
    for (const CapBeamTendonType& t : f.types) {
        if (t.Points() < 1) continue;
        for (const bool left : {true, false}) {
            const int point = left ? 0 : t.Points() - 1;
            const double X = t.X[static_cast<std::size_t>(point)], beyond = left ? start - X : X - end;
            if (!(beyond > kCapAnchorSlack)) continue;
            const double face = left ? start : end;
            const CString field = CapFieldOf(f, t.number, {-1, point}, 'X');
            if (!anchors) {
                anchors = CapTendonRefusal{};
                anchorField = field, anchorX = X;
                anchorWhy = "N" + FormatNumber("%d", t.number) + "的锚点在帽梁" + (left ? "左" : "右") + "端以外" + FigureText(beyond) + "cm";
            }
            anchorChanges += (anchorChanges.IsEmpty() ? "请将" : "；另将") + field + "改为" + TableSizeText(face);
            anchors->changes.push_back({t.number, -1, point + 1, 'X', face});
        }
    }
    if (anchors) {
        anchors->said = BadValueText(f.member, f.table, anchorField, TableSizeText(anchorX), anchorWhy, anchorChanges + "，使锚点在端面上");
        return anchors;
    }
    // Every value some duct leaves the concrete by, type by type, the sections' lateral places first,
    // then the heights with those changes made; in rounds on the types so changed.
    const std::vector<CapChange> changes = DuctChangesInRounds<CapKey, CapMiss>(
        f.types, [&](std::size_t j, CapBeamTendonType& mended, const std::vector<CapBeamTendonType>& others,
                     std::vector<CapChange>& found) {
            for (const bool lateral : {true, false})
                for (const CapMiss& m : CapMissesOf(f, mended, others)) {
                    const CapKey key = CapKeyOf(mended, m);
                    if ((key.section >= 0) != lateral) continue;
                    if (!FirstMissOf(found, j, key, m)) continue;
                    CapChange change{j, key, m, CapMended(f, mended, key, m, others)};
                    if (change.value) SetCapValue(mended, key, *change.value);
                    found.push_back(change);
                }
        });
    if (changes.empty()) return std::nullopt;
    // A change a later round made needless (a height lowered for a stretch the ends' changes then
    // cleared) is dropped: with every change asked made but it, every duct stands.
    std::vector<bool> needed(changes.size(), true);
    const bool allFound = std::all_of(changes.begin(), changes.end(), [](const CapChange& c) { return c.value.has_value(); });
    const auto stands = [&]() {
        std::vector<CapBeamTendonType> types = f.types;
        for (std::size_t k = 0; k < changes.size(); ++k)
            if (needed[k]) SetCapValue(types[changes[k].member], changes[k].key, *changes[k].value);
        for (std::size_t j = 0; j < types.size(); ++j) {
            if (!CapTendonBendsFit(types[j])) return false;
            if (!CapMissesOf(f, types[j], std::vector<CapBeamTendonType>(types.begin(), types.begin() + static_cast<long>(j))).empty())
                return false;
        }
        return true;
    };
    if (allFound && stands())
        for (std::size_t k = changes.size(); k-- > 0;) {
            needed[k] = false;
            if (!stands()) needed[k] = true;
        }
    CapTendonRefusal refusal;
    std::vector<CString> asked, unmendable;
    for (std::size_t k = 0; k < changes.size(); ++k) {
        if (!needed[k]) continue;
        const CapChange& c = changes[k];
        const int number = f.types[c.member].number;
        if (c.value) asked.push_back(CapFieldOf(f, number, c.key) + "改为" + TableSizeText(*c.value));
        else unmendable.push_back(CapFieldOf(f, number, c.key));
        if (c.value)
            refusal.changes.push_back({number, c.key.section, c.key.index + 1, c.key.section < 0 ? 'Y' : c.key.index < 0 ? 'a' : 'x', *c.value});
    }
    // The refusal named by the first change still asked, where its duct stands out.
    const CapChange& first = changes[static_cast<std::size_t>(std::find(needed.begin(), needed.end(), true) - needed.begin())];
    const CapBeamTendonType& t = f.types[first.member];
    const CString why = "N" + FormatNumber("%d", t.number) + "的孔道（波纹管直径" + FigureText(20 * f.ductRadius) + "mm）" +
                        CapPlaceOf(f, first.miss.place) + "，" + CapFaceOf(first.miss);
    refusal.said = BadValueText(f.member, f.table, CapFieldOf(f, t.number, first.key), TableSizeText(CapValueOf(t, first.key)), why,
                               DuctChangesAsked(asked, unmendable, "须修改该类钢束的其余导线点或帽梁的尺寸"));
    return refusal;
}
