// The column of a cap beam's row that no beam is drawn from, as each cap-beam layout hands it to its
// sheet, which refuses it in the one form (rebarsheet/member_rebar_frame.h, BadValue): the column,
// its value as read and why no beam is drawn from it.
#pragma once
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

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
    // The whole refusal where a rule of its own words it (the bar room's), else empty.
    CString said;
    static CapLayoutFault Said(const char* column, CString said) {
        CapLayoutFault fault;
        fault.column = column, fault.said = std::move(said);
        return fault;
    }
    explicit operator bool() const { return column != nullptr; }
};

// A cover a cap beam's row gives to its main bars' centres (`field`, `cover`) that leaves the stirrup
// round those bars (of outer diameter `mainOuter`, the stirrup's `stirrupOuter`, cm) less than the
// least cover to the face (rebarsheet's kLeastStirrupCover), with the least cover that keeps it;
// none where it keeps it.
std::optional<CapLayoutFault> CapCoverFault(const char* field, double cover, double mainOuter, double stirrupOuter);

// A cap beam's side bars (horizontal distribution bars) up each face as its row lays them, each
// figure with its field, and their outer and nominal diameters (cm).
struct CapSideBarRows {
    const char* lowestField;  // the lowest row's centre over the beam's bottom
    double lowest;
    const char* countField;
    int count;
    const char* pitchField;
    double pitch;
    double outer, nominal;
};
// The main bars the side bars stand between, at the bottom or at the top: their centres' height over
// the beam's bottom as the row gives it ("下缘保护层5", "帽梁高度150减上缘保护层5"), and their outer
// and nominal diameters (cm).
struct CapMainBarLevel {
    double height;
    CString given;
    double outer, nominal;
};
// Every cap beam's side bars stand a bar's room (outer faces apart by the larger of the two
// diameters) from each other and from the bottom and the top main bars: rows closer than a bar run
// keeps (BarRunRefusal), the pitch in that refusal of the beam (`member`) and its table; where the
// lowest row stands closer to the bottom bars, its field with the least it may be; where the highest
// stands closer to the top bars (or above them), the count with the rows as laid and the highest
// they may reach; none where they stand between (or the row has no side bar).
std::optional<CapLayoutFault> CapSideBarsFault(const CString& member, const char* table, const CapSideBarRows& rows,
                                               const CapMainBarLevel& bottom, const CapMainBarLevel& top);

// Bars outside the cages (`field`, diameter `other` mm) thicker than the cages' at their face
// (`cageField`, `cage`), the first face of those given where they are: the stirrups wrap the cages'
// bars, so such a bar would stand through them.
struct CapOtherBars {
    const char* field;
    double other;
    const char* cageField;
    double cage;
};
std::optional<CapLayoutFault> CapOtherBarsFault(std::initializer_list<CapOtherBars> faces);

// The main bars across one face of a section at their places (cm across): the cages' and the others
// of the face's list (a listed bar standing on a cage's place is the cage's), with their nominal
// and outer diameters (mm).
struct CapFaceBars {
    std::vector<double> cages, others;
    double cageMm, cageOuterMm, otherMm, otherOuterMm;
};
// Where two neighbours stand closer than the least spacing a bar run keeps (subrebar/bar_room.h,
// BarRunRefusal: the outer diameter and one diameter clear), that refusal naming `field` (the cages'
// spacing) with its value and the spacing the two make, the bars (`what`) and what a designer
// changes; none where every two keep it.
std::optional<CapLayoutFault> CapFaceBarsFault(const CString& member, const char* table, const char* field, double value,
                                               const CapFaceBars& bars, const char* what, const CString& change);

// A beam on two columns stands both on it: the left column's axis `first` (its field `firstField`)
// from the beam's left end, the right one's `spacing` further, both within the beam's `length`.
struct CapColumns {
    const char* firstField;
    double first;
    const char* spacingField;
    double spacing;
    const char* lengthField;
    double length;
};
// A length or a spacing not above 0; a left column before the beam's start or at or past its end
// (its distance, with the range that stands it and the right one on the beam); else a right column
// past the beam's end (the spacing, with the most it may be); none where both stand on the beam. The
// rebar and tendon sheets of the two-column caps draw their sections over the columns and between
// them from these.
std::optional<CapLayoutFault> CapColumnsFault(const CapColumns& columns);

// The fault refused in the one form, naming the beam (its row's Name) and the table: always false.
bool RefuseCapLayoutFault(const CString& beam, const char* table, const CapLayoutFault& fault);
