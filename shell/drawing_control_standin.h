// A minimal drawing-control dialog (template 1035 "绘图控制") used by Init and InitSteel until the
// menu window's library provides the full one: it chooses or names the current drawing, its two
// scales and its sheet size, and writes them to the drawing parameters, the layout row, the
// registry and the drawing's records. Styles, units, the half bridge and the custom frame are left
// to the full dialog.
#pragma once
#include "platform/mfc/cstring.h"

namespace standin {

// IDOK or IDCANCEL.
int ShowDrawingControlDialog(const CString& drawingType);

}  // namespace standin
