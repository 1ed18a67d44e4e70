// The tags a sheet gives a view's block reference: its kind, graph and ordinal, and the view it is
// aligned to and how.
#pragma once
#include <string>

#include "draw/graph_tags.h"
#include "draw/sheet_blocks.h"
#include "platform/db/object.h"

struct SheetTag {
    int kind = 0, graphId = 0, ordinal = 0;
    int alignedTo = 0, code = 0;  // 0, 0 when the view is not aligned
    bool operator==(const SheetTag&) const = default;
};

// The tags of the view's sheet reference; a default tag when it has none.
inline SheetTag TagOf(const std::string& group) {
    SheetTag tag;
    AcDbObjectId id;
    if (FindSheetReference(group.c_str(), &id) != 1) return tag;
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) return tag;
    GetGraphData(object, &tag.kind, &tag.graphId, &tag.ordinal);
    GetAlignData(object, &tag.alignedTo, &tag.code);
    object->close();
    return tag;
}
