// What the editor keeps for the rest of the run that no request owns: what the last drag showed,
// the host commands' defaults.
// resetEditorState() gives it back as the host starts (the test fixtures call it).
#pragma once
#include "platform/db/gi.h"

namespace ed {

struct EditorState {
    // What the dragged entity drew at the last update of a drag (its preview), and how many
    // updates were shown since the start.
    gi::Record dragPreview;
    int dragUpdates = 0;
    // The radius of the last circle CIRCLE drew: the default of its next one (0: none yet).
    double circleRadius = 0;
};

EditorState& editorState();
void resetEditorState();

}  // namespace ed
