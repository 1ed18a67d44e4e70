// What the views of a box-girder rebar drawing hand on to each other, one record a hand-over. The
// registering section (the first span's mid-span section) works out where a family's bars lie in the
// girder's cross-section and leaves it in its family's record: the later sections draw the same bars
// from it at their own height, and the elevation, the plans and the details take their rows, extents
// and counts from it. The elevation leaves the stakes of its transverse bars for the plans, and each
// view the point it stands at for the views placed by it. The sheet command holds them all in one
// record (GirderSheetViews).
//
// Points are the registering section's (a later section moves them by its offset); lengths and
// extents centimetres, x-centres from the sections' base point; stakes metres.
#pragma once
#include <string>
#include <vector>

#include "boxrebar/box_section_record.h"
#include "boxrebar/section_shape.h"
#include "platform/db/object_id.h"
#include "platform/ge/point.h"
#include "platform/mfc/collections.h"
#include "platform/mfc/cstring.h"

// The top slab's bars of the registering section: per cell from the left its upper and lower dots,
// the x-extent and centre of its lower transverse bar and of its haunch bars (0 and 0 where it has
// no haunch), the same of the lower bar at the supports, and the cantilevers' and joints' bar spans.
struct TopSlabSectionBars {
    std::vector<BoxPointList> upperCellDots, lowerCellDots;
    std::vector<double> cellLowerLengths, cellLowerCentres, cellLowerLengthsAtSupport, cellLowerCentresAtSupport;
    std::vector<double> leftHaunchLengths, leftHaunchCentres, rightHaunchLengths, rightHaunchCentres;
    double cantileverLowerSpan = 0, jointLowerSpan = 0, jointHaunchLength = 0, jointHaunchOffset = 0;
    double baseX = 0;  // the sections' base point (the bottom edge's centre), the plans' offsets from it
};

// The bottom slab's bars: per cell from the left the lower and upper longitudinal dots of the
// registering section, and (from every mid-span section) the x-extent and centre of the cell's left
// and right transverse haunch bars, 0 and 0 where it has no haunch.
struct BottomSlabSectionBars {
    std::vector<BoxPointList> lowerRows, upperRows;
    std::vector<double> leftHaunchWidths, leftHaunchCentres, rightHaunchWidths, rightHaunchCentres;
    double baseX = 0;  // the sections' base point (the bottom edge's centre), the plans' offsets from it
};

// The webs of the registering section: per web from its drawing order the skeleton's corner bars
// (top left, top right, bottom left, bottom right); every side bar, face after face; per cell face of
// a web that thickens towards the support, its side bars moved by the thickening; per face from the
// left its side-bar mark, its count and whether the thickening moves its bars.
struct WebSectionBars {
    BoxPointList corners;
    BoxPointList sideBars;
    std::vector<BoxPointList> supportGroups;
    std::vector<std::string> faceMarks;
    std::vector<int> faceCounts;
    std::vector<bool> faceMoves;
};

// What the registering section leaves of each family's bars: it fills the record the sheet command
// holds, the later sections draw the same bars from it, the slab plans read the slabs' and the webs'
// details the webs'.
struct SectionBars {
    TopSlabSectionBars top;
    BottomSlabSectionBars bottom;
    WebSectionBars webs;
};

// A section as it is drawn: its outer outline, its boxes' outer web faces from the left and its
// cells, closed, from the left (a cell whose faces give no corner left out). The section's own bars,
// title and tendon marks are laid out by it; the last section drawn (in the web drawing the first
// span's left support) goes on to the webs' elevation, skeleton details and plans, which read its
// outline and boxes.
struct SectionFaces {
    BoxPointList outline;
    std::vector<SectionBoxFaces> boxes;
    std::vector<BoxPointList> cells;
};

// The girder elevation's transverse bars of the top and the bottom slab, one stake each.
struct TransverseBarStakes {
    std::vector<double> top, bottom;
};

// The marks the views draw that the numbering rewrites once the bars are numbered: the bar marks'
// texts (the callouts' circled marks of the sections, the elevation and the plans, the labels of the
// slab details), the labels of the skeleton details' bars, and of those labels the ones standing for
// several webs, each with its stack (the detail's own label, then those of the further webs it serves:
// web_skeleton_marks.h). The views leave them, the plans' numbering reads them.
struct DrawnMarks {
    AcDbObjectIdArray rebar;
    AcDbObjectIdArray webDetails;
    std::vector<std::vector<AcDbObjectId>> stackedWebs;
};

// The webs' bottom chords as the bottom plan lays them along the route: per web from the left, the
// offsets of its chords from the design line (cm, right of it positive), by which the webs' details
// lay their bent bars along the curve.
struct WebChordOffsets {
    std::vector<std::vector<double>> bottom;
};

// Where the girder's views stand, each left by the view that asks for it (the origin until then): the
// elevation's lower left corner, whose x the plans take and whose y the sections aligned to the
// elevation take; the plans' design line start; the sections' bottom-edge centre, whose y the
// elevation drawn after them takes.
struct GirderBasePoints {
    AcGePoint3d elevation, plan, section;
};

// The group of a girder's section: "Box_<first span>_<last span>_S_<span>_<position>", position -1
// the span's left support, 0 its middle, 1 its right support.
CString BoxSectionGroupName(int firstSpan, int lastSpan, int span, int position);

// Every hand-over of one girder's views, which the sheet command holds and hands whole to the
// sections, the elevation and the plans; each view reads and leaves the members it stands by. The
// sections leave the widths, the faces of the last section drawn and the registering section's bars,
// the elevation the stakes, the bottom plan the webs' chords; each view its base point and the marks it
// draws.
struct GirderSheetViews {
    GirderBasePoints bases;
    SlabWidthLists widths;
    SectionFaces lastSection;
    SectionBars bars;
    TransverseBarStakes stakes;
    DrawnMarks marks;
    WebChordOffsets chords;
};
