// The room at every support, measured where the support stands.
#include "layout/support_room.h"

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "layout/half_bridge_calls.h"
#include "layout/span_rows.h"
#include "platform/ed/print.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "route/crossfall.h"
#include "substructure/component_drawer.h"
#include "superstructure/drawer_choice.h"
#include "superstructure/layout_girder_body.h"

namespace {

// What the rows call the girders of a span's structure type.
CString GirderWord(const CString& structureType) {
    if (structureType.Find("T梁") >= 0) return "T梁";
    if (structureType.Find("空心板") >= 0) return "空心板";
    if (structureType.Find("箱梁") >= 0) return "箱梁";
    return structureType;
}

// What the room is measured for: the open project, the halves (project and side), the support.
using MemoKey = std::tuple<const CDaoDatabase*, std::vector<std::pair<const CDaoDatabase*, int>>, int>;

MemoKey KeyOf(CDaoDatabase* project, const std::vector<SupportHalf>& halves, int support) {
    std::vector<std::pair<const CDaoDatabase*, int>> sides;
    for (const SupportHalf& h : halves) sides.emplace_back(h.db, h.side);
    return {project, sides, support};
}

}  // namespace

struct SupportRoomMemo {
    // What the room is measured from in one project, each read once, without a word, the first time
    // it is asked for.
    struct ProjectRows {
        bool general = false;   // the pavement and the crossfall mode read
        double pavement = 0;    // cm, the pavement's thickness at the crown
        int crossfallMode = 0;  // as a layout section lays its girders: a one-piece deck one way (1)
        std::map<int, std::optional<SubstructureRow>> supports;
        std::map<int, LayoutSpanGirders> spans;
        // Each span's drawer, which lays the span's girders at both its ends from rows it reads once.
        std::map<int, std::unique_ptr<CSuperstructureDrawer>> drawers;
    };
    std::map<const CDaoDatabase*, ProjectRows> projects;
    std::map<MemoKey, std::vector<BearingRoom>> rooms;
};

namespace {

using ProjectRows = SupportRoomMemo::ProjectRows;

// The rows of db the open memo keeps.
ProjectRows& RowsOf(CDaoDatabase* db) {
    ProjectRows& rows = g_SupportRoomMemo->projects[db];
    if (!rows.general) {
        rows.general = true;
        rows.pavement = PavementThickness(db);
        GeneralInfoRow info;
        rows.crossfallMode = ReadFirstRow(db, info) && info.TransectType == kWholeDeck ? 1 : 0;
    }
    return rows;
}

const LayoutSpanGirders& SpanGirdersIn(CDaoDatabase* db, ProjectRows& rows, int span) {
    const auto known = rows.spans.find(span);
    if (known != rows.spans.end()) return known->second;
    return rows.spans.emplace(span, ReadLayoutSpanGirders(db, span)).first->second;
}

// The support's row in db; none where it has none.
const std::optional<SubstructureRow>& SupportIn(CDaoDatabase* db, ProjectRows& rows, int number) {
    const auto known = rows.supports.find(number);
    if (known != rows.supports.end()) return known->second;
    SubstructureRow row;
    std::optional<SubstructureRow> found;
    if (ReadFirstRow(db, row, RowQuery::Where(SubstructureRow::kTable, "PierAbutNum", number))) found = row;
    return rows.supports.emplace(number, std::move(found)).first->second;
}

SupportCap CapUnder(CDaoDatabase* db, ProjectRows& rows, double deckToCapTop, int span, int support) {
    SupportCap cap;
    cap.belowDeck = deckToCapTop - rows.pavement;
    const int other = span == support ? span + 1 : span - 1;
    GirderEndPedestal pedestal;
    if (GirderEndPedestalOf(SpanGirdersIn(db, rows, span), SpanGirdersIn(db, rows, other), span, support, &pedestal))
        cap.pedestalRoom = cap.belowDeck - pedestal.end.depth - pedestal.height;
    return cap;
}

// The room of the span's girder end on the support, as its section lays it at the support's stake
// on the crossfall there.
bool MeasureGirderEnd(CDaoDatabase* project, CDaoDatabase* db, int side, const SubstructureRow& support,
                      const CSuperstructureDrawer::GivenCrossfall& crossfall, int span, BearingRoom* room) {
    ProjectRows& rows = RowsOf(db);
    const LayoutSpanGirders& girders = SpanGirdersIn(db, rows, span);
    if (!girders.hasRow || !girders.drawn) return false;
    std::unique_ptr<CSuperstructureDrawer>& drawer = rows.drawers[span];
    if (!drawer) {
        drawer = CreateLayoutSuperstructureDrawer(girders.row.StructureType);
        drawer->SetProject(project);
        drawer->SetSpanNumber(span);
    }
    if (!drawer->MeasureLayoutSection(db, side, support.PierAbutNum, crossfall, rows.crossfallMode)) return false;
    PierPlacement placement;
    placement.PierNumber = support.PierAbutNum;
    placement.BentCapType = support.BentCapType;
    placement.DeckToCapTop = support.DeckToCapTop;
    placement.Gradient = support.PierAbutGradient;
    const SupportCap cap = CapUnder(db, rows, support.DeckToCapTop, span, support.PierAbutNum);
    const AcGePoint3d capTop(drawer->DeckCentrePoint.x, drawer->DeckCentrePoint.y - cap.belowDeck, 0);
    *room = MeasureBearingRoom(drawer->SectionSoffits, capTop, placement, side, 1, cap.pedestalRoom);
    room->project = db;
    room->span = span;
    room->girder = GirderWord(girders.row.StructureType);
    return true;
}

}  // namespace

