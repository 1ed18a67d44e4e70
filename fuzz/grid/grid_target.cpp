// The grid's table files under fuzzing. The bytes are read as a spreadsheet (XML) and as a text
// table; whatever is read is written in the same kind and must read back the same: the same extent,
// cells, column widths and row heights (in the XML, a control character the format cannot hold
// comes back as the writer's blank). A file is read or refused within its size: no crash, no hang.
#include <fstream>
#include <string>
#include "fuzz/fuzz_target.h"
#include "fuzz/own_folder.h"
#include "platform/win/grid.h"
#include "platform/win/grid_files.h"
#include "platform/text/encoding.h"

namespace {

bool writeBytes(const std::string& path, std::string_view data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

// A cell's text as a file can hold it: the files are UTF-8, so a byte that is no character of code
// page 936 (a file neither UTF-8 nor 936 is read as its bytes stand) comes back as '?'; and in the
// XML, control characters but tab and line ends are the writer's blank.
std::string asWritten(const std::string& cell, short type) {
    std::string text = text::fromUtf8(text::toUtf8(cell));
    if (type == kGridFileSpreadsheet)
        for (char& c : text)
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') c = ' ';
    return text;
}

std::string cellName(int r, int c) { return "cell " + std::to_string(r) + "," + std::to_string(c); }

// Reads the bytes as one kind of table; "" when refused or read back the same.
std::string readWriteRead(std::string_view data, short type, const char* extension) {
    const std::string in = fuzz::ownFolder() + "/in." + extension, out = fuzz::ownFolder() + "/out." + extension;
    if (!writeBytes(in, data)) return "";  // nothing to read: not the reader's fault
    win::Grid first;
    short found = type;
    if (win::readGridFile(first, in.c_str(), &found) != kGridFileDone) return "";
    if (win::writeGridFile(first, out.c_str(), found) != kGridFileDone) return std::string(extension) + ": a table read cannot be written";
    win::Grid second;
    short again = found;
    if (win::readGridFile(second, out.c_str(), &again) != kGridFileDone)
        return std::string(extension) + ": a table written is refused when read back";
    const std::string kind = std::string(extension) + ": ";
    if (second.rows != first.rows || second.cols != first.cols)
        return kind + "read back " + std::to_string(second.rows) + " x " + std::to_string(second.cols) + " from " +
               std::to_string(first.rows) + " x " + std::to_string(first.cols);
    for (int r = 1; r <= first.rows; ++r)
        for (int c = 1; c <= first.cols; ++c)
            if (second.cell(r, c) != asWritten(first.cell(r, c), found))
                return kind + cellName(r, c) + " \"" + first.cell(r, c) + "\" read back as \"" + second.cell(r, c) + "\"";
    if (found == kGridFileSpreadsheet) {
        if (second.widths != first.widths) return kind + "column widths read back otherwise";
        if (second.heights != first.heights) return kind + "row heights read back otherwise";
    }
    return "";
}

}  // namespace

std::string fuzz::checkInput(std::string_view data) {
    std::string fault = readWriteRead(data, kGridFileSpreadsheet, "XLS");
    if (fault.empty()) fault = readWriteRead(data, kGridFileText, "TXT");
    return fault;
}
