// The grid's files: the 2003 spreadsheet XML read by a small scanner of its own (tags, attributes,
// text, character references, comments, CDATA) and written cell by cell; tab-separated text.
#include "platform/win/grid_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include "platform/text/encoding.h"
#include "platform/text/file_text.h"
#include "platform/text/path_bytes.h"
#include "platform/win/save_gate.h"

namespace win {

namespace {

struct ReadCell {
    long row = 0, col = 0;
    std::string text;  // code page 936
};

// What a file gives the grid: its cells, its extent and the sizes it names.
struct Sheet {
    std::vector<ReadCell> cells;
    long rows = 0, cols = 0;
    std::map<long, int> heights;
    struct Widths {
        long first, last;
        int width;
    };
    std::vector<Widths> widths;
    bool tooLarge = false;

    void extend(long r, long c) {
        if (r > kGridMostCells || c > kGridMostCells) {
            tooLarge = true;
            return;
        }
        rows = std::max(rows, r);
        cols = std::max(cols, c);
    }
    void put(long r, long c, std::string text) {
        extend(r, c);
        if (!tooLarge && !text.empty()) cells.push_back({r, c, std::move(text)});
    }
};

// The files hold no more than this: a larger file is more cells than the grid holds anyway.
constexpr std::streamoff kLargestFile = 64L << 20;

int loadFile(const char* path, std::string* bytes) {
    // A folder opens as a stream of no end: it is no file to read.
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(text::toUtf8(path)), error)) return kGridFileCannotOpen;
    std::ifstream in(text::toUtf8(path), std::ios::binary);
    if (!in) return kGridFileCannotOpen;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return kGridFileCannotOpen;
    if (size > kLargestFile) return kGridFileTooLarge;
    in.seekg(0);
    bytes->assign(static_cast<size_t>(size), '\0');
    if (size > 0 && !in.read(bytes->data(), size)) return kGridFileCannotOpen;
    if (bytes->compare(0, 3, "\xEF\xBB\xBF") == 0) bytes->erase(0, 3);
    return kGridFileDone;
}

