// Regions from lines and the 3D solid made from them: area properties, the sweep, the cut by a
// three-point plane as the cap-beam solids make their end chamfers, the refusals, and the 3DSOLID
// form read back exactly (a solid whose body cannot be held is kept as read, and written back so).
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "drawing_fixture.h"
#include "platform/db/circle.h"
#include "platform/db/body_text.h"
#include "platform/db/foreign_entity.h"
#include "platform/db/line.h"
#include "platform/db/region.h"
#include "platform/db/solid3d.h"
#include "platform/db/symbol_tables.h"

namespace {

// The first region that lines through the points (closed back to the first) make; null for none.
std::unique_ptr<AcDbRegion> RegionThrough(const std::vector<AcGePoint3d>& pts) {
    std::vector<std::unique_ptr<AcDbLine>> lines;
    AcDbVoidPtrArray curves, regions;
    for (size_t i = 0; i < pts.size(); ++i) {
        // Every other line the other way round: the region joins them either way.
        const AcGePoint3d &a = pts[i], &b = pts[(i + 1) % pts.size()];
        lines.push_back(i % 2 ? std::make_unique<AcDbLine>(b, a) : std::make_unique<AcDbLine>(a, b));
        curves.append(lines.back().get());
    }
    if (AcDbRegion::createFromCurves(curves, regions) != Acad::eOk) return nullptr;
    std::unique_ptr<AcDbRegion> first(static_cast<AcDbRegion*>(regions[0]));
    for (int i = 1; i < regions.length(); ++i) delete static_cast<AcDbRegion*>(regions[i]);
    return first;
}

double Volume(const AcDb3dSolid& s) {
    double volume = 0, mom[3], prod[3], prin[3], radii[3];
    AcGePoint3d centroid;
    AcGeVector3d axes[3];
    AcDbExtents ext;
    EXPECT_EQ(Acad::eOk, s.getMassProp(volume, centroid, mom, prod, prin, axes, radii, ext));
    return volume;
}

TEST(Region, AreaPropertiesOfATriangleOfLines) {
    std::unique_ptr<AcDbRegion> r = RegionThrough({{0, 0, 0}, {6, 0, 0}, {0, 3, 0}});
    ASSERT_TRUE(r);
    double perimeter = 0, area = 0, prod = 0, mom[2], prin[2], radii[2];
    AcGePoint2d centroid, low, high;
    AcGeVector2d axes[2];
    ASSERT_EQ(Acad::eOk, r->getAreaProp(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), perimeter,
                                        area, centroid, mom, prod, prin, axes, radii, low, high));
    EXPECT_NEAR(9, area, 1e-12);
    EXPECT_NEAR(2, centroid.x, 1e-12);
    EXPECT_NEAR(1, centroid.y, 1e-12);
    EXPECT_NEAR(6 * 27.0 / 12, mom[0], 1e-9);  // ∫y² = b h³ / 12 for a right triangle on its leg
    EXPECT_NEAR(9 + std::sqrt(45.0), perimeter, 1e-12);
    EXPECT_FALSE(RegionThrough({{0, 0, 0}, {4, 4, 0}, {4, 0, 0}, {0, 4, 0}})) << "a bow tie crosses itself";
}

