// The companion girder library: the operations that edit one span's girder data in a project (hollow
// slabs, T-beams, box girders) with dialogs of its own and write the edits into the project's tables
// before they return. The girder edit command calls it and redraws the girder when it changed.
//
// The library proper lies outside the system. Callers reach it only through GirderLibrary(), so a
// test puts a library of its own in place with SetGirderLibrary; the one in place otherwise is the
// stand-in below.
//
// The stand-in edits the span's row of the girder's layout table from the input stream, one request
// a line:
//     字段=值     a field of the row and its new value ("TransverseDist=250", "InsideTBeamType=T20中梁"):
//                 a number for a number field, the text as typed for a text field
//     (Enter)     ends the edits and writes them
//     (Ctrl+C)    ends without writing anything
// A line of any other form, a field the row does not have or a number that does not read is told on
// the command line and asked again. The rows:
//     EditSlab    [空心板布置信息表], the row whose SlabInWhichSpan is the span
//     EditTBeam   [T梁布置信息表], the row whose TBeamInWhichSpan is the span
//     EditBox     the span's box table by its [上构布置明细表].StructureType ([简支等截面箱梁立面、
//                 平面信息表], ...), the row whose InWhichSpan is the span
#pragma once
#include "platform/dao/dao.h"

namespace companion {

class GirderLibraryApi {
public:
    virtual ~GirderLibraryApi() = default;
    // Each returns 1 when the span's girder data changed (the views must be redrawn), else 0.
    virtual int EditSlab(CDaoDatabase* project, int span) = 0;
    virtual int EditTBeam(CDaoDatabase* project, int span) = 0;
    virtual int EditBox(CDaoDatabase* project, int span) = 0;
};

// The library in place: a test's (SetGirderLibrary), else the stand-in.
GirderLibraryApi& GirderLibrary();
// Puts a library in place; null puts the stand-in back.
void SetGirderLibrary(GirderLibraryApi* library);

// The stand-in's edit of the row of `table` whose `spanField` is the span, as described above.
int EditSpanRowFromInput(CDaoDatabase* project, const char* table, const char* spanField, int span);

}  // namespace companion
