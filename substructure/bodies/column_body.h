// What the column bodies ("圆形截面柱式墩身", "矩形截面柱式墩身") share: a row of equal columns under
// the cap, spaced evenly along it (across the bridge), each top on the crossfall line through the
// base point; the first column's height is what the placement leaves under the cap, written back
// to the body's table; one control point per column top; and the general elevation drawn broken —
// a top piece two widths long and a bottom piece from 2.3 to 5.3 widths under the base point,
// whatever the real height, which the height dimension and the marks give.
#pragma once
#include <vector>
#include "platform/ge/point.h"
#include "substructure/bodies/body_values.h"
#include "substructure/bodies/column_shape.h"
#include "substructure/component_drawer.h"

// Column i of `count` as the drawings and messages name it, from the left of the pier's elevation:
// "立柱" alone; "左柱", "右柱"; "左柱", "中柱", "右柱"; else "左起第3柱".
CString ColumnName(int i, int count);

// The heights of a row of `count` columns from the left (cm): the first `first` (the body's H), each
// next one S·g/100 taller as its top rises on the crossfall g (%), the feet standing level.
std::vector<double> ColumnHeightsAlong(double first, int count, double spacing, double gradient);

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
    // Every column's height, from the left.
    std::vector<double> MemberHeights() const override;
    // Column i's height (cm): the first column's (H) and the rise of the crossfall to column i, the
    // feet standing level.
    double ColumnHeight(int i) const;
    // Where the crossfall makes the columns differ, what the written H is and the others' heights
    // ("为左柱之高；帽梁横坡-2.17%，中柱高1339.917，右柱高1330.817"); empty where they are alike.
    CString EveryColumnHeight() const;
    // The row of columns: every kind is its own record (bodies/body_values.h).
    virtual ColumnRowValues& Columns() = 0;
    const ColumnRowValues& Columns() const { return const_cast<CColumnBodyDrawer*>(this)->Columns(); }

    // From the cap above: its width along the bridge (compared with the columns in plan) and its depth.
    double CapWidth = 0;  // Wc
    double CapDepth = 0;  // Dc

protected:
    // The first column's height: the pier height at its distance (n - 1)·S/2 - BodyOffsetX from the
    // cap centre, over which the crossfall lowers the cap, less the cap's depth. A column count,
    // section (`badSection` empty; else the size that makes none, "D（立柱直径）为0") and heights that
    // make every column are written back (with every column's height where they differ) and give 1;
    // anything else gives 0 after "墩柱数据错误！" naming the pier, its stake and why (the ground above
    // the cap for a column of no height; neighbouring columns whose width across the cap, `across`,
    // named `acrossField`, is no less than their spacing, standing through each other), told once; the
    // table is left as it was.
    int TakeHeightUnderCap(CDaoDatabase* db, const char* table, const char* heightColumn, double stored,
                           const CString& badSection, double across, const char* acrossField);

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