TEST(Solid3d, SweptFromARegionAndCutByAThreePointPlane) {
    // A 2 × 3 section, 10 long; the cut of an end chamfer 4 long and 1 high across the whole width.
    std::unique_ptr<AcDbRegion> r = RegionThrough({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}});
    ASSERT_TRUE(r);
    AcDb3dSolid s;
    EXPECT_TRUE(s.isNull());
    ASSERT_EQ(Acad::eOk, s.extrude(r.get(), 10, 0));
    EXPECT_NEAR(60, Volume(s), 1e-9);
    AcDbExtents ext;
    ASSERT_EQ(Acad::eOk, s.getGeomExtents(ext));
    EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(2, 3, 10)));

    AcGePlane chamfer(AcGePoint3d(2, 0, 4), AcGePoint3d(0, 0, 4), AcGePoint3d(0, 1, 0));
    AcDb3dSolid* other = &s;  // comes back null
    ASSERT_EQ(Acad::eOk, s.getSlice(chamfer, false, other));
    EXPECT_EQ(nullptr, other);
    EXPECT_NEAR(60 - 2 * 4 * 1 / 2.0, Volume(s), 1e-9) << "the wedge under the cut goes";

    EXPECT_EQ(Acad::eNotImplementedYet, s.getSlice(chamfer, true, other));
    AcGePlane none(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1), AcGePoint3d(2, 2, 2));
    EXPECT_EQ(Acad::eInvalidInput, s.getSlice(none, false, other));
    EXPECT_NEAR(56, Volume(s), 1e-9) << "a refused cut leaves the body";
    ASSERT_EQ(Acad::eOk, s.getSlice(AcGePlane(AcGePoint3d(0, 0, 20), AcGeVector3d(0, 0, 1)), false, other));
    EXPECT_TRUE(s.isNull()) << "nothing lies beyond the far end";
    double volume = 0, mom[3], prod[3], prin[3], radii[3];
    AcGePoint3d centroid;
    AcGeVector3d axes[3];
    EXPECT_EQ(Acad::eInvalidInput, s.getMassProp(volume, centroid, mom, prod, prin, axes, radii, ext));
    EXPECT_EQ(Acad::eInvalidInput, s.getSlice(chamfer, false, other));
}

TEST(Solid3d, RefusesWhatItCannotSweep) {
    std::unique_ptr<AcDbRegion> square = RegionThrough({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 1);
    AcDbVoidPtrArray curves, regions;
    curves.append(&circle);
    ASSERT_EQ(Acad::eOk, AcDbRegion::createFromCurves(curves, regions));
    std::unique_ptr<AcDbRegion> round(static_cast<AcDbRegion*>(regions[0]));
    AcDb3dSolid s;
    EXPECT_EQ(Acad::eInvalidInput, s.extrude(nullptr, 1));
    EXPECT_EQ(Acad::eInvalidInput, s.extrude(square.get(), 0));
    EXPECT_EQ(Acad::eNotImplementedYet, s.extrude(square.get(), 1, 0.1));
    EXPECT_EQ(Acad::eNotApplicable, s.extrude(round.get(), 1));
    EXPECT_TRUE(s.isNull());
}

// The appended solid of an L section, cut obliquely and turned so that its numbers are long.
AcDbObjectId AppendCutL(AcDbDatabase& db) {
    std::unique_ptr<AcDbRegion> r = RegionThrough({{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}});
    auto* s = new AcDb3dSolid;
    EXPECT_EQ(Acad::eOk, s->extrude(r.get(), 2));
    AcDb3dSolid* none = nullptr;
    EXPECT_EQ(Acad::eOk, s->getSlice(AcGePlane(AcGePoint3d(3.5, 0, 0), AcGeVector3d(-1, -1, -0.5)), false, none));
    s->transformBy(AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, 3)) *
                   AcGeMatrix3d::translation(AcGeVector3d(123456.789012345, -0.1, 1e-7)));
    return dbtest::append(db, s);
}

std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::vector<AcDbObjectId> ModelSpace(AcDbDatabase& db) {
    AcDbBlockTableRecord* model = nullptr;
    EXPECT_EQ(Acad::eOk, acdbOpenObject(model, db.modelSpaceId(), AcDb::kForRead));
    std::vector<AcDbObjectId> ids = model ? model->entityIds() : std::vector<AcDbObjectId>();
    if (model) model->close();
    return ids;
}

