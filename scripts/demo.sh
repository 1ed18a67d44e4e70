#!/usr/bin/env bash
# Builds the host program (and the libraries it links, not the tests) and runs the main job on the
# bundled demo project; everything lands in out/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh travenna
mkdir -p out
rm -rf out/home out/home-auto out/home-layout out/home-plan out/home-girders out/home-sheets
# TRAVENNA_DEMO_RUNNER, when set, is run in the program's place with the same arguments (the demo's
# timing bench, bench/demo_runs.sh, times every run through one).
travenna="${TRAVENNA_DEMO_RUNNER:-$PWD/build/host/travenna}"
# The demo project file, built afresh from its readable SQL on every run (--replace: over the last
# run's).
"$travenna" --make-project examples/demo-project.sql examples/demo.kvt --replace
# A drawing set up by Init: the sheet frame and title block.
# It names a drawing of its own (钢筋构造图), so it works on a copy of the project: every run of the
# demo works on a copy of its own, so each starts from the project as the SQL gives it.
cp examples/demo.kvt out/demo-frame.kvt
"$travenna" --home out/home --project out/demo-frame.kvt --script examples/demo.scr \
  --save out/demo.dxf --svg out/demo.svg
# The whole bridge layout drawing by the automatic run: elevation, plan, factor table and sections on
# a framed sheet.
cp examples/demo.kvt out/demo-layout.kvt
"$travenna" --home out/home-auto --project out/demo-layout.kvt --script examples/layout.scr \
  --save out/layout.dxf --svg out/layout.svg
# The elements of the bridge layout elevation, each by its command (EditWater changes the project's
# water levels: on a copy).
cp examples/demo.kvt out/demo-layout-elements.kvt
"$travenna" --home out/home-layout --project out/demo-layout-elements.kvt --script examples/layout_elements.scr \
  --save out/layout-elements.dxf --svg out/layout-elements.svg
# The plan of the layout drawing under its ground line: design line, deck edges and joints.
cp examples/demo.kvt out/demo-layout-plan.kvt
"$travenna" --home out/home-plan --project out/demo-layout-plan.kvt --script examples/layout_plan.scr \
  --save out/layout-plan.dxf --svg out/layout-plan.svg
# The clip and curve tools on a copy of the plan: a variable offset of the design line, a deck edge
# to a polyline and back, the bridge copied into a block below, the drawing clipped to a rectangle
# round the bridge, and two distances written to out/distances.txt.
cp out/layout-plan.dxf out/layout-clip.dxf
rm -rf out/home-clip out/distances.txt
(cd out && "$travenna" --home home-clip --drawing layout-clip.dxf --script ../examples/drafting_clip.scr \
  --save layout-clip.dxf --svg layout-clip.svg)
# Stake and coordinate queries on the demo route; their result files are written beside the drawing
# (the last run's removed first: a result file there is replaced only on a Yes the script does not
# give).
cp examples/demo.kvt out/demo-route.kvt
rm -f out/route-stake-elev.txt out/route-coord.txt
(cd out && "$travenna" --home home --project demo-route.kvt --script ../examples/route_queries.scr \
  --save route-queries.dxf --svg route-queries.svg)
# The slope tools by hand on a drawing of their own: a cone slope in plan and elevation, slope lines.
"$travenna" --home out/home --script examples/drafting_symbols.scr \
  --save out/drafting-symbols.dxf --svg out/drafting-symbols.svg
# The host's own drawing and editing commands by hand: an outline by PLINE, a circle trimmed to it,
# lines extended to it and a centre line trimmed to it by fences.
rm -rf out/home-editing
"$travenna" --home out/home-editing --script examples/host_editing.scr \
  --save out/host-editing.dxf --svg out/host-editing.svg
# The general views of span 1's T-beams: half elevations, half plans and sections of a middle and an
# edge beam, laid out by their groups.
cp examples/demo.kvt out/demo-girders.kvt
"$travenna" --home out/home-girders --project out/demo-girders.kvt --script examples/girder_views.scr \
  --save out/girder-views.dxf --svg out/girder-views.svg
# The member general drawings, one drawing each: the T-beams, piers 1 to 4 and abutment 0 on their
# framed sheets, and the box girder's plan and sections (BoxDraw draws no sheet).
for sheet in tbeam piers abutment box; do
  rm -rf out/home-sheets
  cp examples/demo.kvt "out/demo-sheet-$sheet.kvt"
  "$travenna" --home out/home-sheets --project "out/demo-sheet-$sheet.kvt" --script "examples/member_sheet_$sheet.scr" \
    --save "out/member-sheet-$sheet.dxf" --svg "out/member-sheet-$sheet.svg"
