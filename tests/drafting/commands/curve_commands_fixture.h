// A drawing for the curve commands: entities added to model space by the test, read back by id or
// as the newest entity of a kind.
#pragma once
#include <memory>
#include "draw/model_space.h"
#include "platform/db/entity.h"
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
