// A layout deck cross-section of precast girders laid side by side (T-beams, hollow slabs), laid from
// the span's rows without drawing or saying anything: where each girder stands, the girders'
// undersides and the deck's top centre, or what stops the section, which its drawer says in the one
// form (SayDeckSectionRefusal). The measure of the room at a support takes the same layout and says
// nothing. Each kind gives its own deck layout (superstructure/tbeam_section_layout.h,
// superstructure/slab_section_layout.h); the steps are the same.
#pragma once
#include <optional>
#include <type_traits>
#include <vector>

#include "draw/refusal.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/project_rows.h"
#include "project/read_report.h"
#include "project/refusals.h"
#include "superstructure/section_soffit.h"

// The words in a message box (`said`), or, where a row held a value no drawing can take, that value
// in its reader's words instead.
struct DeckSectionRefusal : Refusal {
    RowRead read;  // the failed read whose bad value is said in its own words; any other, the words
    DeckSectionRefusal(CString said, RowRead read) : Refusal(std::move(said)), read(std::move(read)) {}
};

// Says the refusal as the drawers say it (a refusal of the command).
inline void SayDeckSectionRefusal(const DeckSectionRefusal& refusal) {
    if (!SaidBadValue(refusal.read)) RefuseInMessageBox(refusal.said);
}

// A kind's words in the refusal of a layout row that lays no section: its table, its girder, the
// girder's measure word, the spacing's name and the columns of the count and the spacing
// ("T梁布置信息表", "T梁", "片", "梁距", "TBeamsEverySpan", "TransverseDist").
struct DeckWords {
    const char* table;
    const char* girder;
    const char* measure;
    const char* spacing;
    const char* countColumn;
    const char* spacingColumn;
};
// Fewer than two girders, or no spacing: no section can be laid.
std::optional<DeckSectionRefusal> DeckCountRefusal(const DeckWords& words, int span, int girders, double spacing);

// What a section is laid from: the layout row's count, spacing and crossfall with the base point and
// the crown (deck; the deck's width from [一般信息表] where it was read), the edge and the middle
// girder's records as read (none: the row was not read) and the read of [一般信息表].
template <class Input, class Record>
struct DeckSectionFacts {
    int span = 0;
    int position = 0;  // 0 the mid-span section, else the support's
    Input deck;
    std::optional<Record> edge, middle;
    RowRead general;
};

template <class Place>
struct DeckSection {
    struct Laid {
        int side = 0;  // -1 the left edge girder, 0 a middle girder, +1 the right edge girder
        Place place;
    };
    std::optional<DeckSectionRefusal> refusal;
    std::vector<Laid> girders;           // left to right, those laid before a refusal
    std::vector<SectionSoffit> soffits;  // theirs, each from its base point across its underside
    std::optional<AcGePoint3d> centre;   // the deck's top centre, where a middle girder carries it
};

// The girders laid left to right: the left edge girder from the edge girder's record alone, then,
// with the middle girder's record and the deck's width, the middle girders and the right edge girder;
// at the first record or row missing, the refusal with the girders laid before it. The kind gives:
//   Kind::CountRefusal(facts)        the layout row's refusal (DeckCountRefusal)
//   Kind::kNoDimensions              the words of a record whose row was not read
//   Kind::Bottom(facts, record)      the record's underside width at the cut
//   Kind::Sized(facts, edge, middle) the deck input with the records' sizes (middle null: edge only)
//   Kind::LayOut(input)              its deck layout: leftEdge, middle, rightEdge, hasCentre, centre
//   Kind::Point(place)               a place's base point, the left corner of the girder's underside
template <class Kind, class Input, class Record>
auto LayDeckSection(const DeckSectionFacts<Input, Record>& facts) {
    using Place = std::decay_t<decltype(Kind::LayOut(facts.deck).leftEdge)>;
    DeckSection<Place> out;
    if ((out.refusal = Kind::CountRefusal(facts))) return out;
    const DeckSectionRefusal noRecord{Kind::kNoDimensions, {}};
    if (!facts.edge) {
        out.refusal = noRecord;
        return out;
    }
    const auto lay = [&](int side, const Place& place, const Record& girder) {
        out.girders.push_back({side, place});
        const AcGePoint3d p = Kind::Point(place);
        out.soffits.push_back({p.x, p.x + Kind::Bottom(facts, girder), p.y});
    };
    lay(-1, Kind::LayOut(Kind::Sized(facts, *facts.edge, nullptr)).leftEdge, *facts.edge);
    if (!facts.middle) {
        out.refusal = noRecord;
        return out;
    }
    if (!facts.general) {
        out.refusal = DeckSectionRefusal{"数据库中没有一般信息", facts.general};
        return out;
    }
    const auto deck = Kind::LayOut(Kind::Sized(facts, *facts.edge, &*facts.middle));
    for (const Place& place : deck.middle) lay(0, place, *facts.middle);
    if (deck.hasCentre) out.centre = deck.centre;
    lay(+1, deck.rightEdge, *facts.edge);
    return out;
}
