// The superstructure tests' drawing, project and views of what was drawn.
#include "tests/superstructure/superstructure_fixture.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "platform/db/polyline.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"

// The base set-up runs first, so the layer and the outline width are laid over what it prepares
// and are not replaced by it.
void SuperstructureTest::SetUp() {
    RouteDrawingTest::SetUp();
    CreateLayer("桥梁", "Continuous", 5);
    g_DrawingParameters.ThickLineWidth = kOutlineWidth;
}

std::vector<DrawnPolyline> SuperstructureTest::GroupPolylines(const char* group) const {
    std::vector<DrawnPolyline> found;
    for (AcDbObjectId id : GroupEntityIds(group)) {
        Opened<AcDbPolyline> pline(id);
        // Entities of the group that do not open as polylines, such as dimensions, are passed
        // over, so the size of the result counts polylines only.
        if (!pline) continue;
        DrawnPolyline drawn;
        for (unsigned i = 0; i < pline->numVerts(); ++i) {
            AcGePoint3d p;
            pline->getPointAt(i, p);
            drawn.points.push_back(p);
            // Points and bulges stay in step: bulge i belongs to the segment that leaves vertex i.
            drawn.bulges.push_back(pline->getBulgeAt(i));
        }
        drawn.closed = pline->isClosed();
        drawn.layer = pline->layer();
        pline->getConstantWidth(drawn.width);
        found.push_back(drawn);
    }
    return found;
}

std::vector<std::string> SuperstructureTest::Groups() const { return GroupNames(); }

std::vector<SuperstructureTest::StateRow> SuperstructureTest::LayoutStateRows(CDaoDatabase* db) {
    std::vector<StateRow> rows;
    CDaoRecordset rs(db);
    // A database exception ends the reading and the rows gathered so far are returned, so a failed
    // open gives an empty list.
    try {
        rs.Open(dbOpenDynaset, "Select * From [桥型布置图绘图状态表]");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            StateRow row;
            row.group = static_cast<LPCTSTR>(VariantToText(rs.GetFieldValue("GroupName")));
            // dblVal is read straight from the variant without conversion, so the column has to
            // come back as a double.
            row.x = rs.GetFieldValue("BasePointX").dblVal;
            row.y = rs.GetFieldValue("BasePointY").dblVal;
            rows.push_back(row);
        }
        rs.Close();
    } catch (CDaoException* e) {
        // MFC exceptions caught by pointer are released through Delete().
        e->Delete();
    }
    return rows;
}

std::string SuperstructureTest::DemoOutput() {
    const std::string out = std::string(TRAVENNA_TEST_OUT) + "/superstructure";
    std::filesystem::create_directories(out);
    return out;
}

CDaoDatabase* SuperstructureTest::OpenDemoProjectAtOrigin() {
    CDaoDatabase* demo = OpenDemoProject();
    // The offsets are centimetres: 12400 m x 100 = 1240000 and 90 m x 100 = 9000. They are set
    // after the project is opened, so they hold whatever the opening leaves there, and also when
    // it returns null.
    g_DrawingCoordinateSystems.SECSX = -1240000;
    g_DrawingCoordinateSystems.SECSY = -9000;
    return demo;
}

double ArcRadius(AcGePoint3d a, AcGePoint3d b, double bulge) {
    if (bulge == 0) return std::numeric_limits<double>::infinity();
    // A bulge is the tangent of a quarter of the arc's angle, its sign giving only the direction.
    // For a chord of 10 and a bulge of 1, theta is pi and the radius 10 / (2 x 1) = 5, a half
    // circle. A bulge of 0 would divide by zero, hence the early return.
    const double theta = 4 * std::atan(std::fabs(bulge));
    return a.distanceTo(b) / (2 * std::sin(theta / 2));
}