void readText(const std::string& bytes, Sheet* sheet) {
    std::vector<std::string> lines = gridSplit(bytes, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (size_t i = 0; i < lines.size() && !sheet->tooLarge; ++i) {
        std::string line = lines[i];
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> values = gridSplit(line, '\t');
        for (size_t j = 0; j < values.size() && !sheet->tooLarge; ++j)
            sheet->put(static_cast<long>(i + 1), static_cast<long>(j + 1), values[j]);
    }
}

// ---- the XML scanner

struct Tag {
    std::string name;  // without its prefix
    bool closing = false, empty = false;
    std::map<std::string, std::string> attributes;  // names without their prefix, values decoded
};

std::string localName(const std::string& name) {
    const size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

void appendUtf8(unsigned long code, std::string& out) {
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        out += '?';
    } else if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Text with its references replaced; an unknown reference stays as it stands.
std::string decode(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        const size_t end = s.find(';', i);
        if (end == std::string_view::npos || end - i > 12) {
            out += s[i];
            continue;
        }
        const std::string name(s.substr(i + 1, end - i - 1));
        static const std::map<std::string, char> named = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        if (auto it = named.find(name); it != named.end()) {
            out += it->second;
        } else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string digits = name.substr(hex ? 2 : 1);
            char* stop = nullptr;
            const unsigned long code = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
            if (digits.empty() || *stop) {
                out += s.substr(i, end - i + 1);
            } else {
                appendUtf8(code, out);
            }
        } else {
            out += s.substr(i, end - i + 1);
        }
        i = end;
    }
    return out;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads the tag that starts at s[i] == '<' (not a comment or declaration); false when it is broken.
bool readTag(const std::string& s, size_t& i, Tag* tag) {
    size_t p = i + 1;
    if (p < s.size() && s[p] == '/') {
        tag->closing = true;
        ++p;
    }
    const size_t nameStart = p;
    while (p < s.size() && !isSpace(s[p]) && s[p] != '>' && s[p] != '/') ++p;
    if (p == nameStart) return false;
    tag->name = localName(s.substr(nameStart, p - nameStart));
    for (;;) {
        while (p < s.size() && isSpace(s[p])) ++p;
        if (p >= s.size()) return false;
        if (s[p] == '>') {
            i = p + 1;
            return true;
        }
        if (s[p] == '/') {
            if (p + 1 >= s.size() || s[p + 1] != '>') return false;
            tag->empty = true;
            i = p + 2;
            return true;
        }
        const size_t attrStart = p;
        while (p < s.size() && !isSpace(s[p]) && s[p] != '=' && s[p] != '>' && s[p] != '/') ++p;
        const std::string name = localName(s.substr(attrStart, p - attrStart));
        while (p < s.size() && isSpace(s[p])) ++p;
        if (name.empty() || p >= s.size() || s[p] != '=') return false;
        ++p;
        while (p < s.size() && isSpace(s[p])) ++p;
        if (p >= s.size() || (s[p] != '"' && s[p] != '\'')) return false;
        const char quote = s[p++];
        const size_t close = s.find(quote, p);
        if (close == std::string::npos) return false;
        tag->attributes[name] = decode(std::string_view(s).substr(p, close - p));
        p = close + 1;
    }
}

// A positive whole number of an attribute, or 0 when it has none (or none that reads).
long indexOf(const Tag& tag, const char* name) {
    auto it = tag.attributes.find(name);
    if (it == tag.attributes.end()) return 0;
    char* stop = nullptr;
    const long v = std::strtol(it->second.c_str(), &stop, 10);
    return *stop || v < 0 ? 0 : std::min<long>(v, kGridMostCells + 1);
}

int sizeOf(const Tag& tag, const char* name) {
    auto it = tag.attributes.find(name);
    if (it == tag.attributes.end()) return -1;
    char* stop = nullptr;
    const double v = std::strtod(it->second.c_str(), &stop);
    if (*stop || !(v >= 0)) return -1;
    return static_cast<int>(std::min(v + 0.5, 32767.0));
}

// The first worksheet of a 2003 spreadsheet XML workbook; false when the text is not one.
bool readWorkbook(const std::string& s, Sheet* sheet) {
    bool rootSeen = false, inSheet = false, sheetDone = false, inData = false;
    long row = 0, col = 0, nextColumn = 1, nextCell = 1;
    std::string data;
    size_t i = 0;
    while (i < s.size() && !sheetDone) {
        if (s[i] != '<') {
            const size_t next = s.find('<', i);
            const size_t end = next == std::string::npos ? s.size() : next;
            if (inData) data += decode(std::string_view(s).substr(i, end - i));
            i = end;
            continue;
        }
        if (s.compare(i, 4, "<!--") == 0) {
            const size_t end = s.find("-->", i + 4);
            if (end == std::string::npos) return false;
            i = end + 3;
            continue;
        }
        if (s.compare(i, 9, "<![CDATA[") == 0) {
            const size_t end = s.find("]]>", i + 9);
            if (end == std::string::npos) return false;
            if (inData) data += s.substr(i + 9, end - i - 9);
            i = end + 3;
            continue;
        }
        if (s.compare(i, 2, "<?") == 0 || s.compare(i, 2, "<!") == 0) {
            const size_t end = s.find('>', i);
            if (end == std::string::npos) return false;
            i = end + 1;
            continue;
        }
        Tag tag;
        if (!readTag(s, i, &tag)) return false;
        if (!rootSeen) {
            if (tag.closing || tag.name != "Workbook") return false;
            rootSeen = true;
            continue;
        }
        if (tag.name == "Worksheet") {
            if (tag.closing) sheetDone = inSheet;
            else inSheet = !tag.empty;
            sheetDone = sheetDone || tag.empty;
            continue;
        }
        if (!inSheet || tag.closing) {
            if (inData && tag.closing && tag.name == "Data") {
                inData = false;
                sheet->put(row, col, text::fromUtf8(data));
                if (sheet->tooLarge) return true;
            }
            continue;
        }
        if (tag.name == "Table") {
            sheet->extend(indexOf(tag, "ExpandedRowCount"), indexOf(tag, "ExpandedColumnCount"));
        } else if (tag.name == "Column") {
            const long at = indexOf(tag, "Index") > 0 ? indexOf(tag, "Index") : nextColumn;
            const long span = indexOf(tag, "Span");
            const int width = sizeOf(tag, "Width");
            if (width >= 0) sheet->widths.push_back({at, at + span, width});
            nextColumn = at + span + 1;
        } else if (tag.name == "Row") {
            row = indexOf(tag, "Index") > 0 ? indexOf(tag, "Index") : row + 1;
            col = 0;
            nextCell = 1;
            sheet->extend(row, 0);
            if (const int height = sizeOf(tag, "Height"); height >= 0 && row <= kGridMostCells) sheet->heights[row] = height;
        } else if (tag.name == "Cell") {
            if (row == 0) row = 1;
            col = indexOf(tag, "Index") > 0 ? indexOf(tag, "Index") : nextCell;
            // A merged cell takes the columns after it; its data is the first column's.
            const long across = indexOf(tag, "MergeAcross");
            sheet->extend(row, col + across);
            nextCell = col + across + 1;
        } else if (tag.name == "Data" && !tag.empty) {
            inData = true;
            data.clear();
        }
        if (sheet->tooLarge) return true;
    }
    return rootSeen;
}

// ---- writing

bool foreignMagic(const std::string& bytes) {
    return bytes.compare(0, 4, "\xD0\xCF\x11\xE0") == 0 || bytes.compare(0, 4, "PK\x03\x04") == 0;
}

std::string escaped(const std::string& gbk) {
    std::string out;
    for (char c : text::toUtf8(gbk)) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\t': out += "&#9;"; break;
            case '\n': out += "&#10;"; break;
            case '\r': out += "&#13;"; break;
            default:
                // XML holds no other control character.
                out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return out;
}

std::string workbookText(const Grid& g) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<?mso-application progid=\"Excel.Sheet\"?>\n"
           "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
           " xmlns:o=\"urn:schemas-microsoft-com:office:office\"\n"
           " xmlns:x=\"urn:schemas-microsoft-com:office:excel\"\n"
           " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
           " <Worksheet ss:Name=\"Sheet1\">\n"
        << "  <Table ss:ExpandedColumnCount=\"" << g.cols << "\" ss:ExpandedRowCount=\"" << g.rows << "\">\n";
    // Columns of one width are one element spanning them: a table of many columns is not a line a
    // column.
    for (int c = 1; c <= g.cols;) {
        int last = c;
        while (last < g.cols && g.widths[last] == g.widths[c - 1]) ++last;
        out << "   <Column";
        if (last > c) out << " ss:Span=\"" << last - c << "\"";
        out << " ss:Width=\"" << g.widths[c - 1] << "\"/>\n";
        c = last + 1;
    }
    for (int r = 1; r <= g.rows; ++r) {
        out << "   <Row ss:Height=\"" << g.heights[r - 1] << "\">";
        bool skipped = false;
        for (int c = 1; c <= g.cols; ++c) {
            const GridCell& cell = g.cells[r - 1][c - 1];
            if (cell.text.empty()) {
                skipped = true;
                continue;
            }
            out << "<Cell";
            if (skipped) out << " ss:Index=\"" << c << "\"";
            skipped = false;
            out << "><Data ss:Type=\"" << (cell.isNumber ? "Number" : "String") << "\">" << escaped(cell.text) << "</Data></Cell>";
        }
        out << "</Row>\n";
    }
    out << "  </Table>\n </Worksheet>\n</Workbook>\n";
    return out.str();
}

