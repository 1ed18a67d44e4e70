// How the layout elements tell a read that must have rows: a failed read as ReportRowRead tells it
// with the reader's words (project/read_report.h), and a read that found no row on the command line
// ("伸缩缝信息表中没有数据。" for the table named). The elements that end without a box say why on
// the command line.
#pragma once
#include "project/read_report.h"

// True only for a read with rows.
bool ReportReadWithRows(const RowRead& read, const char* table);
