// The mark printed before a bar's diameter: "^" for a bar of grade 1 (the plain bar's symbol) and "&"
// for any other grade (the ribbed bar's); the drawings' text styles show them as the two bar symbols.
// Labels keep the mark as a kind: 1 the caret, 2 the ampersand.
#pragma once
#include <string>

enum RebarMarkKind : int {
    kCaretMark = 1,
    kAmpersandMark = 2,
};

// The mark kind of a bar of that grade.
int RebarMarkKindOf(int grade);
// '^' for kind 1, '&' for kind 2; any other kind is drawn as the caret.
char RebarMarkChar(int markKind);
// "^12" for a grade-1 bar of 12 mm, "&12" for any other grade.
std::string RebarDiameterText(int grade, int diameter);
