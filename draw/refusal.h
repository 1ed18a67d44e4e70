// Why the rows a rule reads make no drawing: the one thing every rule of the data returns,
// `std::optional<Refusal>`, none where the rows draw, and every such rule is named `…Refusal`
// (`CapDenseZonesRefusal`, `BoxWidthRefusal`, `BarRunRefusal`). A caller reads it one way:
//     if (const std::optional<Refusal> refusal = BarRunRefusal(…)) return Refuse(*refusal);
// A rule words its refusal whole (`said`, in the one form of project/refusals.h, BadValueText), or,
// where the sheet that calls it knows the member and table the rule does not, gives the field that
// fails, its value as the table holds it and why (`field`, `value`, `why`), which the sheet says in
// that form. A rule whose advice a test or the row sweep applies adds its changes in a type of its own
// built on this one (a tendon room's rows to write).
#pragma once
#include <utility>

#include "draw/number_text.h"
#include "platform/mfc/cstring.h"

struct Refusal {
    // The refusal as said, where the rule words it whole; else empty, and the sheet words it from the
    // field, the value and why.
    CString said;
    // The column that fails, with its meaning where the table's words give one ("r1（第一区间距）"),
    // none where the refusal names no one field.
    const char* field = nullptr;
    CString value;  // as the table holds it: a size (TableSizeText), a text in quotes
    CString why;    // "须大于0", "小于钢筋直径2.8"

    Refusal() = default;
    // A refusal worded whole, naming `field` where one field fails.
    explicit Refusal(CString said, const char* field = nullptr) : said(std::move(said)), field(field) {}
    // A field's value that fails, for the sheet to word.
    Refusal(const char* field, double value, CString why)
        : field(field), value(TableSizeText(value)), why(std::move(why)) {}
    Refusal(const char* field, CString value, CString why)
        : field(field), value(std::move(value)), why(std::move(why)) {}
};
