// What both T-beam tendon drawings start from: the type chosen in the T-beam type dialog, and its
// beam, an edge beam when [边梁尺寸信息表] holds the type (searched first), else a middle beam when
// [中梁尺寸信息表] does, with the type's dimensions read at scale 1 (centimetres).
#pragma once
#include <optional>

#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"
#include "superstructure/tbeam_dimensions.h"

// The type chosen with 确定; none when the dialog ends otherwise.
std::optional<CString> ChooseTBeamTendonType();

struct TBeamTendonBeam {
    bool edge = false;
    TBeamDimensions dims;
    const char* Kind() const { return edge ? "边梁" : "中梁"; }
};

// None, with a line naming the type, when neither table holds it (a table the project cannot open
// holds nothing), or with the reader's line when its row holds a number no drawing can take.
std::optional<TBeamTendonBeam> FindTBeamTendonBeam(CDaoDatabase* project, const CString& type);
