// Linetype definitions in the .lin file format, and the built-in "acad.lin" the drawings load from.
#pragma once
#include <string>
#include <vector>

namespace db {

struct LinetypeDef {
    std::string name, description;
    std::vector<double> dashes;  // positive: dash, negative: gap, 0: dot
};

// Definitions of a .lin text ("*NAME,description" then "A,dash,gap,...").
std::vector<LinetypeDef> parseLinFile(const std::string& text);
// The definitions shipped as acad.lin.
const std::string& builtinAcadLin();

}  // namespace db
