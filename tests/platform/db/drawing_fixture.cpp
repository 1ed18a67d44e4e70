// The fixture drawing of the database tests: one of each kind the layer writes.
#include "drawing_fixture.h"
#include "platform/db/arc.h"
#include "platform/db/block_reference.h"
#include "platform/db/circle.h"
#include "platform/db/dictionary.h"
#include "platform/db/dimension.h"
#include "platform/db/group.h"
#include "platform/db/hatch.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/point.h"
#include "platform/db/polyline.h"
#include "platform/db/polyline_vertices.h"
#include "platform/db/region.h"
#include "platform/db/spline.h"
#include "platform/db/solid.h"
#include "platform/db/solid3d.h"
#include "platform/db/text.h"
#include "platform/db/xrecord.h"

namespace dbtest {

WorkingDb::WorkingDb() : db(std::make_unique<AcDbDatabase>()) {
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
}
WorkingDb::~WorkingDb() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

AcDbObjectId append(AcDbDatabase& db, AcDbEntity* e) {
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    ms->appendAcDbEntity(id, e);
    e->close();
    ms->close();
    return id;
}

namespace {

AcDbObjectId addLayer(AcDbDatabase& db, const char* name, short color, bool off) {
    AcDbLayerTable* t = nullptr;
    db.getLayerTable(t, AcDb::kForWrite);
    auto* r = new AcDbLayerTableRecord;
    r->setName(name);
    r->setColor(AcCmColor(color));
    r->setIsOff(off);
    r->setLinetypeObjectId(db.recordId(db.linetypeTableId(), "ACAD_ISO02W100"));
    AcDbObjectId id;
    t->add(id, r);
    r->close();
    t->close();
    return id;
}

AcDbObjectId addBlock(AcDbDatabase& db, const char* name, AcDbEntity* content) {
    AcDbBlockTable* t = nullptr;
    db.getBlockTable(t, AcDb::kForWrite);
    auto* b = new AcDbBlockTableRecord;
    b->setName(name);
    AcDbObjectId id;
    t->add(id, b);
    t->close();
    b->appendAcDbEntity(content);
    content->close();
    b->close();
    return id;
}

}  // namespace

void buildEverything(AcDbDatabase& db) {
    db.loadLineTypeFile("ACAD_ISO02W100", "acad.lin");
    db.loadLineTypeFile("CENTER", "acad.lin");
    addLayer(db, "\xb1\xea\xd7\xa2", 1, false);  // 标注
    addLayer(db, "hidden", 210, true);

    AcDbTextStyleTable* st = nullptr;
    db.getTextStyleTable(st, AcDb::kForWrite);
    auto* shx = new AcDbTextStyleTableRecord;
    shx->setName("\xd6\xd0\xce\xc4_3\xba\xc5");  // 中文_3号
    shx->setFileName("FSDB_E");
    shx->setBigFontFileName("FSDB");
    shx->setTextSize(6);
    shx->setXScale(0.7);
    AcDbObjectId shxId;
    st->add(shxId, shx);
    shx->close();
    auto* ttf = new AcDbTextStyleTableRecord;
    ttf->setName("TT");
    ttf->setFont("SimSun", false, false, 134, 2);
    st->add(ttf);
    ttf->close();
    st->close();

    addBlock(db, "CAD_ARROW",
        new AcDbSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(-1, 0, 0), AcGePoint3d(-0.8, 0.2, 0)));
    AcDbDimStyleTable* dt = nullptr;
    db.getDimStyleTable(dt, AcDb::kForWrite);
    auto* ds = new AcDbDimStyleTableRecord;
    ds->setName("\xd6\xd0\xce\xc4_3\xba\xc5");
    ds->setDimtxsty(shxId);
    ds->setDimblk("CAD_ARROW");
    ds->setDimdec(1);
    ds->setDimzin(8);
    ds->setDimasz(6);
    ds->setDimtxt(6);
    ds->setDimunit(2);
    ds->setDimfit(5);
    AcDbObjectId dsId;
    dt->add(dsId, ds);
    ds->close();
    dt->close();
    db.setDimstyle(dsId);
    db.setDimstyleData(dsId);

