// The substructure tests' set-up and their reading of the drawing.
#include "tests/substructure/substructure_fixture.h"

#include <fstream>
#include <sstream>
#include "draw/named_groups.h"
#include "platform/dao/make_project.h"
#include "platform/db/circle.h"
#include "platform/db/dimension.h"
#include "platform/db/leader.h"
#include "platform/db/mtext.h"
#include "platform/db/polyline.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "platform/text/encoding.h"
#include "shell/drawing_setup.h"
#include "tests/common/opened_object.h"
#include "project/project_database.h"

namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Seen Look(AcDbObjectId id) {
    Seen seen;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk || !entity) return seen;
    seen.layer = entity->layer();
    seen.linetype = entity->linetype();
    if (auto* pl = AcDbPolyline::cast(entity)) {
        seen.kind = "polyline";
        for (unsigned i = 0; i < pl->numVerts(); ++i) {
            AcGePoint3d p;
            pl->getPointAt(i, p);
            seen.points.push_back(p);
            seen.bulges.push_back(pl->getBulgeAt(i));
        }
        seen.closed = pl->isClosed();
        pl->getConstantWidth(seen.width);
    } else if (auto* text = AcDbText::cast(entity)) {
        seen.kind = "text";
        seen.text = text->textString();
        seen.points.push_back(text->alignmentPoint());
    } else if (auto* circle = AcDbCircle::cast(entity)) {
        seen.kind = "circle";
        seen.points.push_back(circle->center());
    } else if (auto* aligned = AcDbAlignedDimension::cast(entity)) {
        seen.kind = "dimension";
        seen.text = aligned->dimensionText();
        seen.points = {aligned->xLine1Point(), aligned->xLine2Point(), aligned->dimLinePoint()};
        seen.oblique = aligned->oblique();
    } else if (auto* diametric = AcDbDiametricDimension::cast(entity)) {
        seen.kind = "diameter";
        seen.text = diametric->dimensionText();
        seen.points = {diametric->chordPoint(), diametric->farChordPoint()};
    } else if (auto* leader = AcDbLeader::cast(entity)) {
        seen.kind = "leader";
        for (int i = 0; i < leader->numVertices(); ++i) seen.points.push_back(leader->vertexAt(i));
    } else {
        seen.kind = entity->isA()->name();
    }
    entity->close();
    return seen;
}

}  // namespace

void ExpectPoint(AcGePoint3d p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
}

void SubstructureTest::SetUp() {
    AppTest::SetUp();
    SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "一般构造图");
}

void SubstructureTest::SetUpDrawing(const char* name, const char* family) {
    SetRegistry("Current Drawing", "DrawingName", name);
    SetRegistry("Current Drawing", "DrawingType", family);
    LoadDrawingState();
}

void SubstructureTest::OpenRows(const std::string& rowsCp936) {
    OpenProject(MakeProject(rowsCp936, "rows" + std::to_string(++projects_) + ".kvt"));
}

PierPlacement SquarePier(double gradient, double pierHeight) {
    PierPlacement p;
    p.PierNumber = 1;
    p.SkewAngle = 1.5707963267948966;
    p.Gradient = gradient;
    p.PierHeight = pierHeight;
    return p;
}

void SubstructureTest::OpenDemo(const std::string& moreRowsCp936) {
    const std::string demo = FileText(std::string(TRAVENNA_SOURCE_DIR) + "/examples/demo-project.sql");
    const std::string path = TempPath("demo.kvt");
    std::string error;
    // The rows as given, text in a number column too: a test's project may be one another program wrote.
    ASSERT_TRUE(dao::makeProjectFromText(FileText(dao::schemaPath()), demo + "\n" + text::toUtf8(moreRowsCp936), path, error,
                                         dao::ExistingProject::Replace, nullptr, dao::TextInNumbers::Keep))
        << error;
    OpenProject(path);
}

std::vector<Seen> SubstructureTest::Drawn(const char* group) const {
    std::vector<Seen> seen;
    const std::vector<AcDbObjectId> ids = group ? [&] {
        AcDbObjectIdArray members = GroupEntityIds(group);
        return std::vector<AcDbObjectId>(members.begin(), members.end());
    }()
                                                : ModelSpace();
    for (AcDbObjectId id : ids) seen.push_back(Look(id));
    return seen;
}

std::vector<Seen> SubstructureTest::OfKind(const std::vector<Seen>& seen, const std::string& kind) {
    std::vector<Seen> out;
    for (const Seen& s : seen)
        if (s.kind == kind) out.push_back(s);
    return out;
}

std::vector<Seen> SubstructureTest::BlockDrawn(const char* block) {
    std::vector<Seen> seen;
    Opened<AcDbBlockTableRecord> b(db().recordId(db().blockTableId(), block));
    if (!b) return seen;
    for (AcDbObjectId id : b->entityIds()) seen.push_back(Look(id));
    return seen;
}

std::vector<std::string> SubstructureTest::BlockTexts(const char* block) {
    std::vector<std::string> texts;
    Opened<AcDbBlockTableRecord> b(db().recordId(db().blockTableId(), block));
    if (!b) return texts;
    for (AcDbObjectId id : b->entityIds()) {
        Opened<AcDbEntity> e(id);
        if (auto* t = e ? AcDbText::cast(e.get()) : nullptr) texts.push_back(t->textString());
        if (auto* t = e ? AcDbMText::cast(e.get()) : nullptr) texts.push_back(t->contents());
    }
    return texts;
}

std::vector<std::string> SubstructureTest::Texts(const std::vector<Seen>& seen) {
    std::vector<std::string> out;
    for (const Seen& s : seen)
        if (s.kind == "text") out.push_back(s.text);
    return out;
}
