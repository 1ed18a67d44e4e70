// The companion site library: the operations that edit the site data of a project (ground line,
// design line, boreholes, water levels, navigation clearance, centre line, deck edges) with dialogs
// of its own and write the edits into the project's tables before they return. The layout drawing
// calls it and redraws what changed.
//
// The library proper lies outside the system. Callers reach it only through SiteLibrary(), so a
// test puts a library of its own in place with SetSiteLibrary; the one in place otherwise is the
// stand-in below. A test's library overrides the operations it watches; the others do what the
// stand-in does.
//
// The stand-in takes its edits from the input stream:
//   EditGroundLine   [地形资料表], one "桩号,高程" line a point ("12370,99.8", metres): the row of
//                    that stake takes the elevation, or a new row is added
//   EditDesignLine   [竖曲线资料表], one "桩号,高程,半径" line a turn point ("12450,106.5,8000") in
//                    the same way
//     (Enter)        ends the edits and writes them; (Ctrl+C) ends without writing anything
//     A line of any other form is told on the command line and asked again. The rows are written
//     back in increasing stake order (the readers rely on it). The values passed are not used.
//   EditDrill        "字段=值" lines (platform/companion/row_edit.h) on the row of [钻孔资料表] of
//                    the borehole whose number stands between the first and the last "_" of the
//                    group name passed ("Drill_ZK1_V": ZK1)
//   EditWater        "字段=值" lines on the first row of [水文资料表], then "a,b": how far the SW
//                    and the LW symbol move along the elevation, metres (Enter: 0,0), handed back
//   EditNavigat      "字段=值" lines on the first row of [水文资料表]
//   EditCentLine     the row number of [平曲线资料表] (from 1, Enter: 1), then "字段=值" lines on it
//   EditEdge         "字段=值" lines on the first row of [一般信息表] (the deck widths)
#pragma once
#include "platform/dao/dao.h"

namespace companion {

class SiteLibraryApi {
public:
    virtual ~SiteLibraryApi() = default;
    // 1 when the ground data changed, else 0.
    virtual int EditGroundLine(CDaoDatabase* project, double value) = 0;
    virtual void EditDesignLine(CDaoDatabase* project, double value);
    // The group of the picked borehole ("Drill_ZK1_V").
    virtual void EditDrill(CDaoDatabase* project, const char* drillGroup);
    // a and b come in as 0 and go out as the library sets them (metres).
    virtual void EditWater(CDaoDatabase* project, double& a, double& b);
    virtual void EditNavigat(CDaoDatabase* project);
    virtual void EditCentLine(CDaoDatabase* project);
    virtual void EditEdge(CDaoDatabase* project);
};

// The library in place: a test's (SetSiteLibrary), else the stand-in.
SiteLibraryApi& SiteLibrary();
// Puts a library in place; null puts the stand-in back.
void SetSiteLibrary(SiteLibraryApi* library);

// The stand-in's edits, as described above; each 1 when the project changed.
int EditGroundLineFromInput(CDaoDatabase* project);
int EditDesignLineFromInput(CDaoDatabase* project);
int EditDrillFromInput(CDaoDatabase* project, const char* drillGroup);
int EditWaterFromInput(CDaoDatabase* project, double* a, double* b);

}  // namespace companion
