// CString in code page 936: byte positions, whole-character searching, trimming and case rules.
// Literals are compiled to code page 936; "丄" is 81 41 and "乤" is 81 61 (second bytes 'A' and 'a'),
// "乚" is 81 5D (second byte ']') and "–" is A8 43 (second byte 'C').
#include "platform/mfc/cstring.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

struct FindCase {
    const char* text;
    std::function<int(const CString&)> op;
    int expected;
    const char* what;
};

TEST(CStringTest, SearchingNeverMatchesTheSecondByteOfAChineseCharacter) {
    const FindCase cases[] = {
        {"丄B", [](const CString& s) { return s.Find('A'); }, -1, "ASCII char inside a two-byte char"},
        {"丄BA", [](const CString& s) { return s.Find('A'); }, 3, "ASCII char after a two-byte char"},
        {"乤bc", [](const CString& s) { return s.Find("abc"); }, -1, "substring straddling a character"},
        {"x乤abc", [](const CString& s) { return s.Find("abc"); }, 3, "substring on a boundary"},
        {"桥梁墩台", [](const CString& s) { return s.Find("墩台"); }, 4, "Chinese substring"},
        {"桥梁墩台", [](const CString& s) { return s.Find("墩", 5); }, -1, "start past the match"},
        {"a丄", [](const CString& s) { return s.ReverseFind('A'); }, -1, "reverse find skips second bytes"},
        {"a.b.c", [](const CString& s) { return s.ReverseFind('.'); }, 3, "reverse find"},
        {"乚x]", [](const CString& s) { return s.FindOneOf("]"); }, 3, "one-of skips second bytes"},
        {"ab桥c", [](const CString& s) { return s.FindOneOf("c桥"); }, 2, "one-of with a Chinese member"},
        {"1–2", [](const CString& s) { return s.Find('C'); }, -1, "en dash holds 'C' as its second byte"},
        {"", [](const CString& s) { return s.Find('a'); }, -1, "empty text"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.op(CString(c.text)), c.expected) << c.what;
}

struct EditCase {
    const char* text;
    std::function<void(CString&)> op;
    const char* expected;
    const char* what;
};

TEST(CStringTest, EditsKeepCharactersWhole) {
    const EditCase cases[] = {
        {"abc丄乤", [](CString& s) { s.MakeUpper(); }, "ABC丄乤", "upper leaves two-byte chars"},
        {"ABC丄", [](CString& s) { s.MakeLower(); }, "abc丄", "lower leaves two-byte chars"},
        {"ab桥梁", [](CString& s) { s.MakeReverse(); }, "梁桥ba", "reverse keeps byte pairs"},
        {"丄A丄", [](CString& s) { s.Replace('A', 'x'); }, "丄x丄", "replace char skips second bytes"},
        {"乤a乤a", [](CString& s) { s.Replace("a", "b"); }, "乤b乤b", "replace text on boundaries only"},
        {"第1跨第2跨", [](CString& s) { s.Replace("跨", "孔"); }, "第1孔第2孔", "replace Chinese"},
        {"丄A", [](CString& s) { s.Remove('A'); }, "丄", "remove skips second bytes"},
        {"  桥 \t", [](CString& s) { s.TrimLeft(); s.TrimRight(); }, "桥", "trim blanks"},
        {"xx桥xx", [](CString& s) { s.TrimLeft('x'); }, "桥xx", "trim left char"},
        {"桥丄AA", [](CString& s) { s.TrimRight('A'); }, "桥丄", "trim right stops at a two-byte char"},
        {"乚]]", [](CString& s) { s.TrimRight("]"); }, "乚", "trim right set keeps the pair"},
        {"0.500", [](CString& s) { s.TrimRight("0"); s.TrimRight('.'); }, "0.5", "trim zeros"},
        {"-+桥+", [](CString& s) { s.TrimLeft("+-"); }, "桥+", "trim left set"},
        {"abc", [](CString& s) { s.Insert(1, "桥"); }, "a桥bc", "insert text"},
        {"abc", [](CString& s) { s.Insert(9, 'x'); }, "abcx", "insert past the end appends"},
        {"abcdef", [](CString& s) { s.Delete(1, 2); }, "adef", "delete"},
        {"abc", [](CString& s) { s.Delete(5, 2); }, "abc", "delete past the end"},
        {"abc", [](CString& s) { s.SetAt(1, 'X'); }, "aXc", "set at"},
        {"", [](CString& s) { s.Format("%d_%s", 3, "跨中"); }, "3_跨中", "format"},
        {"桥", [](CString& s) { s.AppendFormat("%.3lf", 1.5); }, "桥1.500", "append format"},
        {"a", [](CString& s) { s += "桥"; s += 'b'; s += CString("c"); }, "a桥bc", "append"},
    };
    for (const auto& c : cases) {
        CString s(c.text);
        c.op(s);
        EXPECT_STREQ(s, c.expected) << c.what;
    }
}

struct PieceCase {
    std::function<CString(const CString&)> op;
    const char* expected;
    const char* what;
};

TEST(CStringTest, PiecesCountBytes) {
    const CString text("桥梁ab");
    const PieceCase cases[] = {
        {[](const CString& s) { return s.Left(2); }, "桥", "left"},
        {[](const CString& s) { return s.Right(2); }, "ab", "right"},
        {[](const CString& s) { return s.Mid(2, 2); }, "梁", "mid with count"},
        {[](const CString& s) { return s.Mid(4); }, "ab", "mid to end"},
        {[](const CString& s) { return s.Left(99); }, "桥梁ab", "left clamps"},
        {[](const CString& s) { return s.Mid(-3, 2); }, "桥", "mid clamps a negative start"},
        {[](const CString& s) { return s.Right(-1); }, "", "negative count"},
        {[](const CString& s) { return s.SpanIncluding("梁桥"); }, "桥梁", "span including"},
        {[](const CString& s) { return s.SpanExcluding("ab"); }, "桥梁", "span excluding"},
        {[](const CString&) { return CString("乤x").SpanExcluding("a"); }, "乤x", "span excluding skips second bytes"},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.op(text), c.expected) << c.what;
    EXPECT_EQ(text.GetLength(), 6);
    EXPECT_EQ(text[4], 'a');
    EXPECT_EQ(text.GetAt(10), '\0');
}

struct CompareCase {
    const char* a;
    const char* b;
    int compare;        // sign of Compare
    int compareNoCase;  // sign of CompareNoCase
};

int sign(int v) { return (v > 0) - (v < 0); }

TEST(CStringTest, ComparingFoldsOnlySingleByteLetters) {
    const CompareCase cases[] = {
        {"abc", "abc", 0, 0},
        {"abc", "ABC", 1, 0},
        {"abc", "abd", -1, -1},
        {"丄", "乤", -1, -1},  // second bytes 'A' and 'a' must not be folded together
        {"桥A", "桥a", -1, 0},
        {"Ⅰ", "Ⅱ", -1, -1},
        {"Ａ", "Ｂ", -1, -1},
        {"ab", "abc", -1, -1},
        {"桥", "a", 1, 1},
        {"", "", 0, 0},
    };
    for (const auto& c : cases) {
        CString a(c.a);
        EXPECT_EQ(sign(a.Compare(c.b)), c.compare) << c.a << " vs " << c.b;
        EXPECT_EQ(sign(a.Collate(c.b)), c.compare) << c.a << " vs " << c.b;
        EXPECT_EQ(sign(a.CompareNoCase(c.b)), c.compareNoCase) << c.a << " vs " << c.b;
    }
}

TEST(CStringTest, OperatorsAndBuffers) {
    CString a("桥"), b("梁");
    EXPECT_TRUE(a + b == "桥梁");
    EXPECT_TRUE("x" + a == CString("x桥"));
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE(CString().IsEmpty());
    EXPECT_STREQ(CString('-', 3), "---");

    CString buf;
    char* p = buf.GetBuffer(16);
    std::snprintf(p, 16, "%s", "K12+300");
    buf.ReleaseBuffer();
    EXPECT_STREQ(buf, "K12+300");
    EXPECT_EQ(buf.GetLength(), 7);
    p = buf.GetBufferSetLength(3);
    EXPECT_EQ(p[2], '2');
    EXPECT_STREQ(buf, "K12");
    buf.Empty();
    EXPECT_EQ(buf.GetLength(), 0);
    EXPECT_FALSE(buf.LoadString(1001));
}

}  // namespace
