// The notes block and its text rules.
#include "drafting/notes_block.h"

#include "draw/annotation_text.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/notes_text.h"
#include "draw/point_input.h"
#include "project/drawing_parameters.h"

std::string LoadNotesText(std::string_view text) {
    if (text.empty()) return kDefaultNotesText;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'P') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::string> CollectNotesLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;  // characters since the last break
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
        } else {
            line += c;
            open = true;
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

std::string JoinNotesParagraphs(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += "\\P";
        out += lines[i];
    }
    return out;
}

std::string NotesTextContents(std::string_view text) { return JoinNotesParagraphs(CollectNotesLines(LoadNotesText(text))); }

int DrawNotesBlock(const DrawingParameters& style, const char* text, const char* /*groupName*/) {
    ScopedCurrentLayer scope;
    EraseNamedGroup(kNotesGroup);
    AcGePoint3d corner(0, 0, 0);
    if (!GetPointOrOrigin(&corner, "\n请定位附注所在矩形区域左上角点:", true)) return 0;
    SetCurrentLayer("附注");
    double width = 36 * AnnotationTextHeight(style);
    std::string contents = NotesTextContents(text ? text : "");
    DrawNotesMText(corner, contents.c_str(), style.RemarkTextStyle, width, kNotesGroup, -1);
    return 1;
}
