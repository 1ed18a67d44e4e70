// Extended data (1001 application, then 1000 text, 1002 braces, 1003 layer, 1005 handle, 1010-1013
// points, 1040-1042 reals, 1070 16-bit and 1071 32-bit integers) and the conversion of result-buffer
// chains to tags and back, shared by xrecords and entity data lists.
#pragma once
#include <vector>
#include "platform/db/dxf_tags.h"
#include "platform/db/object.h"
#include "platform/db/resbuf.h"

class AcGeMatrix3d;

namespace db {

Tag tagFromRb(const resbuf* rb);
// A new result buffer for a tag (references become entity names).
resbuf* rbFromTag(const Tag& t);
TagList tagsFromChain(const resbuf* rb);
resbuf* chainFromTags(const TagList& tags);

// The chain of one application's data (1001 first), or of all when app is null; null when none.
resbuf* xdataToChain(const std::vector<XdataApp>& apps, const char* app);
// Replaces the data of each application named in the chain; the chain must start with 1001 and
// carry only extended-data codes; every application must be registered in db (when db is given).
Acad::ErrorStatus mergeXdata(std::vector<XdataApp>& apps, const resbuf* chain, AcDbDatabase* db);
void transformXdata(std::vector<XdataApp>& apps, const AcGeMatrix3d& m);
// Writes the extended data tags (1001 ...) of an object.
void writeXdata(const std::vector<XdataApp>& apps, TagSink& s);

}  // namespace db
