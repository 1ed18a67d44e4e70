// Xrecords: the chain in and out, and their DXF form (the items follow the 280 cloning flag).
#include "platform/db/xrecord.h"
#include "platform/db/dxf_strings.h"
#include "platform/db/xdata.h"

using namespace db;

ACDB_DEFINE_MEMBERS(AcDbXrecord, AcDbObject, "XRECORD")

namespace {
bool allowedInXrecord(int code) {
    return code > 0 && code < 1000 && code != 5 && code != 100 && code != 102 && code != 105 &&
           dxfValueKind(code) != ValueKind::None;
}
}  // namespace

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf* chain, AcDbDatabase*) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    TagList items;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        if (!allowedInXrecord(rb->restype)) return Acad::eInvalidDxfCode;
        items.push_back(tagFromRb(rb));
    }
    items_ = std::move(items);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** chain, AcDbDatabase*) const {
    if (!chain) return Acad::eNullObjectPointer;
    *chain = chainFromTags(items_);
    return Acad::eOk;
}

const DxfClass& AcDbXrecord::dxfClass() const {
    static const DxfClass c{"XRECORD",
        {DxfSection{"AcDbXrecord", {},
                    [](const AcDbObject& o, TagSink& s) {
                        s.int16(280, 1);
                        for (const Tag& t : static_cast<const AcDbXrecord&>(o).items_) {
                            switch (dxfValueKind(t.code)) {
                            case ValueKind::Text: s.storedText(t.code, t.s); break;
                            case ValueKind::Binary: s.text(t.code, t.s); break;
                            case ValueKind::Real: s.real(t.code, t.v[0]); break;
                            case ValueKind::Point: s.point(t.code, t.point()); break;
                            case ValueKind::Int16: s.int16(t.code, static_cast<int>(t.i)); break;
                            case ValueKind::Int32: s.int32(t.code, t.i); break;
                            case ValueKind::Name: s.ref(t.code, t.id); break;
                            case ValueKind::None: break;
                            }
                        }
                    },
                    [](AcDbObject& o, const Tag& t, DxfIn& in) {
                        auto& x = static_cast<AcDbXrecord&>(o);
                        if (in.extraCount == 0) {
                            x.items_.clear();
                            x.mayContinue_ = false;
                            if (t.code == 280) return true;  // the cloning flag heads the items
                        }
                        // A stored string the file holds in pieces is one item again.
                        const bool piece = in.fromFile && dxfValueKind(t.code) == ValueKind::Text;
                        const bool joins = piece && x.mayContinue_ && x.items_.back().code == t.code &&
                                           continuesInto(x.lastPiece_, t.s);
                        x.mayContinue_ = piece && mayContinue(t.s);
                        x.lastPiece_ = x.mayContinue_ ? t.s : std::string();
                        if (joins) {
                            std::string& joined = x.items_.back().s;
                            joined.resize(joined.size() - kContinuedMark.size());
                            joined += t.s;
                            return true;
                        }
                        Tag item = t;
                        if (dxfValueKind(t.code) == ValueKind::Name) item.id = in.resolve(t);
                        item.s = dxfValueKind(t.code) == ValueKind::Name ? std::string() : t.s;
                        x.items_.push_back(item);
                        return true;
                    }}}};
    return c;
}
