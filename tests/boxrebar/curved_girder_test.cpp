// The demo's box girder on four routes: straight, the demo's own (a spiral A 189.7 onto R 600,
// turning right), that curve turned left, and a spiral of 60 m onto R 150. Its top-slab, bottom-slab,
// web, diaphragm and tendon drawings are drawn on each, and held against each other and the plan:
//   mirror     a curve and its mirror give the same schedules, as sets of (diameter, count, length):
//              the outer and the inner web swap, and so do their marks; the tendons, which the demo
//              lays unevenly about the centre line, with their offsets mirrored too;
//   straight   a straight girder grows nothing: no web bar varies along its set, each tendon is as
//              long as its profile developed;
//   along      each tendon is scheduled within 1 cm of its length along its path: its heights and
//              offsets laid beside the route as the plan lays the girder.
// (Each piece of a web's bent bar against its stretch of web is held in web_rebar_details_test.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "boxrebar/box_sheet_commands.h"
#include "boxrebar/diaphragm_rebar_drawer.h"
#include "boxrebar/diaphragm_view_records.h"
#include "platform/text/encoding.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "route/alignment.h"
#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

// The rows of [平曲线资料表] from the girder on (stake 12420 on), as each route rewrites them.
struct Route {
    const char* name;
    const char* sql;
};
const Route kRoutes[] = {
    {"straight",
     "DELETE FROM [平曲线资料表] WHERE StartPointStake > 12000;"
     "UPDATE [平曲线资料表] SET CurveLength = 1000, EndPointX = 3456707.1068, EndPointY = 512707.1068"},
    {"right", ""},
    {"left",
     "UPDATE [平曲线资料表] SET CurveDirect = '左偏' WHERE StartPointStake > 12000;"
     "UPDATE [平曲线资料表] SET EndPointAngle = 0.735398163, EndPointX = 3456340.1076, EndPointY = 512338.6937 "
     "WHERE StartPointStake = 12420;"
     "UPDATE [平曲线资料表] SET StartPointAngle = 0.735398163, EndPointAngle = 0.368731497, "
     "StartPointX = 3456340.1076, StartPointY = 512338.6937, EndPointX = 3456526.3776, EndPointY = 512453.4266 "
     "WHERE StartPointStake = 12480"},
    {"sharp",
     "UPDATE [平曲线资料表] SET EndPointRadii = 150, A_Value = 94.86833, EndPointAngle = 0.985398163, "
     "EndPointX = 3456336.4215, EndPointY = 512342.0622 WHERE StartPointStake = 12420;"
     "UPDATE [平曲线资料表] SET StartPointRadii = 150, EndPointRadii = 150, StartPointAngle = 0.985398163, "
     "EndPointAngle = 2.452064830, StartPointX = 3456336.4215, StartPointY = 512342.0622, "
     "EndPointX = 3456306.8236, EndPointY = 512540.6738 WHERE StartPointStake = 12480"},
};

// A schedule row as the sets compare it.
struct Row {
    int diameter;
    long count;
    double length;
    bool operator<(const Row& o) const {
        return diameter != o.diameter ? diameter < o.diameter : count != o.count ? count < o.count : length < o.length;
    }
};

std::vector<Row> Schedule() {
    std::vector<Row> rows;
    for (const RebarBar& b : ReadAllRebarBars()) rows.push_back({b.diameter, b.count, b.lengths[0]});
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ExpectSameRows(const std::vector<Row>& a, const std::vector<Row>& b, double tolerance) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].diameter, b[i].diameter) << i;
        EXPECT_EQ(a[i].count, b[i].count) << i;
        EXPECT_NEAR(a[i].length, b[i].length, tolerance) << i << ": Φ" << a[i].diameter << " × " << a[i].count;
    }
}

// What one route's drawings give.
struct RouteSheets {
    std::map<BoxSheet, std::vector<Row>> schedules;
    std::vector<Row> diaphragm;
    std::vector<double> tendons;  // the quantity table's lengths, N1 first
    std::vector<RebarBar> webBars;
};

