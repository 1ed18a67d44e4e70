// The body of a 3DSOLID as the DXF file keeps it: the solid modeller's text (SAT, version 700: body,
// lump, shell, then per face its loop, plane and coedges, per edge its straight curve, per corner its
// vertex and point), each line with every character but the blank turned to 159 minus its code (an
// "A" becomes "^ ", the caret escaped as the file escapes it). Only planar faces of one loop and
// straight edges are read: the bodies this layer writes, and those of other programs made of the
// same (a box, a prism, their cuts).
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "platform/ge/polyhedron.h"

namespace db {

// The text lines of the body (before the character swap); no body lines for an empty polyhedron.
std::vector<std::string> bodyTextLines(const ge::Polyhedron& p);

// A line in the file's form and back.
std::string swapBodyCharacters(std::string_view line);
std::string unswapBodyCharacters(std::string_view line);

enum class BodyRead {
    Read,         // the polyhedron is filled
    NotPlanar,    // a well-formed body of other kinds of faces or edges, or one that is not closed
    Malformed,    // not a body text, or one whose corners lie past the drawing's range (it could not be
                  // written again): why says what is wrong
};
BodyRead readBodyText(const std::vector<std::string>& lines, ge::Polyhedron& p, std::string& why);

}  // namespace db
