// The header variables of a drawing that the system reads and sets, with their defaults.
#pragma once
#include <string>
#include "platform/db/dimstyle.h"
#include "platform/ge/point.h"

namespace db {

struct Header {
    double plinewid = 0.0;
    double ltscale = 1.0;
    double celtscale = 1.0;
    double textsize = 2.5;
    bool orthomode = false;
    short insunits = 5;  // centimetres: the drawing unit of this system
    short measurement = 1;
    short splinesegs = 8;  // pieces per control span of a spline-fit polyline
    short cecolor = 256;
    AcDbObjectId clayer, celtype, textstyle, dimstyle;
    AcGePoint3d extmin{0, 0, 0}, extmax{0, 0, 0};
    DimVars dim;  // the current dimension settings (setDimstyleData)
};

}  // namespace db
