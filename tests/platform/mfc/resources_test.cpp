// The program's resource scripts: every shipped script reads without error, the templates and
// menus the program opens are there with their captions, sizes and item states, and a broken
// script costs only the resource it was defining.
#include "window_model_fixture.h"
#include <fstream>
#include "platform/win/resources.h"

namespace {

using ResourcesTest = WindowModelTest;

TEST_F(ResourcesTest, EveryShippedScriptReads) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const char* folder : {"dialogs", "menus"}) {
        for (const auto& e : fs::directory_iterator(fs::path(TRAVENNA_SOURCE_DIR) / "resources" / folder)) {
            if (e.path().extension() != ".rc") continue;
            win::Resources fresh;
            EXPECT_TRUE(fresh.loadFile(e.path().string())) << e.path();
            ++files;
        }
    }
    EXPECT_GT(files, 0);
}

TEST_F(ResourcesTest, TheProgramsDialogsAreThereWithTheirCaptionsAndSizes) {
    struct Case {
        int id;
        const char* caption;
        int cx, cy;
    };
    const Case cases[] = {
        {104, "选择桥幅", 109, 66},
        {1001, "", 224, 133},
        {1007, "打开项目文件", 226, 111},
        {1009, "设置字体", 138, 117},
        {1011, "确认绘图目标", 188, 68},
        {1013, "选择视图标题", 178, 67},
        {1015, "确认下部构造绘图区间(一般构造图)", 253, 93},
        {1016, "确认上部构造绘图区间(一般构造图)", 253, 93},
        {1028, "绘图控制", 290, 140},
        {1035, "绘图控制", 300, 206},
        {1055, "画预应力钢束布置图", 201, 90},
        {1056, "设置线宽", 97, 92},
        {1057, "设置字高", 145, 178},
        {1079, "", 514, 0},
        {1090, "绘图控制", 290, 110},
    };
    for (const auto& c : cases) {
        const win::DialogTemplate* t = win::resources().dialog(c.id);
        ASSERT_NE(t, nullptr) << c.id;
        EXPECT_EQ(t->caption, c.caption) << c.id;
        EXPECT_EQ(t->cx, c.cx) << c.id;
        EXPECT_EQ(t->cy, c.cy) << c.id;
    }
    EXPECT_EQ(win::resources().dialog(1079)->menu, 1037);
}

TEST_F(ResourcesTest, SortedTemplateListsComeUpInOrder) {
    answers("@dialog 1116:select=0 OK\n");
    CDialog d(1013);
    ASSERT_TRUE(d.Create(1013u));
    CComboBox styles;
    ASSERT_TRUE(styles.SubclassDlgItem(1112, &d));
    ASSERT_EQ(styles.GetCount(), 2);
    CString first;
    styles.GetLBText(0, first);
    EXPECT_EQ(first, "Ⅰ,Ⅱ,Ⅲ,...") << "Ⅰ (A2 F1) sorts before Ａ (A3 C1)";
    d.DestroyWindow();
}

TEST_F(ResourcesTest, MenusCarryTheirInitialStates) {
    CMenu full;
    ASSERT_TRUE(full.LoadMenu(1037));
    ASSERT_EQ(full.GetMenuItemCount(), 10);
    const char* families[] = {"桥型布置图(&Q)", "上构一般构造图(&S)", "下构一般构造图(&X)", "参数化钢筋图(&E)", "交互式钢筋图(&N)"};
    for (int i = 0; i < 5; ++i) {
        CString text;
        full.GetMenuString(static_cast<UINT>(i + 2), text, MF_BYPOSITION);
        EXPECT_EQ(text, families[i]);
    }
    EXPECT_TRUE(full.GetMenuState(1345, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(full.GetMenuState(1385, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(full.GetMenuState(1270, MF_BYCOMMAND) & MF_CHECKED);
    CMenu none;
    ASSERT_TRUE(none.LoadMenu(1039));
    EXPECT_EQ(none.GetMenuItemCount(), 5);
    EXPECT_NE(none.GetMenuState(1357, MF_BYCOMMAND), static_cast<UINT>(-1)) << "常用符号 is only in the short menu";
    EXPECT_EQ(full.GetMenuState(1357, MF_BYCOMMAND), static_cast<UINT>(-1));
}

TEST_F(ResourcesTest, ABrokenScriptCostsOnlyTheResourceItWasDefining) {
    std::string path = home_ + "/broken.rc";
    std::ofstream(path) << "7001 DIALOG 0, 0, 10, 10\n"
                           "STYLE WS_POPUP | NO_SUCH_STYLE\n"
                           "BEGIN\n"
                           "    EDITTEXT 1, 1, 1, 1, 1\n"
                           "END\n"
                           "7002 MENU\n"
                           "BEGIN\n"
                           "    MENUITEM \"ok\", 7\n"
                           "END\n";
    win::Resources r;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(r.loadFile(path));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("broken.rc:2"), std::string::npos) << err;
    EXPECT_NE(err.find("NO_SUCH_STYLE"), std::string::npos) << err;
    EXPECT_EQ(r.dialog(7001), nullptr);
    EXPECT_NE(r.menu(7002), nullptr);
}

TEST_F(ResourcesTest, AMissingTemplateIsReportedNotShown) {
    CDialog d(4711);
    testing::internal::CaptureStderr();
    EXPECT_EQ(d.DoModal(), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("4711"), std::string::npos);
    ASSERT_EQ(win::messageBoxLog().size(), 1u);
}

}  // namespace
