// The names of the error statuses, as acadErrorStatusText prints them.
#include "platform/db/acad_types.h"

const char* acadErrorStatusText(Acad::ErrorStatus es) {
    switch (es) {
#define CASE(e) case Acad::e: return #e;
    CASE(eOk) CASE(eNotImplementedYet) CASE(eNotApplicable) CASE(eInvalidInput) CASE(eAmbiguousInput)
    CASE(eInvalidIndex) CASE(eKeyNotFound) CASE(eDuplicateKey) CASE(eNullObjectId) CASE(eNullObjectPointer)
    CASE(eNullEntityPointer) CASE(eWasErased) CASE(eWasNotErased) CASE(eWasOpenForRead) CASE(eWasOpenForWrite)
    CASE(eWasOpenForNotify) CASE(eNotOpenForRead) CASE(eNotOpenForWrite) CASE(eAlreadyInDb) CASE(eNotInDatabase)
    CASE(eNoDatabase) CASE(eWrongDatabase) CASE(eWrongObjectType) CASE(eNotThatKindOfClass) CASE(eInvalidKey)
    CASE(eIllegalReplacement) CASE(eSelfReference) CASE(eRegappIdNotFound) CASE(eInvalidExtents)
    CASE(eDegenerateGeometry) CASE(eNonPlanarEntity) CASE(eFileAccessErr) CASE(eFileNotFound) CASE(eFilerError)
    CASE(eInvalidDxfCode) CASE(eMakeMeProxyAndResurrect) CASE(eBadDxfSequence) CASE(eEndOfFile) CASE(eHandleExists)
    CASE(eInvalidSymbolTableName) CASE(eInvalidDictionaryName) CASE(eOutOfRange) CASE(eNotInGroup)
    CASE(eAlreadyInGroup) CASE(eHatchTooDense) CASE(eDwgNeedsRecovery) CASE(eDuplicateRecordName) CASE(eBadDxfFile)
#undef CASE
    }
    return "eUnknownStatus";
}
