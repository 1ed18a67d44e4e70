// What the application's base keeps for the rest of the run: the open projects, whether a command
// line went to the host since the drawing was last offered for saving, the current drawing's
// records, the rows kept while a command samples the project, the current drawing's row kept for
// the run, the data errors a run has told and how many refusals it has noted. One object owns them; the g_ names the code reads and
// writes (g_ProjectDatabase, g_DrawingParameters, ...) are its members, declared in the headers of
// their kind.
#pragma once
#include <optional>
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_parameters.h"
#include "project/general_rows.h"
#include "project/kept_rows.h"
#include "project/read_report.h"

class CDaoDatabase;

struct ProjectState {
    CDaoDatabase* projectDatabase = nullptr;     // g_ProjectDatabase (owned)
    CDaoDatabase* halfBridgeDatabase = nullptr;  // g_HalfBridgeDatabase (owned)
    int commandSentFlag = 0;                     // g_CommandSentFlag
    bool initHandedAtLoad = false;               // g_InitHandedAtLoad
    bool parametersRecordedAtLoad = false;       // g_ParametersRecordedAtLoad
    bool loadedWithoutInit = false;              // g_LoadedWithoutInit
    DrawingParameters drawingParameters;         // g_DrawingParameters
    TitleBlock titleBlock;                       // g_TitleBlock
    RebarDrawDefaults rebarDrawDefaults;         // g_RebarDrawDefaults
    double chineseTextWidthFactor = 1.0;         // g_ChineseTextWidthFactor
    DrawingCoordinateSystems drawingCoordinateSystems;  // g_DrawingCoordinateSystems
    std::optional<DrawingLayoutRow> drawingRowForRun;   // g_DrawingRowForRun
    rows::KeptRowsStore keptRows;                // g_KeptRows
    ToldOnceStore toldOnce;                      // g_ToldOnce
    long refusalsNoted = 0;                      // g_RefusalsNoted
    int writeBatchDepth = 0;                     // g_WriteBatchDepth
};

// Closes and frees the open projects and gives everything the value it has when the program starts.
void ResetProjectState();
