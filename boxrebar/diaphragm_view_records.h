// What the views of a diaphragm's rebar drawing hand on to each other: the sheet command holds one
// record and hands it whole to the elevation and the cross-section (as a box girder's views take
// GirderSheetViews). The elevation leaves its base point, its outline, its side bars with their
// counts per box, the texts of its marks and circles and its skeleton's labels, and its dimensions
// waiting for the cross-section's stirrup shapes; the cross-section leaves its base point and outline
// and how many of its skeletons stand under the groove; the details and the numbering read them all.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "boxrebar/bar_label_spacing.h"
#include "platform/db/object_id.h"
#include "platform/ge/point.h"
#include "platform/mfc/collections.h"
#include "platform/mfc/cstring.h"

// The elevation's dimensions, drawn once its circles are all placed: the stirrups' chain points, the
// outline as the elevation drew it, the view's group.
struct DiaphragmElevationDims {
    std::vector<AcGePoint3d> stirrupPoints, outline;
    CString group;
};

struct DiaphragmSheetViews {
    AcGePoint3d elevationBase, sectionBase;
    std::vector<AcGePoint3d> elevationOutline, sectionOutline;
    // The elevation's side bars, box after box with their counts; the cross-section registers them.
    AcDbObjectIdArray sideBarIds;
    std::vector<int> sideBarGroupCounts;
    // The texts of the marks (leaders' and circles') and of the skeleton details' labels, which the
    // numbering rewrites; the skeleton labels with the legs they stand beside, set apart after it.
    AcDbObjectIdArray markTexts, skeletonLabels;
    std::vector<BarLabel> skeletonMarks;
    // The number circles of the elevation's leaders so far, kept apart from each other.
    std::vector<AcGePoint3d> leaderCircles;
    DiaphragmElevationDims elevationDims;
    // The cross-section's skeletons under the groove (the girder's first or last support).
    int sectionLabelCount = 0;
    // The working marks of the bars that meet a duct and give way to it, and per elevation side bar
    // whether it meets one (the cross-section registers them under their marks).
    std::set<std::string> ductMarks;
    std::vector<unsigned char> sideBarsAtDucts;
    // Whether a skeleton's chord or bent bar (which cannot move on a spacing) meets a duct.
    bool skeletonAtDucts = false;
};
