// The arrow blocks of the dimension styles and the inserted arrow symbol.
#include "draw/arrow_blocks.h"
#include <cstdlib>
#include "project/drawing_parameters.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "project/command_echo.h"
#include "platform/db/database.h"
#include "platform/db/polyline_vertices.h"
#include "platform/db/solid.h"
#include "platform/ed/command_line.h"
#include "platform/ed/print.h"

// Takes over the entity on every path: it is either closed into the block or deleted, so the
// caller must not use the pointer afterwards.
int CreateBlockFromEntity(AcDbEntity* entity, const char* name, AcGePoint3d origin) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!entity) return 0;
    if (!name || !db || db->getBlockTable(table, AcDb::kForWrite) != Acad::eOk) {
        delete entity;
        return 0;
    }
    if (table->has(name)) {
        table->close();
        delete entity;
        return 0;
    }
    // Until the table accepts the record nothing else owns it, so a failure deletes it; once added
    // it belongs to the database and may only be closed.
    auto* block = new AcDbBlockTableRecord;
    Acad::ErrorStatus es = block->setName(name);
    if (es == Acad::eOk) es = block->setOrigin(origin);
    if (es == Acad::eOk) es = table->add(block);
    table->close();
    if (es != Acad::eOk) {
        delete block;
        delete entity;
        return 0;
    }
    es = block->appendAcDbEntity(entity);
    if (es == Acad::eOk) entity->close();
    else delete entity;
    // A record that will not close is reported; the application goes on.
    if (block->close() != Acad::eOk) {
        acutPrintf("Error closing block table record.\n");
        return 0;
    }
    return es == Acad::eOk ? 1 : 0;
}

void CreateArrowBlock() {
    CreateBlockFromEntity(new AcDbSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(-1, 0, 0), AcGePoint3d(-0.8, 0.2, 0)),
                          "CAD_ARROW", AcGePoint3d(0, 0, 0));
}

void CreateLeaderBlock() {
    AcGePoint3dArray pts;
    // Runs from barb to tip to tail and is not closed, so the side between tail and barb stays
    // open.
    pts.append(AcGePoint3d(-0.8, 0.2, 0));
    pts.append(AcGePoint3d(0, 0, 0));
    pts.append(AcGePoint3d(-1, 0, 0));
    CreateBlockFromEntity(new AcDb2dPolyline(AcDb::k2dSimplePoly, pts, 0, false, 0, 0), "CAD_LDR",
                          AcGePoint3d(0, 0, 0));
}

void InsertArrowSymbol(const DrawingParameters& style, AcGePoint3d at, double rotationDegrees) {
    // INSERT places the reference on the current layer, so this guard has to be in scope while the
    // command runs.
    ScopedCurrentLayer layer("标注");
    ScopedCmdEcho quiet;
    // The block is 1 long and 0.2 high, so a symbol scale of 50 gives s = 100 and an arrow 100
    // long and 20 high.
    double s = 2 * style.SymbolScale;
    ads_point p = {at.x, at.y, at.z};
    acedCommand(RTSTR, "INSERT", RTSTR, "CAD_ARROW", RTPOINT, p, RTREAL, s, RTREAL, s, RTREAL, rotationDegrees,
                RTNONE);
}