TEST(Solid3d, ReadsBackFromItsFileExactly) {
    dbtest::WorkingDb w;
    AcDbObjectId id = AppendCutL(*w);
    const std::string path = std::string(TRAVENNA_TEST_OUT) + "/db_solid.dxf";
    ASSERT_EQ(Acad::eOk, w->saveAs(path)) << w->lastError();
    AcDbDatabase back(false, true);
    ASSERT_EQ(Acad::eOk, back.readDxfFile(path)) << back.lastError();
    std::vector<AcDbObjectId> ids = ModelSpace(back);
    ASSERT_EQ(1u, ids.size());
    AcDb3dSolid *written = nullptr, *read = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(written, id, AcDb::kForRead));
    ASSERT_EQ(Acad::eOk, acdbOpenObject(read, ids[0], AcDb::kForRead));
    ge::Polyhedron a = written->body();
    ge::compact(a);  // the file numbers the corners in the order the faces first use them
    const ge::Polyhedron& b = read->body();
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    for (size_t k = 0; k < a.vertices.size(); ++k)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(a.vertices[k][c], b.vertices[k][c]) << k;
    EXPECT_EQ(a.faces, b.faces);
    EXPECT_DOUBLE_EQ(Volume(*written), Volume(*read));
    // Far from the origin the volume keeps its digits: the L's cut measures 191/24.
    EXPECT_NEAR(191.0 / 24, Volume(*read), 1e-9);
    written->close();
    read->close();
    // No group of the file is longer than its 255 characters.
    std::istringstream lines(Slurp(path));
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 255u);
}

// A solid of another program's file whose body this layer cannot hold is kept as read, under its
// handle and in its place, and written back as it came; the rest of the drawing is read, and the
// drawing saved reads back the same. Read as a solid, its groups say why it could not be one.
TEST(Solid3d, ASolidWhoseBodyCannotBeHeldIsKeptAsRead) {
    dbtest::WorkingDb w;
    AcDbObjectId solidId = AppendCutL(*w);
    dbtest::append(*w, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    std::string text;
    ASSERT_EQ(Acad::eOk, w->writeDxf(text));
    AcDb3dSolid* written = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(written, solidId, AcDb::kForRead));
    const double volume = Volume(*written);
    // The body's records, for a transform record after the last one that the body points to.
    const int records = static_cast<int>(db::bodyTextLines(written->body()).size()) - 4;
    written->close();
    const std::string handle = solidId.handle().ascii();
    auto placedBy = [&](const std::string& scale) {
        return std::vector<std::pair<std::string, std::string>>{
            {"body $-1 -1 $-1 $1 $-1 $-1 #", "body $-1 -1 $-1 $1 $-1 $" + std::to_string(records) + " #"},
            {"End-of-ACIS-data ", "transform $-1 -1 " + scale + " 0 0 0 " + scale + " 0 0 0 " + scale +
                                      " 0 0 0 1 rotate no_reflect no_shear #"}};
    };
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> edits;  // body lines replaced
        const char* why;  // "" when the solid is held as a solid
        double volume;
    } cases[] = {
        {"a pointer to no record", {{"body $-1 -1 $-1 $1 $-1 $-1 #", "body $-1 -1 $-1 $9999 $-1 $-1 #"}},
         "its body cannot be kept (record 0 points to record 9999, which is not there)", 0},
        {"a curved surface", {{"plane-surface $-1 -1 $-1", "cone-surface $-1 -1 $-1"}},
         "its body is not made of planar faces and straight edges", 0},
        // Applied, the transform takes the corners to infinity: saved, the body could not be read.
        {"a transform scaling by 1e300", placedBy("1e300"), "past the drawing's range", 0},
        {"a transform scaling by 2", placedBy("2"), "", 8 * volume},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string t = text;
        std::vector<std::string> edited;  // the body's text as edited
        for (const auto& [from, to] : c.edits) {
            const std::string swapped = db::swapBodyCharacters(from);
            const size_t at = t.find(swapped);
            ASSERT_NE(std::string::npos, at) << from;
            // A transform goes in before the body text's end, as a line of its own.
            const std::string by = from.starts_with("End-of")
                                       ? db::swapBodyCharacters(to) + "\n  1\n" + swapped
                                       : db::swapBodyCharacters(to);
            t.replace(at, swapped.size(), by);
            edited.push_back(by);
        }
        const std::string path = std::string(TRAVENNA_TEST_OUT) + "/db_solid_not_kept.dxf";
        std::ofstream(path, std::ios::binary) << t;
        AcDbDatabase back(false, true);
        ASSERT_EQ(Acad::eOk, back.readDxfFile(path)) << back.lastError();
        EXPECT_EQ("", back.lastError());
        std::vector<AcDbObjectId> ids = ModelSpace(back);
        ASSERT_EQ(2u, ids.size()) << "the line beside the solid is read";
        EXPECT_NE(nullptr, AcDbLine::cast(ids[1].stub()->object.get()));
        if (*c.why) {
            auto* kept = AcDbForeignEntity::cast(ids[0].stub()->object.get());
            ASSERT_NE(nullptr, kept);
            EXPECT_STREQ("3DSOLID", kept->kind());
            EXPECT_EQ(handle, ids[0].handle().ascii());
            AcDb3dSolid probe;
            db::DxfIn in(&back);
            db::readObject(probe, kept->groups(), in, false);
            EXPECT_NE(std::string::npos, probe.whyNotKept().find(c.why)) << probe.whyNotKept();
        } else {
            AcDb3dSolid* read = AcDb3dSolid::cast(ids[0].stub()->object.get());
            ASSERT_NE(nullptr, read);
            EXPECT_NEAR(c.volume, Volume(*read), 1e-9 * c.volume);
        }
        // What was read is written into a file that reads back whole, without a word; a body kept
        // as read goes out as it came.
        ASSERT_EQ(Acad::eOk, back.saveAs(path)) << back.lastError();
        EXPECT_EQ("", back.lastError());
        if (*c.why) {
            for (const std::string& by : edited) EXPECT_NE(std::string::npos, Slurp(path).find(by)) << by;
        }
        AcDbDatabase again(false, true);
        ASSERT_EQ(Acad::eOk, again.readDxfFile(path)) << again.lastError();
        EXPECT_EQ("", again.lastError());
        EXPECT_EQ(ids.size(), ModelSpace(again).size());
        std::remove(path.c_str());
    }
}

