// The editor (AcEditor) and its reactors (AcEditorReactor). The host raises the events: commandEnded
// after every command the command line runs, lispWillStart/lispEnded/lispCancelled around every
// expression it evaluates.
#pragma once
#include <vector>
#include "platform/rx/object.h"

class AcEditorReactor : public AcRxObject {
public:
    virtual void commandWillStart(const char* cmdStr) {}
    virtual void commandEnded(const char* cmdStr) {}
    virtual void commandCancelled(const char* cmdStr) {}
    virtual void lispWillStart(const char* firstLine) {}
    virtual void lispEnded() {}
    virtual void lispCancelled() {}
};

class AcEditor : public AcRxObject {
public:
    static AcEditor* cast(AcRxObject* obj) { return dynamic_cast<AcEditor*>(obj); }
    // Adding a reactor twice keeps one entry; removing one not attached does nothing.
    void addReactor(AcEditorReactor* reactor);
    void removeReactor(AcEditorReactor* reactor);
    const std::vector<AcEditorReactor*>& reactors() const { return reactors_; }

private:
    std::vector<AcEditorReactor*> reactors_;
};

extern AcEditor* const acedEditor;

namespace rx {

// Raised by the host. A reactor may remove itself (or another) while being told: each event goes to
// the reactors attached when it was raised and still attached when their turn comes.
void raiseCommandWillStart(const char* cmdStr);
void raiseCommandEnded(const char* cmdStr);
void raiseCommandCancelled(const char* cmdStr);
void raiseLispWillStart(const char* firstLine);
void raiseLispEnded();
void raiseLispCancelled();

}  // namespace rx
