// What the cross-section tests start from: a fresh drawing with the section layers, a notes style
// of height 5 (T), an outline width, and a reading of what a section put into its group: every
// entity with its layer and points, and a short inventory of the group in drawing order.
#pragma once
#include <string>
#include <vector>

#include "boxgirder/section_frame.h"
#include "platform/ge/point.h"
#include "tests/common/drawing_test.h"
#include "tests/common/opened_object.h"

// One entity of a group as drawn.
struct DrawnEntity {
    // 'O' a closed polyline on 桥梁 (outline or cell), 'C' an open polyline on 点划线 (centre line),
    // 'H', 'V', 'A' a horizontal, vertical or aligned dimension on 标注, 'L' an open polyline and 'T'
    // a text on 注释 (a leader label); '?' anything else.
    char code = '?';
    std::string layer;
    std::vector<AcGePoint3d> points;  // polylines: the vertices; dimensions: first, second, line point
    double width = 0;                 // polylines
    std::string text;                 // dimensions: the text override; texts: the string
    AcGePoint3d position;             // texts
};

class SectionTest : public DrawingTest {
public:
    static constexpr double kT = 5.0;
    static constexpr double kOutlineWidth = 0.7;

protected:
    void SetUp() override;
    std::vector<DrawnEntity> Group(const char* group) const;
    // The codes of the group's entities in drawing order, e.g. "OHHVO...C".
    std::string Inventory(const char* group) const;
    std::string CurrentLayer() const;
    // The entities of one code.
    static std::vector<DrawnEntity> OfCode(const std::vector<DrawnEntity>& all, char code);
};

// The view of a section as a drawer hands it over.
BoxSectionView SectionView(const BoxSectionDims& s, const char* type, double height, AcGePoint3d base = AcGePoint3d(),
                           double k = 1, SectionRules rules = SectionRules::Simple);

// n copies of the code.
std::string Codes(char code, int n);

// A single box of one cell: deck 1200 falling 2 % to both sides, bottom 600 (vertical webs),
// cantilevers 250 + 50 thinning 20, 35, 55, slabs 25 and 22, webs 45, chamfers 60x20 and 30x15.
BoxSectionDims CrownedSingleBox();
// The multi-box examples: N boxes of 300 at 120 apart, cantilevers 80 + 60 of 18, 25, 30, joints of
// 40 between flanges thinning over 20 to 20, deck and bottoms 2 % up on the left and down on the
// right, deck 1040, 1460, 1880 or 2300 for 2 to 5 boxes; slabs 20, webs 25, chamfers 20x10.
BoxSectionDims MultiBoxExample(int boxes);

#define EXPECT_POINT(actual, ex, ey)                  \
    do {                                              \
        const AcGePoint3d p_ = (actual);              \
        EXPECT_NEAR(p_.x, (ex), 1e-9) << "x";         \
        EXPECT_NEAR(p_.y, (ey), 1e-9) << "y";         \
    } while (0)