    append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 50, 0)));
    // An erased entity is not written, but its handle stays used.
    AcDbObjectId gone = append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(-5, 0, 0)));
    append(db, new AcDbCircle(AcGePoint3d(10, 10, 0), AcGeVector3d::kZAxis, 5));
    append(db, new AcDbArc(AcGePoint3d(30, 10, 0), 8, 0.3, 2.5));
    auto* pl = new AcDbPolyline;
    pl->addVertexAt(0, AcGePoint2d(0, 0));
    pl->addVertexAt(1, AcGePoint2d(40, 0), 0.41421356237309503);
    pl->addVertexAt(2, AcGePoint2d(40, 30), 0, 1, 3);
    pl->setClosed(true);
    AcDbObjectId plId = append(db, pl);
    auto* t = new AcDbText(AcGePoint3d(5, 60, 0), "\xd6\xd0\xce\xc4 text", shxId, 6, 0.5);
    t->setHorizontalMode(AcDb::kTextMid);
    t->setAlignmentPoint(AcGePoint3d(5, 60, 0));
    t->setWidthFactor(0.7);
    append(db, t);
    auto* m = new AcDbMText;
    m->setLocation(AcGePoint3d(0, 80, 0));
    std::string longText;
    for (int i = 0; i < 140; ++i) longText += "\xb8\xd6";  // 钢, 280 bytes: the contents go in two pieces
    m->setContents((longText + "\\Psecond").c_str());
    m->setWidth(200);
    append(db, m);
    append(db, new AcDbPoint(AcGePoint3d(1, 2, 3)));
    append(db, new AcDbSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(-10, 0, 0), AcGePoint3d(-8, 2, 0)));
    for (const char* pattern : {"ANSI31", "SOLID"}) {
        auto* h = new AcDbHatch;
        h->setHatchStyle(AcDbHatch::kNormal);
        h->setPattern(AcDbHatch::kPreDefined, pattern);
        h->setPatternAngle(0);
        h->setPatternScale(2);
        AcGePoint2dArray pts{AcGePoint2d(200, 0), AcGePoint2d(260, 0), AcGePoint2d(260, 40), AcGePoint2d(200, 40),
                             AcGePoint2d(200, 0)};
        AcGeDoubleArray bulges{0, 0, 0.2, 0, 0};
        h->appendLoop(AcDbHatch::kDefault, pts, bulges);
        h->evaluateHatch(false);
        append(db, h);
    }
    addBlock(db, "CAD_LDR", new AcDb2dPolyline(AcDb::k2dSimplePoly,
        AcGePoint3dArray{AcGePoint3d(-0.8, 0.2, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(-1, 0, 0)}));
    append(db, new AcDb3dPolyline(AcDb::k3dSimplePoly,
        AcGePoint3dArray{AcGePoint3d(0, 0, 0), AcGePoint3d(50, 10, 3), AcGePoint3d(90, -10, 6)}));
    append(db, new AcDb3dPolyline(AcDb::k3dCubicSplinePoly,
        AcGePoint3dArray{AcGePoint3d(0, 50, 0), AcGePoint3d(50, 60, 3), AcGePoint3d(90, 40, 6), AcGePoint3d(120, 50, 0)}));
    append(db, new AcDbSpline(AcGePoint3dArray{AcGePoint3d(0, 100, 0), AcGePoint3d(40, 130, 0), AcGePoint3d(90, 110, 0),
                                               AcGePoint3d(140, 140, 0), AcGePoint3d(200, 120, 0)}, 26, 0.0));
    {
        // A solid: the prism of a triangle of lines, its top cut on the slant.
        AcDbLine a(AcGePoint3d(400, 0, 0), AcGePoint3d(440, 0, 0)), b(AcGePoint3d(440, 0, 0), AcGePoint3d(400, 30, 0)),
            c(AcGePoint3d(400, 30, 0), AcGePoint3d(400, 0, 0));
        AcDbVoidPtrArray curves, regions;
        for (AcDbLine* l : {&a, &b, &c}) curves.append(l);
        AcDbRegion::createFromCurves(curves, regions);
        std::unique_ptr<AcDbRegion> region(static_cast<AcDbRegion*>(regions[0]));
        auto* solid = new AcDb3dSolid;
        solid->extrude(region.get(), 20);
        AcDb3dSolid* none = nullptr;
        solid->getSlice(AcGePlane(AcGePoint3d(400, 0, 15), AcGeVector3d(0.1, 0.2, -1)), false, none);
        append(db, solid);
    }
    auto* leader = new AcDbLeader;
    leader->setToStraightLeader();
    leader->enableArrowHead();
    for (const AcGePoint3d& p : {AcGePoint3d(0, 150, 0), AcGePoint3d(30, 170, 0), AcGePoint3d(60, 170, 0)})
        leader->appendVertex(p);
    append(db, leader);
    AcDbObjectId box = addBlock(db, "Box", new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    auto* ref = new AcDbBlockReference(AcGePoint3d(300, 0, 0), box);
    ref->setScaleFactors(AcGeScale3d(2));
    ref->setRotation(0.25);
    db.registerApp("alignPoint");
    double origin[3] = {0, 0, 0};
    resbuf* xd = acutBuildList(1001, "alignPoint", 1011, origin, RTNONE);
    ref->setXData(xd);
    acutRelRb(xd);
    AcDbObjectId refId = append(db, ref);
    append(db, new AcDbRotatedDimension(0, AcGePoint3d(0, -20, 0), AcGePoint3d(260, -20, 0), AcGePoint3d(0, -40, 0)));
    auto* oblique = new AcDbRotatedDimension(0, AcGePoint3d(0, -60, 0), AcGePoint3d(100, -70, 0), AcGePoint3d(0, -90, 0), "<>cm");
    oblique->setOblique(1.2);
    append(db, oblique);
    append(db, new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(-3, -4, 0), AcGePoint3d(-10, 0, 0)));
    append(db, new AcDbDiametricDimension(AcGePoint3d(510, 0, 0), AcGePoint3d(490, 0, 0), 0));

    AcDbDictionary* groups = nullptr;
    db.getGroupDictionary(groups, AcDb::kForWrite);
    auto* g = new AcDbGroup;
    AcDbObjectId gid;
    groups->setAt("Box_1_V", g, gid);
    groups->close();
    g->append(plId);
    g->append(refId);
    g->setSelectable(false);
    g->close();

    AcDbDictionary* nod = nullptr;
    db.getNamedObjectsDictionary(nod, AcDb::kForWrite);
    auto* arrange = new AcDbDictionary;
    AcDbObjectId aid;
    nod->setAt("DrawingArrange", arrange, aid);
    nod->close();
    auto* x = new AcDbXrecord;
    AcDbObjectId xid;
    arrange->setAt("DrawingArea", x, xid);
    arrange->close();
    double corner[3] = {1, 2, 3};
    resbuf* chain = acutBuildList(40, 375.0, 40, 252.0, 1, "\xb8\xd6\xbd\xee", 10, corner, 70, 3, 90, 70000, RTNONE);
    x->setFromRbChain(chain);
    acutRelRb(chain);
    x->close();

    AcDbEntity* e = nullptr;
    acdbOpenObject(e, gone, AcDb::kForWrite);
    e->erase();
    e->close();
    acdbOpenObject(e, plId, AcDb::kForWrite);
    e->createExtensionDictionary();
    AcDbDictionary* ext = nullptr;
    acdbOpenObject(ext, e->extensionDictionary(), AcDb::kForWrite);
    auto* setting = new AcDbXrecord;
    ext->setAt("STEEL_STYLE_STETTING", setting, xid);
    ext->close();
    chain = acutBuildList(70, 3, RTNONE);
    setting->setFromRbChain(chain);
    acutRelRb(chain);
    setting->close();
    e->close();
}

}  // namespace dbtest
