// Message boxes and file dialogs answered from the input stream, and with no answer.
#include "window_model_fixture.h"
#include <fstream>

namespace {

using BoxesTest = WindowModelTest;

// A box takes the script's answer, else its default button; at the end of the script it takes its
// cancel answer, never a Yes of its own; a command line the program typed ahead stays for the command
// line, and the script's answer behind it answers the box.
TEST_F(BoxesTest, MessageBoxTakesItsAnswerOrItsDefaultButton) {
    struct Case {
        UINT type;
        const char* script;
        int answer;
        bool answered;
        int mismatches;
        const char* typedAhead = nullptr;
    };
    const Case cases[] = {
        {MB_OK, "", IDOK, false, 0},
        {MB_YESNO, "@msgbox NO\n", IDNO, true, 0},
        {MB_YESNO | MB_DEFBUTTON2, "", IDNO, false, 0},
        {MB_OKCANCEL | MB_ICONEXCLAMATION, "@msgbox cancel\n", IDCANCEL, true, 0},
        {MB_YESNOCANCEL, "@msgbox CANCEL\n", IDCANCEL, true, 0},
        {MB_YESNO, "@msgbox OK\n", IDYES, false, 1},  // OK is no button of a Yes/No box
        {MB_YESNOCANCEL, "LM\n", IDYES, false, 0},    // a command line is no answer
        {MB_YESNO, "", IDNO, false, 0},                 // the end of the script
        {MB_OKCANCEL, "", IDCANCEL, false, 0},
        {MB_YESNO, "", IDNO, false, 0, "\x03"},        // the end of the script behind a Ctrl+C typed ahead
        {MB_YESNO, "@msgbox NO\n", IDNO, true, 0, "\x03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        answers(c.script);
        if (c.typedAhead) input::Stream::instance().typeAhead(c.typedAhead);
        win::messageBoxLog().clear();
        EXPECT_EQ(::MessageBox(nullptr, "是否保存?", "退出Travenna", c.type), c.answer) << c.script;
        ASSERT_EQ(win::messageBoxLog().size(), 1u);
        EXPECT_EQ(win::messageBoxLog()[0].answered, c.answered) << c.script;
        EXPECT_EQ(input::Stream::instance().mismatches(), c.mismatches) << c.script;
        if (c.typedAhead) {
            EXPECT_EQ(input::Stream::instance().next()->text, c.typedAhead) << "the typed line stays";
        }
    }
    EXPECT_NE(TranscriptUtf8().find(utf8("退出Travenna")), std::string::npos);
    EXPECT_NE(TranscriptUtf8().find(utf8("是否保存?")), std::string::npos);
}

TEST_F(BoxesTest, CaptionsFollowTheCaller) {
    Answers("@msgbox OK\n@msgbox OK\n@msgbox OK\n");
    AfxMessageBox("数据库中没有图形布置信息");
    ::MessageBox(nullptr, "text", nullptr, MB_OK);
    CWnd w;
    w.CreateEx(0, nullptr, "w", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr);
    w.MessageBox("您是否确定退出Travenna?", "退出Travenna", MB_OKCANCEL | MB_ICONEXCLAMATION);
    const auto& log = win::messageBoxLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].caption, AfxGetAppName());
    EXPECT_EQ(log[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION)) << "MFC adds the icon an OK box lacks";
    EXPECT_EQ(log[1].caption, "Error");
    EXPECT_EQ(log[2].caption, std::string("退出Travenna"));
    EXPECT_EQ(log[2].answer, IDOK);
}

TEST_F(BoxesTest, FileDialogTakesAPathOrIsCancelled) {
    // Paths in the program are code page 936; the file on disk has its UTF-8 name.
    std::string existing = home_ + "/项目.kvt";
    std::ofstream(utf8(existing)) << "x";
    const std::string& existingGbk = existing;
    struct Case {
        BOOL open;
        const char* ext;
        DWORD flags;
        std::string script;
        INT_PTR result;
        std::string path;  // code page 936
    };
    const Case cases[] = {
        {TRUE, ".kvt", OFN_HIDEREADONLY, "@file " + existing + "\n", IDOK, existingGbk},
        {TRUE, ".kvt", OFN_HIDEREADONLY, "", IDCANCEL, ""},
        {TRUE, ".kvt", OFN_HIDEREADONLY, "LoadDB\n", IDCANCEL, ""},
        {FALSE, ".TXT", OFN_OVERWRITEPROMPT, "@file " + home_ + "/结果\n", IDOK, home_ + "/结果.TXT"},
        {TRUE, ".kvt", OFN_FILEMUSTEXIST, "@file " + home_ + "/missing.kvt\n", IDCANCEL, ""},
        {TRUE, ".kvt", OFN_FILEMUSTEXIST, "@file " + home_ + "/missing.kvt\n@msgbox OK\n@file " + existing + "\n", IDOK, existingGbk},
        {FALSE, ".kvt", OFN_OVERWRITEPROMPT, "@file " + existing + "\n@msgbox NO\n", IDCANCEL, ""},
        {FALSE, ".kvt", OFN_OVERWRITEPROMPT, "@file " + existing + "\n@msgbox YES\n", IDOK, existingGbk},
        // A script that ends at the question has not said Yes: the file is not replaced.
        {FALSE, ".kvt", OFN_OVERWRITEPROMPT, "@file " + existing + "\n", IDCANCEL, ""},
        // Nor has one that goes on without answering it: only a Yes said replaces a file.
        {FALSE, ".kvt", OFN_OVERWRITEPROMPT, "@file " + existing + "\nLINE\n", IDCANCEL, ""},
    };
    for (const auto& c : cases) {
        answers(c.script);
        CFileDialog d(c.open, c.ext, nullptr, c.flags, "桥梁CAD项目文件 (*.kvt)|*.kvt|All Files (*.*)|*.*||");
        d.m_ofn.lpstrTitle = "打开项目文件";
        EXPECT_EQ(d.DoModal(), c.result) << c.script;
        if (c.result == IDOK) {
            EXPECT_EQ(std::string(d.GetPathName()), c.path) << c.script;
        }
    }
    EXPECT_NE(TranscriptUtf8().find(utf8("打开项目文件")), std::string::npos);
    EXPECT_NE(TranscriptUtf8().find("*.kvt"), std::string::npos);
}

TEST_F(BoxesTest, FileDialogNamesItsParts) {
    answers("@file /data/桥/layout.dwg\n");
    CFileDialog d(TRUE, ".dwg");
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.GetFileName(), "layout.dwg");
    EXPECT_EQ(d.GetFileExt(), "dwg");
    EXPECT_EQ(d.GetFileTitle(), "layout");
}

}  // namespace
