#include "caprebar/cap_layout_fault.h"

#include "rebarsheet/member_rebar_frame.h"

bool RefuseCapLayoutFault(const CString& beam, const char* table, const CapLayoutFault& fault) {
    return BadValue{beam, table}(fault.column, fault.value, fault.why);
}
