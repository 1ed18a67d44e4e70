// What the cap beams' views share: their two data errors, the crossfall arrow above the cap top,
// the marks at the two ends of the cap top, the cap's centre line with its upright label, and the
// profile of a shear block standing on the sloped top.
#pragma once
#include <array>
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "substructure/component_drawer.h"

// "没有%d号墩台帽梁数据！", captioned "数据错误".
void ShowMissingCapRow(int pier);
// 1 for a skew the cap can be drawn with; 0 after "帽梁与路线前进方向夹角不能等于零！" for exactly 0
// (the views divide by its sine).
int CheckCapSkew(double skew);

// The crossfall G (%) as an arrow 3S above the cap top at E and parallel to it, pointing from its
// higher end down the slope, with its text.
void DrawCrossfallArrow(const DrawingParameters& style, AcGePoint3d E, double G, double S, const CString& text,
                        const char* group);
// The marks of the cap top at its left and right control points: the first two control elevations,
// or "H1" and "H2"; the left text to the right of its mark, the right text to the left of its own.
void DrawCapEndMarks(const CBentCapDrawer& cap, AcGePoint3d left, AcGePoint3d right, const char* group);
// The cap's centre line from 3S above E to 3S + 10h below the cap's depth, and "帽梁中心线" upright
// beside it, one character under the other (h: the note text height).
void DrawCapCentreLine(AcGePoint3d E, double depth, const DrawingParameters& style, const char* group);

// A shear block standing on the cap top y = base + G·x/100 (cap units about the cap centre)
// between x1 and x2: its foot at x1, up to its level top (the top under its centre plus height),
// across to x2 and down to its foot there.
std::array<AcGePoint3d, 4> ShearBlockProfile(double x1, double x2, double height, double G, double base = 0);
