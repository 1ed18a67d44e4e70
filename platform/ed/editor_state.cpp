// The editor's state object.
#include "platform/ed/editor_state.h"

namespace ed {

EditorState& editorState() {
    static EditorState state;
    return state;
}

void resetEditorState() { editorState() = EditorState{}; }

}  // namespace ed
