// The spline-fit 3D polyline: the fit through the end control points, SPLINESEGS pieces per span,
// its length in space, its file form and its way back to a simple polyline.
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include "drawing_fixture.h"
#include "platform/db/polyline_vertices.h"

namespace {

const AcGePoint3dArray kBent{AcGePoint3d(0, 90, 0), AcGePoint3d(1200, 25, 50), AcGePoint3d(3000, 155, 120),
                             AcGePoint3d(4500, 25, 60), AcGePoint3d(6000, 155, 0)};

// The file as (code, value) pairs.
std::vector<std::pair<int, std::string>> Tags(const std::string& text) {
    std::vector<std::pair<int, std::string>> tags;
    std::istringstream in(text);
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) {
        const auto first = value.find_first_not_of(' ');
        tags.emplace_back(std::stoi(code), first == std::string::npos ? "" : value.substr(first));
    }
    return tags;
}

// The 70 of the first tag group after each subclass marker `marker` (and the 75 of the polyline).
std::vector<std::string> FlagsAfter(const std::string& text, const char* marker, int code = 70) {
    std::vector<std::string> flags;
    const auto tags = Tags(text);
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i].first != 100 || tags[i].second != marker) continue;
        for (std::size_t j = i + 1; j < tags.size() && tags[j].first != 0; ++j)
            if (tags[j].first == code) {
                flags.push_back(tags[j].second);
                break;
            }
    }
    return flags;
}

AcDb3dPolyline* OpenPolyline(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead) {
    AcDb3dPolyline* pl = nullptr;
    EXPECT_EQ(acdbOpenObject(pl, id, mode), Acad::eOk);
    return pl;
}

TEST(SplineFitPolyline, FitRunsFromTheFirstToTheLastControlPointInSplinesegsPieces) {
    struct Case {
        const char* what;
        int splinesegs;  // 0: no working drawing
        AcGePoint3dArray control;
        int fitPoints;
    };
    const Case cases[] = {
        {"five points, default", 8, kBent, 8 * 4 + 1},
        {"five points, SPLINESEGS 3", 3, kBent, 3 * 4 + 1},
        {"negative SPLINESEGS counts by its size", -5, kBent, 5 * 4 + 1},
        {"two points: a straight fit", 8, AcGePoint3dArray{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 1)}, 9},
        {"three points: a quadratic span", 4, AcGePoint3dArray{AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0),
                                                              AcGePoint3d(10, 0, 0)}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dbtest::WorkingDb w;
        w->setSplinesegs(static_cast<short>(c.splinesegs));
        AcDb3dPolyline pl(AcDb::k3dCubicSplinePoly, c.control);
        EXPECT_EQ(pl.polyType(), AcDb::k3dCubicSplinePoly);
        EXPECT_EQ(pl.controlPositions(), c.control);
        const AcGePoint3dArray fit = pl.vertexPositions();
        ASSERT_EQ(fit.length(), c.fitPoints);
        EXPECT_EQ(fit.first(), c.control.first());
        EXPECT_EQ(fit.last(), c.control.last());
        // The fit keeps inside the control polygon's box (a B-spline lies in its hull).
        for (const AcGePoint3d& p : fit) {
            EXPECT_GE(p.y, -1e-9);
            EXPECT_LE(p.y, 155 + 1e-9);
        }
    }
}

TEST(SplineFitPolyline, LengthIsTheFitsLengthInSpace) {
    dbtest::WorkingDb w;
    // A straight run: exact, whatever the spacing of its control points.
    const AcGePoint3dArray straight{AcGePoint3d(0, 0, 0), AcGePoint3d(30, 40, 120), AcGePoint3d(45, 60, 180),
                                    AcGePoint3d(90, 120, 360)};
    AcDb3dPolyline line(AcDb::k3dCubicSplinePoly, straight);
    EXPECT_NEAR(line.length(), std::sqrt(90.0 * 90 + 120 * 120 + 360 * 360), 1e-9);
    // A bent run is shorter than its control polygon and longer than its chord.
    AcDb3dPolyline bent(AcDb::k3dCubicSplinePoly, kBent);
    AcDb3dPolyline polygon(AcDb::k3dSimplePoly, kBent);
    EXPECT_LT(bent.length(), polygon.length());
    EXPECT_GT(bent.length(), kBent.first().distanceTo(kBent.last()));
}

