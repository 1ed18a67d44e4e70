// The sheet sizes of the drawings.
#include "draw/paper_size_table.h"
#include <cstring>

// A fixed table of sheet sizes searched by exact name, where the sideways frame offset follows
// from the margins: for A0, (3.5 - 1.0) / 2 = 1.25.
const PaperSizeRow PaperSizeTable[kPaperSizeCount] = {
    {"A0", 0, 3.5, 84.1, 1.0, 118.9, 1.25, 0.5},
    {"A1", 0, 3.5, 59.4, 1.0, 84.1, 1.25, 0.5},
    {"A2", 0, 3.5, 42.0, 1.0, 59.4, 1.25, 0.5},
    {"A3", 0, 3.0, 29.7, 1.0, 42.0, 1.0, 0.5},
    {"A4", 0, 2.5, 21.0, 1.0, 29.7, 0.75, 0.5},
};

const PaperSizeRow* FindPaperSize(const char* name) {
    for (const PaperSizeRow& row : PaperSizeTable)
        if (name && std::strcmp(row.name, name) == 0) return &row;
    return nullptr;
}
