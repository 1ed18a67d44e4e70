// The column of a cap beam's row that no beam is drawn from, as each cap-beam layout hands it to its
// sheet, which refuses it in the one form (rebarsheet/member_rebar_frame.h, BadValue): the column,
// its value as read and why no beam is drawn from it.
#pragma once
#include <utility>

#include "draw/number_text.h"
#include "platform/mfc/cstring.h"

struct CapLayoutFault {
    const char* column = nullptr;
    CString value;  // a size as the table holds it, a text in quotes
    CString why;    // "须大于0"
    CapLayoutFault() = default;
    CapLayoutFault(const char* column, double value, CString why)
        : column(column), value(TableSizeText(value)), why(std::move(why)) {}
    CapLayoutFault(const char* column, CString value, CString why)
        : column(column), value(std::move(value)), why(std::move(why)) {}
    explicit operator bool() const { return column != nullptr; }
};

// The fault refused in the one form, naming the beam (its row's Name) and the table: always false.
bool RefuseCapLayoutFault(const CString& beam, const char* table, const CapLayoutFault& fault);
