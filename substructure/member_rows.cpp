// The columns of the member dimension tables, declared once each.
#include "substructure/member_rows.h"

namespace {
// Shared by the numeric columns of all the tables below, so a change here alters how each of those
// numbers is read. Text columns leave it out.
constexpr unsigned kNumber = rows::kAsText;
}

// MemberRowOf puts this label on its query, so new wording here shows up in the messages of each
// member table read that way. The number is formatted as given, without a range check.
CString PierLabel(int pier) {
    CString label;
    label.Format("%d号墩台", pier);
    return label;
}

// The key column's name is fixed here, so a table can be read this way only if it calls its key
// PierAbutmentNum; the table name normally comes from the row type's kTable.
RowQuery MemberRowOf(const char* table, int pier) {
    return RowQuery::Where(table, "PierAbutmentNum", pier).Naming(PierLabel(pier));
}

// eL and eR carry no kNotBelowZero mark, unlike the other measures, because a negative setback is
// a valid entry meaning that the end has no block.
std::span<const rows::Column<PierCap1Row>> PierCap1Row::Columns() {
    using R = PierCap1Row;
    // The array is static because the span handed out only refers to it; a plain local would be
    // gone once the function returned. The same holds for each Columns function below. Entries
    // follow the schema's order, so a new column goes in at its schema place rather than at the
    // end.
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"L", &R::L, kNumber | rows::kNotBelowZero, "L（帽梁长）"},
        {"B", &R::B, kNumber | rows::kNotBelowZero, "B（帽梁宽）"},
        {"H", &R::H, kNumber | rows::kNotBelowZero, "H（帽梁高）"},
        {"cL", &R::cL, kNumber | rows::kNotBelowZero, "cL（端部倒角长）"},
        {"cH", &R::cH, kNumber | rows::kNotBelowZero, "cH（倒角高）"},
        {"cW", &R::cW, kNumber | rows::kNotBelowZero, "cW（侧面倒角宽）"},
        {"t", &R::t, kNumber | rows::kNotBelowZero, "t（挡块厚）"},
        {"hB", &R::hB, kNumber | rows::kNotBelowZero, "hB（挡块高）"},
        {"eL", &R::eL, kNumber}, {"eR", &R::eR, kNumber},
    };
    // The span takes its length from the array itself, so adding an entry needs no count kept in
    // step.
    return columns;
}

// n goes into an int and is marked kCount, while the diameter, height and spacing are plain
// numbers without a sign mark, so code using them cannot rely on this list to rule out zero or
// negative sizes.
std::span<const rows::Column<CircularColumnBodyRow>> CircularColumnBodyRow::Columns() {
    using R = CircularColumnBodyRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"n", &R::n, kNumber | rows::kCount}, {"D", &R::D, kNumber}, {"H", &R::H, kNumber}, {"S", &R::S, kNumber},
    };
    return columns;
}

// L and H are marked both kNotBelowZero and kAboveZero, B only kNotBelowZero, so this list treats
// a zero width differently from a zero length or height. Theta has no sign mark.
std::span<const rows::Column<PileCap1Row>> PileCap1Row::Columns() {
    using R = PileCap1Row;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"L", &R::L, kNumber | rows::kNotBelowZero | rows::kAboveZero, "L（承台长）"},
        {"B", &R::B, kNumber | rows::kNotBelowZero, "B（承台宽）"},
        {"H", &R::H, kNumber | rows::kNotBelowZero | rows::kAboveZero, "H（承台高）"},
        {"Theta", &R::Theta, kNumber},
    };
    return columns;
}

// Both sizes carry kNotBelowZero but not kAboveZero, so code that uses a tie beam should be ready
// for a width or height of zero.
std::span<const rows::Column<TieBeamRow>> TieBeamRow::Columns() {
    using R = TieBeamRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"b", &R::b, kNumber | rows::kNotBelowZero, "b（系梁宽）"},
        {"Hb", &R::Hb, kNumber | rows::kNotBelowZero, "Hb（系梁高）"},
    };
    return columns;
}

// The count is marked kAtMostMembers and the pile length kLength, whereas the spacing has the
// plain sign mark and is the only column here with a label of its own.
std::span<const rows::Column<SingleRowPileRow>> SingleRowPileRow::Columns() {
    using R = SingleRowPileRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"PileCount", &R::PileCount, kNumber | rows::kAtMostMembers},
        {"PileDiameter", &R::PileDiameter, kNumber},
        {"PileLength", &R::PileLength, kNumber | rows::kLength},
        {"PileSpacing", &R::PileSpacing, kNumber | rows::kNotBelowZero, "PileSpacing（桩间距）"},
    };
    return columns;
}

