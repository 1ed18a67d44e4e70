// The suite's registry values, the SteelBar readers and the recent-project list.
#include <fstream>
#include <sstream>
#include "platform/win/private_profile.h"
#include "platform/win/settings_home.h"
#include "project/recent_file_list.h"
#include "project/registry_settings.h"
#include "tests/common/app_test.h"

namespace {

using RegistrySettingsTest = AppTest;

// Reads the whole file into one string. A file that can't be opened gives empty text, so a search
// for a section name also finds nothing when the file was never created.
std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Stores one text value under a SteelBar subkey, creating the key if it is not there yet. The
// length passed counts the terminating zero. A failed ASSERT here only leaves this helper; the
// calling test runs on.
void WriteSteelBar(const char* subkey, const char* value, const char* text) {
    HKEY key = nullptr;
    CString path = CString("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SteelBar\\") + subkey;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyEx(HKEY_LOCAL_MACHINE, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr));
    RegSetValueEx(key, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), static_cast<DWORD>(strlen(text) + 1));
    RegCloseKey(key);
}

TEST_F(RegistrySettingsTest, AMissingValueReadsEmptyAndCreatesNothing) {
    EXPECT_EQ("", Registry("Running State", "WindowStyle"));
    EXPECT_EQ(std::string::npos, FileText(win::settingsPath("registry.ini")).find("Running State"));
    SetRegistry("Running State", "WindowStyle", "INSIDE_WINDOW");
    EXPECT_EQ("INSIDE_WINDOW", Registry("Running State", "WindowStyle"));
    // An empty value reads back just like a missing one, so callers can't tell the two apart.
    SetRegistry("Running State", "WindowStyle", "");
    EXPECT_EQ("", Registry("Running State", "WindowStyle"));
}

TEST_F(RegistrySettingsTest, SteelBarReadersStopAtTheFirstMissingValue) {
    for (const char* h : {"H0", "H1", "H2", "H3"}) WriteSteelBar("TextSize", h, "4.5");
    // The -1 marks show which outputs the reader touched: with only H0 to H3 stored, the first
    // four become 4.5, the last four keep -1, and the result is 0.
    double v[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(0, ReadSteelBarTextSizes(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(4.5, v[i]) << i;
    for (int i = 4; i < 8; ++i) EXPECT_EQ(-1, v[i]) << i;

    for (const char* w : {"LineWidth1", "LineWidth2", "LineWidth3", "LineWidth4"}) WriteSteelBar("LineWidth", w, "0.3");
    double w[4] = {};
    // With all four widths present the reader returns 1, against 0 for an incomplete set.
    EXPECT_EQ(1, ReadSteelBarLineWidths(&w[0], &w[1], &w[2], &w[3]));
    EXPECT_EQ(0.3, w[3]);

    short colors[8] = {};
    WriteSteelBar("LayerColor", "Color1", "7");
    // The result is 0 because only Color1 exists, yet that colour has already been stored in the
    // array.
    EXPECT_EQ(0, ReadSteelBarLayerColors(colors));
    EXPECT_EQ(7, colors[0]);

    CString chinese = "x", english = "y";
    WriteSteelBar("FontName", "Chinese", "FSDB");
    // Unlike the sizes, a missing font name does overwrite its output: "y" becomes empty.
    ReadSteelBarFonts(&chinese, &english);
    EXPECT_STREQ("FSDB", chinese);
    EXPECT_STREQ("", english);
}

TEST_F(RegistrySettingsTest, RecentListMovesAPathToTheTopWithoutDuplicates) {
    struct Case {
        const char* what;
        const char* added;
        std::vector<std::string> after;
    } cases[] = {
        {"the second entry swaps with the first", "b.kvt", {"b.kvt", "a.kvt", "c.kvt", "d.kvt", "e.kvt", "f.kvt"}},
        {"the first entry changes nothing", "a.kvt", {"a.kvt", "b.kvt", "c.kvt", "d.kvt", "e.kvt", "f.kvt"}},
        {"a new path drops the sixth", "new.kvt", {"new.kvt", "a.kvt", "b.kvt", "c.kvt", "d.kvt", "e.kvt"}},
        {"the sixth entry moves up", "f.kvt", {"f.kvt", "a.kvt", "b.kvt", "c.kvt", "d.kvt", "e.kvt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes the six entries afresh, since the list saved by the case before would
        // otherwise be its start.
        const char* start[] = {"a.kvt", "b.kvt", "c.kvt", "d.kvt", "e.kvt", "f.kvt"};
        for (int i = 0; i < 6; ++i) {
            CString key;
            // Keys count from File1 while entries count from 0, so File1 is entry(0).
            key.Format("File%d", i + 1);
            WritePrivateProfileString("Recent File List", key, start[i], "Corvane.ini");
        }
        WritePrivateProfileString("Recent File List", "File7", "g.kvt", "Corvane.ini");
        RecentFileList list(6);
        list.AddRecentFile(c.added);
        // A second list reads the stored keys, so the check covers what was saved and not just
        // what the first list holds in memory. Adding new.kvt, for example, shifts a.kvt to e.kvt
        // down one place and f.kvt falls off.
        RecentFileList read(6);
        read.LoadRecentFiles();
        for (int i = 0; i < 6; ++i) EXPECT_EQ(c.after[i], read.entry(i).str()) << i;
        char seventh[260];
        GetPrivateProfileString("Recent File List", "File7", "None", seventh, 260, "Corvane.ini");
        EXPECT_STREQ("g.kvt", seventh) << "keys beyond the sixth are not the list's";
    }
}

TEST_F(RegistrySettingsTest, AnEmptyRecentListFillsWithNone) {
    RecentFileList list(6);
    list.AddRecentFile("p.kvt");
    list.LoadRecentFiles();
    EXPECT_STREQ("p.kvt", list.entry(0));
    // An unused place holds the text "None", not an empty string, so code walking the entries has
    // to compare with that word.
    for (int i = 1; i < 6; ++i) EXPECT_STREQ("None", list.entry(i));
}

}  // namespace
