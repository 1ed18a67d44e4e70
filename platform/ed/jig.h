// Drag jigs (AcEdJig). On the host a jig follows the cursor until the user clicks; here drag() takes
// its one answer from the input stream: sampler() acquires it (a point, a distance, an angle, a
// text or a keyword), then update() shapes the entity for it. append() adds the entity to the
// current space (model space) of the working database.
#pragma once
#include "platform/db/acad_types.h"
#include "platform/db/object_id.h"
#include "platform/ge/point.h"
#include <string>

class AcDbEntity;

class AcEdJig {
public:
    enum DragStatus {
        kModeless = -17,
        kNoChange = -6,
        kCancel = -4,
        kOther = -3,
        kNull = -1,
        kNormal = 0,
        kKW1 = 1, kKW2, kKW3, kKW4, kKW5, kKW6, kKW7, kKW8, kKW9,
    };
    enum UserInputControls {
        kGovernedByOrthoMode = 0x0001,
        kNullResponseAccepted = 0x0002,
        kDontEchoCancelForCtrlC = 0x0004,
        kDontUpdateLastPoint = 0x0008,
        kNoDwgLimitsChecking = 0x0010,
        kNoZeroResponseAccepted = 0x0020,
        kNoNegativeResponseAccepted = 0x0040,
        kAccept3dCoordinates = 0x0080,
        kAcceptMouseUpAsPoint = 0x0100,
        kAnyBlankTerminatesInput = 0x0200,
        kInitialBlankTerminatesInput = 0x0400,
        kAcceptOtherInputString = 0x0800,
    };

    AcEdJig() = default;
    virtual ~AcEdJig() = default;

    // One sample and its update. The status is the sample's, except that an answer equal to the
    // last one (kNoChange) is the user accepting the entity where it is: kNormal. The entity is
    // updated at least once in each drag that ends normally, even when the first sample repeats
    // the last point, so it never stays in its unshaped state.
    DragStatus drag();
    virtual DragStatus sampler() { return kCancel; }
    virtual bool update() { return true; }
    virtual AcDbEntity* entity() const { return nullptr; }
    // Adds entity() to model space of the working database and closes it; null id when it fails.
    AcDbObjectId append();

    const char* dispPrompt() const { return prompt_.c_str(); }
    void setDispPrompt(const char* prompt);
    const char* keywordList() const { return keywords_.c_str(); }
    void setKeywordList(const char* keywords) { keywords_ = keywords ? keywords : ""; }
    int userInputControls() const { return controls_; }
    // Takes the sum of UserInputControls flags (the texts pass 224 and 225).
    void setUserInputControls(int controls) { controls_ = controls; }

    DragStatus acquirePoint(AcGePoint3d& point);
    DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& base);
    DragStatus acquireDist(double& dist);
    DragStatus acquireDist(double& dist, const AcGePoint3d& base);
    DragStatus acquireAngle(double& angle);
    DragStatus acquireAngle(double& angle, const AcGePoint3d& base);
    DragStatus acquireString(char* text);

private:
    DragStatus acquire(int request, const AcGePoint3d* base, AcGePoint3d* point, double* value, char* text);
    std::string prompt_, keywords_;
    int controls_ = 0;
};
