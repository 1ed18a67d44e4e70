// The room a layout cross-section leaves each girder over its pier or abutment: from the girder's
// underside down to the cap's top under the girder's middle, where its bearing stands, as the
// section draws them. A girder left less than a bearing on its pedestal needs is said on the
// terminal and in a note on the sheet under the section, with the figures drawn and what in the
// support's row mends it.
#pragma once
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
// room at their crown.
inline constexpr double kLeastBearingRoom = 10.0;

// One girder of a section over its support.
struct BeamRoom {
    int beam = 0;        // 1 for the leftmost girder of the section
    double offset = 0;   // cm, its middle from the section's axis (the deck's middle), negative left
    double room = 0;     // cm, its underside over the cap top under its middle (negative: in the cap)
    bool Short() const;  // less than kLeastBearingRoom, as the figure is shown (to 0.1 cm)
};

// The girders of one half's section over one support, and what mends a shortfall.
struct BearingRoom {
    int pier = 0;
    bool abutment = false;        // the support's cap is an abutment's (台帽)
    int side = 0;                 // the half drawn: -1 left, 0 the whole deck, +1 right
    double deckToCapTop = 0;      // cm, the support's DeckToCapTop
    double gradient = 0;          // %, its PierAbutGradient
    std::vector<BeamRoom> beams;  // every girder, left to right; none where the span's drawer gives none
    // What mends it: the cap sloped with a deck that falls one way under every girder, level under a
    // crowned deck; then lowered (a larger DeckToCapTop) until the least room is kLeastBearingRoom.
    double suggestedGradient = 0;
    double suggestedDeckToCapTop = 0;
    bool Short() const;           // some girder is short of room
};

// The room of each girder of the section: soffits and capTop in drawing units of the section drawn
// m times as large as the elevation (m > 0), the support's placement giving its row's values.
BearingRoom MeasureBearingRoom(const std::vector<SectionSoffit>& soffits, AcGePoint3d capTop,
                               const PierPlacement& placement, int side, double m);

// The note's lines for a short support: the support, each short girder with its side and room, and
// the row's values that mend it.
std::vector<CString> BearingRoomNoteLines(const BearingRoom& room);

// Says every short support of a section on the terminal, under the section's title, and notes it on
// the sheet: in the section's group, under all the section has drawn (the groups whose names hold
// the group's), left-aligned, in the note style.
void SayBearingRoom(const std::vector<BearingRoom>& rooms, const CString& title, const CString& group,
                    const DrawingParameters& dp);
