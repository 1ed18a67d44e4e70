// The built-in hatch patterns and the .pat parser. The drawings are metric ($MEASUREMENT 1), so the
// host takes its patterns from the metric file, whose lengths are the inch file's times 25.4: the
// definitions below are kept in inches and scaled once when they are first looked up.
#include "platform/db/hatch_patterns.h"
#include <sstream>
#include "platform/db/names.h"

namespace db {

namespace {
const char* const kAcadPat = R"(;; The hatch patterns the drawings name, in the .pat format.
*SOLID, Solid fill
45, 0,0, 0,.125
*ANSI31, ANSI Iron, Brick, Stone masonry
45, 0,0, 0,.125
*ANSI32, ANSI Steel
45, 0,0, 0,.375
45, .176776695,0, 0,.375
*ANSI33, ANSI Bronze, Brass, Copper
45, 0,0, 0,.25
45, .176776695,0, 0,.25, .125,-.0625
*ANSI34, ANSI Plastic, Rubber
45, 0,0, 0,.75
45, .176776695,0, 0,.75
45, .353553391,0, 0,.75
45, .530330086,0, 0,.75
*ANSI35, ANSI Fire brick, Refractory material
45, 0,0, 0,.25
45, .176776695,0, 0,.25, .3125,-.0625,0,-.0625
*ANSI36, ANSI Marble, Slate, Glass
45, 0,0, .21875,.125, .3125,-.0625,0,-.0625
*ANSI37, ANSI Lead, Zinc, Magnesium, Sound/Heat/Elec Insulation
45, 0,0, 0,.125
135, 0,0, 0,.125
*ANSI38, ANSI Aluminum
45, 0,0, 0,.125
135, 0,0, .25,.125, .3125,-.1875
*LINE, Parallel horizontal lines
0, 0,0, 0,.125
*NET, Horizontal / vertical grid
0, 0,0, 0,.125
90, 0,0, 0,.125
*CROSS, A series of crosses
0, 0,0, .25,.25, .125,-.375
90, .0625,-.0625, .25,.25, .125,-.375
*DOTS, A series of dots
0, 0,0, .03125,.0625, 0,-.0625
*EARTH, Earth or ground (subterranean)
0, 0,0, .25,.25, .25,-.25
0, 0,.09375, .25,.25, .25,-.25
0, 0,.1875, .25,.25, .25,-.25
90, .03125,.21875, .25,.25, .25,-.25
90, .125,.21875, .25,.25, .25,-.25
90, .21875,.21875, .25,.25, .25,-.25
)";
}  // namespace

std::vector<PatternDef> parsePatFile(const std::string& text) {
    std::vector<PatternDef> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == ';') continue;
        if (line[first] == '*') {
            std::size_t comma = line.find(',');
            PatternDef d;
            d.name = line.substr(first + 1, comma == std::string::npos ? std::string::npos : comma - first - 1);
            if (comma != std::string::npos) d.description = line.substr(comma + 1);
            out.push_back(d);
            continue;
        }
        if (out.empty()) continue;
        std::vector<double> nums;
        std::istringstream parts(line);
        std::string item;
        try {
            while (std::getline(parts, item, ',')) nums.push_back(std::stod(item));
        } catch (...) {
            continue;  // a line that is no pattern line
        }
        if (nums.size() < 5) continue;
        PatternLine pl{nums[0], nums[1], nums[2], nums[3], nums[4], {}};
        pl.dashes.assign(nums.begin() + 5, nums.end());
        out.back().lines.push_back(pl);
    }
    return out;
}

std::optional<PatternDef> builtinPattern(const std::string& name) {
    static const std::vector<PatternDef> all = [] {
        std::vector<PatternDef> defs = parsePatFile(kAcadPat);
        const double mmPerInch = 25.4;
        for (PatternDef& d : defs)
            for (PatternLine& l : d.lines) {
                l.baseX *= mmPerInch; l.baseY *= mmPerInch; l.offsetX *= mmPerInch; l.offsetY *= mmPerInch;
                for (double& dash : l.dashes) dash *= mmPerInch;
            }
        return defs;
    }();
    for (const PatternDef& d : all)
        if (sameName(d.name, name)) return d;
    return std::nullopt;
}

}  // namespace db
