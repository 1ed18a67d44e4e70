/*
 * Moves bar records between the rebar store and the drawing. A working bar is looked up by its
 * mark, its shape is read from the polyline its detail reference names, and the record then leaves
 * the store; registering goes the other way, drawing three shapes and storing the bar with them as
 * its reference.
 */
#include "boxrebar/working_bars.h"

#include <cstdlib>

#include "boxrebar/rebar_registration.h"
#include "draw/entity_creators.h"
#include "draw/model_space.h"
#include "draw/opened_object.h"
#include "draw/rebar_store.h"
#include "platform/db/database.h"
#include "platform/db/polyline.h"
#include "rebar/cut_length.h"
#include "rebar/rebar_store_bars.h"

AcDbObjectId ReferenceOf(const std::string& number) {
    char *a = nullptr, *b = nullptr, *c = nullptr;
    AcDbObjectId id;
    if (ReadRebarDetailReference(number.c_str(), &a, &b, &c) && a && *a)
        WorkingDatabase()->getAcDbObjectId(id, false, AcDbHandle(a));
    // The strings are released whether or not the reading succeeded; free does nothing on a null
    // pointer.
    std::free(a), std::free(b), std::free(c);
    return id;
}

std::vector<AcGePoint3d> ShapeVertices(AcDbObjectId id) {
    std::vector<AcGePoint3d> v;
    OpenedObject<AcDbPolyline> line(id, AcDb::kForRead);
    if (!line) return v;
    for (unsigned i = 0; i < line->numVerts(); ++i) {
        AcGePoint3d p;
        line->getPointAt(i, p);
        v.push_back(p);
    }
    return v;
}

bool TakeWorkingBar(const std::string& mark, RebarBar* bar, std::vector<AcGePoint3d>* shape) {
    const std::optional<RebarBar> stored = ReadRebarBar(mark);
    if (!stored) return false;
    *shape = ShapeVertices(ReferenceOf(mark));
    // Both checks come before the removals, so a refused bar keeps its records. By now shape has
    // been overwritten, while bar is still untouched.
    if (shape->size() < 2) return false;
    *bar = *stored;
    RemoveRebarBar(mark);
    RemoveRebarDetailRecord(mark.c_str());
    return true;
}

void RegisterDetail(const std::string& mark, RebarBar bar, const std::vector<AcGePoint3d>& a,
                    const std::vector<AcGePoint3d>& b, const std::vector<AcGePoint3d>& c, const char* group) {
    const int n = static_cast<int>(a.size());
    const AcDbObjectId ia = AddPolylineRange(a.data(), n, group, -1, 1);
    const AcDbObjectId ib = AddPolylineRange(b.data(), static_cast<int>(b.size()), group, -1, 1);
    const AcDbObjectId ic = AddPolylineRange(c.data(), static_cast<int>(c.size()), group, -1, 1);
    bar.number = mark;
    // The one count passed is that of a, so b and c must hold as many points as a.
    ComputeRebarLength(bar, n, a.data(), b.data(), c.data());
    RegisterRebarDetail(mark, bar, ia, ib, ic, false);
}
