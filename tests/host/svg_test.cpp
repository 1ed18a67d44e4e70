// The SVG view of curves that have no drawing of their own in it (splines, 2D and 3D polylines,
// leaders with their arrowheads), on a small layout drawing with leaders, splines and entities
// turned by ROTATE; and of what a sheet shows that a viewer's own font and colour rules would get
// wrong (texts in table cells and circles, wide hidden lines, arrowheads of coloured dimensions).
// The drawings go to the tests' drawing folder (checked by the independent reader) with their SVG
// beside them, to be looked at.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "host/svg.h"
#include "platform/db/block_reference.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/dimension.h"
#include "platform/db/foreign_entity.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/polyline.h"
#include "platform/db/polyline_vertices.h"
#include "platform/db/solid.h"
#include "platform/db/spline.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "platform/db/text_metrics.h"
#include "platform/ed/command_line.h"
#include "platform/ed/doc_manager.h"
#include "platform/ed/selection.h"
#include "platform/ed/sysvar.h"
#include "platform/input/stream.h"

namespace {

// A number as the SVG writes it (four decimals at most).
std::string num(double v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? std::string("0") : s;
}

// The drawing's points as an SVG writes them: measured from its origin (the root's data-origin),
// y negated.
struct SvgCoords {
    explicit SvgCoords(const std::string& svg) {
        size_t at = svg.find("data-origin=\"");
        if (at != std::string::npos) std::sscanf(svg.c_str() + at + 13, "%lf,%lf", &ox, &oy);
    }
    double x(double wx) const { return wx - ox; }
    double y(double wy) const { return oy - wy; }
    std::string point(double wx, double wy) const { return num(x(wx)) + "," + num(y(wy)); }
    double ox = NAN, oy = NAN;
};

// The attributes of the SVG element that starts with `tag` and holds `content` (the first one from
// `from` on).
std::map<std::string, std::string> elementHolding(const std::string& svg, const std::string& tag,
                                                  const std::string& content, size_t from = 0) {
    std::map<std::string, std::string> attrs;
    size_t at = svg.find(content, from);
    if (at == std::string::npos) return attrs;
    size_t open = svg.rfind(tag, at);
    size_t close = svg.find('>', open);
    if (open == std::string::npos || close == std::string::npos) return attrs;
    std::string body = svg.substr(open + tag.size(), close - open - tag.size());
    for (size_t i = 0; (i = body.find("=\"", i)) != std::string::npos;) {
        size_t nameStart = body.rfind(' ', i) + 1, end = body.find('"', i + 2);
        attrs[body.substr(nameStart, i - nameStart)] = body.substr(i + 2, end - i - 2);
        i = end + 1;
    }
    return attrs;
}

double number(const std::map<std::string, std::string>& attrs, const std::string& name) {
    auto it = attrs.find(name);
    return it == attrs.end() ? NAN : std::atof(it->second.c_str());
}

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

