// Placing the views of a girder drawer. General views are built at the origin and placed by the
// sheet arrangement: the point requests keep their prompts but do not ask. The second view of a
// pair (the edge member under the middle one) is placed with ortho on, the drawing's own mode back
// afterwards.
#pragma once
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

// Ortho on for the second base point of a view pair, the drawing's own mode back on every way out.
class OrthoOnScope {
public:
    OrthoOnScope();
    ~OrthoOnScope();
    OrthoOnScope(const OrthoOnScope&) = delete;
    OrthoOnScope& operator=(const OrthoOnScope&) = delete;

private:
    bool saved_;
};

// The first base point of a general view: the origin when the handed-in point is the origin, else
// from the handed-in point.
void TakeViewBasePoint(AcGePoint3d handedIn, AcGePoint3d* point, const char* prompt);

// The group-name suffix of a half bridge in the layout drawing: "_L", "" or "_R" by side.
const char* LayoutSideSuffix(int side);

// A group name formatted with one or two numbers.
CString GroupName(const char* format, int a);
CString GroupName(const char* format, int a, int b);
