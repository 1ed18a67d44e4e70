// The companion site library: the operations that edit the site data of a project (ground line,
// design line, boreholes, water levels, navigation clearance, centre line, deck edges) with dialogs
// of its own and write the edits into the project's tables before they return. The layout drawing
// calls it and redraws what changed.
//
// The library proper lies outside the system. Callers reach it only through SiteLibrary(), so a
// test puts a library of its own in place with SetSiteLibrary; the one in place otherwise is the
// stand-in below.
//
// The stand-in's EditGroundLine reads edits of [地形资料表] from the input stream, one request a
// line:
//     桩号,高程          a stake and its ground elevation in metres ("12370,99.8"): the row of
//                        that stake takes the elevation, or a new row is added
//     (Enter)            ends the edits and writes them
//     (Ctrl+C)           ends without writing anything
// A line of any other form is told on the command line and asked again. The rows are written
// back in increasing stake order (the readers rely on it). The value passed is not used.
#pragma once
#include "platform/dao/dao.h"

namespace companion {

class SiteLibraryApi {
public:
    virtual ~SiteLibraryApi() = default;
    // 1 when the ground data changed, else 0.
    virtual int EditGroundLine(CDaoDatabase* project, double value) = 0;
};

// The library in place: a test's (SetSiteLibrary), else the stand-in.
SiteLibraryApi& SiteLibrary();
// Puts a library in place; null puts the stand-in back.
void SetSiteLibrary(SiteLibraryApi* library);

// The stand-in's edit of the ground line, as described above.
int EditGroundLineFromInput(CDaoDatabase* project);

}  // namespace companion
