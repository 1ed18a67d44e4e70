// The box-girder views' bars in the drawing's rebar store, and their provisional marks. Every bar a
// slab or web view draws becomes a record of the store under its mark (a family digit or letter and
// a suffix: "1a", "9c", "4ta", "A2"); the detail numbering renumbers them all when the drawing is done.
//
// Marks go in and come out as texts of their own: an operation that picks the next free mark
// returns it. The store is read in its key order, and a record is written with the ordinal one past
// the number of stored records.
#pragma once
#include <string>
#include "platform/db/object_id.h"
#include "rebar/bar.h"

// One drawn bar polyline becomes a record: 1 of that mark, its lengths measured along the polyline,
// ribbed grade 2 for "螺纹钢筋" and plain grade 1 for any other type, detail style -1. With merge and
// a stored record of the same mark, the two become one: lengths summed (the detail stage divides by
// the count), counts summed, the larger maximum and the smaller minimum; the detail reference stays
// on the earlier bar only when its maximum was strictly greater. Otherwise, with nextMark, the mark
// takes the next free letter: "5" becomes "5a", then "5c" after "5a" and "5b", "51" after "50".
// Otherwise a stored record of the mark is replaced. The mark used; nothing is registered (and the
// mark comes back as given) when the bar is no polyline.
std::string RegisterRebarPolyline(const std::string& mark, int diameter, const char* barType, int startHook,
                                  int endHook, int lengthReduction, AcDbObjectId bar, bool merge, bool nextMark);

// The count of the record of the mark set (mode 0) or increased (mode 1); the record is written
// again with the number of stored records as its ordinal, its detail reference kept. A mark without
// a record, or another mode, changes nothing.
void UpdateRebarCount(const std::string& mark, long count, int mode);

// A record whose lengths are known, written under its number or, with nextMark, under the next
// digit mark of the base: "A1" when no stored number holds the base, else one past the greatest
// (the longest, then the greatest) stored number holding it ("A3" after "A2", "A11" after "A10").
// Its detail reference names a (the detail's shape), b (the longest bar) and c (the shortest); one
// of b and c that is no polyline stands for a, and no reference is written when a is none. The
// number used.
std::string RegisterRebarDetail(const std::string& baseMark, RebarBar record, AcDbObjectId a, AcDbObjectId b,
                                AcDbObjectId c, bool nextMark);

// The mark's last letter advanced by n: a … z, then two letters aa … zz ("a" + 26 is "aa", + 675
// "yz"). An advance outside 0 … 675 is told ("很抱歉,您的增加值超限了!") and the mark comes back
// unchanged; an empty mark stays empty.
std::string IncrementMarkSuffix(const std::string& mark, int n);
