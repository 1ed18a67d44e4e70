// The registry file: round trips of text and numbers, values and keys that are not there, handles
// opened for reading, short buffers, a damaged file, and runs sharing one settings home.
#include "settings_fixture.h"
#include <sys/wait.h>
#include <unistd.h>
#include <cstring>
#include <functional>
#include "platform/win/registry.h"

namespace {

using RegistryTest = SettingsTest;

// Most tests go through writeText and readText, which open a key, use it and close it again; those
// about a certain handle, size or error call the registry functions directly. Results are checked
// both in what the calls return and in registry.ini of the settings home, where the text is UTF-8.
// inOtherRun and ended add a second process that shares this file but not the memory. With it the
// tests show that a run answers with its own writes and deletions first, and with the file for
// values it never touched.
const char* kDrawing = "SOFTWARE\\Corvane\\Current Drawing";

// Creates the key when it is missing and counts the zero in the size, as REG_SZ text requires. A
// failed ASSERT leaves only this function, so the calling test goes on and has to notice through
// its own checks.
void writeText(const char* subKey, const char* name, const std::string& value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), static_cast<DWORD>(value.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

// The two-step read the program does: ask the size, then read into a buffer of that size.
LONG readText(const char* subKey, const char* name, std::string& out) {
    HKEY key = nullptr;
    LONG r = RegOpenKeyEx(HKEY_LOCAL_MACHINE, subKey, 0, KEY_READ, &key);
    if (r != ERROR_SUCCESS) return r;
    DWORD type = REG_SZ, size = 0;
    // Without a buffer only the size comes back, the zero included, so even an empty text asks for
    // one byte.
    r = RegQueryValueEx(key, name, nullptr, &type, nullptr, &size);
    if (r == ERROR_SUCCESS) {
        // The filler is not zero, so bytes the second call failed to write would show up in the
        // result instead of passing for the end of the text.
        std::string buf(size, '\x7f');
        r = RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &size);
        // Assigning from c_str() stops at the first zero and so drops the counted terminator. When
        // the key or the value is missing, this line is not reached and the caller's text stays as
        // it was.
        out = buf.c_str();
    }
    RegCloseKey(key);
    return r;
}

TEST_F(RegistryTest, TextValuesRoundTripInCodePage936AndAreStoredAsUtf8) {
    // The empty text must stay a value and not turn into a missing one, and the path holds
    // backslashes and quotes, which have a meaning of their own in the file's quoted form. The
    // rounds share one value name, so each also shows that a write replaces the one before.
    const char* values[] = {"桥型布置图", "", "C:\\Program Files\\a \"b\"", "Active"};
    for (const char* v : values) {
        writeText(kDrawing, "DrawingType", v);
        std::string got;
        ASSERT_EQ(readText(kDrawing, "DrawingType", got), ERROR_SUCCESS) << v;
        EXPECT_EQ(got, v);
    }
    writeText(kDrawing, "DrawingName", "桥型布置图");
    std::string file = read("registry.ini");
    EXPECT_NE(file.find("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Current Drawing]"), std::string::npos);
    EXPECT_NE(file.find(utf8("\"DrawingName\"=\"桥型布置图\"")), std::string::npos) << file;
}

TEST_F(RegistryTest, NumbersRoundTripInFourBytesOrInADword) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Autodesk\\ObjectARX\\2.0\\SampleApps\\VRNATBar\\Settings", 0, nullptr, 0,
                             KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // One number goes in as a DWORD with its sizeof and the other as a plain four-byte integer, so
    // the test holds whatever width the platform gives DWORD.
    DWORD one = 1;
    ASSERT_EQ(RegSetValueEx(key, "View All", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof one), ERROR_SUCCESS);
    std::uint32_t seven = 7;
    ASSERT_EQ(RegSetValueEx(key, "Watch AutoLISP loads", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&seven), 4), ERROR_SUCCESS);
    DWORD type = 0, value = 0, size = sizeof value;
    ASSERT_EQ(RegQueryValueEx(key, "View All", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(value, 1u);
    std::uint32_t small = 0;
    // The size is both input and output: it must state the room in the buffer before the call, and
    // the query above has written to it.
    size = 4;
    ASSERT_EQ(RegQueryValueEx(key, "Watch AutoLISP loads", nullptr, &type, reinterpret_cast<BYTE*>(&small), &size), ERROR_SUCCESS);
    EXPECT_EQ(small, 7u);
    RegCloseKey(key);
}

TEST_F(RegistryTest, WhatIsNotThereReadsAsMissingAndCreatesNothing) {
    std::string got = "untouched";
    EXPECT_EQ(readText("SOFTWARE\\Corvane\\No Such Key", "File", got), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(got, "untouched");
    // This has to come before the first writeText, which creates the file.
    EXPECT_FALSE(std::filesystem::exists(home_ + "/registry.ini")) << "reading never writes";

    writeText(kDrawing, "DrawingType", "x");
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kDrawing, 0, KEY_READ, &key), ERROR_SUCCESS);
    char buf[16] = "garbage";
    DWORD size = sizeof buf, type = 0;
    EXPECT_EQ(RegQueryValueEx(key, "FileName", nullptr, &type, reinterpret_cast<BYTE*>(buf), &size), ERROR_FILE_NOT_FOUND);
    EXPECT_STREQ(buf, "garbage") << "a missing value leaves the buffer alone";
    RegCloseKey(key);
}