TEST(SplineFitPolyline, WrittenAsSplineFitPolylineAndReadBackEqual) {
    dbtest::WorkingDb w;
    w->setSplinesegs(4);
    const AcDbObjectId id = dbtest::append(*w, new AcDb3dPolyline(AcDb::k3dCubicSplinePoly, kBent));
    const std::string path = std::string(TRAVENNA_TEST_OUT) + "/db_spline_fit_3dpolyline.dxf";
    ASSERT_EQ(w->saveAs(path), Acad::eOk) << w->lastError();
    std::string text;
    ASSERT_EQ(w->writeDxf(text), Acad::eOk);
    // The polyline's flags 8 (3D) and 4 (spline fit), curve type 6; vertices 32 with 16 or 8.
    EXPECT_EQ(FlagsAfter(text, "AcDb3dPolyline"), std::vector<std::string>{"12"});
    EXPECT_EQ(FlagsAfter(text, "AcDb3dPolyline", 75), std::vector<std::string>{"6"});
    std::vector<std::string> vertices(5, "48");
    vertices.insert(vertices.end(), 4 * 4 + 1, "40");
    EXPECT_EQ(FlagsAfter(text, "AcDb3dPolylineVertex"), vertices);

    AcDbDatabase back(false);
    ASSERT_EQ(back.readDxfFile(path), Acad::eOk) << back.lastError();
    AcDbObjectId other;
    ASSERT_EQ(back.getAcDbObjectId(other, false, id.handle()), Acad::eOk);
    AcDb3dPolyline* original = OpenPolyline(id);
    AcDb3dPolyline* read = OpenPolyline(other);
    ASSERT_TRUE(original && read);
    EXPECT_EQ(read->polyType(), AcDb::k3dCubicSplinePoly);
    EXPECT_EQ(read->controlPositions(), original->controlPositions());
    EXPECT_EQ(read->vertexPositions(), original->vertexPositions());
    EXPECT_DOUBLE_EQ(read->length(), original->length());
    original->close();
    read->close();
}

TEST(SplineFitPolyline, ConvertedToSimpleItKeepsItsControlPointsAndWritesNoFit) {
    dbtest::WorkingDb w;
    // In no drawing.
    AcDb3dPolyline loose(AcDb::k3dCubicSplinePoly, kBent);
    ASSERT_EQ(loose.convertToPolyType(AcDb::k3dSimplePoly), Acad::eOk);
    EXPECT_EQ(loose.polyType(), AcDb::k3dSimplePoly);
    EXPECT_EQ(loose.vertexPositions(), kBent);
    // In a drawing: the fit vertices leave the file too; made a fit again, it fits afresh.
    const AcDbObjectId id = dbtest::append(*w, new AcDb3dPolyline(AcDb::k3dCubicSplinePoly, kBent));
    AcDb3dPolyline* pl = OpenPolyline(id, AcDb::kForWrite);
    ASSERT_TRUE(pl);
    ASSERT_EQ(pl->convertToPolyType(AcDb::k3dSimplePoly), Acad::eOk);
    EXPECT_EQ(pl->vertexPositions(), kBent);
    pl->close();
    std::string text;
    ASSERT_EQ(w->writeDxf(text), Acad::eOk);
    EXPECT_EQ(FlagsAfter(text, "AcDb3dPolyline"), std::vector<std::string>{"8"});
    EXPECT_TRUE(FlagsAfter(text, "AcDb3dPolyline", 75).empty());
    EXPECT_EQ(FlagsAfter(text, "AcDb3dPolylineVertex"), std::vector<std::string>(5, "32"));
    pl = OpenPolyline(id, AcDb::kForWrite);
    ASSERT_TRUE(pl);
    ASSERT_EQ(pl->convertToPolyType(AcDb::k3dCubicSplinePoly), Acad::eOk);
    EXPECT_EQ(pl->vertexPositions().length(), 8 * 4 + 1);
    EXPECT_EQ(pl->controlPositions(), kBent);
    pl->close();
}

}  // namespace
