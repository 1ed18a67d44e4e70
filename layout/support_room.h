// The room under the girders at a support: the one place the layout measures it. Every girder end on
// the support (the span ending on it and the span starting on it, T-beams, hollow slabs and boxes
// alike, on a depth pedestal where one stands there) is laid as its layout cross-section lays it, on
// the crossfall [桥面横坡资料表] gives at the support's own stake, over the cap its row of
// [下构布置信息表] sets; whether a cross-section is drawn there or not. The elevation says every short
// support; a section drawn there notes the same figures and stands its cap and pedestals where the
// measure stood them (SupportCapUnder).
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "layout/bearing_room.h"
#include "platform/dao/dao.h"
#include "superstructure/support_pedestals.h"

// One half the layout draws: its project and side (-1 left, 0 the whole deck, +1 right).
struct SupportHalf {
    CDaoDatabase* db = nullptr;
    int side = 0;
};

// The halves the layout's cross-sections draw of the open project for the drawing's half-bridge
// choice: the other half's project where it is open, left out (never asked for) where it is not.
std::vector<SupportHalf> LayoutSupportHalves(CDaoDatabase* project, const CString& halfBridge);

// The room of every girder end on the support, one BearingRoom a half and a span (span and girder
// set), measured at the support's stake; those of one row mended together (MendSharedRows), so that
// the advice each gives, applied, leaves every girder on the support its room. A span whose girders
// the rows do not lay gives none. Its reads tell nothing: the views that draw from those rows say
// what is wrong with them.
std::vector<BearingRoom> MeasureSupportRoom(CDaoDatabase* project, const std::vector<SupportHalf>& halves, int support);

// Says on the terminal each short girder end of every support of the bridge, one line a half and a
// span: "3号桥墩上第4孔的箱梁：梁底距墩帽顶不足支座及垫石所需的10cm：左起第1个箱梁（中线处）只有-5cm。
// 请将[下构布置信息表]中3号桥墩的DeckToCapTop由185加大到200（帽顶降低15cm）。" Nothing where every girder
// has its room.
void SayEverySupportRoom(CDaoDatabase* project, const CString& halfBridge);

// The cap under a span's girder end on a support, where the measure stands it: its top at the
// section's axis below the deck point (the design elevation, the pavement's top over the girders:
// DeckToCapTop less the pavement, cm), and the room a depth pedestal under the girder end leaves it
// (cm, its top graded to the girder's underside), where one stands there.
struct SupportCap {
    double belowDeck = 0;
    std::optional<double> pedestalRoom;
};
// The cap under span `span`'s girder end on support `support` of db, whose row gives deckToCapTop.
SupportCap SupportCapUnder(CDaoDatabase* db, double deckToCapTop, int span, int support);

// The girders of db's span as the layout hangs them (superstructure/support_pedestals.h), read once
// inside a SupportRoomMemoScope for the elevation's pedestals and the room at every support alike;
// it opens one for its own call where none is open.
LayoutSpanGirders SupportSpanGirders(CDaoDatabase* db, int span);

// Inside it the rows the room at a support is measured from (each support's row, each span's
// girders, the pavement) are read once, and the room at a support is measured once: every later
// asking for it (the same project, halves and support) reads those figures. The automatic layout
// run holds one, whose elevation says every support and whose sections note theirs; a scope opened
// inside an open one joins it. The rows it read do not change inside it.
struct SupportRoomMemo;
extern SupportRoomMemo*& g_SupportRoomMemo;
class SupportRoomMemoScope {
public:
    SupportRoomMemoScope();
    ~SupportRoomMemoScope();
    SupportRoomMemoScope(const SupportRoomMemoScope&) = delete;
    SupportRoomMemoScope& operator=(const SupportRoomMemoScope&) = delete;

private:
    std::unique_ptr<SupportRoomMemo> memo_;  // null where it joined an open scope
};
