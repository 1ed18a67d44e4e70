// The host's test commands (--test-commands): DEMODRAW asks for a base point and draws a small titled frame
// with the database's entity classes, so a one-command script makes a drawing; DEMOEDIT works on
// what is drawn through the editor's selection and entity-list calls (texts found by a filter get a
// new height, a picked entity moves to another layer, a user's selection turns red).
#include "host/test_commands.h"
#include "host/box_lines_command.h"
#include <cstdlib>
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/dimension.h"
#include "platform/db/hatch.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/ed/selection.h"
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

// The text style for Chinese text: the host's Western font with a big font for the two-byte characters.
AcDbObjectId chineseStyle() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectId id = db->recordId(db->textStyleTableId(), "HZ");
    if (!id.isNull()) return id;
    AcDbTextStyleTable* table = nullptr;
    if (db->getTextStyleTable(table, AcDb::kForWrite) != Acad::eOk) return id;
    auto* rec = new AcDbTextStyleTableRecord;
    rec->setName("HZ");
    rec->setFileName("txt.shx");
    rec->setBigFontFileName("gbcbig.shx");
    if (table->add(id, rec) == Acad::eOk) rec->close();
    else delete rec;
    table->close();
    return id;
}

void demoDraw() {
    ads_point b;
    if (acedGetPoint(nullptr, "\nBase point of the frame: ", b) != RTNORM) return;
    auto P = [&](double x, double y) { return AcGePoint3d(b[0] + x, b[1] + y, b[2]); };
    auto Q = [&](double x, double y) { return AcGePoint2d(b[0] + x, b[1] + y); };
    // The frame: four lines.
    append(new AcDbLine(P(0, 0), P(420, 0)));
    append(new AcDbLine(P(420, 0), P(420, 297)));
    append(new AcDbLine(P(420, 297), P(0, 297)));
    append(new AcDbLine(P(0, 297), P(0, 0)));
    // A wide polyline with an arc piece: a bridge deck over a span, tapering at its far end.
    auto* deck = new AcDbPolyline;
    deck->addVertexAt(0, Q(60, 150), 0, 2, 2);
    deck->addVertexAt(1, Q(160, 150), -0.25, 2, 2);
    deck->addVertexAt(2, Q(260, 150), 0, 2, 2);
    deck->addVertexAt(3, Q(360, 150), 0, 2, 0);
    deck->addVertexAt(4, Q(380, 150), 0, 0, 0);
    append(deck);
    append(new AcDbCircle(P(210, 80), AcGeVector3d(0, 0, 1), 20));
    auto* title = new AcDbText(P(210, 260), "桥型布置图", chineseStyle(), 10, 0);
    title->setHorizontalMode(AcDb::kTextCenter);
    title->setAlignmentPoint(P(210, 260));
    append(title);
    append(new AcDbText(P(20, 20), "DEMO 1:100", AcDbObjectId(), 5, 0));
    // A hatched pier block.
    auto* hatch = new AcDbHatch;
    hatch->setPattern(AcDbHatch::kPreDefined, "ANSI31");
    hatch->setPatternScale(1);  // metric ANSI31: lines 3.175 apart
    AcGePoint2dArray loop;
    for (const AcGePoint2d& p : {Q(300, 60), Q(380, 60), Q(380, 110), Q(300, 110)}) loop.append(p);
    AcGeDoubleArray bulges;
    for (int i = 0; i < 4; ++i) bulges.append(0.0);
    hatch->appendLoop(AcDbHatch::kExternal, loop, bulges);
    hatch->evaluateHatch();
    append(hatch);
    append(new AcDbRotatedDimension(0, P(60, 150), P(360, 150), P(210, 190)));
    acutPrintf("\nDrawn the demo frame.");
}

// Every text found by a filter gets a new height, through entity data lists.
void newTextHeights() {
    double height = 5;
    int st = acedGetReal("\nNew text height <5>: ", &height);
    if (st == RTCAN) return;
    resbuf* filter = acutBuildList(RTDXF0, "TEXT", RTNONE);
    ads_name ss;
    st = acedSSGet("X", nullptr, nullptr, filter, ss);
    acutRelRb(filter);
    if (st != RTNORM) return;
    std::int32_t n = 0, updated = 0;
    acedSSLength(ss, &n);
    for (long i = 0; i < n; ++i) {
        ads_name ent;
        if (acedSSName(ss, i, ent) != RTNORM) continue;
        resbuf* list = acdbEntGet(ent);
        for (resbuf* rb = list; rb; rb = rb->rbnext)
            if (rb->restype == 40) {
                rb->resval.rreal = height;
                break;
            }
        if (list && acdbEntMod(list) == RTNORM && acdbEntUpd(ent) == RTNORM) ++updated;
        acutRelRb(list);
    }
    acedSSFree(ss);
    acutPrintf("\n%d texts updated.", updated);
}

void demoEdit() {
    newTextHeights();
    // A picked entity goes to the layer 标注.
    ads_name ent;
    ads_point at;
    int st = acedEntSel("\nSelect an object for layer 标注: ", ent, at);
    if (st == RTCAN) return;
    if (st == RTNORM) {
        resbuf* list = acdbEntGet(ent);
        for (resbuf* rb = list; rb; rb = rb->rbnext)
            if (rb->restype == 8) {
                free(rb->resval.rstring);
                rb->resval.rstring = db::rbStrdup("标注");
                break;
            }
        if (list && acdbEntMod(list) == RTNORM) acutPrintf("\nMoved to layer 标注.");
        acutRelRb(list);
    } else {
        acutPrintf("\nNothing selected.");
    }
    // The user's own selection turns red.
    ads_name ss;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, ss) != RTNORM) return;
    std::int32_t n = 0;
    acedSSLength(ss, &n);
    for (long i = 0; i < n; ++i) {
        ads_name e;
        AcDbObjectId id;
        AcDbEntity* obj = nullptr;
        if (acedSSName(ss, i, e) != RTNORM || acdbGetObjectId(id, e) != Acad::eOk) continue;
        if (acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk) continue;
        obj->setColorIndex(1);
        obj->close();
    }
    acedSSFree(ss);
    acutPrintf("\n%d objects turned red.", n);
}

}  // namespace

namespace host {
void registerTestCommands() {
    acedRegCmds->addCommand("TRAVENNA_TEST", "DEMODRAW", "DEMODRAW", ACRX_CMD_MODAL, demoDraw);
    acedRegCmds->addCommand("TRAVENNA_TEST", "DEMOEDIT", "DEMOEDIT", ACRX_CMD_MODAL, demoEdit);
    acedRegCmds->addCommand("TRAVENNA_TEST", "BOXLINES", "BOXLINES", ACRX_CMD_MODAL, boxLines);
}
void removeTestCommands() { acedRegCmds->removeGroup("TRAVENNA_TEST"); }
}  // namespace host
