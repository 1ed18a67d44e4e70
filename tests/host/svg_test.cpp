// The SVG view of curves that have no drawing of their own in it (splines, 2D and 3D polylines,
// leaders with their arrowheads), on a small layout drawing with leaders, splines and entities
// turned by ROTATE. The drawing goes to the tests' drawing folder (checked by the independent
// reader) with its SVG beside it, to be looked at.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include "host/svg.h"
#include "platform/db/block_reference.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/dimension.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/polyline_vertices.h"
#include "platform/db/solid.h"
#include "platform/db/spline.h"
#include "platform/db/text.h"
#include "platform/ed/command_line.h"
#include "platform/ed/doc_manager.h"
#include "platform/ed/selection.h"
#include "platform/ed/sysvar.h"
#include "platform/input/stream.h"

namespace {

// A number and a point as the SVG writes them (four decimals at most; y negated).
std::string num(double v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? std::string("0") : s;
}
std::string svgPoint(double x, double y) { return num(x) + "," + num(-y); }

class LayoutSvg : public ::testing::Test {
protected:
    void SetUp() override {
        input::setTranscriptSink([](std::string_view) {});
        db = std::make_unique<AcDbDatabase>(true);
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        ed::setDocument(db.get(), "");
        resbuf echo{};
        echo.restype = RTSHORT;
        echo.resval.rint = 0;
        acedSetVar("CMDECHO", &echo);
    }
    void TearDown() override {
        resbuf echo{};
        echo.restype = RTSHORT;
        echo.resval.rint = 1;
        acedSetVar("CMDECHO", &echo);
        input::Stream::instance().close();
        input::setTranscriptSink(nullptr);
        ed::setDocument(nullptr, "");
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db.reset();
    }
    AcDbObjectId add(AcDbEntity* e, const char* layer) {
        AcDbBlockTableRecord* ms = nullptr;
        EXPECT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        EXPECT_EQ(ms->appendAcDbEntity(id, e), Acad::eOk);
        e->setLayer(layer);
        e->close();
        ms->close();
        return id;
    }
    void addLayer(const char* name, short color) {
        AcDbLayerTable* t = nullptr;
        ASSERT_EQ(db->getLayerTable(t, AcDb::kForWrite), Acad::eOk);
        auto* rec = new AcDbLayerTableRecord;
        rec->setName(name);
        rec->setColor(AcCmColor(color));
        ASSERT_EQ(t->add(rec), Acad::eOk);
        rec->close();
        t->close();
    }
    AcDbObjectId addBlock(const char* name, std::vector<AcDbEntity*> contents) {
        AcDbBlockTable* t = nullptr;
        EXPECT_EQ(db->getBlockTable(t, AcDb::kForWrite), Acad::eOk);
        auto* rec = new AcDbBlockTableRecord;
        rec->setName(name);
        AcDbObjectId id;
        EXPECT_EQ(t->add(id, rec), Acad::eOk);
        for (AcDbEntity* e : contents) {
            rec->appendAcDbEntity(e);
            e->close();
        }
        rec->close();
        t->close();
        return id;
    }
    AcDbObjectId addDimStyle(const char* name, double asz, double scale, const char* leaderBlock) {
        AcDbDimStyleTable* t = nullptr;
        EXPECT_EQ(db->getDimStyleTable(t, AcDb::kForWrite), Acad::eOk);
        auto* rec = new AcDbDimStyleTableRecord;
        rec->setName(name);
        rec->setDimasz(asz);
        rec->setDimscale(scale);
        rec->setDimtxt(2.5);
        if (leaderBlock) rec->setDimldrblk(leaderBlock);
        AcDbObjectId id;
        EXPECT_EQ(t->add(id, rec), Acad::eOk);
        rec->close();
        t->close();
        return id;
    }
    AcDbObjectId leader(const std::vector<AcGePoint3d>& pts, AcDbObjectId style) {
        auto* l = new AcDbLeader;
        l->setToStraightLeader();
        l->enableArrowHead();
        for (const AcGePoint3d& p : pts) l->appendVertex(p);
        l->setDimensionStyle(style);
        return add(l, "annotation");
    }
    // ROTATE as the drawings call it: the set, "", the base point, the angle in degrees.
    void rotate(const std::vector<AcDbObjectId>& ids, const AcGePoint3d& base, double degrees) {
        ads_name ss;
        ASSERT_EQ(acedSSAdd(nullptr, nullptr, ss), RTNORM);
        for (const AcDbObjectId& id : ids) {
            ads_name e;
            acdbGetAdsName(e, id);
            acedSSAdd(e, ss, ss);
        }
        ads_point p = {base.x, base.y, base.z};
        EXPECT_EQ(acedCommand(RTSTR, "ROTATE", RTPICKS, ss, RTSTR, "", RTPOINT, p, RTREAL, degrees, RTNONE), RTNORM);
        acedSSFree(ss);
    }

