// Building a project file from readable SQL: the schema of every project table, then the rows of a
// project written as SQL (UTF-8). The file appears only when everything went in.
#pragma once
#include <string>

namespace dao {

// Builds kvtPath from resources/project/schema.sql and the SQL file; false with a message in error
// (UTF-8) on a bad statement or file, leaving any earlier kvtPath as it was.
bool makeProject(const std::string& sqlFileUtf8Path, const std::string& kvtPath, std::string& error);
// Same, with the schema text given.
bool makeProjectFromText(const std::string& schemaSql, const std::string& projectSql, const std::string& kvtPath, std::string& error);
// Where the schema file lives: $TRAVENNA_SCHEMA when set, else the source tree's resources/project.
std::string schemaPath();

}  // namespace dao
