// Xrecords (AcDbXrecord): a result-buffer chain kept in a dictionary; the drawing-level records and
// the rebar store live in them. Items come back in the order they were set.
#pragma once
#include "platform/db/object.h"

class AcDbXrecord : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbXrecord)
    ACDB_CLONEABLE(AcDbXrecord)
public:
    AcDbXrecord() = default;
    // Replaces the contents with the chain (the caller keeps and releases the chain). Group codes
    // that cannot stand in an xrecord (0, 5, 100, 102, 105, negative, 1000 and above) are refused.
    Acad::ErrorStatus setFromRbChain(const resbuf* chain, AcDbDatabase* auxDb = nullptr);
    // A copy of the contents (the caller releases it with acutRelRb); null for an empty record.
    Acad::ErrorStatus rbChain(resbuf** chain, AcDbDatabase* auxDb = nullptr) const;
    const db::TagList& items() const { return items_; }
    const db::DxfClass& dxfClass() const override;
private:
    db::TagList items_;
    // While reading a file: the last string piece read when it may go on into the next one.
    std::string lastPiece_;
    bool mayContinue_ = false;
};
