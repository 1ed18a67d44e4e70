// Building a project file from readable SQL: the schema of every project table, then the rows of a
// project written as SQL (UTF-8). The file appears only when everything went in.
#pragma once
#include <string>
#include <vector>

namespace dao {

// What a make does with a kvtPath that is there already: Refuse leaves it as it is (the rows the
// program and the person wrote into it since); Replace puts the new project in the place of a
// project (or of an empty file), and leaves a file of anything else as it is.
enum class ExistingProject { Replace, Refuse };
// What a make does with a value in a column of a number type that is no number (text, bytes):
// Refuse names it and makes nothing (a person's SQL: '31OO' typed for 3100); Keep stores it as
// given, as another program may have written it (a project made to show what the readers do then).
enum class TextInNumbers { Refuse, Keep };
// What a make put in: the schema's tables, how many of them the project's rows went into, the rows,
// and whether it replaced a file that was there.
struct MadeProject {
    long tables = 0;
    long tablesWithRows = 0;
    long rows = 0;
    bool replaced = false;
    bool refusedAsThere = false;  // kvtPath was there and was to be refused, so nothing was made
    std::string journalRolledBack;  // the rollback journal a killed write into the project replaced
                                    // left beside it: played back into the old project (the engine
                                    // undid that write) before the new one took its place
    std::string logCheckpointed;    // the write-ahead log another program left beside the old project
                                    // with writes in it: put into the old project (the log and its
                                    // index then removed) before the new one took its place
    std::vector<std::string> journalsRemoved;  // a journal, log or log index beside it that the engine
                                               // did not play into the old project (of no write's, or
                                               // left by no program that has it open), removed before
                                               // the new project took its place
    std::vector<std::string> readCopiesRemoved;  // folders of copies that replaces stopped outright
                                                 // left in the temporary folder (platform/dao/
                                                 // read_copies.h), removed first; given also when
                                                 // nothing is made
};

// Builds kvtPath from the schema (schemaPath()) and the SQL file; false with a message in error
// (UTF-8) on a bad statement or file, a value no number in a number column (naming its line, table
// and column), or an existing kvtPath it is to refuse, leaving any earlier kvtPath as it was. The
// file is written through the save gate (platform/win/save_gate.h), as every save.
bool makeProject(const std::string& sqlFileUtf8Path, const std::string& kvtPath, std::string& error,
                 ExistingProject existing = ExistingProject::Replace, MadeProject* made = nullptr);
// Same, with the schema text given.
bool makeProjectFromText(const std::string& schemaSql, const std::string& projectSql, const std::string& kvtPath, std::string& error,
                         ExistingProject existing = ExistingProject::Replace, MadeProject* made = nullptr,
                         TextInNumbers textInNumbers = TextInNumbers::Refuse);
// Where the schema file lives: $TRAVENNA_SCHEMA when set, else project/schema.sql of the program's
// resources (win::resourceRoot()).
std::string schemaPath();

}  // namespace dao