    std::unique_ptr<AcDbDatabase> db;
};

TEST_F(LayoutSvg, SplinesPolylinesLeadersAndTurnedEntitiesAreDrawn) {
    addLayer("design", 1);
    addLayer("deck", 7);
    addLayer("annotation", 3);
    addLayer("river", 5);
    addLayer("slab", 6);

    // The plan: the design line, two deck edges and two guard rails as fitted splines.
    const double xs[] = {0, 300, 600, 900, 1200}, ys[] = {0, 40, 60, 40, 0};
    std::vector<AcDbObjectId> splines;
    for (double off : {0.0, 60.0, -60.0, 50.0, -50.0}) {
        AcGePoint3dArray fit;
        for (int i = 0; i < 5; ++i) fit.append(AcGePoint3d(xs[i], ys[i] + off, 0));
        splines.push_back(add(new AcDbSpline(fit, 26, 0.0), off == 0 ? "design" : "deck"));
    }

    // Leaders: crossfall arrows with their texts (filled arrowheads), and a callout ending in a dot.
    AcDbObjectId arrows = addDimStyle("ARROWS", 2.5, 4, nullptr);
    auto* disc = new AcDbSolid(AcGePoint3d(-1, -0.5, 0), AcGePoint3d(-1, 0.5, 0), AcGePoint3d(0, -0.5, 0), AcGePoint3d(0, 0.5, 0));
    addBlock("DOT", {new AcDbCircle(AcGePoint3d(-0.5, 0, 0), AcGeVector3d::kZAxis, 0.5), disc});
    AcDbObjectId dots = addDimStyle("DOTS", 3, 2, "DOT");
    AcDbObjectId left = leader({{500, 130, 0}, {600, 130, 0}}, arrows);
    add(new AcDbText(AcGePoint3d(550, 140, 0), "2.0%", AcDbObjectId(), 10, 0), "annotation");
    AcDbObjectId right = leader({{800, 130, 0}, {700, 130, 0}}, arrows);
    add(new AcDbText(AcGePoint3d(750, 140, 0), "2.0%", AcDbObjectId(), 10, 0), "annotation");
    AcDbObjectId callout = leader({{900, 90, 0}, {960, 180, 0}, {1040, 180, 0}}, dots);
    add(new AcDbText(AcGePoint3d(970, 185, 0), "\xbb\xa4\xc0\xb8", AcDbObjectId(), 10, 0), "annotation");  // 护栏

    // A 2D polyline with an arc piece and a 3D polyline (a profile sampled in space).
    AcGeDoubleArray bulges{0.4, 0, 0};
    AcDbObjectId poly2d = add(new AcDb2dPolyline(AcDb::k2dSimplePoly,
        AcGePoint3dArray{AcGePoint3d(0, -150, 0), AcGePoint3d(200, -150, 0), AcGePoint3d(200, -100, 0)}, 0, false, 0, 0,
        &bulges), "deck");
    AcDbObjectId poly3d = add(new AcDb3dPolyline(AcDb::k3dSimplePoly,
        AcGePoint3dArray{AcGePoint3d(300, -150, 10), AcGePoint3d(400, -120, 12), AcGePoint3d(500, -140, 11),
                         AcGePoint3d(600, -110, 13)}), "deck");

    // The river's flow arrow and its label, drawn pointing up and turned about M to the flow.
    const double S = 10;
    AcGePoint3d M(900, -150, 0);
    auto* arrow = new AcDbPolyline;
    const double shape[7][2] = {{-2, 0}, {-2, 6}, {-4, 6}, {0, 8}, {4, 6}, {2, 6}, {2, 0}};
    for (unsigned i = 0; i < 7; ++i) arrow->addVertexAt(i, AcGePoint2d(M.x + shape[i][0] * S, M.y + shape[i][1] * S));
    arrow->setClosed(true);
    AcDbObjectId flow = add(arrow, "river");
    auto* label = new AcDbText(AcGePoint3d(M.x - 3 * S, M.y + S, 0), "\xc1\xf7\xcf\xf2", AcDbObjectId(), 10, M_PI / 2);  // 流向
    AcDbObjectId flowText = add(label, "river");
    rotate({flow, flowText}, M, -35);

    // An approach slab's section, drawn level and turned by the 2 % grade about its top start point.
    AcGePoint3d top(0, -300, 0);
    auto* slab = new AcDbPolyline;
    const double section[8][2] = {{0, 0}, {0, -30}, {20, -30}, {40, -40}, {560, -40}, {580, -30}, {600, -30}, {600, 0}};
    for (unsigned i = 0; i < 8; ++i) slab->addVertexAt(i, AcGePoint2d(top.x + section[i][0], top.y + section[i][1]));
    slab->setClosed(true);
    AcDbObjectId slabId = add(slab, "slab");
    rotate({slabId}, top, std::atan(0.02) * 57.29577951307855);

    // A block reference and a dimension turned with a leader, about a point off all of them.
    AcDbObjectId mark = addBlock("MARK", {new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1),
                                          new AcDbLine(AcGePoint3d(-1.5, 0, 0), AcGePoint3d(1.5, 0, 0))});
    auto* ref = new AcDbBlockReference(AcGePoint3d(1000, -300, 0), mark);
    ref->setScaleFactors(AcGeScale3d(10));
    AcDbObjectId refId = add(ref, "annotation");
    AcDbObjectId dimId = add(new AcDbRotatedDimension(0, AcGePoint3d(1000, -300, 0), AcGePoint3d(1150, -300, 0),
                                                      AcGePoint3d(1075, -330, 0), nullptr, arrows),
                             "annotation");
    AcDbObjectId turnedLeader = leader({{1150, -300, 0}, {1200, -250, 0}}, arrows);
    rotate({refId, dimId, turnedLeader}, AcGePoint3d(1075, -400, 0), 20);

