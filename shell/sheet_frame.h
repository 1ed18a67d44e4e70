// The sheet frame in model space: the trimmed-sheet border, the drawing border inside the binding
// margin and the plain margins, the title block in the inner lower-right corner and, unless the
// layout row says "不绘制", the sheet-count box and the signature strip. Everything goes on layer
// 图框 into the named group "Breadth", which is erased first: a drawing holds one frame.
#pragma once
#include <functional>
#include <vector>
#include "draw/paper_size_table.h"
#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

// The frame of the named drawing with its outer lower-left corner at the point, at the parameters'
// overall scale, in their line widths and frame text style. 1; 0 when the layout table cannot be
// opened or the base point cannot be saved.
int DrawSheetFrame(CDaoDatabase* db, AcGePoint3d lowerLeft, const char* drawingName, const DrawingParameters& dp);
// The same for a drawing of several sheets, each framed with its outer lower-left corner at one of
// the points, at a scale of its own (drawing units per paper centimetre). The layout row keeps the
// first frame's corner; every frame joins the group "Breadth". The frames are drawn (and `placed`,
// when given, called: the sheet puts them in their block) before the project records where they
// stand, so that a record the project refuses (another program's lock ends the command there)
// leaves the sheet framed.
int DrawSheetFrames(CDaoDatabase* db, const std::vector<AcGePoint3d>& lowerLefts, const char* drawingName,
                    double scale, const DrawingParameters& dp, const std::function<void()>& placed = {});

// The frame the layout row of the named drawing asks for: A3 of its standard length, "图标1" and
// "不绘制" without a row or without the layout table (DrawSheetFrame tells that). An unknown sheet
// name is drawn as A3.
struct ChosenFrame {
    const PaperSizeRow* paper = nullptr;
    double length = 0;  // paper centimetres, at least the paper's long side
    CString iconType, cornerIcon;
};
ChosenFrame ChosenSheetFrame(CDaoDatabase* db, const char* drawingName);

// The part of a frame that views may take, in paper centimetres from its outer lower-left corner:
// inside the drawing border, above the title block and below the sheet-count box.
struct FrameDrawingArea {
    double left = 0, bottom = 0, right = 0, top = 0;
};
FrameDrawingArea DrawingAreaOf(const ChosenFrame& frame);
// Asks for the sheet's right edge and draws the frame again with that length. 1 when done.
int ResetSheetFrame(const char* drawingName, const DrawingParameters& dp);
// Borders, corner decorations and title block from explicit values (paper centimetres, scale =
// drawing units per centimetre). 0 when the title texts could not be read (borders drawn).
int DrawFrameAndTitle(const char* sheetName, AcGePoint3d lowerLeft, double length, double shortSide,
                      double bindingMargin, double margin, CString iconType, CString cornerIcon, double scale,
                      const DrawingParameters& dp);
void DrawSheetCountBox(AcGePoint3d upperRight, double s, const DrawingParameters& dp);
void DrawBindingStrip(AcGePoint3d lowerLeft, double s, const DrawingParameters& dp);
void DrawTitleBlock1(AcGePoint3d lowerRight, const char* designUnit, const char* projectName, const char* bridgeName,
                     const char* drawingName, double s, const DrawingParameters& dp);
void DrawTitleBlock2(AcGePoint3d lowerRight, const char* designUnit, const char* projectName, const char* bridgeName,
                     const char* drawingName, double s, const DrawingParameters& dp);
void DrawTitleBlock3(AcGePoint3d lowerRight, const char* designUnit, const char* projectName, const char* bridgeName,
                     const char* drawingName, double s, const DrawingParameters& dp);

// The title-block unit per drawing unit of scale: the sheet's inner width over the A3 inner width 38.
double TitleBlockFactor(const char* sheetName);
