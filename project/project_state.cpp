// The one state object of the application's base and the names the code knows its members by.
#include "project/project_state.h"

#include "platform/dao/dao.h"
#include "project/drawing_row_for_run.h"
#include "project/host_commands.h"
#include "project/project_database.h"
#include "project/project_writes.h"
#include "project/refusals.h"
#include "platform/rx/run_setbacks.h"

namespace {
ProjectState state;
}  // namespace

CDaoDatabase*& g_ProjectDatabase = state.projectDatabase;
CDaoDatabase*& g_HalfBridgeDatabase = state.halfBridgeDatabase;
int& g_CommandSentFlag = state.commandSentFlag;
bool& g_InitHandedAtLoad = state.initHandedAtLoad;
bool& g_ParametersRecordedAtLoad = state.parametersRecordedAtLoad;
bool& g_LoadedWithoutInit = state.loadedWithoutInit;
DrawingParameters& g_DrawingParameters = state.drawingParameters;
TitleBlock& g_TitleBlock = state.titleBlock;
RebarDrawDefaults& g_RebarDrawDefaults = state.rebarDrawDefaults;
double& g_ChineseTextWidthFactor = state.chineseTextWidthFactor;
DrawingCoordinateSystems& g_DrawingCoordinateSystems = state.drawingCoordinateSystems;
std::optional<DrawingLayoutRow>& g_DrawingRowForRun = state.drawingRowForRun;
rows::KeptRowsStore& g_KeptRows = state.keptRows;
ToldOnceStore& g_ToldOnce = state.toldOnce;
long& g_RefusalsNoted = state.refusalsNoted;
int& g_WriteBatchDepth = state.writeBatchDepth;

void ResetProjectState() {
    delete state.halfBridgeDatabase;
    delete state.projectDatabase;
    state = ProjectState();
    // The refusals and failed saves the run noted go with it.
    rx::clearRunSetbacks();
}
