// Every row type the program reads project tables through, registered once, one a table. A test
// holds each against the project schema (resources/project/schema.sql): its table there, each
// declared column a column of that table, of a type its member can hold.
//
// To add a row type: declare it in a header of the folder that reads it (project/project_rows.h
// shows the form; a table already declared is read through its row type, with RowQuery::Requiring
// for what one read needs beside the declaration) and add it to the list in row_types.cpp.
#pragma once
#include <vector>

#include "project/row_type_info.h"

const std::vector<rows::RowTypeInfo>& RegisteredRowTypes();
