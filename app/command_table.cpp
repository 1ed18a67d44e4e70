// The command vocabulary as runs of names in registration order, each run with the folder that
// implements it; a name's local name is the global name without a leading "_" (only the two layout
// commands have one).
#include "app/command_table.h"

#include <sstream>
#include <string>
#include "app/command_help.h"
#include "boxrebar/commands.h"
#include "caprebar/commands.h"
#include "commands/drafting/commands.h"
#include "frame/commands.h"
#include "layout/commands.h"
#include "platform/ed/command_line.h"
#include "platform/ed/print.h"
#include "platform/mfc/cstring.h"
#include "rebartools/commands.h"
#include "commands/route/commands.h"
#include "commands/shell/commands.h"
#include "subrebar/commands.h"
#include "superstructure/commands.h"
#include "tendons/commands.h"

namespace {

// One stretch of the registration order whose commands share a group and a folder. The group
// decides the flags and is the key for removal. The folder must be spelled exactly as in
// CommandFolders(), because a run whose folder is not found there still registers, with
// CommandNotAvailable as the handler of its names.
struct CommandRun {
    const char* group;
    const char* folder;
    const char* names;  // blank-separated, in registration order
};

// The order of the rows is the order of registration, so a folder comes back each time the
// sequence returns to it: WalkWay of drafting stands between two layout runs. Where a list is
// split over several literals, each piece but the last must end in a blank. Without it the
// compiler would join "Fence " and "PrickLm" into the single name FencePrickLm.
const CommandRun kCommandRuns[] = {
    {"RuzaRod", "layout",
     "Ruler GroundLine VertLine CentLine OutLine Drill WaterLine Navigate PrjStake Joint SiteName River Fence "
     "PrickLm PrickPm"},
    {"RuzaRod", "drafting", "WalkWay"},
    {"RuzaRod", "layout", "CrossWay"},
    {"RuzaRod", "drafting", "SubSlab"},
    {"RuzaRod", "layout", "FactTbl XGLM XGPM SGLM HDM LM PM"},
    {"RuzaRod", "route", "DeckElev"},
    {"EditSys", "layout", "EditVert EditPlan EditGround EditDrill EditWater EditNavi EditOut"},
    {"EditSys", "superstructure", "EditGD EditPA"},
    {"EditSys", "layout", "EditRuler EditGroud EditCenterLine EditEdgeLine EditWaterElev MoveLM MovePM"},
    {"RuzaRod", "shell", "PANum SpanNum"},
    {"RuzaRod", "superstructure",
     "DTLM DTPM DTCM ZLLM ZLPM ZLHDM1 ZLHDM2 ElevTbl DimTbl SlabDraw TBeamDraw BoxDraw QTDRAW QDDRAW"},
    {"RuzaRod", "shell", "DrawObj"},
    {"RuzaRod", "drafting", "Notes Report EditNotes"},
    {"RuzaRod", "shell", "Init InitSteel SetPara TK Reset LoadDB LoadDBAuto CloseDB"},
    {"RuzaRod", "drafting", "Symbol Title Tbl LineWidth TextHeight"},
    {"RuzaRod", "route", "StakeElev Coord Coord2Pt Stake2Pt Perp"},
    {"RuzaRod", "drafting",
     "BatTrim BatExt Align SetTextOrth Num1 Num2 Arrow1 Arrow2 ArrowNum Elev1 Elev2 NL BL1 BL2 CL1 CL2 Slope PPM PLM "
     "Plus Multi CircleHole RectHole SetLW SetTH SetTS Replace CHTextStyle EditTbl EditTitle DecimalDigits EOffset "
     "D2F RecallTbl SP2P P2SP StlCal HelpFinder AppAbout"},
    {"RuzaRod", "tendons", "YYLHT YYLDWJ"},
    {"RuzaRod", "subrebar", "PileHT CircleBody RectBody SolidBody LeBan"},
    {"RuzaRod", "subrebar", "EQGJ BQGJ XLGJ DBGJ CT1GJ KDJC1GJ"},
    {"RuzaRod", "caprebar", "MLGJ1 DZMLGJ"},
    {"RuzaRod", "tendons", "DZMLYYL MLGJ31"},
    {"RuzaRod", "caprebar", "MLGJ32"},
    {"RuzaRod", "tendons", "MLGJ21"},
    {"RuzaRod", "caprebar", "MLGJ22"},
    {"RuzaRod", "drafting", "CBSLD1 CBSLD2"},
    {"RuzaRod", "caprebar", "CBSLD3 CBSLD4"},
    {"RuzaRod", "boxrebar",
     "DRAWBOXLINES DRAWBOXSTEELTOP DRAWBOXSTEELBOTTOM DRAWBOXSTEELBELLY DRAWBOXSTEELYYL DRAWHGLSTEEL"},
    {"RuzaRod", "drafting", "CLIP AREACOPY"},
    {"RuzaRod", "shell", "Test"},
    {"VRNATBAR", "frame", "SmblTbr AsstTbr PlanTbr SetDlgBar CloseDlgBar ChangeDlgBar"},
    {"STEELBAR", "rebartools",
     "BASIS_MESSAGE DRAW_STEEL_STYLE DRAW_STEEL_TABLE DRAW_STEEL_TEXT CHANGE_COVER CHANGE_RANGE STEELDEFAULT "
     "SettingSteelBar RangeSteelBar LabelSteelBar LB_DP LB_DS LB_DC LB_SG LB_LP SIDE_ONE SIDE_TWO SIDE_THREE "
     "SIDE_FOUR SIDE_FIVE SIDE_SIX SIDE_POLYGON SIDE_RECT SIDE_CIRCLE SIDE_HELIX LEAN_1 LEAN_2 LEAN_3 LEAN_4 LEAN_5 "
     "BAR_USER RANGE_LINEAR RANGE_LINEAR_N DOT_STEEL RANGE_DOT_LINEAR RANGE_DOT_CIRCLE RANGE_DOT_PARALLELOGRAM"},
    {"RuzaRod", "layout", "_autoDrawBridgeLayout _BridgeLayoutArrange"},
};

// The global names live as long as the program: the table hands out pointers into them.
const std::vector<std::string>& GlobalNames() {
    // Filled on the first call and const from then on, so no later growth can move the strings and
    // leave a pointer taken with c_str() dangling.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const CommandRun& run : kCommandRuns) {
            std::istringstream words(run.names);
            // Extraction skips blanks of any number. CommandTable() splits the same lists in the
            // same way and relies on getting the same words in the same order.
            for (std::string name; words >> name;) all.push_back(name);
        }
        return all;
    }();
    return names;
}