done
# The outline sheet of the box girder (spans 3 to 5) by DRAWBOXLINES, on a copy of the project (Init
# sets the scales of the drawing's row).
cp examples/demo.kvt out/demo-box.kvt
rm -rf out/home-box
"$travenna" --home out/home-box --project out/demo-box.kvt --script examples/box_lines.scr \
  --save out/box-lines.dxf --svg out/box-lines.svg
# The top-slab rebar sheet of the same girder by DRAWBOXSTEELTOP, on a copy of the project (Init names
# a rebar drawing of its own).
cp examples/demo.kvt out/demo-box-top.kvt
rm -rf out/home-box
"$travenna" --home out/home-box --project out/demo-box-top.kvt --script examples/box_top_rebar.scr \
  --save out/box-top-rebar.dxf --svg out/box-top-rebar.svg
# The bottom-slab rebar sheet of the same girder by DRAWBOXSTEELBOTTOM, the same way.
cp examples/demo.kvt out/demo-box-bottom.kvt
rm -rf out/home-box
"$travenna" --home out/home-box --project out/demo-box-bottom.kvt --script examples/box_bottom_rebar.scr \
  --save out/box-bottom-rebar.dxf --svg out/box-bottom-rebar.svg
# The web rebar sheet of the same girder by DRAWBOXSTEELBELLY, the same way.
cp examples/demo.kvt out/demo-box-web.kvt
rm -rf out/home-box
"$travenna" --home out/home-box --project out/demo-box-web.kvt --script examples/box_web_rebar.scr \
  --save out/box-web-rebar.dxf --svg out/box-web-rebar.svg
# The prestressing-tendon sheet of the same girder by DRAWBOXSTEELYYL, on a copy of the project (Init
# names a drawing of its own); the six details are placed by the script.
cp examples/demo.kvt out/demo-tendons.kvt
rm -rf out/home-box
"$travenna" --home out/home-box --project out/demo-tendons.kvt --script examples/box_tendons.scr \
  --save out/box-tendons.dxf --svg out/box-tendons.svg
# The tendon sheets of the middle T-beam (YYLHT, YYLDWJ) and of the inverted-T, T-section and
# single-column pier caps (MLGJ21, MLGJ31, DZMLYYL), each on a copy of the project (Init names a drawing of its own).
for sheet in tbeam-tendons tbeam-tendon-bars cap-tendons t-cap-tendons single-column-cap-tendons; do
  cp examples/demo.kvt "out/demo-$sheet.kvt"
  rm -rf out/home-tendons
  "$travenna" --home out/home-tendons --project "out/demo-$sheet.kvt" --script "examples/${sheet//-/_}.scr" \
    --save "out/$sheet.dxf" --svg "out/$sheet.svg"
done
# The rebar sheet of the girder's diaphragm at its start by DRAWHGLSTEEL, on a copy of the project.
cp examples/demo.kvt out/demo-diaphragm.kvt
rm -rf out/home-box
"$travenna" --home out/home-box --project out/demo-diaphragm.kvt --script examples/diaphragm_rebar.scr \
  --save out/diaphragm-rebar.dxf --svg out/diaphragm-rebar.svg
# The rebar sheets of pier 1's piles and circular columns, of pier 3's rectangular columns and solid
# body (the demo's design variant) and of every rib plate of abutments 0 and 5, each on a copy of the
# project (Init names a rebar drawing of its own).
for sheet in pile column rect-column solid-pier rib-abutment; do
  cp examples/demo.kvt "out/demo-$sheet-rebar.kvt"
  rm -rf out/home-rebar
  "$travenna" --home out/home-rebar --project "out/demo-$sheet-rebar.kvt" --script "examples/${sheet//-/_}_rebar.scr" \
    --save "out/$sheet-rebar.dxf" --svg "out/$sheet-rebar.svg"
done
# The rebar sheets of pier 1's tie beam, abutment 0's pile cap, footing 2, the pier cap beam, its
# T-section, inverted-T and single-column variants, abutment 0's ear and back walls and approach slab
# 1, each on a copy of the project.
for sheet in tie-beam pile-cap footing cap-beam t-cap-beam cap-invt single-column-cap ear-wall back-wall approach-slab; do
  cp examples/demo.kvt "out/demo-$sheet-rebar.kvt"
  rm -rf out/home-rebar
  "$travenna" --home out/home-rebar --project "out/demo-$sheet-rebar.kvt" --script "examples/${sheet//-/_}_rebar.scr" \
    --save "out/$sheet-rebar.dxf" --svg "out/$sheet-rebar.svg"
