// A prestressed cap beam's tendons stand in its concrete (tendons/duct_room.h): each tendon type's
// duct, of the row's duct diameter (波纹管直径), inside the beam's elevation from its first control
// point to its last (under the top, over the bottom and the end chamfers; the inverted T's stem
// counted), inside every section the sheet draws at each lateral place its section text gives, and
// no anchor beyond the beam's ends. The cap-beam tendon sheets (MLGJ31, MLGJ21, DZMLYYL) refuse a row
// whose tendons break it before anything is drawn, naming the row's tendon text, the type, the point
// or the place and its value, the face the duct leaves by and the value that puts it back.
#pragma once
#include <optional>
#include <vector>

#include "draw/refusal.h"
#include "platform/mfc/cstring.h"
#include "tendons/cap_tendon_beam.h"
#include "tendons/cap_tendon_types.h"

// What the rule reads of one row: its name and table, the beam, the tendon types as parsed with
// their placements per section, the names of the tendon texts (the elevation's, each section's in
// the order the sheet draws them) and the duct's radius (cm).
struct CapTendonRoomFacts {
    CString member;
    CString table;
    CapTendonBeam beam;
    std::vector<CapBeamTendonType> types;
    CString elevationField;
    std::vector<CString> sectionFields;
    double ductRadius = 0;
};

// A value the refusal asks a designer to write into a tendon text: the type (its line, from 1); in
// the elevation text (section -1) the control point's X or Y ('X', 'Y'), in a section text (its
// place in the sheet's order) a tendon's lateral place ('x', the tendon from 1) or the type's spacing
// ('a', index 0) where the text lays its tendons by one ("n,m@a"); the point from 1.
struct CapTendonChange {
    int type = 0;
    int section = -1;
    int index = 0;
    char what = 'Y';
    double value = 0;
};

// The refusal in the one form ("数据错误：1号墩帽梁(T形)：[双柱墩帽梁钢筋布置信息表]的钢束立面中N1第3点的Y为
// 55，…，不能用于绘图。请将钢束立面中N1第3点的Y改为…。") for the first place a duct leaves the
// concrete, with the change of every place that does, each the nearest value that puts its ducts
// back.
struct CapTendonRefusal : Refusal {
    std::vector<CapTendonChange> changes;
};

// None where every duct stands.
std::optional<CapTendonRefusal> CapTendonRoomRefusal(const CapTendonRoomFacts& facts);