    AcDbObjectId addLinetype(const char* name, std::vector<double> dashes) {
        AcDbLinetypeTable* t = nullptr;
        EXPECT_EQ(db->getLinetypeTable(t, AcDb::kForWrite), Acad::eOk);
        auto* rec = new AcDbLinetypeTableRecord;
        rec->setName(name);
        rec->setNumDashes(static_cast<int>(dashes.size()));
        for (size_t i = 0; i < dashes.size(); ++i) rec->setDashLengthAt(static_cast<int>(i), dashes[i]);
        AcDbObjectId id;
        EXPECT_EQ(t->add(id, rec), Acad::eOk);
        rec->close();
        t->close();
        return id;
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
    const SvgCoords at(svg);
    auto svgPoint = [&](double x, double y) { return at.point(x, y); };

    // Each curve is a path from its start point: splines from their first fit point, polylines
    // from their first vertex (an arc piece as an arc of the path), leaders from their first vertex
    // (the arrow's tip).
    auto drawnFrom = [&](AcDbObjectId id) {
        AcDbCurve* c = nullptr;
        EXPECT_EQ(acdbOpenObject(c, id, AcDb::kForRead), Acad::eOk);
        AcGePoint3d start;
        c->getStartPoint(start);
        c->close();
        const std::string from = "d=\"M" + svgPoint(start.x, start.y);
        return svg.find(from + " L") != std::string::npos || svg.find(from + " A") != std::string::npos;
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
    EXPECT_NE(svg.find("<circle class=\"h\" cx=\"" + num(at.x(900 + back.x)) + "\" cy=\"" + num(at.y(90 + back.y)) +
                       "\" r=\"3\""),
              std::string::npos);
}

// A sheet's details as a checker reads them in the SVG: a Chinese title in a table cell and a
// vertical elevation in a narrow column take the box the program measures for them; a centred
// pier number sits on its circle's centre; the hidden piles (a wide polyline on a dashed layer) stay
// dashed at their width; the arrowheads of a dimension on a red layer are red, whether the arrow
// block draws them by block or on layer 0.
TEST_F(LayoutSvg, SheetTextsWideHiddenLinesAndArrowheadsShowAsTheDrawingHoldsThem) {
    addLayer("table", 7);
    addLayer("dims", 1);
    addLayer("symbols", 3);
    AcDbObjectId dashed = addLinetype("DASHED", {12, -6});
    addLayer("hidden", 4);
    {
        AcDbLayerTable* t = nullptr;
        ASSERT_EQ(db->getLayerTable(t, AcDb::kForRead), Acad::eOk);
        AcDbLayerTableRecord* rec = nullptr;
        ASSERT_EQ(t->getAt("hidden", rec, AcDb::kForWrite), Acad::eOk);
        rec->setLinetypeObjectId(dashed);
        rec->close();
        t->close();
    }

    // Texts: a table's caption cell 200 x 60 and an elevation column 20 wide, 120 tall; a Chinese
    // text with digits; the bar-grade marks before a diameter, the strand mark and the cubic metre.
    struct Run {
        std::string utf8;  // as the SVG shows it
        double widthInHeights;  // the shape font's width of the run at width factor 1
        double emPerHeight;     // its font size: a Chinese glyph fills its em, a Western capital 0.716 of it
    };
    const double western = 1 / 0.716;
    struct TextCase {
        const char* name;
        std::string cp936;  // as the drawing holds it
        std::vector<Run> runs;
        AcGePoint3d at;
        double height, rotation;
        AcDb::TextHorzMode h;
        AcDb::TextVertMode v;
    };
    const TextCase texts[] = {
        {"Chinese title centred in its cell", "\xb3\xdf\xb4\xe7\xb2\xce\xca\xfd\xb1\xed",  // 尺寸参数表
         {{"\xe5\xb0\xba\xe5\xaf\xb8\xe5\x8f\x82\xe6\x95\xb0\xe8\xa1\xa8", 5, 1}},
         {100, 30, 0}, 20, 0, AcDb::kTextMid, AcDb::kTextBase},
        {"vertical elevation left of its tick", "105.744", {{"105.744", 7 * 0.6, western}}, {-10, 60, 0}, 14, M_PI / 2,
         AcDb::kTextCenter, AcDb::kTextBase},
        {"pier number in its circle", "3", {{">3<", 0.6, western}}, {300, 30, 0}, 15, 0, AcDb::kTextMid,
         AcDb::kTextBase},
        {"text hanging from its top", "H1", {{"H1", 1.2, western}}, {400, 60, 0}, 10, 0, AcDb::kTextLeft,
         AcDb::kTextTop},
        {"Chinese with digits, both one height tall", "\xc6\xbd\xbe\xf9" "2290.5",  // 平均
         {{"\xe5\xb9\xb3\xe5\x9d\x87", 2, 1}, {"2290.5", 6 * 0.6, western}}, {100, 150, 0}, 10, 0, AcDb::kTextMid,
         AcDb::kTextBase},
        {"plain bar", "2^12", {{"2\xce\xa6" "12<", 4 * 0.6, western}}, {100, 200, 0}, 10, 0, AcDb::kTextLeft,
         AcDb::kTextBase},
        // A glyph of its own, not the plain bar's: Φ struck through by the combining overlay.
        {"ribbed bar", "41&12", {{"41\xce\xa6\xcc\xb6" "12<", 5 * 0.6, western}}, {100, 230, 0}, 10, 0,
         AcDb::kTextLeft, AcDb::kTextBase},
        {"strand", "^j15.20", {{"\xce\xa6\xcb\xa2" "15.20", 7 * 0.6, western}}, {100, 260, 0}, 10, 0, AcDb::kTextLeft,
         AcDb::kTextBase},
        {"concrete in cubic metres", "25\xba\xc5\xbb\xec\xc4\xfd\xcd\xc1(#)",  // 25号混凝土(#)
         {{">25<", 2 * 0.6, western}, {"\xe5\x8f\xb7\xe6\xb7\xb7\xe5\x87\x9d\xe5\x9c\x9f", 4, 1}, {"(m\xc2\xb3)", 3 * 0.6, western}},
         {100, 290, 0}, 10, 0, AcDb::kTextLeft, AcDb::kTextBase},
    };
    auto* cell = new AcDbPolyline;
    const double corners[4][2] = {{0, 0}, {200, 0}, {200, 60}, {0, 60}};
    for (unsigned i = 0; i < 4; ++i) cell->addVertexAt(i, AcGePoint2d(corners[i][0], corners[i][1]));
    cell->setClosed(true);
    add(cell, "table");
    add(new AcDbCircle(AcGePoint3d(300, 30, 0), AcGeVector3d::kZAxis, 15), "symbols");
    for (const TextCase& c : texts) {
        auto* t = new AcDbText(c.at, c.cp936.c_str(), AcDbObjectId(), c.height, c.rotation);
        t->setWidthFactor(0.7);
        t->setHorizontalMode(c.h);
        t->setVerticalMode(c.v);
        t->setAlignmentPoint(c.at);
        add(t, c.h == AcDb::kTextMid && c.height == 15 ? "symbols" : "table");
    }
    // What lies on a frozen layer neither shows nor sizes the page: a bar far above the sheet.
    addLayer("frozen", 1);
    {
        AcDbLayerTable* t = nullptr;
        ASSERT_EQ(db->getLayerTable(t, AcDb::kForRead), Acad::eOk);
        AcDbLayerTableRecord* rec = nullptr;
        ASSERT_EQ(t->getAt("frozen", rec, AcDb::kForWrite), Acad::eOk);
        rec->setIsFrozen(true);
        rec->close();
        t->close();
    }
    add(new AcDbLine(AcGePoint3d(0, 50000, 0), AcGePoint3d(100, 50000, 0)), "frozen");

    // Hidden piles: a wide polyline on the dashed layer, and a wide one whose width tapers.
    auto* pile = new AcDbPolyline;
    pile->addVertexAt(0, AcGePoint2d(0, -100));
    pile->addVertexAt(1, AcGePoint2d(0, -400));
    pile->addVertexAt(2, AcGePoint2d(80, -400));
    pile->setConstantWidth(28);
    add(pile, "hidden");

    // Two red dimensions, one whose arrow block draws by block, one whose arrow lies on layer 0.
    auto arrowBlock = [&](const char* name, bool byBlock) {
        auto* head = new AcDbSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(-1, 0, 0), AcGePoint3d(-0.8, 0.2, 0));
        head->setDatabaseDefaults(db.get());
        head->setLayer(db->layerZero());
        head->setColorIndex(byBlock ? 0 : 256);
        addBlock(name, {head});
    };
    arrowBlock("ARROW_BYBLOCK", true);
    arrowBlock("ARROW_LAYER0", false);
    struct DimCase {
        const char* name;
        const char* arrow;
        double y;
        bool inView;  // inside a view's block, as an arranged sheet holds it
    };
    const DimCase dims[] = {{"arrow drawn by block", "ARROW_BYBLOCK", -500, false},
                            {"arrow on layer 0", "ARROW_LAYER0", -600, false},
                            {"dimension inside a view's block", "ARROW_LAYER0", -700, true}};
    std::vector<AcDbEntity*> view;
    for (const DimCase& c : dims) {
        AcDbObjectId style = addDimStyle((std::string(c.arrow) + (c.inView ? "_VIEW" : "")).c_str(), 5, 2, nullptr);
        AcDbDimStyleTableRecord* rec = nullptr;
        ASSERT_EQ(acdbOpenObject(rec, style, AcDb::kForWrite), Acad::eOk);
        rec->setDimblk(c.arrow);
        rec->setDimclrd(AcCmColor(256));
        rec->close();
        auto* dim = new AcDbRotatedDimension(0, AcGePoint3d(0, c.y, 0), AcGePoint3d(300, c.y, 0),
                                             AcGePoint3d(150, c.y - 30, 0), nullptr, style);
        if (!c.inView) {
            add(dim, "dims");
            continue;
        }
        dim->setDatabaseDefaults(db.get());
        dim->setLayer("dims");
        view.push_back(dim);
    }
    add(new AcDbBlockReference(AcGePoint3d(0, 0, 0), addBlock("VIEW", view)), "0");

    const std::string dxf = std::string(TRAVENNA_TEST_OUT) + "/host_sheet_details.dxf";
    ASSERT_EQ(db->saveAs(dxf), Acad::eOk) << db->lastError();
    std::string svg = host::modelSpaceSvg(*db);
    std::ofstream(std::string(TRAVENNA_TEST_OUT) + "/host_sheet_details.svg") << svg;

    const SvgCoords at(svg);
    auto svgPoint = [&](double x, double y) { return at.point(x, y); };
    // No literal mark before a diameter or unit is left.
    for (const char* literal : {"&amp;1", "^1", "(#)"}) EXPECT_EQ(svg.find(literal), std::string::npos) << literal;
    const double wf = 0.7;
    for (size_t i = 0; i < std::size(texts); ++i) {
        const TextCase& c = texts[i];
        SCOPED_TRACE(c.name);
        // Each run is a <text> of its own, scaled in its transform to the shape font's width (so a
        // viewer that ignores textLength draws it as wide), the runs one after the other from the
        // text's start along its direction.
        double total = 0;
        for (const Run& r : c.runs) total += r.widthInHeights * c.height * wf;
        const double cs = std::cos(c.rotation), sn = std::sin(c.rotation);
        const double start = c.h == AcDb::kTextMid || c.h == AcDb::kTextCenter ? -total / 2
                             : c.h == AcDb::kTextRight                        ? -total
                                                                              : 0;
        double along = start;
        for (const Run& r : c.runs) {
            SCOPED_TRACE(r.utf8);
            auto attrs = elementHolding(svg, "<text", r.utf8);
            ASSERT_FALSE(attrs.empty());
            EXPECT_EQ(attrs.count("dominant-baseline"), 0u);
            double tx = NAN, ty = NAN, deg = NAN, sx = NAN, sy = NAN;
            ASSERT_EQ(std::sscanf(attrs["transform"].c_str(), "translate(%lf,%lf) rotate(%lf) scale(%lf,%lf)", &tx, &ty,
                                  &deg, &sx, &sy),
                      5)
                << attrs["transform"];
            EXPECT_NEAR(sy, 1, 1e-9);
            EXPECT_NEAR(number(attrs, "font-size"), r.emPerHeight * c.height, 1e-3);
            const double width = r.widthInHeights * c.height * wf;
            EXPECT_NEAR(sx * number(attrs, "textLength"), width, width * 1e-3);  // sx is written to four decimals
            EXPECT_NEAR(-deg * M_PI / 180, c.rotation, 1e-6);
            EXPECT_NEAR(tx, at.x(c.at.x + along * cs), 1e-3);
            EXPECT_NEAR(ty, at.y(c.at.y + along * sn), 1e-3);
            // The baseline: on the anchor, half a height under a middle one, a height under a top one.
            const double drop = c.h == AcDb::kTextMid ? c.height / 2 : c.v == AcDb::kTextTop ? c.height : 0;
            EXPECT_NEAR(number(attrs, "y"), drop, 1e-3);
            along += width;
        }
        // A Western text is as wide as the program measures it, so its box is the one the program
        // keeps clear of others.
        bool westernOnly = true;
        for (const Run& r : c.runs) westernOnly = westernOnly && r.emPerHeight == western;
        if (westernOnly) {
            EXPECT_NEAR(total, db::textWidth(c.cp936, c.height, wf), 1e-3);
        }
    }
    {
        SCOPED_TRACE("the page holds what shows only");
        double vx = NAN, vy = NAN, vw = NAN, vh = NAN;
        size_t box = svg.find("viewBox=\"");
        ASSERT_NE(box, std::string::npos);
        ASSERT_EQ(std::sscanf(svg.c_str() + box + 9, "%lf %lf %lf %lf", &vx, &vy, &vw, &vh), 4);
        EXPECT_LT(at.y(50000), vy);
        EXPECT_LT(vh, 2000);
    }
    // The ribbed bar's Φ (the third character of "41&12") is struck through at half its height.
    {
        const double cell = 0.6 * 10 * wf;
        EXPECT_NE(svg.find("d=\"M" + svgPoint(100 + 2.15 * cell, 235) + " L" + svgPoint(100 + 2.85 * cell, 235) + "\""),
                  std::string::npos);
    }
    // The caption stays inside its 200 wide cell.
    EXPECT_LT(texts[0].runs[0].widthInHeights * texts[0].height * wf, 200);

    {
        SCOPED_TRACE("hidden pile");
        auto attrs = elementHolding(svg, "<path", "d=\"M" + svgPoint(0, -100) + " L" + svgPoint(0, -400) + " L" +
                                                       svgPoint(80, -400) + "\"");
        ASSERT_FALSE(attrs.empty()) << "the pile is one stroked path through its vertices";
        EXPECT_EQ(attrs["class"], "s");  // the style's class of wide lines: not filled
        EXPECT_NEAR(number(attrs, "stroke-width"), 28, 1e-9);
        EXPECT_EQ(attrs["stroke-dasharray"], "12,6");
        EXPECT_EQ(attrs["stroke"], "#00ffff");
    }

    for (const DimCase& c : dims) {
        SCOPED_TRACE(c.name);
        // Each arrowhead is a filled solid with its tip at an end of the dimension line.
        for (double x : {0.0, 300.0}) {
            std::string from = "d=\"M" + svgPoint(x, c.y - 30) + " ";
            int heads = 0;
            for (size_t at = svg.find(from); at != std::string::npos; at = svg.find(from, at + 1)) {
                auto attrs = elementHolding(svg, "<path", from, at);
                if (attrs["class"] == "h") continue;  // the dimension line, a hairline
                ++heads;
                EXPECT_EQ(attrs["fill"], "#ff0000") << "the arrowhead at x " << x;
            }
            EXPECT_EQ(heads, 1) << "the arrowhead at x " << x;
        }
    }
}

// A drawing in survey coordinates (a route's plan hundreds of kilometres from the datum): every
// number the SVG writes is measured from a point of the drawing, so a viewer's single-precision
// geometry keeps its centimetres.
// Notes are one multiline text in a column: the picture breaks each paragraph into the lines a reader
// of the drawing shows, in the style's width factor, never starting a line with the punctuation that
// closes a phrase. 钢 × 20 with "，" at the 15th place: at 0.7 a character is 7 wide, 14 to the
// column of 100; the comma stays with the character before it, which goes down with it.
TEST_F(LayoutSvg, NotesBreakAtTheirColumnAsTheDrawingsReaderBreaksThem) {
    addLayer("notes", 7);
    AcDbObjectId narrow;
    {
        AcDbTextStyleTable* t = nullptr;
        ASSERT_EQ(db->getTextStyleTable(t, AcDb::kForWrite), Acad::eOk);
        auto* rec = new AcDbTextStyleTableRecord;
        rec->setName("narrow");
        rec->setXScale(0.7);
        ASSERT_EQ(t->add(narrow, rec), Acad::eOk);
        rec->close();
        t->close();
    }
    std::string steel;
    for (int i = 0; i < 14; ++i) steel += "\xb8\xd6";  // 钢
    const std::string paragraph = steel + "\xa3\xac" + "\xb8\xd6\xb8\xd6\xb8\xd6\xb8\xd6\xb8\xd6";  // ，钢×5
    auto* m = new AcDbMText;
    m->setLocation(AcGePoint3d(0, 0, 0));
    m->setTextHeight(10);
    m->setWidth(100);
    m->setTextStyle(narrow);
    m->setContents(("\xb8\xbd\xd7\xa2:\\P" + paragraph).c_str());  // 附注:
    add(m, "notes");
    const std::string svg = host::modelSpaceSvg(*db);
    const std::string comma = "\xef\xbc\x8c", glyph = "\xe9\x92\xa2";  // ，钢 in UTF-8
    std::vector<std::string> lines;
    for (size_t at = 0; (at = svg.find("<text class=\"c\"", at)) != std::string::npos; ++at) {
        const size_t open = svg.find('>', at) + 1, close = svg.find("</text>", open);
        const std::string line = svg.substr(open, close - open);
        if (line.find(glyph) != std::string::npos || line.find(comma) != std::string::npos) lines.push_back(line);
    }
    std::string thirteen;
    for (int i = 0; i < 13; ++i) thirteen += glyph;
    ASSERT_EQ(lines.size(), 2u) << testing::PrintToString(lines);
    EXPECT_EQ(lines[0], thirteen);
    EXPECT_EQ(lines[1], glyph + comma + glyph + glyph + glyph + glyph + glyph);
    // Each in the style's width factor: 7 a character.
    const auto first = elementHolding(svg, "<text", ">" + thirteen + "<");
    ASSERT_FALSE(first.empty());
    const std::string& transform = first.at("transform");
    double sx = NAN;
    ASSERT_EQ(std::sscanf(transform.c_str() + transform.find("scale(") + 6, "%lf", &sx), 1);
    EXPECT_NEAR(sx * number(first, "textLength"), 13 * 7, 1e-2);
}

TEST_F(LayoutSvg, SurveyCoordinatesAreWrittenFromAPointOfTheDrawing) {
    addLayer("stakes", 3);
    const double X = 345628784.07, Y = 51227855.72;
    add(new AcDbLine(AcGePoint3d(X, Y, 0), AcGePoint3d(X + 500, Y + 20, 0)), "stakes");
    add(new AcDbText(AcGePoint3d(X + 100, Y + 30, 0), "K12+465.000", AcDbObjectId(), 25, 0), "stakes");
    add(new AcDbCircle(AcGePoint3d(X + 300, Y - 40, 0), AcGeVector3d::kZAxis, 10), "stakes");
    std::string svg = host::modelSpaceSvg(*db);
    const SvgCoords at(svg);
    EXPECT_NEAR(at.ox, X, 1);
    EXPECT_NEAR(at.oy, Y, 1);
    // Every number in the file after the root's origin is small.
    size_t from = svg.find('>', svg.find("data-origin"));
    for (size_t i = from; i < svg.size(); ++i) {
        if (!(std::isdigit(static_cast<unsigned char>(svg[i])) || svg[i] == '-')) continue;
        double v = std::atof(svg.c_str() + i);
        EXPECT_LT(std::fabs(v), 1e4) << svg.substr(i, 20);
        while (i < svg.size() && (std::isdigit(static_cast<unsigned char>(svg[i])) || svg[i] == '.' || svg[i] == '-')) ++i;
    }
    EXPECT_NE(svg.find("d=\"M" + at.point(X, Y) + " L" + at.point(X + 500, Y + 20) + "\""), std::string::npos);
    EXPECT_NE(svg.find("translate(" + at.point(X + 100, Y + 30) + ")"), std::string::npos);
}

// A reference whose block nests ten-fold seven deep (a million lines from a few entities) is not
// drawn, and the picture says which block; a reference beside it is drawn.
TEST_F(LayoutSvg, AReferencePastTheBoundsOfBlockExpansionIsNotDrawn) {
    AcDbObjectId inner = addBlock("B0", {new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0))});
    for (int k = 1; k < 7; ++k) {
        std::vector<AcDbEntity*> refs;
        for (int j = 0; j < 10; ++j) refs.push_back(new AcDbBlockReference(AcGePoint3d(20.0 * j, 0, 0), inner));
        inner = addBlock(("B" + std::to_string(k)).c_str(), refs);
    }
    add(new AcDbBlockReference(AcGePoint3d(0, 0, 0), inner), "0");
    add(new AcDbBlockReference(AcGePoint3d(-100, 0, 0), addBlock("MARK", {new AcDbLine(AcGePoint3d(0, 0, 0),
                                                                                        AcGePoint3d(0, 50, 0))})),
        "0");
    const host::SvgPicture picture = host::modelSpaceSvgParts(*db);
    EXPECT_EQ(picture.notDrawn, std::vector<std::string>{"block \"B6\" expands to more than 1000000 entities"});
    const SvgCoords at(picture.head);
    EXPECT_NE(picture.body.find("d=\"M" + at.point(-100, 0) + " L" + at.point(-100, 50) + "\""), std::string::npos);
    size_t paths = 0;
    for (size_t i = picture.body.find("<path"); i != std::string::npos; i = picture.body.find("<path", i + 1)) ++paths;
    EXPECT_EQ(paths, 1u) << "only the mark's line is drawn";
}