TEST_F(RegistryTest, RefusalsComeWithTheirWindowsErrors) {
    writeText(kDrawing, "DrawingName", "a long drawing name");
    HKEY key = nullptr;
    // KEY_READ is the point here: through this handle the write is denied while the queries below
    // are still answered.
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kDrawing, 0, KEY_READ, &key), ERROR_SUCCESS);
    const char* v = "x";
    EXPECT_EQ(RegSetValueEx(key, "DrawingName", 0, REG_SZ, reinterpret_cast<const BYTE*>(v), 2), ERROR_ACCESS_DENIED);
    char small[4];
    DWORD size = sizeof small;
    EXPECT_EQ(RegQueryValueEx(key, "DrawingName", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size), ERROR_MORE_DATA);
    // "a long drawing name" has 19 characters, 20 with the zero. The failed call replaces the 4
    // passed in, so a caller can retry with a buffer of that size.
    EXPECT_EQ(size, 20u) << "the size needed, its zero included";
    RegCloseKey(key);
    // The variable still holds the old handle after the close, so both the query and a second
    // close must recognise it as no longer open.
    EXPECT_EQ(RegQueryValueEx(key, "DrawingName", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE) << "a closed key";
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, DamagedLinesAreSkippedAndAnUnreadableValueIsNoValue) {
    std::filesystem::create_directories(home_);
    // The bad lines differ in kind: one stands before any section, one has no equals sign, one has
    // a number that is not hexadecimal. Good lines stand between and after them, so reading must
    // pick up again each time.
    std::ofstream(home_ + "/registry.ini") << utf8("stray line\n"
                                              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Current Drawing]\n"
                                              "\"DrawingType\"=\"桥型布置图\"\n"
                                              "no equals sign\n"
                                              "\"Bad\"=dword:xyz\n"
                                              "\"DrawingName\"=\"A\"\n");
    std::string got;
    EXPECT_EQ(readText(kDrawing, "DrawingType", got), ERROR_SUCCESS);
    EXPECT_EQ(got, "桥型布置图");
    EXPECT_EQ(readText(kDrawing, "DrawingName", got), ERROR_SUCCESS);
    EXPECT_EQ(got, "A");
    // The name is there but its number cannot be read, so the error differs from that of a missing
    // value.
    EXPECT_EQ(readText(kDrawing, "Bad", got), ERROR_BADDB);
}

