// The 3DSOLID body text under fuzzing: the input is a body's text lines (as the DXF file keeps them
// once their characters are swapped back). A text is read, refused as not planar, or refused as
// malformed with a reason, within its size; a body read is written as text that reads back to the
// same polyhedron and is written again the same.
#include <string>
#include <vector>
#include "fuzz/fuzz_target.h"
#include "platform/db/body_text.h"

namespace {

std::vector<std::string> linesOf(std::string_view data) {
    std::vector<std::string> lines;
    while (!data.empty()) {
        const std::size_t end = data.find('\n');
        lines.emplace_back(data.substr(0, end));
        if (end == std::string_view::npos) break;
        data.remove_prefix(end + 1);
    }
    return lines;
}

bool samePolyhedron(const ge::Polyhedron& a, const ge::Polyhedron& b) {
    if (a.faces != b.faces || a.vertices.size() != b.vertices.size()) return false;
    for (std::size_t i = 0; i < a.vertices.size(); ++i)
        if (a.vertices[i].x != b.vertices[i].x || a.vertices[i].y != b.vertices[i].y || a.vertices[i].z != b.vertices[i].z)
            return false;
    return true;
}

}  // namespace

std::string fuzz::checkInput(std::string_view data) {
    ge::Polyhedron first;
    std::string why;
    const db::BodyRead read = db::readBodyText(linesOf(data), first, why);
    if (read == db::BodyRead::Malformed) return why.empty() ? "refused as malformed without a reason" : "";
    if (read != db::BodyRead::Read) return "";
    const std::vector<std::string> written = db::bodyTextLines(first);
    ge::Polyhedron second;
    if (db::readBodyText(written, second, why) != db::BodyRead::Read)
        return "a body read is written as text that is refused: " + why;
    if (!samePolyhedron(first, second)) return "a body written does not read back to the same polyhedron";
    if (db::bodyTextLines(second) != written) return "a body read back is written otherwise";
    return "";
}
