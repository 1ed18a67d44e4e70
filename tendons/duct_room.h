// A tendon's duct stands whole in the concrete of its member, as a bar does: wherever a tendon sheet
// places it (a section it draws, a point along the tendon, the anchor at its end) the circle of the
// duct's radius about its centre lies inside the member's outline there and outside every void of
// it (a box girder's cells). A duct that cannot stand so is no tendon a site can lay: every tendon
// sheet (the box girder's, the T-beam's and the cap beams') refuses it by this one rule before it
// draws anything, in the one refusal form, naming the tendon's row, the field that puts the duct
// there, its value, the face it leaves by and what to change.
//
// The rule is plane geometry, cm, y up: a section across the member or its elevation, as the sheet
// places the duct in it. What each sheet reads into it and how it names its rows are its own
// (boxrebar/tendon_room.h, tendons/tbeam_tendon_room.h, tendons/cap_tendon_room.h).
#pragma once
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
    double by = 0;               // how far the duct's edge stands past the face, cm
    int face = -1;               // -1 a face of the outline, else the void the duct enters
    AcGePoint3d from, to;        // the face it leaves by, a side of that polygon
    AcGeVector3d outward;        // the way it pokes out, away from the concrete, of unit length
};

// Where the duct of the radius about the centre leaves the concrete, by the face nearest to where
// it pokes out furthest; none where it stands whole inside.
std::optional<DuctBreach> DuctOutOfConcrete(AcGePoint3d centre, double radius, const DuctConcrete& concrete);

// The value a designer writes into the row's field instead of `from`, moving the duct the way
// `direction` says (+1 larger, -1 smaller): the nearest multiple of `unit` beyond `from` at which
// `sound` holds, searched as far as `reach`; none where no value that far is sound.
std::optional<double> NearestSoundValue(double from, int direction, double unit, double reach,
                                        const std::function<bool(double)>& sound);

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

// What a refusal asks for, each change as "<field>改为<value>": "请将A；另将B、C".
CString DuctChangesAsked(const std::vector<CString>& changes);

// The refusal in the one form every sheet gives a value it cannot draw from, the value as the table
// holds it: "数据错误：<member>：[<table>]的<field>为<value>，<why>，不能用于绘图。<change>。"
CString DuctRefusal(const CString& member, const CString& table, const CString& field, double value,
                    const CString& why, const CString& change);