// An array insert draws every copy, a turned array along its turned axes; an array of more copies
// than the bounds of block expansion allow is not drawn; an entity kept as read is not drawn.
TEST_F(LayoutSvg, AnArrayDrawsEveryCopyWithinTheBounds) {
    const AcDbObjectId mark = addBlock("TICK", {new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 5, 0))});
    auto* array = new AcDbBlockReference(AcGePoint3d(100, 200, 0), mark);
    ASSERT_EQ(array->setArray(3, 2, 20, 15), Acad::eOk);
    add(array, "0");
    auto* turned = new AcDbBlockReference(AcGePoint3d(0, 0, 0), mark);
    ASSERT_EQ(turned->setArray(2, 1, 10, 0), Acad::eOk);
    turned->setRotation(M_PI / 2);
    add(turned, "0");
    add(new AcDbForeignEntity("ELLIPSE"), "0");
    host::SvgPicture picture = host::modelSpaceSvgParts(*db);
    EXPECT_TRUE(picture.notDrawn.empty());
    const SvgCoords at(picture.head);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 2; ++row) {
            const double x = 100 + 20 * column, y = 200 + 15 * row;
            EXPECT_NE(picture.body.find("d=\"M" + at.point(x, y) + " L" + at.point(x, y + 5) + "\""), std::string::npos)
                << column << ", " << row;
        }
    // Turned a quarter, the second column stands 10 up the y axis, its tick pointing left.
    EXPECT_NE(picture.body.find("d=\"M" + at.point(0, 10) + " L" + at.point(-5, 10) + "\""), std::string::npos)
        << picture.body;
    size_t paths = 0;
    for (size_t i = picture.body.find("<path"); i != std::string::npos; i = picture.body.find("<path", i + 1)) ++paths;
    EXPECT_EQ(paths, 8u) << "six copies, two turned, and nothing of the ellipse";

    auto* huge = new AcDbBlockReference(AcGePoint3d(0, 0, 0), mark);
    ASSERT_EQ(huge->setArray(2000, 1000, 1, 1), Acad::eOk);
    add(huge, "0");
    picture = host::modelSpaceSvgParts(*db);
    EXPECT_EQ(picture.notDrawn, std::vector<std::string>{"block \"TICK\" expands to more than 1000000 entities"});
}

