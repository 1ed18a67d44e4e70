/*
 * Checks that a span's girder count and spacing can lay a section, wording any refusal from the
 * kind's DeckWords.
 */
#include "superstructure/deck_section.h"

std::optional<DeckSectionRefusal> DeckCountRefusal(const DeckWords& words, int span, int girders, double spacing) {
    if (girders >= 2 && spacing > 0) return std::nullopt;
    CString said;
    // The count comes first: 1 girder at spacing 0 is refused for its count.
    if (girders < 2) {
        said.Format("%s中第%d跨的%s少于两%s（%s为%d），无法绘制横断面。请修改%s。", words.table, span, words.girder,
                    words.measure, words.countColumn, girders, words.countColumn);
    } else {
        said.Format("%s中第%d跨的%s（%s）须大于0，无法绘制横断面。请修改%s。", words.table, span, words.spacing,
                    words.spacingColumn, words.spacingColumn);
    }
    return DeckSectionRefusal{said, {}};
}
