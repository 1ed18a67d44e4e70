#include "superstructure/view_placement.h"

#include "draw/point_input.h"
#include "draw/system_variables.h"

OrthoOnScope::OrthoOnScope() : saved_(GetOrthoMode()) { SetOrthoMode(true); }

OrthoOnScope::~OrthoOnScope() { SetOrthoMode(saved_); }

void TakeViewBasePoint(AcGePoint3d handedIn, AcGePoint3d* point, const char* prompt) {
    if (handedIn == AcGePoint3d(0, 0, 0)) {
        GetPointOrOrigin(point, prompt, true);
    } else {
        GetPointFromBaseOrOrigin(handedIn, point, prompt, true);
    }
}

const char* LayoutSideSuffix(int side) { return side < 0 ? "_L" : side > 0 ? "_R" : ""; }

CString GroupName(const char* format, int a) {
    CString name;
    name.Format(format, a);
    return name;
}

CString GroupName(const char* format, int a, int b) {
    CString name;
    name.Format(format, a, b);
    return name;
}