    const std::string dxf = std::string(TRAVENNA_TEST_OUT) + "/host_leaders_splines.dxf";
    ASSERT_EQ(db->saveAs(dxf), Acad::eOk) << db->lastError();
    std::string svg = host::modelSpaceSvg(*db);
    std::ofstream(std::string(TRAVENNA_TEST_OUT) + "/host_leaders_splines.svg") << svg;

    // Each curve is a path from its start point: splines from their first fit point, polylines
    // from their first vertex, leaders from their first vertex (the arrow's tip).
    auto drawnFrom = [&](AcDbObjectId id) {
        AcDbCurve* c = nullptr;
        EXPECT_EQ(acdbOpenObject(c, id, AcDb::kForRead), Acad::eOk);
        AcGePoint3d start;
        c->getStartPoint(start);
        c->close();
        return svg.find("d=\"M" + svgPoint(start.x, start.y) + " L") != std::string::npos;
    };
    for (AcDbObjectId id : splines) EXPECT_TRUE(drawnFrom(id)) << "spline";
    EXPECT_TRUE(drawnFrom(poly2d)) << "2D polyline";
    EXPECT_TRUE(drawnFrom(poly3d)) << "3D polyline";
    for (AcDbObjectId id : {left, right, callout, turnedLeader}) EXPECT_TRUE(drawnFrom(id)) << "leader";
    // The filled arrowheads: a solid from each tip, 2.5 x 4 long, back along the first piece.
    EXPECT_NE(svg.find("d=\"M" + svgPoint(500, 130) + " L" + svgPoint(510, 130 - 10.0 / 6)), std::string::npos);
    EXPECT_NE(svg.find("d=\"M" + svgPoint(800, 130) + " L" + svgPoint(790, 130 + 10.0 / 6)), std::string::npos);
    // The dot of the callout: its block's circle, 3 x 2 across, just behind the tip along the leader.
    AcGeVector3d back = (AcGePoint3d(960, 180, 0) - AcGePoint3d(900, 90, 0)).normal() * 3;
    EXPECT_NE(svg.find("<circle cx=\"" + num(900 + back.x) + "\" cy=\"" + num(-(90 + back.y)) + "\" r=\"3\""),
              std::string::npos);
}

}  // namespace
