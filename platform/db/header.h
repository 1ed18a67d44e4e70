// The header variables of a drawing that the system reads and sets, with their defaults.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "platform/db/dxf_tags.h"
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

    // A file of another program: every variable it gave (its groups, references by id), in its
    // order. Those the system does not set are written back as they came.
    std::vector<std::pair<std::string, TagList>> variablesAsRead;
    // The names the file gave $CLAYER, $CELTYPE, $TEXTSTYLE and $DIMSTYLE, with the record each then
    // stood for (none for a name no record has): while the variable still stands for that record,
    // the file's name is written back.
    struct NameAsRead {
        std::string name;
        AcDbObjectId id;
    };
    std::map<std::string, NameAsRead> namesAsRead;
};

}  // namespace db
