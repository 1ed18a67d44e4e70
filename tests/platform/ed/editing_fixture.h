// What the tests of the host's drawing and editing commands share: entities put into the test's
// drawing, an entity looked at while a check reads it, and an entity written short for a case table.
#pragma once
#include <cmath>
#include <cstdio>
#include <string>
#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "tests/common/drawing_test.h"

class EditingTest : public DrawingTest {
public:
    // Public so that tables of cases can make their entities. The entity goes to model space closed.
    AcDbObjectId add(AcDbEntity* e) {
        AcDbBlockTableRecord* ms = nullptr;
        acdbOpenObject(ms, db().modelSpaceId(), AcDb::kForWrite);
        AcDbObjectId id;
        EXPECT_EQ(ms->appendAcDbEntity(id, e), Acad::eOk);
        ms->close();
        e->close();
        return id;
    }
};

// The entity opened for read (erased ones too) while a check looks at it.
struct Look {
    AcDbEntity* e = nullptr;
    explicit Look(AcDbObjectId id) { acdbOpenObject(e, id, AcDb::kForRead, true); }
    ~Look() {
        if (e) e->close();
    }
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;
    AcDbEntity* get() const { return e; }
    AcDbEntity* operator->() const { return e; }
};

// Four significant digits, and no "-0".
inline std::string shortNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", std::fabs(v) < 5e-5 ? 0.0 : v);
    return buf;
}

inline std::string shortPoint(const AcGePoint3d& p) { return shortNumber(p.x) + "," + shortNumber(p.y); }

// An entity in one short line: "L x0,y0-x1,y1", "A cx,cy r a0-a1" (degrees), "C cx,cy r",
// "P[c] x,y,b ... w=W" (a closed polyline "Pc"; each vertex with its bulge, then the constant width,
// or each vertex's widths after its bulge when they differ); "erased", "none" or "?" otherwise.
inline std::string describe(AcDbObjectId id) {
    Look look(id);
    AcDbEntity* e = look.get();
    if (!e) return "none";
    if (e->isErased()) return "erased";
    if (auto* line = AcDbLine::cast(e)) return "L " + shortPoint(line->startPoint()) + "-" + shortPoint(line->endPoint());
    if (auto* arc = AcDbArc::cast(e))
        return "A " + shortPoint(arc->center()) + " " + shortNumber(arc->radius()) + " " +
               shortNumber(arc->startAngle() * 180 / M_PI) + "-" + shortNumber(arc->endAngle() * 180 / M_PI);
    if (auto* c = AcDbCircle::cast(e)) return "C " + shortPoint(c->center()) + " " + shortNumber(c->radius());
    auto* p = AcDbPolyline::cast(e);
    if (!p) return "?";
    std::string out = p->isClosed() ? "Pc" : "P";
    double w = 0;
    bool constant = p->getConstantWidth(w) == Acad::eOk;
    for (unsigned i = 0; i < p->numVerts(); ++i) {
        AcGePoint3d v;
        p->getPointAt(i, v);
        out += " " + shortPoint(v) + "," + shortNumber(p->getBulgeAt(i));
        if (!constant) {
            double s = 0, t = 0;
            p->getWidthsAt(i, s, t);
            out += "," + shortNumber(s) + "," + shortNumber(t);
        }
    }
    return constant ? out + " w=" + shortNumber(w) : out;
}
