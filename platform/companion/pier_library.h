// The companion pier and abutment library: the operation that edits one pier's or abutment's data in
// a project with a dialog of its own and writes the edits into the project's tables before it
// returns. The pier edit command calls it and redraws the pier when it changed.
//
// The library proper lies outside the system. Callers reach it only through PierLibrary(), so a
// test puts a library of its own in place with SetPierLibrary; the one in place otherwise is the
// stand-in below.
//
// The stand-in edits the pier's row of [下构布置信息表] (the row whose PierAbutNum is the pier) from
// the input stream with "字段=值" lines (platform/companion/row_edit.h): "DeckToCapTop=180",
// "BodyType=圆形截面柱式墩身"; Enter writes them, Ctrl+C writes nothing.
#pragma once
#include "platform/dao/dao.h"

namespace companion {

class PierLibraryApi {
public:
    virtual ~PierLibraryApi() = default;
    // 1 when the pier's data changed (it must be redrawn), else 0.
    virtual int EditPier(CDaoDatabase* project, int pier) = 0;
};

// The library in place: a test's (SetPierLibrary), else the stand-in.
PierLibraryApi& PierLibrary();
// Puts a library in place; null puts the stand-in back.
void SetPierLibrary(PierLibraryApi* library);

}  // namespace companion
