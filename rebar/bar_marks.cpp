/*
 * Chains grade to mark kind to character, so printed diameters and stored kinds follow one rule.
 */
#include "rebar/bar_marks.h"

int RebarMarkKindOf(int grade) { return grade == 1 ? kCaretMark : kAmpersandMark; }

char RebarMarkChar(int markKind) { return markKind == kAmpersandMark ? '&' : '^'; }

std::string RebarDiameterText(int grade, int diameter) {
    return RebarMarkChar(RebarMarkKindOf(grade)) + std::to_string(diameter);
}
