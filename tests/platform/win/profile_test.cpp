// Private profile files: the recent-project list's calls, the Windows folder, defaults and limits.
#include "settings_fixture.h"
#include <cstring>
#include "platform/win/private_profile.h"

namespace {

using ProfileTest = SettingsTest;

// Values are written with one profile call and read back with another, and the stored file is
// looked at directly where its encoding matters. A file name without a folder leads to the
// "windows" folder of the settings home, and so does a full path built from GetWindowsDirectory.
// Callers pass code page 936 text while the file holds UTF-8.
TEST_F(ProfileTest, BareNamesLiveInTheWindowsFolderAndRoundTrip) {
    char buf[260];
    // Nothing has been written yet, so the default is copied instead; 4 is the length of "None"
    // without its zero.
    EXPECT_EQ(GetPrivateProfileString("Recent File List", "File1", "None", buf, sizeof buf, "Corvane.ini"), 4u);
    EXPECT_STREQ(buf, "None");
    std::string path = "D:\\项目\\桥.kvt";
    ASSERT_TRUE(WritePrivateProfileString("Recent File List", "File1", path.c_str(), "Corvane.ini"));
    GetPrivateProfileString("Recent File List", "file1", "None", buf, sizeof buf, "Corvane.ini");
    EXPECT_EQ(std::string(buf), path) << "key names compare without regard to case";
    EXPECT_NE(read("windows/Corvane.ini").find(utf8("File1=D:\\项目\\桥.kvt")), std::string::npos) << "UTF-8 in the file";

    // The same file reached through the Windows folder's own name.
    char dir[MAX_PATH];
    GetWindowsDirectory(dir, sizeof dir);
    std::string full = std::string(dir) + "\\Corvane.ini";
    GetPrivateProfileString("Recent File List", "File1", "None", buf, sizeof buf, full.c_str());
    EXPECT_EQ(std::string(buf), path);
}

TEST_F(ProfileTest, ReadsFollowWindowsRules) {
    ASSERT_TRUE(WritePrivateProfileString("S", "Quoted", "\"a b\"", "t.ini"));
    ASSERT_TRUE(WritePrivateProfileString("S", "Number", "42abc", "t.ini"));
    ASSERT_TRUE(WritePrivateProfileString("S", "Long", std::string(300, 'x').c_str(), "t.ini"));
    // Only acceptance is checked for this pair, but the reads below use the same file, so line
    // breaks in a key or value must not spoil its neighbours.
    ASSERT_TRUE(WritePrivateProfileString("S", "Two\nLines", "a\nb", "t.ini"));
    char buf[260];
    struct Case {
        const char* key;
        const char* def;
        const char* expected;
    };
    // Quotes around a stored value are taken off, blanks at the end of a default are cut, and a
    // null default reads as empty text.
    const Case cases[] = {
        {"Quoted", "", "a b"},
        {"Missing", "None   ", "None"},
        {"Missing", nullptr, ""},
    };
    for (const auto& c : cases) {
        GetPrivateProfileString("S", c.key, c.def, buf, sizeof buf, "t.ini");
        EXPECT_STREQ(buf, c.expected) << c.key;
    }
    // Of the 300 characters 259 fit beside the zero in 260 bytes, and the result does not count
    // the zero.
    EXPECT_EQ(GetPrivateProfileString("S", "Long", "", buf, sizeof buf, "t.ini"), 259u) << "cut to the buffer";
    // "42abc" gives 42: reading stops at the first character that is no digit.
    EXPECT_EQ(GetPrivateProfileInt("S", "Number", 5, "t.ini"), 42u);
    EXPECT_EQ(GetPrivateProfileInt("S", "Missing", 5, "t.ini"), 5u);
    // Deleting a key, then the section.
    ASSERT_TRUE(WritePrivateProfileString("S", "Quoted", nullptr, "t.ini"));
    GetPrivateProfileString("S", "Quoted", "gone", buf, sizeof buf, "t.ini");
    EXPECT_STREQ(buf, "gone");
    // A null key removes the whole section, so Number, 42 a moment ago, falls back to the default
    // 5.
    ASSERT_TRUE(WritePrivateProfileString("S", nullptr, nullptr, "t.ini"));
    EXPECT_EQ(GetPrivateProfileInt("S", "Number", 5, "t.ini"), 5u);
}

TEST_F(ProfileTest, KeysBeyondTheListAreLeftAlone) {
    for (int i = 0; i <= 8; ++i) {
        std::string key = "File" + std::to_string(i);
        WritePrivateProfileString("Recent File List", key.c_str(), ("p" + std::to_string(i)).c_str(), "Corvane.ini");
    }
    // Clearing rewrites File1 to File6 only. File0 and File8 lie on either side of that range, so
    // a write that touched more than its own key would show in one of them.
    for (int i = 1; i <= 6; ++i) {
        std::string key = "File" + std::to_string(i);
        WritePrivateProfileString("Recent File List", key.c_str(), "None", "Corvane.ini");
    }
    char buf[260];
    GetPrivateProfileString("Recent File List", "File8", "None", buf, sizeof buf, "Corvane.ini");
    EXPECT_STREQ(buf, "p8");
    GetPrivateProfileString("Recent File List", "File0", "None", buf, sizeof buf, "Corvane.ini");
    EXPECT_STREQ(buf, "p0");
}

}  // namespace
