// Cutting an entity of another program's file (kept as read) at the clip boundary, as the clip tools
// cut their own curves: an ellipse or elliptic arc into elliptic arcs, an xline or a ray into lines
// (the far piece of a ray a ray), a 3DFACE or a TRACE into the triangles of it that lie on the side
// kept, as faces and traces of its own (the edges the cut and the triangles make are hidden). The
// pieces keep every group of the entity but those of their points. What has no such cut (an image, a
// wipeout, a mesh, a leader, an xline's two far pieces for an inside clip, a face seen edge-on) is
// not cut: nothing of it is retained and the caller keeps it as it was.
#pragma once
#include "drafting/clip_context.h"

class AcDbForeignEntity;

// RTNORM, the pieces on the side kept retained (none when none is on it); RTERROR, nothing retained,
// when the entity cannot be cut.
int CutKeptEntity(ClipContext& context, const AcDbForeignEntity* entity);
