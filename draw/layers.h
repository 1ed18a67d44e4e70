// Layers, linetypes and the current colour: creating and updating the drawing's layers, switching
// the current layer (a drawer keeps the current layer with a ScopedCurrentLayer and switches with
// SetCurrentLayer), and reading layer and entity colours.
// Names given out as char* are new copies the caller frees with free().
#pragma once
#include <cstdlib>
#include "platform/db/resbuf.h"

class AcDbEntity;

// Under a write lock of the current document: creates the layer or updates the linetype and colour
// of an existing one (its on/off, frozen and locked state stay). 1, or 0 on a failed lock or add.
int CreateLayer(const char* name, const char* linetype, int colorIndex);
// The same on the working database without a lock.
int SetLayerLinetypeAndColor(const char* name, const char* linetype, int colorIndex);
// Under a lock: the three flags of an existing layer; false when it is missing or the lock fails.
bool SetLayerState(const char* name, bool off, bool frozen, bool locked);
// Makes the layer current; a missing layer is reported and the current layer stays.
void SetCurrentLayer(const char* name);
// Whether the working database holds the layer.
bool LayerExists(const char* name);
// Whether the working database holds the layer with another colour or linetype than CreateLayer would
// give it (a linetype it lacks counts as another); false when it holds no layer of that name.
bool LayerHeldOtherwise(const char* name, const char* linetype, int colorIndex);
// Whether the working database holds the layer with other on/off, frozen or locked flags than these;
// false when it holds no layer of that name.
bool LayerStateHeldOtherwise(const char* name, bool off, bool frozen, bool locked);
int GetCurrentLayer(char** outName);

// The layer current when it is made is current again at the end of the scope, on every way out.
// Made with a layer name, it makes that layer current for the scope.
class ScopedCurrentLayer {
public:
    ScopedCurrentLayer() { GetCurrentLayer(&saved_); }
    explicit ScopedCurrentLayer(const char* layer) : ScopedCurrentLayer() { SetCurrentLayer(layer); }
    ~ScopedCurrentLayer() {
        if (saved_) SetCurrentLayer(saved_);
        std::free(saved_);
    }
    ScopedCurrentLayer(const ScopedCurrentLayer&) = delete;
    ScopedCurrentLayer& operator=(const ScopedCurrentLayer&) = delete;

private:
    char* saved_ = nullptr;
};

int GetEntityLayerName(AcDbEntity* entity, char** outName);
// The layer's colour index into outIndex; a missing layer is reported and outIndex stays.
void GetLayerColorIndex(const char* name, short* outIndex);

// Loads the linetype from "acad.lin" into the working database (no change when it is there or
// the file lacks it).
void LoadLinetype(const char* name);
void SetCurrentLinetype(const char* name);
void SetCurrentColor(int colorIndex);
// 0 (eOk) and the entity's colour index (an erased entity is read too), else the failing status.
int GetEntityColorIndex(ads_name entity, int* outIndex);
