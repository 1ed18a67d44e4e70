// Turning a spline into a polyline and back, and measured distances written to a text file.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "commands/drafting/curve_conversion.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/spline.h"
#include "platform/text/encoding.h"
#include "tests/common/file_size_limit.h"
#include "tests/commands/drafting/curve_commands_fixture.h"

namespace {

using CurveConversion = CurveCommandTest;

// Runs the conversions between splines and polylines and the writing of distances, checking the
// curves in model space and the bytes on disk. SP2P and P2SP are given a pick and then an answer
// on deleting the source, so their tests look both at the new curve and at whether the old one
// lives. D2F is given a file first and distances after it. Slurp reads in binary mode so that the
// \r\n line ends can be compared exactly.
std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Each call makes a new spline, which the test hands to the drawing with Add. The order of 26
// passed here does not make it degree 25: a fitted spline is cubic until SP2P raises it.
AcDbSpline* OneSpanCubic() {
    return new AcDbSpline(AcGePoint3dArray{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0), AcGePoint3d(20, 0, 0),
                                           AcGePoint3d(30, 5, 0)},
                          26, 0.0);
}

TEST_F(CurveConversion, SP2PDrawsTheControlPolygonOfTheSplineRaisedToDegree25) {
    AcDbObjectId id = Add(OneSpanCubic());
    Answers("0,0\n\n");
    SP2P();
    OpenedObject<AcDbSpline> spline(id, AcDb::kForRead);
    ASSERT_TRUE(spline) << "Enter keeps the spline";
    EXPECT_EQ(25, spline->degree());
    // A single span has one control point more than its degree, so degree 25 gives 26, and the
    // polyline gets one vertex for each.
    EXPECT_EQ(26, spline->numControlPoints());
    std::unique_ptr<AcDbPolyline> pl = Newest<AcDbPolyline>();
    ASSERT_TRUE(pl);
    ASSERT_EQ(26u, pl->numVerts());
    for (unsigned i = 0; i < pl->numVerts(); ++i) {
        SCOPED_TRACE(i);
        AcGePoint3d v, c;
        pl->getPointAt(i, v);
        spline->getControlPointAt(static_cast<int>(i), c);
        EXPECT_NEAR(0, v.distanceTo(c), 1e-9);
        AcGePoint3d onCurve;
        spline->getClosestPointTo(v, onCurve);
        // Raising the degree keeps the curve but draws its control points towards it, which is why
        // the polygon can stand in for the curve.
        EXPECT_LT(v.distanceTo(onCurve), 1.0) << "the polygon hugs the curve";
    }
    EXPECT_TRUE(Printed("是否删除原样条曲线"));
}

TEST_F(CurveConversion, TheDeletionQuestion) {
    struct Case {
        const char* answer;
        // Only y, in either case, deletes the source; Enter counts as no.
        bool kept;
    } cases[] = {{"\n", true}, {"N\n", true}, {"y\n", false}, {"Y\n", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        AcDbObjectId spline = Add(OneSpanCubic());
        Answers(std::string("0,0\n") + c.answer);
        SP2P();
        EXPECT_EQ(c.kept, Alive(spline));
        AcDbPolyline* outline = new AcDbPolyline;
        // The polyline lies at y = -100, well away from the spline, so the pick at 25,-100 can
        // only mean this one.
        outline->addVertexAt(0, AcGePoint2d(0, -100), 0, 0, 0);
        outline->addVertexAt(1, AcGePoint2d(50, -100), 0, 0, 0);
        AcDbObjectId pl = Add(outline);
        Answers(std::string("25,-100\n") + c.answer);
        P2SP();
        EXPECT_EQ(c.kept, Alive(pl));
        // The next pass picks at the same points, so curves kept or drawn in this one must go
        // first.
        for (AcDbObjectId id : ModelSpace()) {
            OpenedObject<AcDbEntity> e(id, AcDb::kForWrite);
            if (e) e->erase();
        }
    }
}

TEST_F(CurveConversion, AWrongPickChangesNothing) {
    AcDbObjectId line = Add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    // The pick hits the middle of the line, which is neither a spline nor a polyline; both
    // commands must end without drawing or erasing.
    for (void (*command)() : {SP2P, P2SP}) {
        Answers("50,0\n");
        command();
        EXPECT_EQ(std::vector<AcDbObjectId>{line}, ModelSpace());
    }
    Answers("\n");
    SP2P();
    EXPECT_EQ(std::vector<AcDbObjectId>{line}, ModelSpace());
}

TEST_F(CurveConversion, P2SPFitsThroughTheVerticesOfAClosedPolylineWithoutReturning) {
    auto* rectangle = new AcDbPolyline;
    const AcGePoint2d corners[4] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    // The bulge of 0.5 makes every side an arc, yet the fit points expected below are just the
    // corners.
    for (unsigned i = 0; i < 4; ++i) rectangle->addVertexAt(i, corners[i], 0.5, 0, 0);
    rectangle->setClosed(true);
    Add(rectangle);
    Answers("0,0\n\n");
    P2SP();
    std::unique_ptr<AcDbSpline> spline = Newest<AcDbSpline>();
    ASSERT_TRUE(spline);
    EXPECT_EQ(3, spline->degree()) << "fitted splines are cubic whatever order is asked";
    ASSERT_EQ(4, spline->numFitPoints());
    for (int i = 0; i < 4; ++i) {
        AcGePoint3d fit;
        spline->getFitPointAt(i, fit);
        EXPECT_TRUE(fit.isEqualTo(AcGePoint3d(corners[i].x, corners[i].y, 0))) << i;
    }
    AcGePoint3d end;
    spline->getEndPoint(end);
    EXPECT_TRUE(end.isEqualTo(AcGePoint3d(0, 50, 0))) << "it does not come back to the first corner";
}

TEST_F(CurveConversion, D2FWritesEachDistanceOnItsOwnLine) {
    const std::string path = TempPath("distances.txt");
    // Two distances are typed as numbers and the third is shown by two points, 0,0 and 10,0,
    // giving 10.00. The empty line ends the input.
    Answers("@file " + path + "\n1\n2.5\n0,0\n10,0\n\n");
    D2F();
    EXPECT_EQ("1.00\r\n2.50\r\n10.00\r\n", Slurp(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(CurveConversion, D2FCancelledMakesNoFile) {
    const std::string path = TempPath("none.txt");
    Answers("\n1\n");
    D2F();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(CurveConversion, D2FThatCannotWriteLeavesTheOldFileWhole) {
    const std::string path = TempPath("old.txt");
    std::ofstream(path, std::ios::binary) << "5.00\r\n";
    // The lines to be written are 1.00 and 12345678.00 with their line ends, 6 + 13 = 19
    // characters, which passes the limit of 10 only in the second line. A failure after part of
    // the output is thus what gets tested.
    Answers("@file " + path + "\n@msgbox YES\n1\n12345678\n\n");
    {
        // The distances pass a limit on the size of files, as on a full disk.
        const FileSizeLimit limit(10);
        D2F();
    }
    EXPECT_EQ("5.00\r\n", Slurp(path));
    ASSERT_FALSE(MessageBoxes().empty());
    EXPECT_NE(std::string::npos, MessageBoxes().back().find("不能写入文件：" + path + ": writing failed (File too large)"))
        << MessageBoxes().back();
    // The failed attempt must not leave a temporary file beside the old one either.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path() << " left";
}

}  // namespace
