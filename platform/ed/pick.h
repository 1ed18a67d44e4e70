// Picking entities without a screen: the entities a selection may take, the nearest one within
// the pick box of a point, and the "@pick" answers of the input stream. The pick box is PICKBOX
// drawing units either side of the point.
#pragma once
#include <optional>
#include <string_view>
#include <vector>
#include "platform/db/object_id.h"
#include "platform/ge/point.h"

namespace ed {

enum class Space {
    Model,       // model space, entities on layers that are on and thawed (what a person can pick)
    AllThawed,   // model and paper space, layers thawed ("A")
    All,         // model and paper space, every live entity ("X")
};
// Live entities of the working database in creation (handle) order.
std::vector<AcDbObjectId> entitiesIn(Space space);

struct Pick {
    AcDbObjectId id;
    AcGePoint3d point;
    int marker = 0;  // a polyline's piece number (1 for the first piece); 0 for other entities
};

double pickBoxSize();
// The entity whose shape passes nearest to p within the pick box (the later one on a tie).
std::optional<Pick> pickAt(const AcGePoint3d& p);
// The entity with that handle (hex) in model or paper space, picked at `at` or else at its
// first grip point.
std::optional<Pick> pickHandle(std::string_view hex, const AcGePoint3d* at);

// An "@pick x,y" or "@pick #handle [x,y]" line (or a bare point "x,y"): Hit fills the pick, Miss
// when nothing is there, Malformed when the line is not such an answer.
enum class PickLine { Hit, Miss, Malformed };
PickLine readPickLine(std::string_view text, Pick& out);

}  // namespace ed
