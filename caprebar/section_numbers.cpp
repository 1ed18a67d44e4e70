/*
 * Places rows of numbered circles beside a section and leads a line from each anchor to its row.
 * Add collects the rows first; Draw then sorts a copy, so the stored order stays as added.
 */
#include "caprebar/section_numbers.h"

#include <algorithm>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "drafting/annotation_symbols.h"
#include "platform/mfc/cstring.h"

void SectionNumbers::Draw(const DrawingParameters& style) const {
    std::vector<Row> rows = rows_;
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.anchor.y > b.anchor.y; });
    ScopedCurrentLayer layer("注释");
    double lowest = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows 2.5 heights apart keep their circles clear of each other.
        const double y = i == 0 ? rows[i].anchor.y : std::min(rows[i].anchor.y, lowest - 2.5 * h_);
        // With h_ 2, anchors at 100 and 98 give rows at 100 and 95.
        lowest = y;
        AddLinePolyline(rows[i].anchor, AcGePoint3d(x_ - h_, y, 0), group_, -1);
        double x = x_;
        for (int number : rows[i].numbers) {
            CString text;
            text.Format("%d", number);
            DrawNumberCircle(style, AcGePoint3d(x, y, 0), text, group_, "注释");
            x += 2 * h_;
        }
    }
}
