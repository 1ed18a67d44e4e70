// Jigs driven by the input stream.
#include "platform/ed/jig.h"
#include <cmath>
#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/editor_state.h"
#include "platform/ed/sysvar.h"
#include "platform/ed/win_msg_filter.h"
#include "platform/win/main_window.h"

namespace {

enum Request { kPoint, kDist, kAngle, kString };

int toRsg(int controls) {
    int f = 0;
    if (!(controls & AcEdJig::kNullResponseAccepted)) f |= RSG_NONULL;
    if (controls & AcEdJig::kNoZeroResponseAccepted) f |= RSG_NOZERO;
    if (controls & AcEdJig::kNoNegativeResponseAccepted) f |= RSG_NONEG;
    if (controls & AcEdJig::kAcceptOtherInputString) f |= RSG_OTHER;
    if (!(controls & AcEdJig::kAccept3dCoordinates)) f |= RSG_2D;
    return f;
}

// The keyword's place in the list (kKW1 for the first), counted among the global names.
AcEdJig::DragStatus keywordStatus(const std::string& list, const char* word) {
    std::string w = word, item;
    int n = 0;
    bool global = list.find(" _ ") != std::string::npos;
    bool inGlobal = !global;
    size_t i = 0;
    while (i <= list.size()) {
        if (i == list.size() || list[i] == ' ') {
            if (item == "_") inGlobal = true;
            else if (!item.empty() && inGlobal) {
                ++n;
                if (item == w) return static_cast<AcEdJig::DragStatus>(AcEdJig::kKW1 + n - 1);
            }
            item.clear();
        } else {
            item += list[i];
        }
        ++i;
    }
    return AcEdJig::kOther;
}

// The cursor moved to p: the window-message filters see it as the host's view would report it.
void mouseMovedTo(const AcGePoint3d& p) {
    ed::ViewPixel px = ed::viewPixel(p);
    MSG msg{};
    msg.hwnd = adsw_acadMainWnd();
    msg.message = WM_MOUSEMOVE;
    msg.lParam = MAKELPARAM(px.x, px.y);
    msg.pt.x = static_cast<LONG>(px.x);
    msg.pt.y = static_cast<LONG>(px.y);
    ed::deliverWinMsg(&msg);
}

// The entity as it looks now, kept as the drag's preview.
void showPreview(AcDbEntity* ent) {
    ed::EditorState& s = ed::editorState();
    s.dragPreview = gi::drawEntity(ent, true);
    ++s.dragUpdates;
}

}  // namespace

namespace ed {

ViewPixel viewPixel(const AcGePoint3d& p) {
    auto word = [](double v) { return static_cast<unsigned>(static_cast<long long>(std::llround(v)) & 0xFFFF); };
    return {word(p.x), word(kViewHeight - 1 - p.y)};
}

}  // namespace ed

void AcEdJig::setDispPrompt(const char* prompt) { prompt_ = prompt ? prompt : ""; }

AcEdJig::DragStatus AcEdJig::drag() {
    ed::DragScope dragging;
    bool updated = false;
    while (true) {
        DragStatus s = sampler();
        if (ed::lastAnswerMoved() && (s == kNormal || s == kNoChange)) {
            // The cursor moved: the entity follows it (not when the sample is the last one again).
            if (s == kNormal) {
                update();
                showPreview(entity());
                updated = true;
            }
            continue;
        }
        if (s == kNormal || (s == kNoChange && !updated)) {
            update();
            showPreview(entity());
        }
        // A click ends the drag; a keyword or null answer ends it too, and the caller decides what
        // it means; a cancel leaves the entity as the last update shaped it.
        return s == kNoChange ? kNormal : s;
    }
}

AcEdJig::DragStatus AcEdJig::acquire(int request, const AcGePoint3d* base, AcGePoint3d* point, double* value,
                                     char* text) {
    acedInitGet(toRsg(controls_), keywords_.empty() ? nullptr : keywords_.c_str());
    ads_point b = {0, 0, 0}, p;
    if (base) {
        b[0] = base->x;
        b[1] = base->y;
        b[2] = base->z;
    }
    int st = RTERROR;
    switch (request) {
    case kPoint: st = acedGetPoint(base ? b : nullptr, prompt_.c_str(), p); break;
    case kDist: st = acedGetDist(base ? b : nullptr, prompt_.c_str(), value); break;
    case kAngle: st = acedGetAngle(base ? b : nullptr, prompt_.c_str(), value); break;
    case kString: st = acedGetString(1, prompt_.c_str(), text); break;
    }
    if (st == RTNONE) return kNull;
    if (st == RTKWORD) {
        char kw[kMaxInputText];
        acedGetInput(kw);
        return keywordStatus(keywords_, kw);
    }
    if (st != RTNORM) return kCancel;
    if (request == kPoint) {
        AcGePoint3d q(p[0], p[1], p[2]);
        mouseMovedTo(q);
        // Ortho: the point is brought onto the horizontal or vertical through the base, whichever is nearer.
        if (base && (controls_ & kGovernedByOrthoMode) && ed::sysvarInt("ORTHOMODE", 0) != 0) {
            if (std::fabs(q.x - base->x) >= std::fabs(q.y - base->y)) q.y = base->y;
            else q.x = base->x;
        }
        *point = q;
    }
    return kNormal;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point) { return acquire(kPoint, nullptr, &point, nullptr, nullptr); }
AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d& base) {
    return acquire(kPoint, &base, &point, nullptr, nullptr);
}
AcEdJig::DragStatus AcEdJig::acquireDist(double& d) { return acquire(kDist, nullptr, nullptr, &d, nullptr); }
AcEdJig::DragStatus AcEdJig::acquireDist(double& d, const AcGePoint3d& base) {
    return acquire(kDist, &base, nullptr, &d, nullptr);
}
AcEdJig::DragStatus AcEdJig::acquireAngle(double& a) { return acquire(kAngle, nullptr, nullptr, &a, nullptr); }
AcEdJig::DragStatus AcEdJig::acquireAngle(double& a, const AcGePoint3d& base) {
    return acquire(kAngle, &base, nullptr, &a, nullptr);
}
AcEdJig::DragStatus AcEdJig::acquireString(char* text) {
    if (!text) return kCancel;
    return acquire(kString, nullptr, nullptr, nullptr, text);
}

AcDbObjectId AcEdJig::append() {
    AcDbEntity* ent = entity();
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!ent || !db) return AcDbObjectId::kNull;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return AcDbObjectId::kNull;
    AcDbObjectId id;
    Acad::ErrorStatus es = space->appendAcDbEntity(id, ent);
    space->close();
    if (es != Acad::eOk) return AcDbObjectId::kNull;
    ent->close();
    return id;
}