// In &R::R the first R is the alias for the row type and the second the end-length member, so
// renaming the alias means changing only the first. CapShape is text and so goes without kNumber.
// Negative setbacks stay allowed, as for the type-1 cap.
std::span<const rows::Column<PierCap2Row>> PierCap2Row::Columns() {
    using R = PierCap2Row;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"CapShape", &R::CapShape},
        {"R", &R::R, kNumber | rows::kNotBelowZero, "R（端部长）"},
        {"M", &R::M, kNumber | rows::kNotBelowZero, "M（中段长）"},
        {"B", &R::B, kNumber | rows::kNotBelowZero, "B（帽梁宽）"},
        {"H", &R::H, kNumber | rows::kNotBelowZero, "H（帽梁高）"},
        {"t", &R::t, kNumber | rows::kNotBelowZero, "t（挡块厚）"},
        {"hB", &R::hB, kNumber | rows::kNotBelowZero, "hB（挡块高）"},
        {"eL", &R::eL, kNumber},
        {"eR", &R::eR, kNumber},
    };
    return columns;
}

// All sixteen measures are doubles, so a name paired with the wrong member would still compile and
// quietly swap two dimensions; keep each number the same on both sides. None has a sign mark.
std::span<const rows::Column<PierCap3Row>> PierCap3Row::Columns() {
    using R = PierCap3Row;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"c1", &R::c1, kNumber}, {"c2", &R::c2, kNumber}, {"c3", &R::c3, kNumber}, {"c4", &R::c4, kNumber},
        {"c5", &R::c5, kNumber}, {"c6", &R::c6, kNumber}, {"c7", &R::c7, kNumber}, {"c8", &R::c8, kNumber},
        {"c9", &R::c9, kNumber}, {"c10", &R::c10, kNumber}, {"c11", &R::c11, kNumber},
        {"c12", &R::c12, kNumber}, {"c13", &R::c13, kNumber}, {"c14", &R::c14, kNumber},
        {"c15", &R::c15, kNumber}, {"c16", &R::c16, kNumber},
    };
    return columns;
}

// Counting the key as place 0, each aN sits at place N, and the text column EarWallType fills
// place 9, which is why there is no a9. Of the measures only a12 and a13 lack kNotBelowZero. The
// label of a18 names two heights, the corbel's outer face and its sloping underside, so one value
// sets both.
std::span<const rows::Column<AbutmentCapRow>> AbutmentCapRow::Columns() {
    using R = AbutmentCapRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"a1", &R::a1, kNumber | rows::kNotBelowZero, "a1（帽梁长）"},
        {"a2", &R::a2, kNumber | rows::kNotBelowZero, "a2（帽梁宽）"},
        {"a3", &R::a3, kNumber | rows::kNotBelowZero, "a3（帽梁高）"},
        {"a4", &R::a4, kNumber | rows::kNotBelowZero, "a4（耳墙前缘距背墙前面）"},
        {"a5", &R::a5, kNumber | rows::kNotBelowZero, "a5（耳墙伸出帽梁后面长）"},
        {"a6", &R::a6, kNumber | rows::kNotBelowZero, "a6（耳墙厚）"},
        {"a7", &R::a7, kNumber | rows::kNotBelowZero, "a7（耳墙前缘台阶高）"},
        {"a8", &R::a8, kNumber | rows::kNotBelowZero, "a8（耳墙前下角距帽梁底）"},
        {"EarWallType", &R::EarWallType},
        {"a10", &R::a10, kNumber | rows::kNotBelowZero, "a10（挡块厚）"},
        {"a11", &R::a11, kNumber | rows::kNotBelowZero, "a11（挡块高）"},
        {"a12", &R::a12, kNumber},
        {"a13", &R::a13, kNumber},
        {"a14", &R::a14, kNumber | rows::kNotBelowZero, "a14（背墙厚）"},
        {"a15", &R::a15, kNumber | rows::kNotBelowZero, "a15（背墙高）"},
        {"a16", &R::a16, kNumber | rows::kNotBelowZero, "a16（牛腿长）"},
        {"a17", &R::a17, kNumber | rows::kNotBelowZero, "a17（牛腿伸出背墙长）"},
        {"a18", &R::a18, kNumber | rows::kNotBelowZero, "a18（牛腿外侧高及斜底高）"},
        {"a19", &R::a19, kNumber | rows::kNotBelowZero, "a19（牛腿距帽梁端）"},
        {"a20", &R::a20, kNumber | rows::kNotBelowZero, "a20（牛腿顶低于背墙顶）"},
    };
    return columns;
}

