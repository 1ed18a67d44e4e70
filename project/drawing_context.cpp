// The context is made from the application's state at the start of a command.
#include "project/drawing_context.h"

#include "project/project_database.h"
#include "project/registry_settings.h"
#include "project/vocabulary.h"

DrawingContext CommandContext() {
    DrawingContext context;
    context.project = g_ProjectDatabase;
    context.otherHalf = g_HalfBridgeDatabase;
    context.parameters = g_DrawingParameters;
    context.half = g_DrawingParameters.HalfBridge;
    context.drawingName = ReadRegistryString(kCurrentDrawing, kDrawingNameValue);
    context.drawingType = ReadRegistryString(kCurrentDrawing, kDrawingTypeValue);
    context.stateTable = DrawingStateTable(context.drawingName);
    return context;
}
