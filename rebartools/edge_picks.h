// The straight piece of an outline that the engineer picked: a line, or the picked segment of a
// lightweight polyline. Bars follow such pieces; the picks show them as a coloured copy while the
// command runs.
#pragma once
#include "platform/db/acad_types.h"
#include "platform/db/resbuf.h"
#include "platform/db/object_id.h"
#include "platform/ge/point.h"

class AcDbEntity;

// The two ends of the picked piece of the entity (open; closed here on every way out): a line's end
// points, or the polyline segment under the pick point. 0 for no entity, for nothing under the
// point, for an arc segment and for any other kind of entity (each with its message).
int GetPickedSegmentEnds(AcDbEntity* entity, ads_point pickPoint, AcGePoint3d* start, AcGePoint3d* end);
// Adds to model space a copy of the picked line or polyline segment (a line, or an arc for an arc
// segment) in red, or in blue when the picked edge is itself red. 1 with the copy's id.
int CopyPickedEdge(ads_name entity, ads_point pickPoint, AcDbObjectId* copy);
