// How the layout elements tell a project read that failed: a missing table in the element's own
// words ("数据库中不存在地形资料表！"), a value that is not a number in the reader's ("地形资料表中的
// Stake不是数值。"), each in a message box (OK). The elements that end without a box say why on the
// command line.
#pragma once
#include "project/project_rows.h"

// Shows the box for a Failed or BadValue read and returns false; true for any other read. Without
// a text a missing table is told in the reader's words on the command line ("数据库中没有水文资料表"),
// a bad value still in a box.
bool ReportRead(const RowRead& read, const char* missingTable);

// As ReportRead, and a read that found no row is told on the command line ("伸缩缝信息表中没有数据。"
// for the table named): true only for a read with rows.
bool ReportReadWithRows(const RowRead& read, const char* table);
