// A drawing for the curve and editing commands: entities added to model space by the test, read back
// by id, as the newest entity of a kind, or as the lines of model space.
#pragma once
#include <memory>
#include <utility>
#include <vector>
#include "draw/model_space.h"
#include "platform/db/entity.h"
#include "platform/db/line.h"
#include "tests/common/app_test.h"

class CurveCommandTest : public AppTest {
protected:
    AcDbObjectId Add(AcDbEntity* e) {
        AcDbObjectId id;
        AppendToModelSpace(id, e);
        return id;
    }
    bool Alive(AcDbObjectId id) {
        OpenedObject<AcDbEntity> e(id, AcDb::kForRead);
        return static_cast<bool>(e);
    }
    // The lines of model space as their end points, in drawing order.
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> Lines() {
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> out;
        for (AcDbObjectId id : ModelSpace()) {
            OpenedObject<AcDbLine> l(id, AcDb::kForRead);
            if (l) out.emplace_back(l->startPoint(), l->endPoint());
        }
        return out;
    }
    // The newest model-space entity of the kind, or null.
    template <typename T>
    std::unique_ptr<T> Newest() {
        std::vector<AcDbObjectId> ids = ModelSpace();
        for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
            OpenedObject<T> e(*it, AcDb::kForRead);
            if (e) return std::unique_ptr<T>(static_cast<T*>(e->clone()));
        }
        return nullptr;
    }
};