// A character a drawing keeps in the \U+XXXX notation (one code page 936 cannot hold, or another
// program's file gave so) is drawn as itself: a Chinese one in the Chinese font, a wide one too, a
// Western one in its run, one above U+FFFF from its two codes; a code alone that stands for no
// character shows as the replacement mark, and what is no such notation stays as written.
TEST_F(LayoutSvg, CharactersInTheUnicodeNotationAreDrawnAsThemselves) {
    const struct Case {
        const char* name;
        std::string text;   // code page 936, as the drawing holds it
        bool multiline;
        std::string shown;  // UTF-8, the runs of the drawn texts one after the other
    } cases[] = {
        {"Chinese", "\\U+6865\\U+6881 1#", false, "\xe6\xa1\xa5\xe6\xa2\x81 1#"},
        {"Western", "H\\U+00F6he", false, "H\xc3\xb6he"},
        {"Korean, lower case codes", "\\U+d55c\\U+ae00", false, "\xed\x95\x9c\xea\xb8\x80"},
        {"above U+FFFF", "a\\U+D83D\\U+DE00", false, "a\xf0\x9f\x98\x80"},
        {"a code of no character", "x\\U+DCFFy", false, "x\xef\xbf\xbdy"},
        {"no notation", "\\U+12 \\U+", false, "\\U+12 \\U+"},
        {"in a multiline text", "{\\U+6865}\\P\\U+00B0C", true, "\xe6\xa1\xa5\xc2\xb0" "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db = std::make_unique<AcDbDatabase>(true);
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        if (c.multiline) {
            auto* m = new AcDbMText;
            m->setLocation(AcGePoint3d(0, 0, 0));
            m->setTextHeight(5);
            m->setContents(c.text.c_str());
            add(m, "0");
        } else {
            add(new AcDbText(AcGePoint3d(0, 0, 0), c.text.c_str(), AcDbObjectId(), 5, 0), "0");
        }
        const std::string svg = host::modelSpaceSvg(*db);
        std::string shown;
        for (size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
            const size_t open = svg.find('>', at) + 1;
            shown += svg.substr(open, svg.find('<', open) - open);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
