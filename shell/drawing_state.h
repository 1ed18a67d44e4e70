// The per-drawing state at load: the drawing's row of the project's layout table [图形布置信息表],
// and the steps that fill the records of the current drawing (parameters, title block, rebar
// defaults, coordinate frames) when a drawing is loaded.
#pragma once
#include "project/drawing_parameters.h"
#include "platform/dao/dao.h"
#include "project/drawing_coordinate_systems.h"

// The drawing's own name, type and half (its "DRAWINGNAME" record) made the registry's current
// drawing, when it records them; the parameters from the drawing's record, else the layout row of
// the registry's drawing, else the defaults (then "init " is handed to the host); the drawing's
// projects reopened (ReopenDrawingProjects). True when a project was opened (the caller then makes
// the menu window anew).
bool OnDrawingLoaded();
// The parameters of the last row (in table order) of that name whose type contains the registry's
// drawing type. 1 found; 0 (out unchanged) without a database, the table or such a row.
int LoadDrawingSetup(CDaoDatabase* db, const char* drawingName, DrawingParameters* out);
// The parameters a row of that sheet, scales and half gives: the sheet's six text styles (A0 to
// A4; another sheet leaves them), the scales, units 10, the linetypes and the widths at the scale.
void FillDrawingSetup(const CString& sheet, double total, double local, const CString& half, DrawingParameters* out);
// "左半桥" or "右半桥" when the text is exactly that, else "全桥".
CString HalfBridgeOf(const CString& half);
void SetDefaultDrawingSetup();
// Hands the drawing services what they keep of the drawing's parameters (the hidden-line width is
// the thin lines'): every place that sets or changes g_DrawingParameters calls it after.
void OnDrawingParametersChanged();
// The coordinate frames of the last row of that name (the row kept for the run last of all); 0 only
// when the table cannot be read. `found`, when given, says whether there is a row of that name.
int LoadDrawingCoordinateSystems(CDaoDatabase* db, const char* drawingName, DrawingCoordinateSystems* out,
                                 bool* found = nullptr);
// Into the row of the bridge layout drawing ("桥型布置图"), or into its row kept for the run
// (drawing_row_for_run.h). 0 with a message when the table or the row is missing.
int SavePlanOriginToProject(CDaoDatabase* db, DrawingCoordinateSystems cs);
int SaveElevationOriginToProject(CDaoDatabase* db, DrawingCoordinateSystems cs);
// The drawing's "SECS" and "GCS" records override the frames the layout table gave.
void ReloadRouteRecords();
void FillTitleBlock();

// The drawing's default rebar settings at the current symbol scale.
RebarDrawDefaults DefaultRebarDrawDefaults();
// The six text styles of a sheet size at load ("A0" to "A4"); false for any other name.
bool SheetTextStyles(const CString& sheet, DrawingParameters* dp);
