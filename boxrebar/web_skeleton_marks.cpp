// The stacked marks of the web skeleton details.
#include "boxrebar/web_skeleton_marks.h"

#include <cctype>
#include <cmath>

#include "draw/opened_object.h"
#include "platform/db/text.h"
#include "platform/ge/matrix.h"

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A number the numbering gives: digits, or "N" and digits.
bool IsNumbered(const std::string& text) {
    // An empty text and a lone "N" both fail here, since neither has a digit after the optional
    // prefix.
    const std::size_t from = !text.empty() && text[0] == 'N' ? 1 : 0;
    if (text.size() <= from) return false;
    for (std::size_t i = from; i < text.size(); ++i)
        if (!IsDigit(text[i])) return false;
    return true;
}

}  // namespace

// Splits out the first run of digits and rewrites it alone: the capitals before it and the piece
// letters after it pass through unchanged.
std::string WebMarkOf(const std::string& mark, int kind, int web, int webs) {
    std::size_t i = 0;
    while (i < mark.size() && !IsDigit(mark[i])) ++i;
    std::size_t j = i;
    while (j < mark.size() && IsDigit(mark[j])) ++j;
    if (i == j || webs <= 0) return mark;
    const int number = std::stoi(mark.substr(i, j - i));
    // Taking kind away leaves b × webs, so the division gives back b: "D7" of detail 1 with three
    // webs has b = 2, and web 3 gets 3 + 2 × 3, "D9".
    const int b = (number - kind) / webs;
    return mark.substr(0, i) + std::to_string(web + b * webs) + mark.substr(j);
}

double StackedMarkDepth(std::size_t k, double h) { return 2.5 * h + 1.5 * h * static_cast<double>(k); }

bool SettleStackedWebMarks(const std::vector<std::vector<AcDbObjectId>>& stacks, double h) {
    bool several = false;
    for (const std::vector<AcDbObjectId>& stack : stacks) {
        if (stack.empty()) continue;
        std::vector<std::string> shown;
        double rotation = 0;
        {
            OpenedObject<AcDbText> first(stack[0], AcDb::kForRead);
            // Without the detail's own label there is neither a first number to compare with nor a
            // rotation to move along, so the stack stays as drawn.
            if (!first) continue;
            shown.push_back(first->textString());
            rotation = first->rotation();
        }
        // The upward normal of the text, (0, 1) at rotation 0, so that rows beside a sloped bar
        // move square to it.
        const AcGeVector3d n(-std::sin(rotation), std::cos(rotation), 0);
        std::size_t kept = 0;
        for (std::size_t k = 1; k < stack.size(); ++k) {
            OpenedObject<AcDbText> text(stack[k], AcDb::kForWrite);
            if (!text) continue;
            const std::string s = text->textString();
            bool repeated = false;
            for (const std::string& above : shown) repeated = repeated || above == s;
            if (repeated || !IsNumbered(s)) {
                text->erase();
                continue;
            }
            // From the row the label was drawn in to the first free one. With h = 10 the rows lie
            // 25, 40 and 55 deep; if the first further mark is erased, the second moves up 40 - 25
            // = 15.
            const double up = StackedMarkDepth(k - 1, h) - StackedMarkDepth(kept, h);
            if (up != 0) text->transformBy(AcGeMatrix3d::translation(up * n));
            shown.push_back(s);
            ++kept;
        }
        several = several || kept > 0;
    }
    return several;
}

std::vector<BarLabel> SkeletonLabels(const AcDbObjectIdArray& marks, const std::vector<std::vector<AcDbObjectId>>& stacks) {
    std::vector<BarLabel> labels;
    for (int i = 0; i < marks.length(); ++i) {
        const std::vector<AcDbObjectId>* own = nullptr;
        bool under = false;
        for (const std::vector<AcDbObjectId>& stack : stacks)
            for (std::size_t k = 0; k < stack.size(); ++k) {
                if (stack[k] != marks[i]) continue;
                if (k == 0) own = &stack;
                else under = true;
            }
        // A further web's mark gets no entry of its own: it travels with the stack of the label
        // above it.
        if (under) continue;
        labels.push_back({own ? *own : std::vector<AcDbObjectId>{marks[i]}, std::nullopt});
    }
    return labels;
}