// The program never moves a body past the drawing's range, so every body it holds can be written.
TEST(Solid3d, ABodyIsNotMovedPastTheDrawingsRange) {
    dbtest::WorkingDb w;
    AcDbObjectId id = AppendCutL(*w);
    AcDb3dSolid* s = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(s, id, AcDb::kForWrite));
    const double volume = Volume(*s);
    EXPECT_EQ(Acad::eInvalidInput, s->transformBy(AcGeMatrix3d::scaling(1e300)));
    EXPECT_EQ(Acad::eInvalidInput, s->transformBy(AcGeMatrix3d::translation(AcGeVector3d(2e10, 0, 0))));
    EXPECT_DOUBLE_EQ(volume, Volume(*s)) << "a refused move leaves the body";
    EXPECT_EQ(Acad::eOk, s->transformBy(AcGeMatrix3d::scaling(2)));
    s->close();
    std::unique_ptr<AcDbRegion> far = RegionThrough({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    ASSERT_TRUE(far);
    AcDb3dSolid tall;
    EXPECT_EQ(Acad::eInvalidInput, tall.extrude(far.get(), 1e300));
    EXPECT_TRUE(tall.isNull());
}

// A body whose chains cross: every lump reaches the one chain of shells, every shell the one chain of
// faces, and every face the one loop. Walked in full for each owner it makes lumps × shells × faces
// faces from a few hundred records; it is refused at the first record reached twice, and the solid is
// kept as read.
TEST(Solid3d, ABodyWhoseChainsCrossIsRefusedAtOnce) {
    const int n = 200;
    auto at = [](int i) { return "$" + std::to_string(i); };
    const int lump0 = 1, shell0 = lump0 + n, face0 = shell0 + n, loop = face0 + n, plane = loop + 1, co0 = plane + 1,
              ed0 = co0 + 3, cv0 = ed0 + 3, vx0 = cv0 + 3, pt0 = vx0 + 3;
    const std::string head = " $-1 -1 $-1 ";
    std::vector<std::string> records = {"body" + head + at(lump0) + " $-1 $-1 #"};
    for (int i = 0; i < n; ++i)
        records.push_back("lump" + head + (i + 1 < n ? at(lump0 + i + 1) : "$-1") + " " + at(shell0) + " $0 #");
    for (int i = 0; i < n; ++i)
        records.push_back("shell" + head + (i + 1 < n ? at(shell0 + i + 1) : "$-1") + " $-1 " + at(face0) + " $-1 " +
                          at(lump0) + " #");
    for (int i = 0; i < n; ++i)
        records.push_back("face" + head + (i + 1 < n ? at(face0 + i + 1) : "$-1") + " " + at(loop) + " " + at(shell0) +
                          " $-1 " + at(plane) + " forward single #");
    records.push_back("loop" + head + "$-1 " + at(co0) + " " + at(face0) + " #");
    records.push_back("plane-surface" + head + "0 0 0 0 0 1 1 0 0 forward_v I I I I #");
    for (int k = 0; k < 3; ++k)
        records.push_back("coedge" + head + at(co0 + (k + 1) % 3) + " " + at(co0 + (k + 2) % 3) + " $-1 " + at(ed0 + k) +
                          " forward " + at(loop) + " $-1 #");
    for (int k = 0; k < 3; ++k)
        records.push_back("edge" + head + at(vx0 + k) + " 0 " + at(vx0 + (k + 1) % 3) + " 1 " + at(co0 + k) + " " +
                          at(cv0 + k) + " forward @7 unknown #");
    for (int k = 0; k < 3; ++k) records.push_back("straight-curve" + head + "0 0 0 1 0 0 I I #");
    for (int k = 0; k < 3; ++k) records.push_back("vertex" + head + at(ed0 + k) + " " + at(pt0 + k) + " #");
    for (const char* xyz : {"0 0 0", "100 0 0", "0 100 0"}) records.push_back("point" + head + xyz + " #");

    std::string dxf = "0\nSECTION\n2\nENTITIES\n0\n3DSOLID\n8\n0\n100\nAcDbEntity\n100\nAcDbModelerGeometry\n70\n1\n";
    for (const std::string& line : {std::string("700 0 1 0 "), std::string("@8 Travenna @12 ACIS 32.0 NT @24 Thu Jan  1 00:00:00 1970 "),
                                    std::string("1 9.9999999999999995e-007 1e-010 ")})
        dxf += "1\n" + db::swapBodyCharacters(line) + "\n";
    for (const std::string& r : records) dxf += "1\n" + db::swapBodyCharacters(r + " ") + "\n";
    dxf += "1\n" + db::swapBodyCharacters("End-of-ACIS-data ") + "\n0\nENDSEC\n0\nEOF\n";

    const std::string path = std::string(TRAVENNA_TEST_OUT) + "/db_solid_crossed_chains.dxf";
    std::ofstream(path, std::ios::binary) << dxf;
    AcDbDatabase back(false, true);
    ASSERT_EQ(Acad::eOk, back.readDxfFile(path)) << back.lastError();
    EXPECT_EQ("", back.lastError());
    // Refused as a solid, it is kept as read.
    std::vector<AcDbObjectId> ids = ModelSpace(back);
    ASSERT_EQ(1u, ids.size());
    auto* kept = AcDbForeignEntity::cast(ids[0].stub()->object.get());
    ASSERT_NE(nullptr, kept);
    AcDb3dSolid probe;
    db::DxfIn in(&back);
    db::readObject(probe, kept->groups(), in, false);
    EXPECT_NE(std::string::npos, probe.whyNotKept().find("reached from two places")) << probe.whyNotKept();
    std::remove(path.c_str());
}

}  // namespace
