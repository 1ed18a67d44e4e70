// Drag jigs (AcEdJig). On the host a jig follows the cursor until the user clicks; here the input
// stream moves the cursor: drag() calls sampler() for each answer, and
//   "@drag POINT"   the cursor moves there: the sample is shaped (update()) and the drag goes on;
//                   a sample equal to the jig's last one (sampler() gives kNoChange) changes nothing;
//   a point         a click there: shaped as the last sample, the drag ends (kNormal);
//   a keyword, Enter, "@cancel" (Escape) or the end of the input
//                   the drag ends with kKWn, kNull or kCancel; the entity keeps its last shape.
// After each update the host asks the entity to draw itself (worldDraw) and keeps what it drew as
// the drag's preview (ed::editorState().dragPreview); a preview never reaches the drawing. Every
// point sampled also reaches the window-message filters as WM_MOUSEMOVE, its lParam the point's
// pixel in the fixed drawing view of viewPixel(). append() adds the entity to the current space
// (model space) of the working database.
#pragma once
#include "platform/db/acad_types.h"
#include "platform/db/object_id.h"
#include "platform/ge/point.h"
#include <string>

class AcDbEntity;

namespace ed {
// The drawing view the host would show: client pixels of kViewWidth × kViewHeight, one drawing
// unit a pixel, the drawing's origin at the view's bottom left corner (pixel 0, kViewHeight - 1).
constexpr int kViewWidth = 1024;
constexpr int kViewHeight = 768;
// The pixel of a drawing point in that view (x to the right, y down), rounded; each coordinate is
// then taken as a message takes it, an unsigned 16-bit word.
struct ViewPixel {
    unsigned x = 0, y = 0;
};
ViewPixel viewPixel(const AcGePoint3d& p);
}  // namespace ed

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

    // Samples until a click, a keyword, Enter or a cancel (see above). A click equal to the last
    // sample (kNoChange) is the user accepting the entity where it is: kNormal. The entity is
    // updated at least once in each drag that ends normally, even when the click repeats the last
    // point, so it never stays in its unshaped state.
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
