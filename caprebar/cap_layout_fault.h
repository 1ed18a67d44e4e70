// The column of a cap beam's row that no beam is drawn from, as each cap-beam layout hands it to its
// sheet, which refuses it in the one form (rebarsheet/member_rebar_frame.h, BadValue): the column,
// its value as read and why no beam is drawn from it.
#pragma once
#include <optional>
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

// A cover a cap beam's row gives to its main bars' centres (`field`, `cover`) that leaves the stirrup
// round those bars (of outer diameter `mainOuter`, the stirrup's `stirrupOuter`, cm) less than the
// least cover to the face (rebarsheet's kLeastStirrupCover), with the least cover that keeps it;
// none where it keeps it.
std::optional<CapLayoutFault> CapCoverFault(const char* field, double cover, double mainOuter, double stirrupOuter);

// The fault refused in the one form, naming the beam (its row's Name) and the table: always false.
bool RefuseCapLayoutFault(const CString& beam, const char* table, const CapLayoutFault& fault);