done
# The 3D solids of the T and inverted-T cap-beam variants, carried side by side into a small sheet, on
# a copy of the project.
cp examples/demo.kvt out/demo-cap-solids.kvt
rm -rf out/home-rebar
"$travenna" --home out/home-rebar --project out/demo-cap-solids.kvt --script examples/cap_solids.scr \
  --save out/cap-solids.dxf --svg out/cap-solids.svg
# The slab project on the same route: the general views of its hollow slabs (square span 1, skewed
# span 3) laid out by their groups, and the general drawing of span 3's slabs on its sheet.
"$travenna" --make-project examples/slab-project.sql examples/slab.kvt --replace
rm -rf out/home-slabs
"$travenna" --home out/home-slabs --project examples/slab.kvt --script examples/slab_views.scr \
  --save out/slab-views.dxf --svg out/slab-views.svg
rm -rf out/home-sheets
"$travenna" --home out/home-sheets --project examples/slab.kvt --script examples/member_sheet_slab.scr \
  --save out/member-sheet-slab.dxf --svg out/member-sheet-slab.svg
# The interactive rebar tools by hand on a rebar drawing of a copy of the demo project: outlines of a
# cap beam and a column, bars along their edges, a spiral and a hand-drawn bar, the rebar schedule,
# the bars' details and a label, the rebar table changing a count.
cp examples/demo.kvt out/demo-rebar.kvt
rm -rf out/home-rebar
"$travenna" --home out/home-rebar --project out/demo-rebar.kvt --script examples/rebar_tools.scr \
  --save out/rebar-tools.dxf --svg out/rebar-tools.svg
# The other bar shapes of the rebar tools on a rebar drawing of their own: L-bars, bent-up bars of
# three kinds, closed and open bars round chamfered and triangular sections, a hoop through point
# bars, the label tool bar's ring and star labels, and unequal bars copied up a wing wall.
cp examples/demo.kvt out/demo-rebar-shapes.kvt
rm -rf out/home-rebar-shapes
"$travenna" --home out/home-rebar-shapes --project out/demo-rebar-shapes.kvt --script examples/rebar_shapes.scr \
  --save out/rebar-shapes.dxf --svg out/rebar-shapes.svg
# The notes, title, text and line-width tools by hand on a rebar drawing of a copy of the demo project:
# a pile cap's outlines titled, bar counts corrected, summed, multiplied and lined up, the outlines
# widened, the notes written and extended.
cp examples/demo.kvt out/demo-texts.kvt
rm -rf out/home-texts
"$travenna" --home out/home-texts --project out/demo-texts.kvt --script examples/drafting_texts.scr \
  --save out/drafting-texts.dxf --svg out/drafting-texts.svg
# The table and report tools by hand on a rebar drawing of a copy of the demo project, run in examples/
# where the text file the second table reads lies: the span table drawn, edited and recalled, the
# supports read from the text file, the project's summary.
cp examples/demo.kvt out/demo-tables.kvt
rm -rf out/home-tables
(cd examples && "$travenna" --home ../out/home-tables --project ../out/demo-tables.kvt --script drafting_tables.scr \
  --save ../out/drafting-tables.dxf --svg ../out/drafting-tables.svg)
echo "demo: wrote out/demo.dxf, out/demo.svg, out/layout.dxf, out/layout-elements.dxf, out/layout-plan.dxf, out/layout-clip.dxf, out/distances.txt, out/route-queries.dxf, the query" \
  "result files, out/drafting-symbols.dxf, out/host-editing.dxf, out/girder-views.dxf, out/member-sheet-*.dxf, out/box-lines.dxf, out/box-top-rebar.dxf, out/box-bottom-rebar.dxf, out/box-web-rebar.dxf, out/box-tendons.dxf, out/tbeam-tendons.dxf, out/tbeam-tendon-bars.dxf, out/cap-tendons.dxf, out/t-cap-tendons.dxf, out/single-column-cap-tendons.dxf, out/diaphragm-rebar.dxf, out/pile-rebar.dxf, out/column-rebar.dxf, out/tie-beam-rebar.dxf, out/pile-cap-rebar.dxf, out/footing-rebar.dxf, out/cap-beam-rebar.dxf, out/t-cap-beam-rebar.dxf, out/single-column-cap-rebar.dxf, out/cap-solids.dxf, out/cap-invt-rebar.dxf, out/ear-wall-rebar.dxf, out/back-wall-rebar.dxf, out/approach-slab-rebar.dxf, out/slab-views.dxf, out/rebar-tools.dxf, out/rebar-shapes.dxf, out/drafting-texts.dxf and out/drafting-tables.dxf in out/"
