// How the superstructure readers tell a read that gave them no row: a value that is not a number in
// the reader's words ("下构布置信息表中的PierAbutStake不是数值。"), a missing table or row in the
// caller's ("数据库中没有上构布置信息"), each in a message box (OK).
#pragma once
#include "project/project_rows.h"

// True when the row was read; otherwise shows the box and gives false.
bool RowWasRead(const RowRead& read, const char* missing);
