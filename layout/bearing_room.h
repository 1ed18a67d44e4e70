// The room a layout cross-section leaves each girder over its pier or abutment: from the girder's
// underside down to what its bearing stands on, as the section draws them: the cap's top under a
// T-beam's or a slab's middle, or the top of the depth pedestal it stands on; the cap's top under
// both webs of a box. A girder left less than a bearing on its pedestal needs is said on the
// terminal and in a note on the sheet under the section, with the figures drawn and what in the
// support's row mends it.
#pragma once
#include <optional>
#include <vector>

#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"
#include "superstructure/superstructure_drawer.h"

struct PierPlacement;

// The least room (cm) a girder needs over the cap for its bearing and the pedestal (垫石) under it,
// used because no table of the project gives the bearings' or the pedestals' heights. A laminated
// rubber bearing of the girders the layout draws (T-beams and hollow slabs of 10 to 30 m) is 4 to 6
// cm thick; the pedestal under it is cast at least about 5 cm high, so that its top can be levelled
// to the girder and a jack set beside it when the bearing is replaced. The demo's girders keep this
// room at their crown. The same least room is kept over a depth pedestal and under a box's webs: it
// is the least any bearing of these girders stands in.
inline constexpr double kLeastBearingRoom = 10.0;

// One girder of a section over its support.
struct BeamRoom {
    int beam = 0;        // 1 for the leftmost girder of the section
    double offset = 0;   // cm, its middle from the section's axis (the deck's middle), negative left
    double room = 0;     // cm, its underside over what its bearing stands on (negative: in it)
    bool box = false;    // a box girder, its bearings under its webs
    bool onPedestal = false;  // its bearing stands on the depth pedestal, not on the cap
    // Where its bearings stand: across from the section's axis, and its underside's height there
    // over the cap's top at the axis (cm): under a T-beam's or a slab's middle, under both ends of a
    // box's underside.
    struct Bearing {
        double x = 0, height = 0;
    };
    std::vector<Bearing> bearings;
    bool Short() const;  // less than kLeastBearingRoom, as the figure is shown (to 0.1 cm)
};

// The girders of one half's section over one support, and what mends a shortfall.
struct BearingRoom {
    int pier = 0;
    int span = 0;                 // the span whose girder end it is (0 where not told)
    CString girder;               // what its rows call the span's girders: T梁, 空心板, 箱梁
    bool abutment = false;        // the support's cap is an abutment's (台帽)
    int side = 0;                 // the half drawn: -1 left, 0 the whole deck, +1 right
    const CDaoDatabase* project = nullptr;  // whose row of [下构布置信息表] it is
    double deckToCapTop = 0;      // cm, the support's DeckToCapTop
    double gradient = 0;          // %, its PierAbutGradient
    // cm: where the girders stand on depth pedestals, the room each pedestal leaves its girder (its
    // top graded to the girder's underside); a cap reaching higher leaves less.
    std::optional<double> pedestalRoom;
    std::vector<BeamRoom> beams;  // every girder, left to right; none where the span's drawer gives none
    // What mends it: of the row's own cap slope, the girders' one-way fall (where their bearings lie
    // on one line) and a level cap, the one that needs the cap lowered least (the row's own where
    // two need the same); then a DeckToCapTop that leaves every girder kLeastBearingRoom.
    double suggestedGradient = 0;
    double suggestedDeckToCapTop = 0;
    bool Short() const;           // some girder is short of room
};

// The room of each girder of the section: soffits and capTop in drawing units of the section drawn
// m times as large as the elevation (m > 0), the support's placement giving its row's values, the
// girders on depth pedestals where pedestalRoom is given.
BearingRoom MeasureBearingRoom(const std::vector<SectionSoffit>& soffits, AcGePoint3d capTop,
                               const PierPlacement& placement, int side, double m,
                               std::optional<double> pedestalRoom = std::nullopt);

// One mend for the sections that stand on one row (the two halves of a deck built from one project):
// of the slopes each would take, the row's own and a level cap, the one that needs the cap lowered
// least for all of them, and the DeckToCapTop that leaves every girder of all of them its room.
void MendSharedRows(std::vector<BearingRoom>* rooms);

// The terminal's line for a short girder end at its support, without the section: "3号桥墩上第4孔的箱梁：
// 梁底距墩帽顶不足支座及垫石所需的10cm：左起第1个箱梁（中线处）只有-5cm。请将[下构布置信息表]中3号桥墩的
// DeckToCapTop由185加大到200（帽顶降低15cm）。"
CString SupportRoomLine(const BearingRoom& room);

// Says every short support of a section on the terminal under the section's title, with the figures
// and mend the rooms carry (measured and mended at the support, layout/support_room.h), unless
// `onTerminal` is false (the automatic layout run, whose elevation has said every support). The sheet
// notes none of them, as it notes nothing of the data it is drawn from: a note under one section
// would give the one support drawn there and leave the others the terminal says.
void SayBearingRoom(const std::vector<BearingRoom>& rooms, const CString& title, bool onTerminal = true);