// A is the side along the bridge and B the side along the cap. The rectangular solid shaft lists
// its two sides the other way round, so the pairs cannot be copied across in order.
std::span<const rows::Column<RectColumnBodyRow>> RectColumnBodyRow::Columns() {
    using R = RectColumnBodyRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"n", &R::n, kNumber | rows::kCount}, {"A", &R::A, kNumber}, {"B", &R::B, kNumber}, {"H", &R::H, kNumber},
        {"S", &R::S, kNumber},
    };
    return columns;
}

// L covers only the straight middle and t is one nose, so the length along the cap is L + 2t: 300
// with noses of 50 makes 400. In the cap beam tables t is a shear block's thickness instead.
std::span<const rows::Column<PointedSolidBodyRow>> PointedSolidBodyRow::Columns() {
    using R = PointedSolidBodyRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"t", &R::t, kNumber}, {"L", &R::L, kNumber}, {"B", &R::B, kNumber}, {"H", &R::H, kNumber},
        {"m", &R::m, kNumber},
    };
    return columns;
}

// There is no column for the ends because B is also their diameter. The length along the cap is
// therefore L + B: a middle of 300 with a width of 150 makes 450.
std::span<const rows::Column<RoundEndSolidBodyRow>> RoundEndSolidBodyRow::Columns() {
    using R = RoundEndSolidBodyRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"L", &R::L, kNumber}, {"B", &R::B, kNumber}, {"H", &R::H, kNumber}, {"m", &R::m, kNumber},
    };
    return columns;
}

// L lies along the cap and W along the bridge, so the cap direction comes first here.
std::span<const rows::Column<RectSolidBodyRow>> RectSolidBodyRow::Columns() {
    using R = RectSolidBodyRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"L", &R::L, kNumber}, {"W", &R::W, kNumber}, {"H", &R::H, kNumber}, {"n", &R::n, kNumber | rows::kCount},
    };
    return columns;
}

// The end blocks and the transitions are listed in pairs, first end before second. Exchanging the
// members of a pair would still compile but would mirror the wall.
std::span<const rows::Column<PolygonThinWallBodyRow>> PolygonThinWallBodyRow::Columns() {
    using R = PolygonThinWallBodyRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"L", &R::L, kNumber}, {"t", &R::t, kNumber}, {"E1", &R::E1, kNumber}, {"E2", &R::E2, kNumber},
        {"T1", &R::T1, kNumber}, {"T2", &R::T2, kNumber}, {"M", &R::M, kNumber}, {"K", &R::K, kNumber},
        {"H", &R::H, kNumber}, {"J", &R::J, kNumber},
    };
    return columns;
}

// The four sizes that give a rib its body and place are marked kAboveZero. Theta and m are not,
// since a skew or a rear slope of zero is an ordinary shape.
std::span<const rows::Column<RibAbutmentBodyRow>> RibAbutmentBodyRow::Columns() {
    using R = RibAbutmentBodyRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"n", &R::n, kNumber | rows::kCount},
        {"B", &R::B, kNumber | rows::kAboveZero, "B（肋板顶部顺桥向长）"},
        {"H", &R::H, kNumber | rows::kAboveZero, "H（肋板高）"},
        {"w", &R::w, kNumber | rows::kAboveZero, "w（肋板厚）"},
        {"S", &R::S, kNumber | rows::kAboveZero, "S（肋板间距）"},
        {"Theta", &R::Theta, kNumber}, {"m", &R::m, kNumber},
    };
    return columns;
}

// The block length, gap and thickness are marked kAboveZero, while the wall measures e, t and s
// are left unmarked. The count lands in an int, so an entry of 3.7 gives three blocks.
std::span<const rows::Column<PileCap2Row>> PileCap2Row::Columns() {
    using R = PileCap2Row;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"n", &R::n, kNumber | rows::kCount},
        {"a", &R::a, kNumber | rows::kAboveZero, "a（承台块长）"},
        {"g", &R::g, kNumber | rows::kAboveZero, "g（承台块间距）"},
        {"e", &R::e, kNumber}, {"t", &R::t, kNumber}, {"s", &R::s, kNumber},
        {"H", &R::H, kNumber | rows::kAboveZero, "H（承台高）"}, {"Theta", &R::Theta, kNumber},
    };
    return columns;
}

// SectionType is taken as text and not compared with the known shapes here. Since anything but the
// circular name means rectangular, a misspelt entry becomes a rectangular hat rather than an error
// at this point.
std::span<const rows::Column<PileHatRow>> PileHatRow::Columns() {
    using R = PileHatRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"SectionType", &R::SectionType}, {"a", &R::a, kNumber}, {"b", &R::b, kNumber}, {"H", &R::H, kNumber},
    };
    return columns;
}