// Runs `work` in a process of its own (another run of the program on this settings home).
pid_t inOtherRun(const std::function<void()>& work) {
    pid_t pid = ::fork();
    if (pid == 0) {
        // The child starts with a copy of this run's memory as it was at the fork. It leaves
        // through _exit, so exit handlers inherited from the parent do not run a second time, and
        // its failed checks reach the parent only as exit status 1.
        work();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    return pid;
}

// Blocks until the child is gone. A child stopped by a signal fails WIFEXITED, so a crash counts
// as a failure just as a failed check in the child does.
bool ended(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(RegistryTest, RunsWritingAtOnceLoseNoneOfEachOthersValues) {
    constexpr int kRuns = 4, kValues = 40;
    std::vector<pid_t> runs;
    for (int r = 0; r < kRuns; ++r)
        runs.push_back(inOtherRun([r] {
            // Each value is its own open, write and close, which lets the runs interleave. Value 7
            // of run 2 is stored as "run2-7" with the text 2007, so a lost or swapped value can be
            // told by name and content.
            for (int i = 0; i < kValues; ++i)
                writeText("SOFTWARE\\Corvane\\ToolBar", ("run" + std::to_string(r) + "-" + std::to_string(i)).c_str(),
                          std::to_string(r * 1000 + i));
        }));
    // Waiting starts only after all four are running; waiting inside the loop above would run them
    // one after another and test nothing.
    for (pid_t pid : runs) ASSERT_TRUE(ended(pid));
    for (int r = 0; r < kRuns; ++r)
        for (int i = 0; i < kValues; ++i) {
            // This process wrote none of the 160 values, so they can only come from the file.
            std::string got;
            std::string name = "run" + std::to_string(r) + "-" + std::to_string(i);
            ASSERT_EQ(readText("SOFTWARE\\Corvane\\ToolBar", name.c_str(), got), ERROR_SUCCESS) << name;
            EXPECT_EQ(got, std::to_string(r * 1000 + i));
        }
}

TEST_F(RegistryTest, ARunReadsBackWhatItWroteAndTheOtherRunsValuesBeside) {
    writeText(kDrawing, "DrawingName", "帽梁钢筋构造图");
    // The child is waited for before anything is read: by then the file holds the child's
    // DrawingName, and this run must still answer with its own.
    ASSERT_TRUE(ended(inOtherRun([] {
        writeText(kDrawing, "DrawingName", "帽梁钢筋构造图(T形)");
        writeText(kDrawing, "DrawingType", "钢筋构造图");
    })));
    std::string got;
    ASSERT_EQ(readText(kDrawing, "DrawingName", got), ERROR_SUCCESS);
    EXPECT_EQ(got, "帽梁钢筋构造图") << "this run's drawing, not the other run's";
    ASSERT_EQ(readText(kDrawing, "DrawingType", got), ERROR_SUCCESS);
    EXPECT_EQ(got, "钢筋构造图") << "a value this run never wrote is the file's";
    EXPECT_NE(read("registry.ini").find(utf8("帽梁钢筋构造图(T形)")), std::string::npos)
        << "the file holds the last write, for the suite's other programs";

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kDrawing, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    // Deleting needs the write access asked for above. The deletion is remembered as this run's
    // own change, so the child's later write of the same name reaches the file but not this run's
    // reads.
    ASSERT_EQ(RegDeleteValue(key, "DrawingName"), ERROR_SUCCESS);
    RegCloseKey(key);
    ASSERT_TRUE(ended(inOtherRun([] { writeText(kDrawing, "DrawingName", "另一图"); })));
    EXPECT_EQ(readText(kDrawing, "DrawingName", got), ERROR_FILE_NOT_FOUND) << "deleted by this run";
}

TEST_F(RegistryTest, AFileWithUnreadableLinesIsKeptAsideBeforeItIsRewritten) {
    const std::string damaged = utf8("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Current Drawing]\n"
                                     "\"DrawingType\"=\"桥型布置图\"\n"
                                     "\x01\x02 not a line of this file\n");
    // Binary mode keeps the bytes exact, as the copy set aside is compared with them whole.
    std::ofstream(home_ + "/registry.ini", std::ios::binary) << damaged;
    // This first write builds the file anew from what could be read, which drops the bad line;
    // hence the copy has to be made beforehand.
    writeText(kDrawing, "DrawingName", "A");
    EXPECT_EQ(read("registry.ini.damaged"), damaged);
    std::string got;
    ASSERT_EQ(readText(kDrawing, "DrawingType", got), ERROR_SUCCESS);
    EXPECT_EQ(got, "桥型布置图") << "what could be read is kept";
    EXPECT_EQ(read("registry.ini").find("not a line"), std::string::npos);
    writeText(kDrawing, "DrawingName", "B");
    EXPECT_FALSE(std::filesystem::exists(home_ + "/registry.ini.damaged.2")) << "a clean file is not copied again";
}

TEST_F(RegistryTest, ClassesRootAndSubkeysAreEnumerated) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKey(HKEY_CLASSES_ROOT, ".htm", &key), ERROR_SUCCESS);
    const char* v = "htmlfile";
    // A null name here and an empty one in the query below both mean the key's default value. The
    // 9 bytes are the eight letters of "htmlfile" and the zero.
    ASSERT_EQ(RegSetValueEx(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(v), 9), ERROR_SUCCESS);
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, ".htm", 0, KEY_READ, &key), ERROR_SUCCESS);
    char buf[32];
    DWORD size = sizeof buf;
    ASSERT_EQ(RegQueryValueEx(key, "", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size), ERROR_SUCCESS);
    EXPECT_STREQ(buf, "htmlfile") << "the default value";
    RegCloseKey(key);
    writeText("SOFTWARE\\Corvane\\ToolBar", "SymbolBar", "Active");
    writeText("SOFTWARE\\Corvane\\Running State", "WindowStyle", "INSIDE_WINDOW");
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Corvane", 0, KEY_READ, &key), ERROR_SUCCESS);
    std::vector<std::string> names;
    for (DWORD i = 0;; ++i) {
        char name[64];
        // Set again in each pass, because the call replaces the room in the buffer with the length
        // of the name it found.
        DWORD n = sizeof name;
        if (RegEnumKeyEx(key, i, name, &n, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.push_back(name);
    }
    // Subkeys come in the order they were created, not by alphabet: ToolBar was written first.
    EXPECT_EQ(names, (std::vector<std::string>{"ToolBar", "Running State"}));
    RegCloseKey(key);
}

}  // namespace
