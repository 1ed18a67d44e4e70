// The room at every support, measured where the support stands.
#include "layout/support_room.h"

#include <map>
#include <memory>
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
#include "superstructure/support_pedestals.h"

namespace {

// What the rows call the girders of a span's structure type.
CString GirderWord(const CString& structureType) {
    if (structureType.Find("T梁") >= 0) return "T梁";
    if (structureType.Find("空心板") >= 0) return "空心板";
    if (structureType.Find("箱梁") >= 0) return "箱梁";
    return structureType;
}

// The room of the span's girder end on the support, as its section lays it at the support's stake.
bool MeasureGirderEnd(CDaoDatabase* project, CDaoDatabase* db, int side, const SubstructureRow& support, int span,
                      BearingRoom* room) {
    SpanRow spanRow;
    if (span < 1 || !ReadFirstRow(db, spanRow, SpanRowOf(span)) || !HasLayoutSuperstructureDrawer(spanRow.StructureType))
        return false;
    std::unique_ptr<CSuperstructureDrawer> drawer = CreateLayoutSuperstructureDrawer(spanRow.StructureType);
    drawer->SetProject(project);
    drawer->SetSpanNumber(span);
    // The route's crossfall where the support stands (the open project's, for either half).
    CSuperstructureDrawer::GivenCrossfall crossfall;
    double a = 0, b = 0;
    const double stake = support.PierAbutStake - support.StakeOffset * 0.01;
    if (CrossfallAtStake(project, stake, &a, &b)) crossfall = {true, a * 0.01, b * 0.01};
    if (!drawer->MeasureLayoutSection(db, side, support.PierAbutNum, crossfall)) return false;
    PierPlacement placement;
    placement.PierNumber = support.PierAbutNum;
    placement.BentCapType = support.BentCapType;
    placement.DeckToCapTop = support.DeckToCapTop;
    placement.Gradient = support.PierAbutGradient;
    // DeckToCapTop is measured from the design elevation, the pavement's top over the girders.
    const double pavement = PavementThickness(db);
    const AcGePoint3d capTop(drawer->DeckCentrePoint.x, drawer->DeckCentrePoint.y + pavement - support.DeckToCapTop, 0);
    std::optional<double> pedestalRoom;
    GirderEndPedestal pedestal;
    if (FindGirderEndPedestal(db, span, support.PierAbutNum, &pedestal))
        pedestalRoom = support.DeckToCapTop - pavement - pedestal.end.depth - pedestal.height;
    *room = MeasureBearingRoom(drawer->SectionSoffits, capTop, placement, side, 1, pedestalRoom);
    room->project = db;
    room->span = span;
    room->girder = GirderWord(spanRow.StructureType);
    return true;
}

// The support's row in db, read without a word; false where it has none.
bool ReadSupport(CDaoDatabase* db, int number, SubstructureRow* row) {
    return static_cast<bool>(ReadFirstRow(db, *row, RowQuery::Where(SubstructureRow::kTable, "PierAbutNum", number)));
}

// What a support's room is measured for: the open project, the halves (project and side), the support.
using MemoKey = std::tuple<const CDaoDatabase*, std::vector<std::pair<const CDaoDatabase*, int>>, int>;

MemoKey KeyOf(CDaoDatabase* project, const std::vector<SupportHalf>& halves, int support) {
    std::vector<std::pair<const CDaoDatabase*, int>> sides;
    for (const SupportHalf& h : halves) sides.emplace_back(h.db, h.side);
    return {project, sides, support};
}

}  // namespace

struct SupportRoomMemo {
    std::map<MemoKey, std::vector<BearingRoom>> rooms;
};

SupportRoomMemoScope::SupportRoomMemoScope() : memo_(std::make_unique<SupportRoomMemo>()), outer_(g_SupportRoomMemo) {
    g_SupportRoomMemo = memo_.get();
}

SupportRoomMemoScope::~SupportRoomMemoScope() { g_SupportRoomMemo = outer_; }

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
    const MemoKey key = KeyOf(project, halves, support);
    if (g_SupportRoomMemo)
        if (const auto known = g_SupportRoomMemo->rooms.find(key); known != g_SupportRoomMemo->rooms.end())
            return known->second;
    std::vector<BearingRoom> rooms;
    for (const SupportHalf& half : halves) {
        SubstructureRow row;
        if (!ReadSupport(half.db, support, &row)) continue;
        for (const int span : {support, support + 1}) {
            BearingRoom room;
            if (MeasureGirderEnd(project, half.db, half.side, row, span, &room)) rooms.push_back(room);
        }
    }
    MendSharedRows(&rooms);
    if (g_SupportRoomMemo) g_SupportRoomMemo->rooms[key] = rooms;
    return rooms;
}

void SayEverySupportRoom(CDaoDatabase* project, const CString& halfBridge) {
    // Read without a word: the elevation's own reads say what is wrong with the rows.
    std::vector<SubstructureRow> supports;
    if (!ReadAllRows(project, supports, SupportsInOrder())) return;
    const std::vector<SupportHalf> halves = LayoutSupportHalves(project, halfBridge);
    for (std::size_t i = 0; i < supports.size(); ++i) {
        if (i > 0 && supports[i].PierAbutNum == supports[i - 1].PierAbutNum) continue;
        for (const BearingRoom& room : MeasureSupportRoom(project, halves, supports[i].PierAbutNum))
            if (room.Short()) acutPrintf("\n%s", static_cast<const char*>(SupportRoomLine(room)));
    }
}
