// The editor's reactor list and the delivery of its events.
#include "platform/rx/editor_reactor.h"
#include <algorithm>
#include <functional>

namespace {

// Holds the single editor object and passes each host event to its reactors in the order they were
// attached. The raise functions differ only in the callback they hand to a shared delivery loop.
AcEditor theEditor;

void raise(const std::function<void(AcEditorReactor*)>& event) {
    // Iterating over a copy keeps the loop valid when a callback adds or removes reactors; one
    // added meanwhile first hears the next event.
    const std::vector<AcEditorReactor*> snapshot = theEditor.reactors();
    for (AcEditorReactor* r : snapshot) {
        const auto& now = theEditor.reactors();
        // Only the address is compared, so a reactor removed and destroyed by an earlier callback
        // is never dereferenced.
        if (std::find(now.begin(), now.end(), r) != now.end()) event(r);
    }
}

}  // namespace

AcEditor* const acedEditor = &theEditor;

void AcEditor::addReactor(AcEditorReactor* r) {
    if (r && std::find(reactors_.begin(), reactors_.end(), r) == reactors_.end()) reactors_.push_back(r);
}

void AcEditor::removeReactor(AcEditorReactor* r) { std::erase(reactors_, r); }

namespace rx {

void raiseCommandWillStart(const char* s) { raise([&](AcEditorReactor* r) { r->commandWillStart(s); }); }
void raiseCommandEnded(const char* s) { raise([&](AcEditorReactor* r) { r->commandEnded(s); }); }
void raiseCommandCancelled(const char* s) { raise([&](AcEditorReactor* r) { r->commandCancelled(s); }); }
void raiseLispWillStart(const char* s) { raise([&](AcEditorReactor* r) { r->lispWillStart(s); }); }
void raiseLispEnded() { raise([](AcEditorReactor* r) { r->lispEnded(); }); }
void raiseLispCancelled() { raise([](AcEditorReactor* r) { r->lispCancelled(); }); }

}  // namespace rx
