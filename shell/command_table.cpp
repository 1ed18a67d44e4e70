// The command vocabulary as runs of names in registration order; a name's local name is the global
// name without a leading "_" (only the two layout commands have one).
#include "shell/command_table.h"

#include <map>
#include <sstream>
#include <string>
#include "drafting/project_utilities.h"
#include "drafting/settings_commands.h"
#include "platform/ed/command_line.h"
#include "platform/ed/print.h"
#include "platform/mfc/cstring.h"
#include "route/deck_elevation.h"
#include "route/query_commands.h"
#include "shell/project_connection.h"
#include "shell/project_info_commands.h"
#include "shell/setup_commands.h"

namespace {

// Consecutive commands that share a group and a subsystem. A group comes back in several runs
// because joining them would change the registration order.
struct CommandRun {
    const char* group;
    int subsystem;
    const char* names;  // blank-separated, in registration order
};

// Adjacent literals are joined by the compiler, so a continued line must end with a blank inside
// its quotes: without it "SiteName " and "River" would become the single name SiteNameRiver.
const CommandRun kCommandRuns[] = {
    {"RuzaRod", 5, "Ruler GroundLine VertLine CentLine OutLine Drill WaterLine Navigate PrjStake Joint SiteName "
                   "River Fence PrickLm PrickPm"},
    {"RuzaRod", 19, "WalkWay"},
    {"RuzaRod", 5, "CrossWay"},
    {"RuzaRod", 19, "SubSlab"},
    {"RuzaRod", 5, "FactTbl XGLM XGPM SGLM HDM LM PM"},
    {"RuzaRod", 4, "DeckElev"},
    {"EditSys", 5, "EditVert EditPlan EditGround EditDrill EditWater EditNavi EditOut"},
    {"EditSys", 6, "EditGD EditPA"},
    {"EditSys", 5, "EditRuler EditGroud EditCenterLine EditEdgeLine EditWaterElev MoveLM MovePM"},
    {"RuzaRod", 1, "PANum SpanNum"},
    {"RuzaRod", 6, "DTLM DTPM DTCM ZLLM ZLPM ZLHDM1 ZLHDM2 ElevTbl DimTbl SlabDraw TBeamDraw BoxDraw QTDRAW QDDRAW"},
    {"RuzaRod", 1, "DrawObj"},
    {"RuzaRod", 19, "Notes Report EditNotes"},
    {"RuzaRod", 1, "Init InitSteel SetPara TK Reset LoadDB LoadDBAuto CloseDB"},
    {"RuzaRod", 19, "Symbol Title Tbl LineWidth TextHeight"},
    {"RuzaRod", 4, "StakeElev Coord Coord2Pt Stake2Pt Perp"},
    {"RuzaRod", 19, "BatTrim BatExt Align SetTextOrth Num1 Num2 Arrow1 Arrow2 ArrowNum Elev1 Elev2 NL BL1 BL2 CL1 "
                    "CL2 Slope PPM PLM Plus Multi CircleHole RectHole SetLW SetTH SetTS Replace CHTextStyle EditTbl "
                    "EditTitle DecimalDigits EOffset D2F RecallTbl SP2P P2SP StlCal HelpFinder AppAbout"},
    {"RuzaRod", 18, "YYLHT YYLDWJ"},
    {"RuzaRod", 15, "PileHT CircleBody RectBody SolidBody LeBan"},
    {"RuzaRod", 16, "EQGJ BQGJ XLGJ DBGJ CT1GJ KDJC1GJ"},
    {"RuzaRod", 17, "MLGJ1 DZMLGJ"},
    {"RuzaRod", 18, "DZMLYYL MLGJ31"},
    {"RuzaRod", 17, "MLGJ32"},
    {"RuzaRod", 18, "MLGJ21"},
    {"RuzaRod", 17, "MLGJ22"},
    {"RuzaRod", 19, "CBSLD1 CBSLD2"},
    {"RuzaRod", 17, "CBSLD3 CBSLD4"},
    {"RuzaRod", 12, "DRAWBOXLINES DRAWBOXSTEELTOP DRAWBOXSTEELBOTTOM DRAWBOXSTEELBELLY DRAWBOXSTEELYYL DRAWHGLSTEEL"},
    {"RuzaRod", 19, "CLIP AREACOPY"},
    {"RuzaRod", 1, "Test"},
    {"VRNATBAR", 2, "SmblTbr AsstTbr PlanTbr SetDlgBar CloseDlgBar ChangeDlgBar"},
    {"STEELBAR", 11, "BASIS_MESSAGE DRAW_STEEL_STYLE DRAW_STEEL_TABLE DRAW_STEEL_TEXT CHANGE_COVER CHANGE_RANGE "
                     "STEELDEFAULT SettingSteelBar RangeSteelBar LabelSteelBar LB_DP LB_DS LB_DC LB_SG LB_LP "
                     "SIDE_ONE SIDE_TWO SIDE_THREE SIDE_FOUR SIDE_FIVE SIDE_SIX SIDE_POLYGON SIDE_RECT SIDE_CIRCLE "
                     "SIDE_HELIX LEAN_1 LEAN_2 LEAN_3 LEAN_4 LEAN_5 BAR_USER RANGE_LINEAR RANGE_LINEAR_N DOT_STEEL "
                     "RANGE_DOT_LINEAR RANGE_DOT_CIRCLE RANGE_DOT_PARALLELOGRAM"},
    {"RuzaRod", 5, "_autoDrawBridgeLayout _BridgeLayoutArrange"},
};

// The handlers in the program so far. The five commands kept for menus and typed input that do
// nothing run DoNothing.
std::map<std::string, AcRxFunctionPtr>& Handlers() {
    // Built on the first call, so a binding made during another file's static initialisation
    // already finds the map. Keys are case-sensitive and must be spelled as in kCommandRuns,
    // leading "_" included, or the lookup in CommandTable misses them.
    static std::map<std::string, AcRxFunctionPtr> handlers = {
        {"PANum", PANum}, {"SpanNum", SpanNum}, {"DrawObj", DrawObj}, {"Test", Test},
        {"Init", Init}, {"InitSteel", InitSteel}, {"SetPara", SetPara}, {"TK", TK}, {"Reset", Reset},
        {"LoadDB", LoadDB}, {"LoadDBAuto", LoadDBAuto}, {"CloseDB", CloseDB},
        {"SetLW", SetLW}, {"SetTH", SetTH}, {"SetTS", SetTS},
        {"WalkWay", DoNothing}, {"SubSlab", DoNothing}, {"DecimalDigits", DoNothing},
        {"CBSLD1", DoNothing}, {"CBSLD2", DoNothing},
        {"DeckElev", DeckElev}, {"StakeElev", StakeElev}, {"Coord", Coord}, {"Coord2Pt", Coord2Pt},
        {"Stake2Pt", Stake2Pt}, {"Perp", Perp},
    };
    return handlers;
}

// The global names live as long as the program: the table hands out pointers into them.
const std::vector<std::string>& GlobalNames() {
    // Filled once and const from then on: no later growth can move the strings, which keeps the
    // c_str() pointers handed out valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const CommandRun& run : kCommandRuns) {
            std::istringstream words(run.names);
            for (std::string name; words >> name;) all.push_back(name);
        }
        return all;
    }();
    return names;
}

}  // namespace

