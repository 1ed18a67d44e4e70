// The built-in test application: DEMODRAW asks for a base point and draws a small titled frame
// with the database's entity classes, so a one-command script makes a drawing.
#include "host/demo_app.h"
#include "platform/db/database.h"
#include "platform/db/entities.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/rx/app.h"
#include "platform/rx/command_stack.h"
#include "platform/rx/dynamic_linker.h"

namespace {

void append(AcDbEntity* e) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* ms = nullptr;
    if (!db || acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
        delete e;
        return;
    }
    if (ms->appendAcDbEntity(e) == Acad::eOk) e->close();
    else delete e;
    ms->close();
}

void demoDraw() {
    ads_point b;
    if (acedGetPoint(nullptr, "\nBase point of the frame: ", b) != RTNORM) return;
    auto P = [&](double x, double y) { return AcGePoint3d(b[0] + x, b[1] + y, 0); };
    // The frame: four lines.
    append(new AcDbLine(P(0, 0), P(420, 0)));
    append(new AcDbLine(P(420, 0), P(420, 297)));
    append(new AcDbLine(P(420, 297), P(0, 297)));
    append(new AcDbLine(P(0, 297), P(0, 0)));
    // A wide polyline with an arc piece: a bridge deck over a span.
    auto* deck = new AcDbPolyline;
    deck->addVertexAt(0, AcGePoint2d(b[0] + 60, b[1] + 150), 0, 2, 2);
    deck->addVertexAt(1, AcGePoint2d(b[0] + 160, b[1] + 150), -0.25, 2, 2);
    deck->addVertexAt(2, AcGePoint2d(b[0] + 260, b[1] + 150), 0, 2, 2);
    deck->addVertexAt(3, AcGePoint2d(b[0] + 360, b[1] + 150), 0, 2, 2);
    append(deck);
    append(new AcDbCircle(P(210, 80), AcGeVector3d(0, 0, 1), 20));
    auto* title = new AcDbText(P(210, 270), "桥型布置图", AcDbObjectId::kNull, 10, 0);
    append(title);
    acutPrintf("\nDrawn the demo frame.");
}

AcRx::AppRetCode entryPoint(AcRx::AppMsgCode msg, void* pkt) {
    switch (msg) {
    case AcRx::kInitAppMsg:
        acrxDynamicLinker->unlockApplication(pkt);
        acrxDynamicLinker->registerAppMDIAware(pkt);
        acedRegCmds->addCommand("TRAVENNA_DEMO", "DEMODRAW", "DEMODRAW", ACRX_CMD_MODAL, demoDraw);
        break;
    case AcRx::kUnloadAppMsg:
        acedRegCmds->removeGroup("TRAVENNA_DEMO");
        break;
    default:
        break;
    }
    return AcRx::kRetOK;
}

}  // namespace

namespace host {
void installApplication() { rx::setApplication("TravennaDemo.arx", entryPoint); }
}  // namespace host
