// The box-girder sheet commands: DRAWBOXLINES (the girder's outline sheet), DRAWBOXSTEELTOP,
// DRAWBOXSTEELBOTTOM, DRAWBOXSTEELBELLY and DRAWBOXSTEELYYL, one road over a table of what each does
// differently; and the road of the diaphragm's sheet DRAWHGLSTEEL over the diaphragm drawing's
// interface, which the diaphragm rebar brings.
//
// The road: choose the girder, build the drawing object in the command's mode, load the girder and
// read its rebar or tendon row (a girder refused there leaves the drawing as it was), empty model
// space (not for the tendons), draw the three views, then the sheet's closing steps
// (shell/rebar_sheet.h) with the command's kind rules and alignments. The diaphragm's sheet reads
// its girder and its rebar row before it empties model space likewise. A step that gives 0 ends the
// command; what was drawn stays. The status-bar meter, once shown, is taken down on every way out.
#pragma once
#include <memory>
#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_context.h"
#include "shell/rebar_sheet.h"

enum class BoxSheet { Lines, Top, Bottom, Belly, Tendons };

// The sheet steps of the command for the girder of spans first to last.
RebarSheetSteps BoxSheetSteps(BoxSheet sheet, int first, int last);
void DrawBoxGirderSheet(const DrawingContext& context, BoxSheet sheet);
// The sheet's views of the girder of spans first to last, each at the origin in its group, without the
// sheet (the chooser, the emptying of model space and the closing steps left out); false where a
// step stopped.
bool DrawBoxGirderViews(CDaoDatabase* project, const DrawingParameters& style, BoxSheet sheet, int first, int last);

void DRAWBOXLINES();
void DRAWBOXSTEELTOP();
void DRAWBOXSTEELBOTTOM();
void DRAWBOXSTEELBELLY();
void DRAWBOXSTEELYYL();
void DRAWHGLSTEEL();

// What the diaphragm sheet asks of the diaphragm's rebar drawing; each step 0 to stop. The two views
// are handed the one record of their hand-overs the sheet holds (diaphragm_view_records.h).
struct DiaphragmSheetViews;
class DiaphragmSheetDrawing {
public:
    virtual ~DiaphragmSheetDrawing() = default;
    virtual int ReadDiaphragmBoxData(double scale) = 0;
    virtual int ReadDiaphragmRebarTable() = 0;
    virtual int DrawDiaphragmElevation(DiaphragmSheetViews& views) = 0;
    virtual int DrawDiaphragmSide(DiaphragmSheetViews& views) = 0;
};
// Makes the drawing of the chosen entry (its text and the two numbers of its head).
using DiaphragmDrawingMaker = std::unique_ptr<DiaphragmSheetDrawing> (*)(CDaoDatabase* db, const CString& chosen,
                                                                        int a, int b, const DrawingParameters& style);
RebarSheetSteps DiaphragmSheetSteps();
void DrawDiaphragmSheet(const DrawingContext& context, DiaphragmDrawingMaker make);