SupportRoomMemoScope::SupportRoomMemoScope() {
    if (g_SupportRoomMemo) return;
    memo_ = std::make_unique<SupportRoomMemo>();
    g_SupportRoomMemo = memo_.get();
}

SupportRoomMemoScope::~SupportRoomMemoScope() {
    // A state reset inside the scope has already let the memo go.
    if (memo_ && g_SupportRoomMemo == memo_.get()) g_SupportRoomMemo = nullptr;
}

std::vector<SupportHalf> LayoutSupportHalves(CDaoDatabase* project, const CString& halfBridge) {
    std::vector<SupportHalf> halves;
    GeneralInfoRow info;
    if (!ReadFirstRow(project, info)) return halves;
    for (const HalfCall& call : MatchHalfCalls(SectionHalfTable(), info.TransectType, halfBridge, info.LeftOrRight, -1)) {
        CDaoDatabase* db = call.database == ElementDatabase::Project ? project : g_HalfBridgeDatabase;
        if (db) halves.push_back({db, call.side});
    }
    return halves;
}

std::vector<BearingRoom> MeasureSupportRoom(CDaoDatabase* project, const std::vector<SupportHalf>& halves, int support) {
    SupportRoomMemoScope memo;
    const MemoKey key = KeyOf(project, halves, support);
    if (const auto known = g_SupportRoomMemo->rooms.find(key); known != g_SupportRoomMemo->rooms.end())
        return known->second;
    std::vector<BearingRoom> rooms;
    for (const SupportHalf& half : halves) {
        const std::optional<SubstructureRow>& row = SupportIn(half.db, RowsOf(half.db), support);
        if (!row) continue;
        // The route's crossfall where the support stands (the open project's, for either half).
        CSuperstructureDrawer::GivenCrossfall crossfall;
        double a = 0, b = 0;
        if (CrossfallAtStake(project, row->PierAbutStake - row->StakeOffset * 0.01, &a, &b))
            crossfall = {true, a * 0.01, b * 0.01};
        for (const int span : {support, support + 1}) {
            BearingRoom room;
            if (MeasureGirderEnd(project, half.db, half.side, *row, crossfall, span, &room)) rooms.push_back(room);
        }
    }
    MendSharedRows(&rooms);
    g_SupportRoomMemo->rooms[key] = rooms;
    return rooms;
}

void SayEverySupportRoom(CDaoDatabase* project, const CString& halfBridge) {
    // Read without a word: the elevation's own reads say what is wrong with the rows.
    std::vector<SubstructureRow> supports;
    if (!ReadAllRows(project, supports, SupportsInOrder())) return;
    SupportRoomMemoScope memo;
    const std::vector<SupportHalf> halves = LayoutSupportHalves(project, halfBridge);
    for (std::size_t i = 0; i < supports.size(); ++i) {
        if (i > 0 && supports[i].PierAbutNum == supports[i - 1].PierAbutNum) continue;
        for (const BearingRoom& room : MeasureSupportRoom(project, halves, supports[i].PierAbutNum))
            if (room.Short()) acutPrintf("\n%s", static_cast<const char*>(SupportRoomLine(room)));
    }
}

SupportCap SupportCapUnder(CDaoDatabase* db, double deckToCapTop, int span, int support) {
    SupportRoomMemoScope memo;
    return CapUnder(db, RowsOf(db), deckToCapTop, span, support);
}

LayoutSpanGirders SupportSpanGirders(CDaoDatabase* db, int span) {
    SupportRoomMemoScope memo;
    return SpanGirdersIn(db, RowsOf(db), span);
}
