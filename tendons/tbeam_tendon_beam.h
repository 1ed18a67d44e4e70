// What both T-beam tendon drawings start from: the type chosen in the T-beam type dialog, and its
// beam, an edge beam when [边梁尺寸信息表] holds the type (searched first), else a middle beam when
// [中梁尺寸信息表] does, with the type's dimensions read at scale 1 (centimetres).
#pragma once
#include <optional>

#include <vector>

#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"
#include "superstructure/girder_skew_rule.h"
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

// Every span whose [T梁布置信息表] row lays the beam's type (as its middle or its edge beams) on
// supports skewed otherwise than the type's ends, said at the command line; the lines the sheet's
// notes give them.
std::vector<CString> SayTBeamTypeSkew(CDaoDatabase* project, const TBeamTendonBeam& beam);

// The notes of a T-beam tendon sheet: "附注:" and those lines numbered; none without a line.
void DrawTBeamTendonNotes(const std::vector<CString>& lines, const DrawingParameters& style);
