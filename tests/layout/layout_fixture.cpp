// The layout elements' test fixture.
#include "tests/layout/layout_fixture.h"

#include <fstream>
#include <sstream>

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "layout/element_pattern.h"
#include "platform/companion/site_library.h"
#include "platform/db/circle.h"
#include "platform/db/dimension.h"
#include "platform/db/hatch.h"
#include "platform/db/polyline.h"
#include "platform/db/spline.h"
#include "platform/db/text.h"
#include "platform/text/encoding.h"
#include "draw/group_base_points.h"
#include "project/drawing_parameters.h"
#include "shell/drawing_state.h"
#include "tests/common/opened_object.h"

namespace layouttest {

// Gives the layout tests their projects and reads what was drawn back as plain data. SetUp puts
// the drawing and the global parameters in a known state; a test then opens a project made of
// kBaseRows and its own rows and runs a drawer. Group turns the entities of a named group into
// Seen records, and the filter by kind and GroupTexts are built on it. StoredBasePoint reads the
// database instead of the drawing.
const char* const kBaseRows =
    "INSERT INTO [一般信息表] VALUES ('测试桥', '测试项目', '测试院', 'K', '整体式', '全桥', '按竖曲线计算', "
    "'按长度分配', '甲镇', '乙市', 12.0, 6.0, 6.0, 0.0, 6.0, 6.0, 0.0);\n"
    "INSERT INTO [图形布置信息表] VALUES ('桥型布置图', 'Draw1', '桥型布置图', 'A3', 100.0, 100.0, '图标1', "
    "'不绘制', 42.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, '');\n";

// Begins with a comma because it continues a SET list that already assigns TransectType. The
// distances follow from the widths: half of 12 m plus half of the 1 m divider is 6.5 m.
const char* const kDemoHalves = ", LeftBridgeWidth = 12, RightBridgeWidth = 12, DividerWidth = 1, Dist1 = 6.5, Dist2 = 6.5";

// Reads the file as raw bytes and converts it only afterwards, so the UTF-8 text reaches the
// conversion unaltered. A file that cannot be opened reads as empty text.
std::string DemoRows() {
    std::ifstream in(std::string(TRAVENNA_SOURCE_DIR) + "/examples/demo-project.sql", std::ios::binary);
    std::stringstream utf8;
    utf8 << in.rdbuf();
    return text::fromUtf8(utf8.str());
}

}  // namespace layouttest

// The base class comes first, since the layers need its drawing to go into.
void LayoutTest::SetUp() {
    RouteDrawingTest::SetUp();
    for (const char* layer : {"地形地物", "地质", "水文", "路线", "点划线", "虚线"}) CreateLayer(layer, "Continuous", 3);
    g_DrawingParameters.SymbolScale = kSymbol;
    g_DrawingParameters.TotalScale = 100;
    g_DrawingParameters.DimTextStyle = "注释文字";
    g_DrawingParameters.MediumThickLineWidth = 0.7;
    g_DrawingParameters.ThinLineWidth = 0.18;
    g_DrawingParameters.HalfBridge = "全桥";
    // Comes after the last assignment, so that it works with these values and not the earlier
    // ones.
    OnDrawingParametersChanged();
    companion::SetSiteLibrary(nullptr);
}

// Drops a library that a test has set, so that the next test does not start with it.
void LayoutTest::TearDown() {
    companion::SetSiteLibrary(nullptr);
    RouteDrawingTest::TearDown();
}

// The base rows run first, so the given rows can UPDATE or DELETE them.
void LayoutTest::OpenLayoutProject(const std::string& rowsCp936) { OpenProjectOf(layouttest::kBaseRows + rowsCp936); }

std::vector<layouttest::Seen> LayoutTest::Group(const char* group) const {
    std::vector<layouttest::Seen> seen;
    for (AcDbObjectId id : GroupEntityIds(group)) {
        Opened<AcDbEntity> e(id);
        // An entity that does not open is left out, so the result can be shorter than the group.
        if (!e) continue;
        layouttest::Seen s;
        s.layer = e->layer();
        if (auto* pl = AcDbPolyline::cast(e.get())) {
            s.kind = "polyline";
            for (unsigned i = 0; i < pl->numVerts(); ++i) {
                AcGePoint3d p;
                pl->getPointAt(i, p);
                s.points.push_back(p);
                s.bulges.push_back(pl->getBulgeAt(i));
            }
            s.closed = pl->isClosed();
            pl->getConstantWidth(s.width);
        } else if (auto* t = AcDbText::cast(e.get())) {
            s.kind = "text";
            s.points.push_back(t->alignmentPoint());
            s.text = t->textString();
            s.height = t->height();
            s.rotation = t->rotation();
            s.widthFactor = t->widthFactor();
        } else if (auto* c = AcDbCircle::cast(e.get())) {
            s.kind = "circle";
            s.points.push_back(c->center());
            s.radius = c->radius();
        } else if (AcDbHatch::cast(e.get())) {
            s.kind = "hatch";
        } else if (auto* d = AcDbAlignedDimension::cast(e.get())) {
            s.kind = "dimension";
            s.points = {d->xLine1Point(), d->xLine2Point(), d->dimLinePoint()};
            s.measurement = d->measurementValue();
            s.text = d->dimensionText();
        } else if (AcDbDimension::cast(e.get())) {
            // Reached only by dimensions that are not aligned ones, because the derived class is
            // tried first. They carry no points or measurement.
            s.kind = "dimension";
        } else if (auto* sp = AcDbSpline::cast(e.get())) {
            s.kind = "spline";
            // A spline without fit points comes back with an empty list, so check it before using
            // front() or back().
            for (int i = 0; i < sp->numFitPoints(); ++i) {
                AcGePoint3d p;
                sp->getFitPointAt(i, p);
                s.points.push_back(p);
            }
        } else {
            // The class name lets an unexpected entity still count and be told apart.
            s.kind = e->isA()->name();
        }
        seen.push_back(s);
    }
    return seen;
}

std::vector<layouttest::Seen> LayoutTest::Group(const char* group, const char* kind) const {
    std::vector<layouttest::Seen> all = Group(group), some;
    for (const layouttest::Seen& s : all)
        if (s.kind == kind) some.push_back(s);
    return some;
}

std::vector<std::string> LayoutTest::GroupTexts(const char* group) const {
    std::vector<std::string> texts;
    for (const layouttest::Seen& s : Group(group, "text")) texts.push_back(s.text);
    return texts;
}

// The start value is not (0, 0), because a group can really be stored there.
AcGePoint3d LayoutTest::StoredBasePoint(CDaoDatabase* db, const char* group) {
    AcGePoint3d p(-1, -1, 0);
    LoadGroupBasePoint(db, "桥型布置图绘图状态表", group, &p);
    return p;
}
