// The field types of the project file. A column's declared type in SQLite names its DAO type
// ("TEXT(50)", "LONG", "DOUBLE" …); this file maps between the two and converts values on their way
// in and out, as the database engine converts them.
#pragma once
#include "platform/dao/variant.h"
#include <cstdint>
#include <string>
#include <string_view>

// DAO field type numbers.
enum : short {
    dbBoolean = 1, dbByte = 2, dbInteger = 3, dbLong = 4, dbCurrency = 5, dbSingle = 6,
    dbDouble = 7, dbDate = 8, dbText = 10, dbLongBinary = 11, dbMemo = 12,
};

namespace dao {

struct FieldType {
    short daoType = dbText;
    long size = 255;  // bytes of storage; characters for text
    VARTYPE vt = VT_BSTR;
};

// From a declared column type; an empty or unknown declaration reads as text.
FieldType fieldTypeFromDecl(std::string_view decl);
// Whether the DAO type holds numbers (a Boolean, a byte, an integer, a long, a currency, a single,
// a double).
bool isNumberType(short daoType);
// The declared type written for a DAO type: "TEXT(n)", "LONG", "DOUBLE" …
std::string declForType(short daoType, long size);
// Storage size of a DAO type as the engine reports it (text: the declared length).
long storageSize(short daoType, long declaredSize);

// One stored value: what SQLite holds, text already in code page 936.
struct Cell {
    enum Kind : std::uint8_t { Null, Integer, Real, Text } kind = Null;
    union {
        std::int64_t i = 0;
        double d;
    };
    std::string s;
};

// A stored value seen in place: the text lies in storage owned by someone else.
struct CellView {
    Cell::Kind kind = Cell::Null;
    std::int64_t i = 0;
    double d = 0.0;
    std::string_view s;
};

// Stored value → the variant its field type gives.
COleVariant toVariant(const CellView& cell, const FieldType& type);
COleVariant toVariant(const Cell& cell, const FieldType& type);
// Variant → stored value for a field of that type; throws CDaoException when the engine would
// refuse it ("Data type conversion error", overflow, text longer than the field).
Cell fromVariant(const COleVariant& value, const FieldType& type, const CString& fieldName);

}  // namespace dao
