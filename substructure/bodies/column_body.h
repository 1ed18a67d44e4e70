// What the column bodies ("圆形截面柱式墩身", "矩形截面柱式墩身") share: a row of equal columns under
// the cap, spaced evenly along it (across the bridge), each top on the crossfall line through the
// base point; the first column's height is what the placement leaves under the cap, written back
// to the body's table; one control point per column top; and the general elevation drawn broken —
// a top piece two widths long and a bottom piece from 2.3 to 5.3 widths under the base point,
// whatever the real height, which the height dimension and the marks give.
#pragma once
#include "platform/ge/point.h"
#include "substructure/bodies/body_values.h"
#include "substructure/bodies/column_shape.h"
#include "substructure/component_drawer.h"

// The cap's width along the bridge (Wc) and its depth (Dc) by the cap's kind; both 0 without a cap.
void CapWidthAndDepth(const CapInterface& cap, double* width, double* depth);

// A broken column in the side view: the pieces' sides, closed by the column kind's break symbol.
void DrawBrokenColumnSide(const DrawingParameters& style, const ColumnSide& side,
                          void (*breakLine)(const DrawingParameters&, AcGePoint3d, AcGePoint3d, const char*),
                          double width, const char* group);

class CColumnBodyDrawer : public CPierBodyDrawer {
public:
    using CPierBodyDrawer::CPierBodyDrawer;

    // The column tops: BottomElevation + H, rising by S·g per column.
    void ComputeLowerInterface() override;
    // The row of columns: every kind is its own record (bodies/body_values.h).
    virtual ColumnRowValues& Columns() = 0;
    const ColumnRowValues& Columns() const { return const_cast<CColumnBodyDrawer*>(this)->Columns(); }

    // From the cap above: its width along the bridge (compared with the columns in plan) and its depth.
    double CapWidth = 0;  // Wc
    double CapDepth = 0;  // Dc

protected:
    // The first column's height: the pier height at its distance (n - 1)·S/2 - BodyOffsetX from the
    // cap centre, over which the crossfall lowers the cap, less the cap's depth. A column count,
    // section (sectionValid) and height that make columns are written back and give 1; anything
    // else gives "墩柱数据错误！" and 0, the table left as it was.
    int TakeHeightUnderCap(CDaoDatabase* db, const char* table, const char* heightColumn, double stored,
                           bool sectionValid);

    // What differs between the column kinds in the elevation.
    struct ElevationForm {
        double width;  // seen in elevation
        void (*breakLine)(const DrawingParameters&, AcGePoint3d, AcGePoint3d, const char*);
        // The width dimensions' line lies one width above the feet: a scaled width, or the table's.
        bool widthLineLiftScaled;
        // The height dimension ends where the first column is drawn to end (5.3 widths under its
        // top), or 5.3 widths under the base point.
        bool heightFromFirstTop;
        const char* widthSize;  // the width's field in the body's table, as its dimensions carry it
    };
    // Marks, broken columns, axes and dimensions; sets BottomElevationPoint.
    void DrawColumnsElevation(double scale, const char* group, const ElevationForm& form);
};
