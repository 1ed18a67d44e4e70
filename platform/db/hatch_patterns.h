// Hatch pattern definitions in the .pat format, and the built-in "acad.pat" patterns the drawings
// name (SOLID, ANSI31 and company).
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace db {

// One family of parallel lines: angle (degrees), a base point, the offset between neighbours
// (along the line, across it) and the dash lengths (none: continuous).
struct PatternLine {
    double angle = 0, baseX = 0, baseY = 0, offsetX = 0, offsetY = 0;
    std::vector<double> dashes;
};
struct PatternDef {
    std::string name, description;
    std::vector<PatternLine> lines;
};

std::vector<PatternDef> parsePatFile(const std::string& text);
// A built-in pattern by name (case-insensitive); empty when there is none.
std::optional<PatternDef> builtinPattern(const std::string& name);

}  // namespace db
