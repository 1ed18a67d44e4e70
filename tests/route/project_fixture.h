// A project file built for one test from the project schema and a few rows of SQL, opened for the
// route queries; and a capture of the transcript, where the project's messages appear.
#pragma once
#include <memory>
#include <string>

#include "platform/dao/dao.h"

// sqlGbk: the rows as code page 936 text, as the test writes them; the file gets UTF-8.
class ProjectFixture {
public:
    explicit ProjectFixture(const std::string& sqlGbk);
    ~ProjectFixture();
    CDaoDatabase* db() { return db_.get(); }
    const std::string& path() const { return path_; }

private:
    std::string dir_;
    std::string path_;
    std::unique_ptr<CDaoDatabase> db_;
};

// Collects the transcript (UTF-8) while it lives.
class TranscriptCapture {
public:
    TranscriptCapture();
    ~TranscriptCapture();
    const std::string& text() const { return text_; }
    // Whether the transcript holds the code page 936 message.
    bool shows(const char* messageGbk) const;

private:
    std::string text_;
};
