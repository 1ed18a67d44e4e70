/*
 * Prepares the drawing that the symbol tests work on and turns what they draw into plain values.
 * The set-up fills the global drawing parameters and creates the text styles and layers before a
 * test body runs; the notes variant adds its own on top. Readers for a group, for model space and
 * for a block collect entity ids and pass them to ReadInto, which sorts the entities into the
 * lists of a Drawn. Tests thus compare copies, in the order the ids were listed.
 */
#include "tests/drafting/symbol_fixture.h"

#include <cmath>
#include <cstdlib>
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "platform/db/circle.h"
#include "platform/db/leader.h"
#include "platform/db/polyline.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "shell/drawing_state.h"

namespace {

// Only polylines, texts, leaders and circles are recorded. Other kinds, such as a plain AcDbLine,
// and ids that cannot be opened are passed over, so Drawn::count() can be smaller than the number
// of entities.
void ReadInto(Drawn& d, AcDbObjectId id) {
    Opened<AcDbEntity> e(id);
    if (!e) return;
    std::string layer = e->layer();
    if (auto* pl = dynamic_cast<AcDbPolyline*>(e.get())) {
        DrawnPolyline p;
        for (unsigned i = 0; i < pl->numVerts(); ++i) {
            AcGePoint3d v;
            pl->getPointAt(i, v);
            p.vertices.push_back(v);
            // One bulge is stored per vertex, so both lists share their indices.
            p.bulges.push_back(pl->getBulgeAt(i));
        }
        p.closed = pl->isClosed();
        pl->getConstantWidth(p.width);
        p.layer = layer;
        d.polylines.push_back(p);
    } else if (auto* t = dynamic_cast<AcDbText*>(e.get())) {
        d.texts.push_back({t->textString(), t->alignmentPoint(), t->rotation(), t->height(), layer});
    } else if (auto* l = dynamic_cast<AcDbLeader*>(e.get())) {
        DrawnLeader r;
        for (int i = 0; i < l->numVertices(); ++i) r.vertices.push_back(l->vertexAt(i));
        r.arrowHead = l->hasArrowHead();
        r.splined = l->isSplined();
        r.layer = layer;
        d.leaders.push_back(r);
    } else if (auto* c = dynamic_cast<AcDbCircle*>(e.get())) {
        d.circles.push_back({c->center(), c->radius(), layer});
    }
}

bool Finite(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

}  // namespace

void NotesTest::SetUp() {
    // Has to come first: it runs the application set-up, and the style and layer below are added
    // to the drawing that leaves.
    SymbolTest::SetUp();
    CreateShxTextStyle("中文_5号", "FSDB_E", "FSDB", 30, 0.7, 0);
    g_DrawingParameters.RemarkTextStyle = "中文_5号";
    CreateLayer("附注", "CONTINUOUS", 7);
}

// The line break ends the answer, so the result is a whole script line: handle 2A gives "@pick
// #2A".
std::string PickAnswer(AcDbObjectId id) { return "@pick #" + id.handle().ascii() + "\n"; }

void SymbolTest::SetUp() {
    AppTest::SetUp();
    g_DrawingParameters.NoteTextStyle = "中文_6号";
    g_DrawingParameters.SymbolScale = S;
    g_DrawingParameters.ThinLineWidth = 0.25 * S;
    // Called after the assignments so that it runs with the new style, scale and line width in
    // place.
    OnDrawingParametersChanged();
    CreateShxTextStyle("中文_6号", "FSDB_E", "FSDB", h, 0.7, 0);
    CreateLayer("注释", "CONTINUOUS", 1);
    CreateLayer("其它", "CONTINUOUS", 2);
    SetCurrentLayer("其它");
}

Drawn SymbolTest::Group(const char* group) const {
    Drawn d;
    for (AcDbObjectId id : GroupEntityIds(group)) ReadInto(d, id);
    return d;
}

Drawn SymbolTest::ModelSpaceEntities() const {
    Drawn d;
    for (AcDbObjectId id : ModelSpace()) ReadInto(d, id);
    return d;
}

Drawn SymbolTest::BlockEntities(const char* block) const {
    Drawn d;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!database || database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return d;
    AcDbBlockTableRecord* record = nullptr;
    // The status is kept so that the table is closed on both paths, whether or not the block
    // exists.
    const Acad::ErrorStatus es = table->getAt(block, record, AcDb::kForRead);
    table->close();
    if (es != Acad::eOk) return d;
    // The ids are copied out first, so the record can be closed before its entities are opened one
    // by one.
    const std::vector<AcDbObjectId> ids = record->entityIds();
    record->close();
    for (AcDbObjectId id : ids) ReadInto(d, id);
    return d;
}

std::string SymbolTest::CurrentLayer() const {
    char* name = nullptr;
    GetCurrentLayer(&name);
    std::string s = name ? name : "";
    // The name is released here, after it has been copied into the string. Without a name the
    // result is empty, and free accepts null.
    std::free(name);
    return s;
}

// A Drawn with nothing in it passes, so a test that needs something drawn has to check the count
// as well.
bool AllFinite(const Drawn& d) {
    for (const auto& p : d.polylines) {
        for (const auto& v : p.vertices)
            if (!Finite(v)) return false;
        for (double b : p.bulges)
            if (!std::isfinite(b)) return false;
    }
    for (const auto& t : d.texts)
        if (!Finite(t.at) || !std::isfinite(t.rotation) || !std::isfinite(t.height)) return false;
    for (const auto& l : d.leaders)
        for (const auto& v : l.vertices)
            if (!Finite(v)) return false;
    for (const auto& c : d.circles)
        if (!Finite(c.centre) || !std::isfinite(c.radius)) return false;
    return true;
}