// The names c1 to c11 also occur in the type-3 cap's row, but they belong to another table and
// another shape, so the two lists are not interchangeable.
std::span<const rows::Column<GravityUAbutmentCapRow>> GravityUAbutmentCapRow::Columns() {
    using R = GravityUAbutmentCapRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"c1", &R::c1, kNumber}, {"c2", &R::c2, kNumber}, {"c3", &R::c3, kNumber}, {"c4", &R::c4, kNumber},
        {"c5", &R::c5, kNumber}, {"c6", &R::c6, kNumber}, {"c7", &R::c7, kNumber}, {"c8", &R::c8, kNumber},
        {"c9", &R::c9, kNumber}, {"c10", &R::c10, kNumber}, {"c11", &R::c11, kNumber},
    };
    return columns;
}

// b13 continues the numbering but is text, so it has no kNumber, and code that runs over the
// measures as numbers has to stop at b12.
std::span<const rows::Column<UAbutmentBodyRow>> UAbutmentBodyRow::Columns() {
    using R = UAbutmentBodyRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"b1", &R::b1, kNumber}, {"b2", &R::b2, kNumber}, {"b3", &R::b3, kNumber}, {"b4", &R::b4, kNumber},
        {"b5", &R::b5, kNumber}, {"b6", &R::b6, kNumber}, {"b7", &R::b7, kNumber}, {"b8", &R::b8, kNumber},
        {"b9", &R::b9, kNumber}, {"b10", &R::b10, kNumber}, {"b11", &R::b11, kNumber},
        {"b12", &R::b12, kNumber}, {"b13", &R::b13},
    };
    return columns;
}

// The step count stands where an f1 would be, and UAbutmentFootingValues::SteppedItems relies on
// this when it puts n in place 1 of f.
std::span<const rows::Column<UAbutmentSteppedFootingRow>> UAbutmentSteppedFootingRow::Columns() {
    using R = UAbutmentSteppedFootingRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"n", &R::n, kNumber | rows::kAtMostMembers}, {"f2", &R::f2, kNumber}, {"f3", &R::f3, kNumber}, {"f4", &R::f4, kNumber},
        {"f5", &R::f5, kNumber},
    };
    return columns;
}

// The six columns match places 1 to 6 of UAbutmentFootingValues::ToeSlabItems, so a column renamed
// or added here needs the same change there.
std::span<const rows::Column<UAbutmentToeSlabFootingRow>> UAbutmentToeSlabFootingRow::Columns() {
    using R = UAbutmentToeSlabFootingRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"f1", &R::f1, kNumber}, {"f2", &R::f2, kNumber}, {"f3", &R::f3, kNumber}, {"f4", &R::f4, kNumber},
        {"f5", &R::f5, kNumber}, {"f6", &R::f6, kNumber},
    };
    return columns;
}

// n counts the piles within a row and m the rows, so n = 4 and m = 3 stand for 12 piles. S is the
// spacing inside a row and R the one between rows; in &R::R the first R is again the row type.
std::span<const rows::Column<MultiRowPileRow>> MultiRowPileRow::Columns() {
    using R = MultiRowPileRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"n", &R::n, kNumber | rows::kCount}, {"m", &R::m, kNumber}, {"D", &R::D, kNumber}, {"L", &R::L, kNumber | rows::kLength},
        {"S", &R::S, kNumber}, {"R", &R::R, kNumber},
    };
    return columns;
}

// m counts the footings and N the steps of each, so mixing up the two letters changes the number
// of footings instead of their shape.
std::span<const rows::Column<SteppedFootingRow>> SteppedFootingRow::Columns() {
    using R = SteppedFootingRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"m", &R::m, kNumber}, {"N", &R::N, kNumber}, {"a", &R::a, kNumber}, {"b", &R::b, kNumber},
        {"t", &R::t, kNumber}, {"dx", &R::dx, kNumber}, {"dy", &R::dy, kNumber}, {"p", &R::p, kNumber},
        {"Theta", &R::Theta, kNumber},
    };
    return columns;
}

// kTrapezoidFootingValues draws on these columns, with a and b as lengths and a1 and b1 as widths.
// Theta is the only one besides the key that it leaves out. It is in degrees, whereas the drawer
// takes the sine and cosine of its skew in radians, so it must be converted on the way.
std::span<const rows::Column<TrapezoidFootingRow>> TrapezoidFootingRow::Columns() {
    using R = TrapezoidFootingRow;
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNum", &R::PierAbutmentNum, kNumber},
        {"m", &R::m, kNumber}, {"a", &R::a, kNumber}, {"b", &R::b, kNumber}, {"a1", &R::a1, kNumber},
        {"b1", &R::b1, kNumber}, {"H", &R::H, kNumber}, {"h1", &R::h1, kNumber}, {"p", &R::p, kNumber},
        {"Theta", &R::Theta, kNumber},
    };
    return columns;
}
