// The names that are made, not spelt.
#include "project/vocabulary.h"

CString DrawingStateTable(const char* drawingName) {
    CString name;
    name.Format("%s绘图状态表", drawingName ? drawingName : "");
    return name;
}
