// What stands after a drawing's end (EOF) and before its first line: bytes that hold no record, as
// other readers pass them over (the DOS end mark Ctrl+Z older writers add, NUL bytes a file made
// longer than its text holds, blank lines), are no part of the drawing, and it is read, the NUL
// bytes said; a UTF-8 byte-order mark first (a text editor saved it in UTF-8) is passed over and
// the texts read as UTF-8. A record after the end stays refused, naming its line. Before, each
// harmless ending was refused as a bad group code or a file ending after a group code, and the mark
// was read as part of the first group code.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include "drawing_fixture.h"
#include "platform/db/dxf_reader.h"
#include "platform/db/line.h"
#include "platform/db/text.h"
#include "platform/text/encoding.h"

namespace {

// A drawing of a line and a Chinese text, as this layer writes it (code page 936).
std::string drawingFile() {
    dbtest::WorkingDb w;
    dbtest::append(*w, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(9, 9, 0)));
    dbtest::append(*w, new AcDbText(AcGePoint3d(1, 2, 0), "桥型布置图"));
    std::string file;
    w->writeDxf(file);
    return file;
}

// The number of the file's line that holds the group code of its EOF (the line before "EOF").
int eofLine(const std::string& file) {
    const std::size_t at = file.rfind("\nEOF");
    return static_cast<int>(std::count(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
}

std::string withCrLf(const std::string& file) {
    std::string out;
    for (const char c : file) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

TEST(FileEnds, BytesThatHoldNoRecordAfterTheEndAreNoPartOfTheDrawing) {
    const std::string file = drawingFile();
    ASSERT_EQ(file.substr(file.size() - 5), "\nEOF\n");
    const std::string eof = std::to_string(eofLine(file));
    const struct Case {
        const char* what;
        std::string text;
        std::string said;  // the reader's message
    } cases[] = {
        {"nothing after the end", file, ""},
        {"the DOS end mark", file + "\x1a", ""},
        {"the DOS end mark on the end's own line", file.substr(0, file.size() - 1) + "\x1a", ""},
        {"CR LF line ends and the DOS end mark", withCrLf(file) + "\x1a", ""},
        {"NUL bytes", file + std::string(4096, '\0'), "4096 NUL bytes stand after the file's end (EOF, line " + eof + "): no part of the drawing, left out"},
        {"one NUL byte on the end's own line", file.substr(0, file.size() - 1) + std::string(1, '\0') + "\n",
         "1 NUL byte stands after the file's end (EOF, line " + eof + "): no part of the drawing, left out"},
        {"blank lines", file + "\n\n\n", ""},
        {"blanks, tabs and CR LF", file + "  \t\r\n \n\t", ""},
        {"a byte-order mark first, the texts in UTF-8", "\xEF\xBB\xBF" + text::toUtf8(file), ""},
        {"a byte-order mark first and the DOS end mark", "\xEF\xBB\xBF" + text::toUtf8(file) + "\x1a", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbDatabase db(false);
        std::string message;
        ASSERT_EQ(db::readDxf(c.text, db, message), Acad::eOk) << message;
        EXPECT_EQ(message, c.said);
        std::string back;
        ASSERT_EQ(db.writeDxf(back), Acad::eOk);
        EXPECT_TRUE(back == file) << "the drawing read is the drawing written";
    }
}

TEST(FileEnds, ARecordAfterTheEndIsRefusedAtItsLine) {
    const std::string file = drawingFile();
    const int eof = eofLine(file);
    const std::string end = "the file goes on after its end (EOF, line " + std::to_string(eof) + ")";
    const struct Case {
        const char* what;
        std::string text;
        int line;  // of the record after the end
    } cases[] = {
        {"a second drawing", file + file, eof + 2},
        {"a record after blank lines", file + "\n\n  0\nEOF\n", eof + 4},
        {"a record after NUL bytes on its line", file + std::string(16, '\0') + "  0\nEOF\n", eof + 2},
        {"a comment after the DOS end mark", file + "\x1a" + "999\nnote\n", eof + 2},
        {"a record after a byte-order mark and blank lines", "\xEF\xBB\xBF" + text::toUtf8(file) + "\n  0\nLINE\n", eof + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbDatabase db(false);
        std::string message;
        EXPECT_EQ(db::readDxf(c.text, db, message), Acad::eBadDxfFile);
        EXPECT_EQ(message, "line " + std::to_string(c.line) + ": " + end);
    }
}

}  // namespace
