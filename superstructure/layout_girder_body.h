// Girders in the layout elevation hang from the design line under the pavement. A stake s at its
// design elevation e (metres) is the drawing point D(s) = (SECSX + 100 s, SECSY + 100 e - t) of the
// elevation origin, t the pavement's thickness at the crown (cm), so that the elevation, the
// cross-sections and the supports' cap elevations agree; girder depths are centimetres, taken
// straight off drawing y.
#pragma once
#include "platform/dao/dao.h"
#include "platform/ge/point.h"

// The pavement's thickness at the crown, cm ([桥面铺装信息表].CenterThickness): how far every girder
// top lies under the design line; 0 when the project has no pavement row. Inside a KeptRowsScope
// (project/kept_rows.h) the row is read once.
double PavementThickness(CDaoDatabase* project);

// D(s) by the project's profile; false when the design elevation at the stake cannot be computed (the point is then
// untouched).
bool DesignDeckPoint(CDaoDatabase* project, double stake, AcGePoint3d* point);

// The body of a girder of constant depth centred on mid-span: a closed outline on layer 桥梁 in
// the outline width (drawing units), its top on the straight line between the deck points of its
// two ends and its underside the depth below. 0 and nothing drawn when a deck point of the ends or of
// mid-span cannot be found; else 1 and the mid-span deck point.
int DrawHungGirderBody(CDaoDatabase* project, double midSpanStake, double length, double depth, const char* group,
                       double outlineWidth, AcGePoint3d* midSpanPoint);