std::string tabText(const Grid& g) {
    std::string out;
    for (int r = 1; r <= g.rows; ++r) {
        for (int c = 1; c <= g.cols; ++c) {
            if (c > 1) out += '\t';
            out += text::toUtf8(g.cells[r - 1][c - 1].text);
        }
        // A row ending in a carriage return ends "\r\n": the reader takes one such return for the
        // line's end, and the cell keeps its own.
        if (!out.empty() && out.back() == '\r') out += '\r';
        out += '\n';
    }
    return out;
}

}  // namespace

int readGridFile(Grid& grid, const char* path, short* type) {
    std::string bytes;
    if (const int status = loadFile(path, &bytes); status != kGridFileDone) return status;
    Sheet sheet;
    if (*type == kGridFileText) {
        // UTF-8 as the program writes it, or code page 936 as a Chinese system does.
        readText(text::fromFileText(bytes), &sheet);
    } else if (*type == kGridFileSpreadsheet) {
        if (foreignMagic(bytes) || !readWorkbook(bytes, &sheet)) return kGridFileForeign;
    } else {
        return kGridFileForeign;
    }
    if (sheet.tooLarge || sheet.rows * std::max(1L, sheet.cols) > kGridMostCells) return kGridFileTooLarge;
    const int rows = static_cast<int>(std::max(1L, sheet.rows)), cols = static_cast<int>(std::max(1L, sheet.cols));
    grid.cells.clear();
    grid.heights.clear();
    grid.widths.clear();
    grid.resize(rows, cols);
    for (ReadCell& cell : sheet.cells) grid.setCell(static_cast<int>(cell.row), static_cast<int>(cell.col), std::move(cell.text));
    for (const auto& [r, h] : sheet.heights)
        if (r >= 1 && r <= rows) grid.heights[r - 1] = h;
    // A column takes the width of the last element naming it. Painted from the last element back,
    // each column once (the next column not yet painted kept for each), so elements that each span
    // the whole row cost no more than the row.
    std::vector<int> unpainted(static_cast<size_t>(cols) + 2);
    for (size_t c = 0; c < unpainted.size(); ++c) unpainted[c] = static_cast<int>(c);
    auto firstUnpainted = [&](int c) {
        while (unpainted[static_cast<size_t>(c)] != c) {
            unpainted[static_cast<size_t>(c)] = unpainted[static_cast<size_t>(unpainted[static_cast<size_t>(c)])];
            c = unpainted[static_cast<size_t>(c)];
        }
        return c;
    };
    for (auto w = sheet.widths.rbegin(); w != sheet.widths.rend(); ++w) {
        if (w->last < 1 || w->first > cols) continue;
        const int last = static_cast<int>(std::min<long>(cols, w->last));
        for (int c = firstUnpainted(static_cast<int>(std::max(1L, w->first))); c <= last; c = firstUnpainted(c)) {
            grid.widths[static_cast<size_t>(c) - 1] = w->width;
            unpainted[static_cast<size_t>(c)] = c + 1;
        }
    }
    return kGridFileDone;
}

int writeGridFile(const Grid& grid, const char* path, short type, std::string* why) {
    if (type != kGridFileSpreadsheet && type != kGridFileText) return kGridFileForeign;
    const std::string contents = type == kGridFileText ? tabText(grid) : workbookText(grid);
    bool opened = false;
    std::string error;
    const bool written = saveThroughGate({text::pathToBytes(path), SavedKind::File, {}, Replacing::Yes},
                                         [&](int fd, std::string& failed) {
                                             opened = true;
                                             return writeWhole(fd, contents, failed);
                                         },
                                         error);
    if (written) return kGridFileDone;
    if (why) *why = error;
    return opened ? kGridFileNotWritten : kGridFileCannotOpen;
}

}  // namespace win
