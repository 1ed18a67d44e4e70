// Sheet tags on view references: writing and reading the "graphData", "alignData" and "alignPoint"
// extended data, the kind rules of the drawing families, and handing out graph ids.
#include "draw/graph_tags.h"
#include <cstring>
#include "draw/drawing_arrange.h"
#include "platform/db/object.h"
#include "platform/db/symbol_tables.h"

namespace {

// The value c is written only when count is 3; any other count builds a chain of two integers and
// drops c.
bool SetIntegers(AcDbObject* object, const char* app, int a, int b, int c, int count) {
    if (!object) return false;
    // The application name has to be registered in the drawing before the data is attached,
    // because setXData refuses data under an unregistered name.
    acdbRegApp(app);
    resbuf* chain = count == 3 ? acutBuildList(1001, app, 1071, a, 1071, b, 1071, c, RTNONE)
                               : acutBuildList(1001, app, 1071, a, 1071, b, RTNONE);
    bool ok = chain && object->setXData(chain) == Acad::eOk;
    acutRelRb(chain);
    return ok;
}

// The 1071 items after the 1001 item, up to `count`; false when the data is missing or shorter.
bool GetIntegers(const AcDbObject* object, const char* app, int* out, int count) {
    if (!object) return false;
    resbuf* chain = object->xData(app);
    if (!chain) return false;
    int found = 0;
    // The values gather here first, so a chain that ends early leaves the caller's out array as it
    // was. The three slots are the upper limit for count.
    int values[3] = {0, 0, 0};
    // The walk starts after the 1001 item that carries the application name. Items of other types
    // are skipped without being counted, and the loop stops once count integers are in.
    for (const resbuf* rb = chain->rbnext; rb && found < count; rb = rb->rbnext)
        if (rb->restype == 1071) values[found++] = static_cast<int>(rb->resval.rlong);
    acutRelRb(chain);
    if (found < count) return false;
    for (int i = 0; i < count; ++i) out[i] = values[i];
    return true;
}

// A null name contains nothing, so both kind functions give KindOther for it. The search is
// case-sensitive.
bool Has(const char* name, const char* part) { return name && std::strstr(name, part) != nullptr; }

}  // namespace

bool SetGraphData(AcDbObject* object, int kind, int graphId, int ordinal) {
    return SetIntegers(object, "graphData", kind, graphId, ordinal, 3);
}

bool GetGraphData(const AcDbObject* object, int* kind, int* graphId, int* ordinal) {
    int v[3];
    // The array v is filled only on success, so it must not be read before this test passes.
    if (!GetIntegers(object, "graphData", v, 3)) return false;
    *kind = v[0];
    *graphId = v[1];
    *ordinal = v[2];
    return true;
}

bool SetAlignData(AcDbObject* object, int alignedToGraphId, int code) {
    return SetIntegers(object, "alignData", alignedToGraphId, code, 0, 2);
}

bool GetAlignData(const AcDbObject* object, int* alignedToGraphId, int* code) {
    int v[3];
    if (!GetIntegers(object, "alignData", v, 2)) return false;
    *alignedToGraphId = v[0];
    *code = v[1];
    return true;
}

bool GetAlignPoint(const AcDbObject* object, AcGePoint3d* point) {
    if (!object) return false;
    resbuf* chain = object->xData("alignPoint");
    if (!chain) return false;
    bool found = false;
    // The first 1011 item wins; without one the point is not touched and the result is false.
    for (const resbuf* rb = chain->rbnext; rb; rb = rb->rbnext) {
        if (rb->restype != 1011) continue;
        point->set(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
        found = true;
        break;
    }
    acutRelRb(chain);
    return found;
}

// The order of the tests decides for names that fit several rules: "CM_Table" gives KindSection,
// not KindTable. "STEEL_TABLE" lacks "STYLE", so it passes the rebar detail rule and ends as
// KindTable.
int RebarGraphKind(const char* name) {
    if (Has(name, "LM")) return KindElevation;
    if (Has(name, "PM")) return KindPlan;
    if (Has(name, "CM")) return KindSection;
    if (Has(name, "Note")) return KindNotes;
    if (Has(name, "STEEL_") && Has(name, "STYLE")) return KindRebarDetail;
    if (Has(name, "Table") || Has(name, "TABLE")) return KindTable;
    return KindOther;
}

// The underscores on both sides are part of the match: "A_V_1" gives KindElevation, while "A_V"
// gives KindOther. With two marks the earlier test wins, so "A_H_S_1" is KindPlan.
int GeneralGraphKind(const char* name) {
    if (Has(name, "_V_")) return KindElevation;
    if (Has(name, "_H_")) return KindPlan;
    if (Has(name, "_S_")) return KindSection;
    return KindOther;
}

int TagWithNextGraphId(AcDbObject* object, int kind, int ordinal) {
    int counter = 0;
    ReadGraphIdCounter(&counter);
    // The tag goes first and the counter follows, so a refused tag uses up no id. With a counter
    // of 7 the object gets id 8 and 8 is stored for the next call to continue from.
    if (!SetGraphData(object, kind, counter + 1, ordinal)) return 0;
    if (!WriteGraphIdCounter(counter + 1)) return 0;
    return counter + 1;
}
