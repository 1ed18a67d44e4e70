// The tags a whole-sheet drawing puts on the reference of each of its views, as extended data that
// travels with the reference: "graphData" (kind, graph id, ordinal), "alignData" (the graph id to
// line up with and how) and "alignPoint" (a world point moved with the reference). Also the rules
// by which the drawing commands take a view's kind from its group name, and the tagging step that
// hands out the drawing-wide graph ids.
#pragma once
#include "draw/sheet_tags.h"
#include "platform/ge/point.h"

class AcDbObject;

enum GraphKind {
    KindElevation = 1,
    KindPlan = 2,
    KindFactorTable = 3,
    KindSection = 4,
    KindNotes = 5,
    KindRebarDetail = 6,
    KindTable = 7,
    KindOther = 8,
};

// How a view lines up with the view it names: 1 to 5 in its row, 6 to 10 in its column.
enum AlignmentCode {
    AlignTop = 1,
    AlignMiddle = 2,
    AlignBottom = 3,
    AlignMatchY = 4,
    AlignPointY = 5,
    AlignLeft = 6,
    AlignCenter = 7,
    AlignRight = 8,
    AlignMatchX = 9,
    AlignPointX = 10,
};

// The Set operations need the object open for write and replace only their own application's data;
// the Get operations answer false (outputs untouched) when the object carries no such data.
bool SetGraphData(AcDbObject* object, int kind, int graphId, int ordinal);
bool GetGraphData(const AcDbObject* object, int* kind, int* graphId, int* ordinal);
bool SetAlignData(AcDbObject* object, int alignedToGraphId, int code);
bool GetAlignData(const AcDbObject* object, int* alignedToGraphId, int* code);
bool GetAlignPoint(const AcDbObject* object, AcGePoint3d* point);

// The kind of a view from its group name, by the first rule that matches.
// Rebar drawings: "LM" 1, "PM" 2, "CM" 4, "Note" 5, "STEEL_" with "STYLE" 6, "Table"/"TABLE" 7, else 8.
int RebarGraphKind(const char* groupName);
// General structure drawings: "_V_" 1, "_H_" 2, "_S_" 4, else 8.
int GeneralGraphKind(const char* groupName);

// Tags the object (open for write) with the next graph id of the drawing and stores that id as the
// drawing's counter. The new graph id, or 0 when the tag or the counter could not be written.
int TagWithNextGraphId(AcDbObject* object, int kind, int ordinal);