// The handler the folder exports under the name; null when it has none.
AcRxFunctionPtr FolderHandler(const char* folder, const std::string& name) {
    // Both folder and name are compared as text, with case significant, so a handler spelled
    // differently from its entry in kCommandRuns is not found. A name exported by another folder
    // does not count either. The first matching row wins.
    for (const CommandFolder& f : CommandFolders()) {
        if (std::string(f.folder) != folder) continue;
        for (const CommandRow& row : f.rows)
            if (name == row.name) return row.handler;
    }
    return nullptr;
}

}  // namespace

std::span<const CommandFolder> CommandFolders() {
    // Static because the returned span only points at the array, which must outlive the call. The
    // rows are collected once, on the first call.
    static const CommandFolder folders[] = {
        {"shell", ShellCommands()},
        {"frame", FrameCommands()},
        {"route", RouteCommands()},
        {"drafting", DraftingCommands()},
        {"superstructure", SuperstructureCommands()},
        {"layout", LayoutCommands()},
        {"rebartools", RebarToolCommands()},
        {"boxrebar", BoxRebarCommands()},
        {"subrebar", SubrebarCommands()},
        {"caprebar", CaprebarCommands()},
        {"tendons", TendonCommands()},
    };
    return folders;
}

// One handler stands in for many commands and receives no argument, so it has to ask the host
// which command is running.
void CommandNotAvailable() {
    // The host reports the running command upper-cased; the line names it as it is registered.
    CString running = ed::activeCommand().c_str();
    // A match replaces the host's spelling with the registered one, for example DECKELEV with
    // DeckElev. If no name matches, the host's spelling is printed as it is.
    for (const std::string& name : GlobalNames())
        if (running.CompareNoCase(name.c_str()) == 0) running = name.c_str();
    // The cast hands the variadic call a plain character pointer, which is what %s expects,
    // instead of a CString object.
    acutPrintf("\n命令 %s 尚不可用。\n", static_cast<LPCTSTR>(running));
}

// Builds a new vector on each call. Its entries hold only pointers to literals and to the strings
// of GlobalNames(), so a copied entry stays valid after the vector is gone.
std::vector<CommandEntry> CommandTable() {
    std::vector<CommandEntry> table;
    const std::vector<std::string>& names = GlobalNames();
    // Counts across all runs and is not reset between them, since GlobalNames() is one flat list.
    size_t next = 0;
    for (const CommandRun& run : kCommandRuns) {
        std::istringstream words(run.names);
        for (std::string word; words >> word; ++next) {
            // The word just read dies with the loop, so the entry takes its pointers from the
            // lasting copy at the same index.
            const std::string& name = names[next];
            const char* global = name.c_str();
            // The local name points one character into the same string, so it needs no storage of
            // its own.
            const char* local = global[0] == '_' ? global + 1 : global;
            AcRxFunctionPtr handler = FolderHandler(run.folder, name);
            // Gives every entry a callable handler, so registration needs no null check.
            if (!handler) handler = CommandNotAvailable;
            // Transparent commands can be started while another command is running; modal ones
            // cannot. The whole STEELBAR group is transparent, and the other groups are modal.
            int flags = std::string(run.group) == "STEELBAR" ? ACRX_CMD_TRANSPARENT : ACRX_CMD_MODAL;
            table.push_back({run.group, global, local, run.folder, handler, flags});
        }
    }
    return table;
}

// The host gets the commands in table order, including those that only report themselves
// unavailable.
void RegisterCommands() {
    for (const CommandEntry& c : CommandTable())
        acedRegCmds->addCommand(c.group, c.globalName, c.localName, c.flags, c.handler);
    // Comes after the loop because the help texts are attached to commands that are already
    // registered.
    DescribeCommands();
}

// Removal goes by group, not by command, so a group newly used in kCommandRuns must also be added
// to kCommandGroups, or its commands would stay registered after unloading.
void RemoveCommandGroups() {
    for (const char* group : kCommandGroups) acedRegCmds->removeGroup(group);
}