// One function stands in for every command without a handler. It receives no argument, so it has
// to ask the host which command is running.
void CommandNotAvailable() {
    // The host reports the running command upper-cased; the line names it as it is registered.
    CString running = ed::activeCommand().c_str();
    // A match puts the registered spelling in place of the host's, GROUNDLINE becoming GroundLine;
    // with no match the host's text is printed.
    for (const std::string& name : GlobalNames())
        if (running.CompareNoCase(name.c_str()) == 0) running = name.c_str();
    // The cast hands the variable argument list a plain character pointer, which %s needs, instead
    // of a CString object.
    acutPrintf("\n命令 %s 尚不可用。\n", static_cast<LPCTSTR>(running));
}

// Adds the handler or replaces an earlier one, so the last binding wins. Bind before
// RegisterCommands: it passes on the handlers found at that moment, and a later binding does not
// reach commands already added.
void BindCommand(const char* globalName, AcRxFunctionPtr handler) { Handlers()[globalName] = handler; }

// Built anew on each call from the current bindings.
std::vector<CommandEntry> CommandTable() {
    std::vector<CommandEntry> table;
    const std::vector<std::string>& names = GlobalNames();
    // Runs on across the runs and is not reset for each: the first holds 15 names, so WalkWay,
    // alone in the second, is names[15]. This works because GlobalNames splits the same runs in
    // the same order.
    size_t next = 0;
    for (const CommandRun& run : kCommandRuns) {
        std::istringstream words(run.names);
        for (std::string word; words >> word; ++next) {
            // The pointers must come from this lasting string; word is overwritten by the next
            // read.
            const std::string& name = names[next];
            const char* global = name.c_str();
            // Points into the same string one character on, so _BridgeLayoutArrange gets the local
            // name BridgeLayoutArrange without a copy.
            const char* local = global[0] == '_' ? global + 1 : global;
            auto found = Handlers().find(name);
            // A name without a handler is still registered and answers with the message, as Ruler
            // does until something binds it.
            AcRxFunctionPtr handler = found != Handlers().end() ? found->second : CommandNotAvailable;
            // Transparent commands can be started while another command is running, modal ones
            // cannot. The std::string makes this a comparison of text, not of pointers.
            int flags = std::string(run.group) == "STEELBAR" ? ACRX_CMD_TRANSPARENT : ACRX_CMD_MODAL;
            table.push_back({run.group, global, local, run.subsystem, handler, flags});
        }
    }
    return table;
}

// The table itself lasts only for this loop, but its names point to literals and to GlobalNames,
// which outlive it.
void RegisterCommands() {
    for (const CommandEntry& c : CommandTable())
        acedRegCmds->addCommand(c.group, c.globalName, c.localName, c.flags, c.handler);
}

// Removal goes by group, so a group newly used in kCommandRuns must also be in kCommandGroups, or
// its commands stay registered.
void RemoveCommandGroups() {
    for (const char* group : kCommandGroups) acedRegCmds->removeGroup(group);
}
