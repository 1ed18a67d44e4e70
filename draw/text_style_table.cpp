// The text styles of the drawings, Chinese series first, then the Western series of the same sizes.
#include "draw/text_style_table.h"

const TextStyleRow kTextStyleTableAtStart[kTextStyleCount] = {
    {"中文_0号", "FSDB_E", "FSDB", 18, 0.7},
    {"中文_1号", "FSDB_E", "FSDB", 12, 0.7},
    {"中文_2号", "FSDB_E", "FSDB", 10.5, 0.7},
    {"中文_3号", "FSDB_E", "FSDB", 6, 0.7},
    {"中文_4号", "FSDB_E", "FSDB", 4.5, 0.7},
    {"中文_5号", "FSDB_E", "FSDB", 3, 0.7},
    {"中文_6号", "FSDB_E", "FSDB", 2.5, 0.7},
    {"西文_0号", "FSDB_E", "FSDB", 18, 0.7},
    {"西文_1号", "FSDB_E", "FSDB", 12, 0.7},
    {"西文_2号", "FSDB_E", "FSDB", 10.5, 0.7},
    {"西文_3号", "FSDB_E", "FSDB", 6, 0.7},
    {"西文_4号", "FSDB_E", "FSDB", 4.5, 0.7},
    {"西文_5号", "FSDB_E", "FSDB", 3, 0.7},
    {"西文_6号", "FSDB_E", "FSDB", 2.5, 0.7},
};
