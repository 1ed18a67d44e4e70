// The classes DXF records become.
#include "platform/db/dxf_classes.h"
#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/block_reference.h"
#include "platform/db/dictionary.h"
#include "platform/db/dimension.h"
#include "platform/db/dimstyle.h"
#include "platform/db/group.h"
#include "platform/db/hatch.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/point.h"
#include "platform/db/polyline.h"
#include "platform/db/polyline_vertices.h"
#include "platform/db/spline.h"
#include "platform/db/solid.h"
#include "platform/db/solid3d.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "platform/db/xrecord.h"

namespace db {

// Picks the class for a DXF record from its name and returns a new, default-constructed object, or
// null when no class models the record. Most names map straight to one class. POLYLINE, VERTEX and
// DIMENSION cover several kinds, so their flags in group 70 and, for vertices, a subclass marker
// decide. The tags are only looked at here, not applied to the object.
AcDbObject* createDxfObject(const std::string& n, const TagList& tags) {
    if (n == "LINE") return new AcDbLine;
    if (n == "CIRCLE") return new AcDbCircle;
    if (n == "ARC") return new AcDbArc;
    if (n == "LWPOLYLINE") return new AcDbPolyline;
    if (n == "TEXT") return new AcDbText;
    if (n == "MTEXT") return new AcDbMText;
    if (n == "POINT") return new AcDbPoint;
    if (n == "SOLID") return new AcDbSolid;
    if (n == "3DSOLID") return new AcDb3dSolid;
    if (n == "LAYER") return new AcDbLayerTableRecord;
    if (n == "STYLE") return new AcDbTextStyleTableRecord;
    if (n == "LTYPE") return new AcDbLinetypeTableRecord;
    if (n == "APPID") return new AcDbRegAppTableRecord;
    if (n == "DIMSTYLE") return new AcDbDimStyleTableRecord;
    if (n == "BLOCK_RECORD") return new AcDbBlockTableRecord;
    // One class serves these three tables, so it is given the record name to tell them apart.
    if (n == "VPORT" || n == "VIEW" || n == "UCS") return new AcDbListedTableRecord(n);
    if (n == "DICTIONARY") return new AcDbDictionary;
    if (n == "XRECORD") return new AcDbXrecord;
    if (n == "GROUP") return new AcDbGroup;
    if (n == "HATCH") return new AcDbHatch;
    if (n == "SPLINE") return new AcDbSpline;
    if (n == "LEADER") return new AcDbLeader;
    if (n == "SEQEND") return new AcDbSequenceEnd;
    // What tells the class apart is among the object's own groups, before its extended data.
    auto own = [&tags](int code, long& value) {
        for (const Tag& t : tags) {
            if (t.code == 1001) break;
            if (t.code == code) value = t.i;
        }
    };
    if (n == "POLYLINE" || n == "VERTEX") {
        long flags = 0;
        bool vertex3d = false;
        own(70, flags);
        for (const Tag& t : tags) {
            if (t.code == 1001) break;
            if (t.code == 100 && t.s == "AcDb3dPolylineVertex") vertex3d = true;
        }
        if (n == "VERTEX") {
            // The marker or bit 32 is enough, and both are tested before the mesh bits, so a
            // vertex with either one becomes a 3D vertex even if 64 is set as well.
            if (vertex3d || (flags & 32)) return new AcDb3dPolylineVertex;
            if (flags & (64 | 128)) return nullptr;  // mesh and polyface vertices: not modelled
            return new AcDb2dVertex;
        }
        // Mesh bits are tested before the 3D bit. Flags 9 (8 + 1) give a 3D polyline, while 17 (16
        // + 1) give null.
        if (flags & (16 | 64)) return nullptr;  // meshes and polyface meshes: kept as read
        if (flags & 8) return new AcDb3dPolyline;
        return new AcDb2dPolyline;
    }
    if (n == "INSERT") return new AcDbBlockReference;
    if (n == "DIMENSION") {
        long type = 0;
        own(70, type);
        // Only the low four bits hold the kind; higher bits are separate flags. For example 161 is
        // 128 + 32 + 1, and 161 & 15 is 1, an aligned dimension.
        switch (type & 15) {
        case 0: return new AcDbRotatedDimension;
        case 1: return new AcDbAlignedDimension;
        case 3: return new AcDbDiametricDimension;
        default: return nullptr;  // kinds this layer does not model: kept as read
        }
    }
    return nullptr;
}

}  // namespace db
