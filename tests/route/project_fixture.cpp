// Project files for the route tests, each in a temporary folder of its own.
#include "tests/route/project_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/dao/make_project.h"
#include "platform/input/stream.h"
#include "platform/text/encoding.h"

// Builds a throwaway project on disk and opens it, and separately gathers transcript text for a
// test to search. The constructor makes a unique folder, feeds the schema and the converted rows
// to the project maker, then opens the resulting file; the destructor undoes this in reverse.
ProjectFixture::ProjectFixture(const std::string& sqlGbk) {
    std::string pattern = (std::filesystem::temp_directory_path() / "route-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    dir_ = pattern;
    path_ = dir_ + "/project.kvt";
    std::ifstream in(dao::schemaPath());
    std::ostringstream schema;
    schema << in.rdbuf();
    std::string error;
    if (!dao::makeProjectFromText(schema.str(), text::toUtf8(sqlGbk), path_, error))
        throw std::runtime_error("fixture project: " + error);
    db_ = std::make_unique<CDaoDatabase>();
    db_->Open(path_.c_str());
}

ProjectFixture::~ProjectFixture() {
    // The database object goes first, so the folder is not removed while it still exists.
    db_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

TranscriptCapture::TranscriptCapture() {
    // The sink captures this object's address, which is why the destructor has to clear it.
    input::setTranscriptSink([this](std::string_view utf8) { text_ += utf8; });
}

TranscriptCapture::~TranscriptCapture() { input::setTranscriptSink(nullptr); }

bool TranscriptCapture::shows(const char* messageGbk) const {
    return text_.find(text::toUtf8(messageGbk)) != std::string::npos;
}
