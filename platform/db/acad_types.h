// The status codes and enumerations the drawing database speaks: Acad::ErrorStatus (with its text),
// the AcDb open modes, intersection modes, text justifications and the Adesk integer names.
#pragma once
#include <cstdint>

namespace Adesk {
using Int8 = std::int8_t;
using Int16 = std::int16_t;
using Int32 = std::int32_t;
using UInt8 = std::uint8_t;
using UInt16 = std::uint16_t;
using UInt32 = std::uint32_t;
using Boolean = bool;
constexpr bool kTrue = true;
constexpr bool kFalse = false;
}  // namespace Adesk

namespace Acad {
enum ErrorStatus {
    eOk = 0,
    eNotImplementedYet,
    eNotApplicable,
    eInvalidInput,
    eAmbiguousInput,
    eInvalidIndex,
    eKeyNotFound,
    eDuplicateKey,
    eNullObjectId,
    eNullObjectPointer,
    eNullEntityPointer,
    eWasErased,
    eWasNotErased,
    eWasOpenForRead,
    eWasOpenForWrite,
    eWasOpenForNotify,
    eNotOpenForRead,
    eNotOpenForWrite,
    eAlreadyInDb,
    eNotInDatabase,
    eNoDatabase,
    eWrongDatabase,
    eWrongObjectType,
    eNotThatKindOfClass,
    eInvalidKey,
    eIllegalReplacement,
    eSelfReference,
    eRegappIdNotFound,
    eInvalidExtents,
    eDegenerateGeometry,
    eNonPlanarEntity,
    eFileAccessErr,
    eFileNotFound,
    eFilerError,
    eInvalidDxfCode,
    eMakeMeProxyAndResurrect,
    eBadDxfSequence,
    eEndOfFile,
    eHandleExists,
    eInvalidSymbolTableName,
    eInvalidDictionaryName,
    eOutOfRange,
    eNotInGroup,
    eAlreadyInGroup,
    eHatchTooDense,
    eDwgNeedsRecovery,
    eDuplicateRecordName,
    eBadDxfFile,
};
}  // namespace Acad

// The name of a status as the host prints it ("eOk", "eKeyNotFound", ...).
const char* acadErrorStatusText(Acad::ErrorStatus es);

namespace AcDb {
enum OpenMode { kForRead = 0, kForWrite = 1, kForNotify = 2 };
enum Intersect { kOnBothOperands = 0, kExtendThis = 1, kExtendArg = 2, kExtendBoth = 3 };
enum TextHorzMode { kTextLeft = 0, kTextCenter = 1, kTextRight = 2, kTextAlign = 3, kTextMid = 4, kTextFit = 5 };
enum TextVertMode { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };
enum Visibility { kVisible = 0, kInvisible = 1 };
enum Planarity { kNonPlanar = 0, kPlanar = 1, kLinear = 2 };
enum Poly2dType { k2dSimplePoly = 0, k2dFitCurvePoly, k2dQuadSplinePoly, k2dCubicSplinePoly };
enum Poly3dType { k3dSimplePoly = 0, k3dQuadSplinePoly, k3dCubicSplinePoly };
enum Vertex2dType { k2dVertex = 0, k2dSplineCtlVertex, k2dSplineFitVertex, k2dCurveFitVertex };
enum Vertex3dType { k3dSimpleVertex = 0, k3dControlVertex, k3dFitVertex };
enum DuplicateRecordCloning { kDrcNotApplicable = 0, kDrcIgnore, kDrcReplace };
enum UnitsValue { kUnitsUndefined = 0, kUnitsInches, kUnitsFeet, kUnitsMiles, kUnitsMillimeters, kUnitsCentimeters, kUnitsMeters };
// Codes of the standard colours the texts name.
constexpr short kByBlock = 0;
constexpr short kByLayer = 256;
}  // namespace AcDb

namespace AcRx {
enum DictIterType { kDictCollated = 0, kDictSorted = 1 };
}  // namespace AcRx
