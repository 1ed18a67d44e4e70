// A tendon's duct stands in the concrete of its member with cover: wherever a tendon sheet places it
// (a section it draws, a point along the tendon, the anchor at its end) the circle of the duct's
// radius about its centre lies inside the member's outline there and outside every void of it (a
// box girder's cells), with at least half the duct's diameter of clear concrete between it and every
// face (the least cover of a post-tensioning duct). A duct that cannot stand so is no tendon a site
// can lay: every tendon sheet (the box girder's, the T-beam's and the cap beams') refuses it by this
// one rule before it draws anything, in the one refusal form, naming the tendon's row, the field that
// puts the duct there, its value, the face it leaves by or comes too near, the cover it has and needs,
// and what to change; every value it asks for keeps that cover.
//
// The rule is plane geometry, cm, y up: a section across the member or its elevation, as the sheet
// places the duct in it. What each sheet reads into it and how it names its rows are its own
// (boxrebar/tendon_room.h, tendons/tbeam_tendon_room.h, tendons/cap_tendon_room.h).
#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

// The concrete about one place: its outline and its voids, each a closed polygon (the first point
// not repeated), in either turn.
struct DuctConcrete {
    std::vector<AcGePoint3d> outline;
    std::vector<std::vector<AcGePoint3d>> voids;
};

// The way a duct leaves the concrete: through a face above it (it must come down), below it (it
// must go up) or beside it (sideways: `breach.outward.x` says to which side it pokes out).
enum class DuctExit { Above, Below, Beside };

struct DuctBreach {
    DuctExit exit = DuctExit::Above;
    double by = 0;               // how far the duct must move away from the face to have its cover, cm
    double clear = 0;            // the clear concrete between the duct and the face, cm; below 0 how far it pokes out
    double cover = 0;            // the clear concrete it needs: half its diameter, cm
    int face = -1;               // -1 a face of the outline, else the void the duct enters
    AcGePoint3d from, to;        // the face it leaves by, a side of that polygon
    AcGeVector3d outward;        // the way it pokes out, away from the concrete, of unit length
};

// Where the duct of the radius about the centre leaves the concrete or comes nearer a face than its
// cover (its radius), by the face nearest to it; none where it stands inside with its cover. The
// whole circle is measured against each face as the segment the member has, from corner to corner,
// never against its line carried on past a corner.
std::optional<DuctBreach> DuctOutOfConcrete(AcGePoint3d centre, double radius, const DuctConcrete& concrete);

// A face of a member as a segment of the view a duct is measured in.
using DuctFace = std::array<AcGePoint3d, 2>;
// A duct's whole circle, with its cover, against faces given as segments, of a centre the caller
// keeps in the concrete (DuctOutOfConcrete of the section there): a member's sloping faces seen in
// its elevation (an end chamfer, a sloping top, a haunch), whose cover a square section cut through
// them measures along the vertical, longer than it is; the faces a duct ends on (its anchor faces)
// left out. The nearest face it comes nearer than its cover, none where it keeps it from every one.
std::optional<DuctBreach> DuctNearFaces(AcGePoint3d centre, double radius, const std::vector<DuctFace>& faces);

// The concrete of a section cut where the member's underside stands at `low` and its top at `high`
// (a section through an end chamfer, a sloping top or bottom, an anchor face above a chamfer): the
// outline clipped to low ≤ y ≤ high, its voids as they are; no outline where nothing is left.
DuctConcrete DuctConcreteBetween(const DuctConcrete& concrete, double low, double high);

// Whether a duct moved from `from` to `to` (its centre, in one section) keeps to the concrete it came
// into: once its centre is in the concrete it never leaves it on the way (through a face, into a
// void or another duct), so that a change that mends a duct never carries it across a slab, a cell or
// a neighbour's duct to the other side.
bool DuctPathStaysIn(AcGePoint3d from, AcGePoint3d to, const DuctConcrete& concrete);

