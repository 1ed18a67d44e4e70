// The cone slope at one end of the bridge as both layout views see it: the stakes it covers and
// whether the ground data reach over them. The elevation and the plan decide with the same step, so a
// cone the ground data cannot give is left out of both, said with its abutment and the view.
#pragma once
#include <vector>
#include "layout/bridge_end_rows.h"
#include "layout/span_rows.h"
#include "platform/dao/dao.h"
#include "platform/ge/point.h"

struct ConeEnd {
    int abutment = 0;       // the abutment's PierAbutNum
    bool atEnd = false;     // the last abutment's cone, else the first's
    double top = 0;         // C: the cone's top, the cone row's offset beyond the abutment stake, m
    double embankment = 0;  // S: where the drawn embankment stops, 20 m behind the abutment (30 m a U abutment), m
    double slope = 0;       // the cone falls 1 in this
    AcGePoint3d topPoint;   // T: the cone's top on the design line, in the elevation's coordinates

    double Low() const { return atEnd ? top : embankment; }
    double High() const { return atEnd ? embankment : top; }
};

// The end's cone from its row and the supports in order (the first or the last abutment); false
// when the design line has no elevation at the cone's top.
bool ConeEndOf(CDaoDatabase* db, const ConeSlopeRow& cone, const std::vector<SubstructureRow>& supports, bool atEnd,
               ConeEnd* out);

// Whether the ground data give the end's cone: [地形资料表] reaches from where the drawn embankment
// stops to the cone's top, and the cone's slope line from its top meets the ground towards the
// bridge (its crossing and its length from the top, m, given back). Else false after the message
// naming the abutment, the view ("立面图", "平面图") and why its cone is left out.
bool ConeEndOnGround(CDaoDatabase* db, const ConeEnd& end, const char* view, AcGePoint3d* crossing = nullptr,
                     double* length = nullptr);
