// The member labels of the one member chooser.
#include "rebarsheet/member_chooser.h"

CString MemberLabel(int number, const char* suffix) {
    CString label;
    label.Format("%d%s", number, suffix);
    return label;
}
