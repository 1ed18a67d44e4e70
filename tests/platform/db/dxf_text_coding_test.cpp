// The texts of a DXF file come into the program's code page 936 from the code page the file is in:
// UTF-8 from R2007 on, else the one its header names, wherever in the header it names it; what
// code page 936 cannot hold is kept as "\U+XXXX", a byte that is no character as "[xx]", and
// each such change is said with its line.
#include <gtest/gtest.h>
#include <string>
#include "platform/db/database.h"
#include "platform/db/dxf_reader.h"
#include "platform/db/text.h"

namespace {

// A file of one TEXT in model space: its header gives $ACADVER, then $PROJECTNAME holding the
// same text, with $DWGCODEPAGE (when given) before or after it.
std::string fileOf(const std::string& version, const std::string& codePage, bool codePageLast, const std::string& text) {
    const std::string page = codePage.empty() ? "" : "  9\n$DWGCODEPAGE\n  3\n" + codePage + "\n";
    return "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\n" + version + "\n" + (codePageLast ? "" : page) +
           "  9\n$PROJECTNAME\n  1\n" + text + "\n" + (codePageLast ? page : "") +
           "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  5\n2A\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n"
           " 40\n2.5\n  1\n" + text + "\n  0\nENDSEC\n  0\nEOF\n";
}

TEST(DxfTextCoding, TextsComeInFromTheFilesCodePage) {
    using namespace std::string_literals;
    const struct Case {
        const char* name;
        const char* version;
        const char* codePage;  // "": the header names none
        bool codePageLast;
        std::string bytes;     // the text in the file
        std::string read;      // code page 936 (narrow literals are)
        const char* said;      // "": nothing
    } cases[] = {
        {"code page 936 as it is", "AC1015", "ANSI_936", false, "\xc7\xc5\xc1\xba 1#", "桥梁 1#", ""},
        {"no code page named: 936", "AC1015", "", false, "\xc7\xc5\xc1\xba", "桥梁", ""},
        {"1252, a code of another character kept", "AC1015", "ANSI_1252", false, "\\U+6865 \xb1" "5\xb0",
         "\\U+6865 ±5°", ""},
        {"1252 named after the texts", "AC1015", "ANSI_1252", true, "\xb1" "5\xb0", "±5°", ""},
        {"lower case, DOS page", "AC1009", "dos850", false, "\xf1" "5\xf8", "±5°", ""},
        {"1252, a byte of no character", "AC1015", "ANSI_1252", false, "a\x81z", "a[81]z",
         "\"a[81]z\" is not code page ANSI_1252: the byte 81 is kept as [81]"},
        {"949, a character 936 cannot hold", "AC1015", "ANSI_949", false, "\xc7\xd1", "\\U+D55C",
         "U+D55C cannot be held in code page 936: kept as \\U+ codes"},
        {"a code page not read", "AC1015", "ANSI_9999", false, "\xc7\xc5", "\xc7\xc5",
         "the drawing's code page \"ANSI_9999\" ($DWGCODEPAGE) is not one the program reads: its texts are read "
         "as code page 936"},
        {"UTF-8 whatever the header's page", "AC1024", "ANSI_1252", false, "\xe6\xa1\xa5 \xc2\xb1", "桥 ±", ""},
        {"bytes of no UTF-8 kept apart", "AC1024", "", false, "B\xff\xfe", "B[FF][FE]",
         "\"B[FF][FE]\" is not UTF-8: the bytes FF, FE are kept as [FF], [FE]"},
        {"a NUL", "AC1024", "", false, "ab\0cd"s, "ab cd", "a NUL character is read as a blank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbDatabase db(false);
        std::string message;
        ASSERT_EQ(db::readDxf(fileOf(c.version, c.codePage, c.codePageLast, c.bytes), db, message), Acad::eOk) << message;
        auto* ms = static_cast<AcDbBlockTableRecord*>(db.modelSpaceId().stub()->object.get());
        ASSERT_EQ(ms->entityIds().size(), 1u);
        auto* text = AcDbText::cast(ms->entityIds().front().stub()->object.get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text->textString()), c.read);
        // The header's text the same, whether the code page came before it or after.
        std::string written;
        ASSERT_EQ(db.writeDxf(written), Acad::eOk);
        EXPECT_NE(written.find("$PROJECTNAME\n  1\n" + c.read + "\n"), std::string::npos) << written.substr(0, 400);
        if (!*c.said) {
            EXPECT_EQ(message, "");
        } else {
            EXPECT_NE(message.find(c.said), std::string::npos) << message;
        }
    }
}

// A change made in many texts (a name at each reference to it) is said once, with their lines.
TEST(DxfTextCoding, AChangeInManyTextsIsSaidOnceWithTheirLines) {
    std::string entities;
    for (int k = 0; k < 8; ++k) entities += "  0\nLINE\n  8\nL\xff\n 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n0.0\n";
    const std::string file = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1024\n  0\nENDSEC\n"
                             "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
    AcDbDatabase db(false);
    std::string message;
    ASSERT_EQ(db::readDxf(file, db, message), Acad::eOk) << message;
    EXPECT_EQ(message.find("lines 18, 30, 42, 54, 66 and 3 more: \"L[FF]\" is not UTF-8"), 0u) << message;
    const std::string name = "\"L[FF]\"";
    EXPECT_EQ(message.find(name, message.find(name) + 1), std::string::npos) << "said once: " << message;
}

// A text of many characters code page 936 cannot hold names each once, the first few, and counts
// the rest; so do many texts of one name.
TEST(DxfTextCoding, ManyCharactersAreNamedOnceAndTheRestCounted) {
    std::string hangul;  // 가 to 괄 (U+AC00 to U+AC09), twice over
    for (int round = 0; round < 2; ++round)
        for (unsigned k = 0; k < 10; ++k) {
            const unsigned cp = 0xAC00 + k;
            hangul += static_cast<char>(0xE0 | (cp >> 12));
            hangul += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            hangul += static_cast<char>(0x80 | (cp & 0x3F));
        }
    AcDbDatabase db(false);
    std::string message;
    ASSERT_EQ(db::readDxf(fileOf("AC1024", "", false, hangul), db, message), Acad::eOk) << message;
    EXPECT_EQ(message,
              "lines 12, 34: U+AC00, U+AC01, U+AC02, U+AC03, U+AC04, U+AC05, U+AC06, U+AC07 and 2 more cannot be "
              "held in code page 936: kept as \\U+ codes, as drawing files write them");
}

}  // namespace