class CurvedGirder : public BoxRebarTest {
protected:
    void SetUp() override {
        BoxRebarTest::SetUp();
        UseSheetLayersAndStyles();
    }
    void Execute(const std::string& sql) {
        std::size_t from = 0;
        while (from < sql.size()) {
            const std::size_t end = sql.find(';', from);
            const std::string one = sql.substr(from, end == std::string::npos ? std::string::npos : end - from);
            if (!one.empty()) project()->execUtf8(text::toUtf8(one));
            if (end == std::string::npos) break;
            from = end + 1;
        }
    }
    // The demo project on the route, the tendons' offsets mirrored where asked.
    void OpenOn(const Route& route, bool mirroredTendons = false) {
        ASSERT_TRUE(OpenDemoProject());
        Execute(route.sql);
        if (mirroredTendons)
            for (int n = 1; n <= 3; ++n) Execute("UPDATE [第" + std::to_string(n) + "号钢束平弯几何参数表] SET [Z坐标] = -[Z坐标]");
    }
    // The quantity table's lengths in tendon order: the cell after each "N%d".
    std::vector<double> TendonTableLengths() const {
        const std::vector<std::string> texts = GroupTexts("Table_1");
        std::vector<double> lengths;
        for (int n = 1;; ++n) {
            const auto at = std::find(texts.begin(), texts.end(), "N" + std::to_string(n));
            if (at == texts.end() || at + 1 == texts.end()) break;
            lengths.push_back(std::atof((at + 1)->c_str()));
        }
        return lengths;
    }
    RouteSheets DrawAll() {
        RouteSheets d;
        for (BoxSheet sheet : {BoxSheet::Top, BoxSheet::Bottom, BoxSheet::Belly}) {
            EXPECT_TRUE(DrawBoxGirderViews(project(), g_DrawingParameters, sheet, 3, 5));
            d.schedules[sheet] = Schedule();
            if (sheet == BoxSheet::Belly) d.webBars = ReadAllRebarBars();
        }
        EXPECT_TRUE(DrawBoxGirderViews(project(), g_DrawingParameters, BoxSheet::Tendons, 3, 5));
        d.tendons = TendonTableLengths();
        CDiaphragmRebarDrawer diaphragm(project(), "(3,5)箱梁第0号支点", 3, 5, g_DrawingParameters);
        DiaphragmSheetViews views;
        EXPECT_EQ(diaphragm.ReadDiaphragmBoxData(1.0), 1);
        EXPECT_EQ(diaphragm.ReadDiaphragmRebarTable(), 1);
        EXPECT_EQ(diaphragm.DrawDiaphragmElevation(views), 1);
        EXPECT_EQ(diaphragm.DrawDiaphragmSide(views), 1);
        d.diaphragm = Schedule();
        return d;
    }
    // The girder's tendons as their tables give them, and the girder's start stake and axis offset.
    struct Tendons {
        BoxTendons read;
        double start = 0, axisOffset = 0;
    };
    Tendons ReadTendons() {
        CBoxGirderRebarDrawer d(project(), 3, 5, 4, g_DrawingParameters);
        EXPECT_EQ(d.LoadBoxStructure(1.0), 1);
        Tendons t;
        EXPECT_EQ(d.ReadBoxTendonTables(t.read), 1);
        t.start = d.Spans.empty() ? 0.0 : d.Spans.front().GirderStartStake;
        t.axisOffset = d.AxisOffset;
        return t;
    }
    // Each tendon's length along its path, measured apart from the drawing: its profile's samples
    // every centimetre laid beside the route at their offsets, a working length at each end.
    std::vector<double> TendonsAlongTheRoute() {
        const Tendons girder = ReadTendons();
        const BoxTendons& tendons = girder.read;
        PlacedAlignment route;
        EXPECT_EQ(LoadPlacedAlignment(project(), &route), 1);
        const double g0 = girder.start;
        std::vector<double> lengths;
        for (const TendonRecord& t : tendons.Tendons) {
            const AcGePoint3dArray samples = SpatialSamplesOf(t, tendons.SpanStartX, tendons.SpanStartY);
            double length = 0;
            AcGePoint3d before;
            for (int k = 0; k < samples.length(); ++k) {
                const AcGePoint3d s = samples[k];
                AcGePoint3d p;
                double az = 0;
                PointAtStake(route, g0 + s.x / 100, &p);
                DirectionAtStake(route, g0 + s.x / 100, &az);
                const double right = girder.axisOffset - s.z;
                const AcGePoint3d q(p.x + right * std::sin(az), p.y - right * std::cos(az), s.y);
                if (k > 0) length += before.distanceTo(q);
                before = q;
            }
            lengths.push_back(length + 200 * t.WorkingLength);
        }
        return lengths;
    }
    // Each tendon's length developed straight along the girder.
    std::vector<double> TendonsDeveloped() {
        const Tendons girder = ReadTendons();
        const BoxTendons& tendons = girder.read;
        std::vector<double> lengths;
        for (const TendonRecord& t : tendons.Tendons)
            lengths.push_back(SpatialProfileOf(SpatialSamplesOf(t, tendons.SpanStartX, tendons.SpanStartY))->length() +
                              200 * t.WorkingLength);
        return lengths;
    }
};

TEST_F(CurvedGirder, ACurveAndItsMirrorGiveTheSameBarsAndEveryLengthFollowsThePlan) {
    std::map<std::string, RouteSheets> drawn;
    for (const Route& route : kRoutes) {
        SCOPED_TRACE(route.name);
        OpenOn(route);
        drawn[route.name] = DrawAll();
        const std::vector<double>& table = drawn[route.name].tendons;
        ASSERT_EQ(table.size(), 3u);
        const std::vector<double> along = TendonsAlongTheRoute();
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(table[i], along[i], 1.0) << "N" << i + 1;
        if (std::string(route.name) == "straight") {
            const std::vector<double> developed = TendonsDeveloped();
            for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(table[i], developed[i], 0.05) << "N" << i + 1;
            for (const RebarBar& b : drawn[route.name].webBars)
                if (b.diameter == 28) {
                    EXPECT_NEAR(b.lengths[1], b.lengths[2], 0.01) << b.number;
                }
        } else {
            // The outer web's tendon N1 and the inner web's N2 lie apart by what the curve gives them.
            EXPECT_GT(std::fabs(table[0] - table[1]), 50) << "N1 against N2";
        }
    }
    // The diaphragm stands square across the girder: the route leaves it as it is.
    for (const Route& route : kRoutes) {
        SCOPED_TRACE(route.name);
        ExpectSameRows(drawn[route.name].diaphragm, drawn["right"].diaphragm, 0.01);
    }
    // The mirror: every slab and web schedule the same.
    for (BoxSheet sheet : {BoxSheet::Top, BoxSheet::Bottom, BoxSheet::Belly}) {
        SCOPED_TRACE(static_cast<int>(sheet));
        ExpectSameRows(drawn["left"].schedules[sheet], drawn["right"].schedules[sheet], 0.15);
    }
    // The tendons with the girder: the left curve with their offsets mirrored gives the right's.
    OpenOn(kRoutes[2], true);
    ASSERT_TRUE(DrawBoxGirderViews(project(), g_DrawingParameters, BoxSheet::Tendons, 3, 5));
    const std::vector<double> mirrored = TendonTableLengths();
    ASSERT_EQ(mirrored.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(mirrored[i], drawn["right"].tendons[i], 0.15) << "N" << i + 1;
}

}  // namespace
