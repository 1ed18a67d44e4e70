// The first layer of the test fixtures: a test of its own folder and settings home (registry,
// profiles), an empty input stream, and the transcript and message boxes caught from the start.
// Nothing of it is left behind: the folder goes when the test ends.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "tests/common/captured_output.h"
#include "tests/common/test_folder.h"
#include "tests/common/test_project.h"

class HomeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Answers as a script holds them, one a line (code page 936 here, UTF-8 in the stream).
    void Answers(const std::string& cp936) { SetAnswers(cp936); }
    // What the program typed ahead into the input stream and nothing read (code page 936 lines).
    std::vector<std::string> TypedAhead() { return TakeTypedAhead(); }
    // The transcript since the set-up, in code page 936 (TranscriptUtf8: as written).
    std::string Transcript() const { return transcript_.cp936(); }
    const std::string& TranscriptUtf8() const { return transcript_.text(); }
    void ClearTranscript() { transcript_.clear(); }
    bool Printed(const std::string& cp936) const { return transcript_.shows(cp936); }
    // The message boxes shown since the set-up (texts in code page 936).
    std::vector<std::string> MessageBoxes() const { return MessageBoxTexts(); }

    // A path in the test's own folder; the settings home is its "home".
    std::string TempPath(const std::string& file) const { return folder_.path(file); }
    std::string Home() const { return folder_.path("home"); }
    // Builds a project file in the test's folder from rows of SQL (code page 936) on the project
    // schema, or on the schema given; returns its path.
    std::string MakeProject(const std::string& rowsCp936, const std::string& file = "project.kvt",
                            const std::string& schemaCp936 = "");

private:
    TestFolder folder_;
    TranscriptCapture transcript_;
};