// One value a refusal asks a designer to write: in which member (a tendon, a row, a type, by its
// place in the sheet's list) and which of its values (the key), the place a duct laid to it stands
// out furthest, and the value that puts every duct laid to it back (none where no value does).
template <class Key, class Miss>
struct DuctChange {
    std::size_t member = 0;
    Key key;
    Miss miss;
    std::optional<double> value;
};

// Whether the miss is laid to a value not met before. One met before keeps the place where its duct
// stands out furthest, the first of those within a figure's rounding of it.
template <class Key, class Miss>
bool FirstMissOf(std::vector<DuctChange<Key, Miss>>& changes, std::size_t member, const Key& key, const Miss& miss) {
    for (DuctChange<Key, Miss>& c : changes)
        if (c.member == member && c.key == key) {
            if (miss.breach.by > c.miss.breach.by + 0.1) c.miss = miss;
            return false;
        }
    return true;
}

// Another duct as a void of the concrete, a polygon about its circle (its sides touching it): its
// wall is a face a duct keeps its cover from, as a void's.
std::vector<AcGePoint3d> DuctWallOf(AcGePoint3d centre, double radius);

// A duct's whole circle, with its cover, against the circles of other ducts of `otherRadius` about
// `others` in the same section, measured circle to circle (a wall polygon's corners stand a little
// outside its circle and would find too little cover where there is just enough): the nearest it
// comes nearer than its cover, `face` its place in `others`, `from`–`to` a piece of the other's
// wall's tangent where they come nearest; none where it keeps its cover from every one.
std::optional<DuctBreach> DuctNearDucts(AcGePoint3d centre, double radius, const std::vector<AcGePoint3d>& others,
                                        double otherRadius);

// How the duct stands at the face it breaks, after the words that name the face going out
// ("伸出梁顶") and the face ("梁顶"): "伸出梁顶3.2cm" for a duct out of the concrete, "距梁顶的净保护层
// 仅0.1cm，小于孔道直径的一半4cm" for one inside with too little cover.
CString DuctAtFace(const DuctBreach& breach, const CString& outThrough, const CString& face);

// A rule's changes worked out again on the rows with the changes made, each round's joined to those
// before (a value asked for again replaces the one before it, the first place each was laid to kept),
// until no duct is left out or a round asks for no value: so that the changes of the one refusal,
// applied together, draw (a height mended beside a place mended across, say, at a corner). `round`
// (place in the list, the member as changed so far, the members before it, the round's changes) lays
// one member's misses to changes, making each on the member.
inline constexpr int kDuctAdviceRounds = 12;
template <class Key, class Miss>
void JoinDuctChanges(std::vector<DuctChange<Key, Miss>>& changes, const std::vector<DuctChange<Key, Miss>>& round) {
    for (const DuctChange<Key, Miss>& c : round) {
        auto same = std::find_if(changes.begin(), changes.end(),
                                 [&](const DuctChange<Key, Miss>& d) { return d.member == c.member && d.key == c.key; });
        if (same == changes.end())
            changes.push_back(c);
        else
            same->value = c.value;
    }
}
template <class Key, class Miss, class Member, class Round>
std::vector<DuctChange<Key, Miss>> DuctChangesInRounds(std::vector<Member> current, Round round) {
    std::vector<DuctChange<Key, Miss>> changes;
    for (int pass = 0; pass < kDuctAdviceRounds; ++pass) {
        std::vector<DuctChange<Key, Miss>> found;
        for (std::size_t i = 0; i < current.size(); ++i)
            round(i, current[i], std::vector<Member>(current.begin(), current.begin() + static_cast<long>(i)), found);
        JoinDuctChanges(changes, found);
        if (std::none_of(found.begin(), found.end(), [](const DuctChange<Key, Miss>& c) { return c.value.has_value(); }))
            break;
    }
    return changes;
}

// What a refusal asks for, each change as "<field>改为<value>": "请将A；另将B、C". Fields no value of
// which puts the duct back with its cover follow, said so plainly with what must change instead:
// "请将A。D、E取任何值都不能使孔道在混凝土内留足保护层，<instead>".
CString DuctChangesAsked(const std::vector<CString>& changes, const std::vector<CString>& unmendable = {},
                         const CString& instead = "");

