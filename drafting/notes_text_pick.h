// Picking a notes text to edit: a multiline text (made by MTEXT or by the notes command), or a
// reference to a notes block whose definition holds the multiline text as its first entity. The
// picker only reads the drawing.
#pragma once
#include "platform/db/object_id.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

// Asks until a notes text is picked or the user cancels. 1 when picked: for a multiline text its
// location, width and contents (format codes kept, paragraphs as "\P"); for a block reference its
// insertion point, the width and contents of the definition's multiline text and the block's name
// (blockName is left alone for a multiline text). entityId is the picked entity. A block whose
// definition cannot be read gives 1 with the point and id only. 0 on Escape or Enter.
int PickNotesText(AcGePoint3d* point, double* width, CString* contents, AcDbObjectId* entityId, CString* blockName);
