/*
 * Describes, as data built once, how a supplier's delivery note is printed: boxed headings, a
 * boxed row per line and a closing totals strip. One column list feeds both the captions and the
 * rows, so headings and cells share their edges. The row limit and the totals strip follow from
 * the same constant, which keeps them in step. The layout holds its header and totals by address,
 * so both have to be static.
 */
#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/layouts/OrderParts.h"
#include "print/layouts/SupplierNoteLayout.h"

namespace orva::print {

namespace supplier_note_print {

// The rows' boxes are 10 high and 12 apart; the totals row stands at 550.
constexpr double kRowHeight = 10;
constexpr double kRowStep = 12;
constexpr double kTotalsTop = 550;

}  // namespace supplier_note_print

const DocumentLayout& supplierNotePrintLayout() {
  using namespace supplier_note_print;
  using T = PlacedText;
  // Each entry starts where the one before ends, so moving an edge means moving its neighbour's
  // too; 10 and 430 also bound the header and the totals. `S.M.` has a caption and a box but no
  // content here.
  static const QList<OrderColumn> columns{
      {10, 50, "Codice", Content::of("{line.articoli}")},
      {50, 80, "Cod.Forn.", Content::of("{line.codafo}")},
      {80, 200, " Descrizione", Content::of("{line.descrizione}")},
      {200, 215, "UM", Content::of("{line.unitam}")},
      {215, 245, "Q.tà", Content::of("{line.quanci}")},
      {245, 275, "C.base", Content::number("line.costob", kAmountPattern)},
      {275, 295, "Sco1", Content::number("line.sc1ord", "#0.00")},
      {295, 315, "Sco2", Content::number("line.sc2ord", "#0.00")},
      {315, 335, "Sco3", Content::number("line.sc3ord", "#0.00")},
      {335, 350, "S.M."},
      {350, 380, "C.fin.", Content::of("{line.costofin}")},
      {380, 420, "Importo", Content::number("line.totrig", kAmountPattern)},
      {420, 430, "Iva", Content::of("{line.iva}")},
  };
  static const BoxRows header(
      "times new roman", 3,
      {{RowY::at(25), 20, {
            {10, 100, {T(Place::at(35), 10, Style::Plain, "{doc.stampadata}", End::KeepLine, nullptr, 5)}},
            {100, 300, {T(Place::at(110), 12, Style::Bold, "DDT Fornitore Nr.   {doc.numbol}  Del  {doc.datbol}",
                          End::KeepLine, nullptr, 5)}},
            {300, 430, {T(Place::at(305), 10, Style::Bold, "{company.dscutente:25}", End::LineEnd, nullptr, 5)}},
        }},
       {RowY::below(5), 40, {
            {10, 300, {T(Place::at(15), 10, Style::Bold, "Fornitore : {doc.fornitore:45}", End::KeepLine, nullptr, 5),
                       T(Place::at(15), 10, Style::Bold, "            {doc.cap}  {doc.indirizzo}  {doc.citta}",
                         End::LineEnd, nullptr, 20)}},
            {300, 430, {T(Place::at(305), 10, Style::Bold, "Data Consegna : {doc.dataco}", End::LineEnd, nullptr, 5),
                        T(Place::at(305), 10, Style::Bold, "Rif.Ordine Nr.: {doc.numero}", End::LineEnd, nullptr, 15),
                        T(Place::at(305), 10, Style::Bold, "Data Ordine   : {doc.dataor}", End::LineEnd, nullptr, 25)}},
        }},
       orderHeadings(RowY::next(45), 15, 8, columns)},
      15);
  // The first row has no height of its own: it frames the space from the last line down to 550,
  // where the totals cells begin.
  static const BoxRows totals(
      "times new roman", 1,
      {{RowY::below(0), 0, {{10, 430, {}}}, nullptr, kTotalsTop},
       {RowY::at(kTotalsTop), 20, {
            totalCell(10, 70, "TOTALI"), totalCell(70, 140, "Quantità =", 120, "{doc.qcow}"),
            totalCell(140, 240, "Imponibile =", 190, "{doc.imponibile:a}"), totalCell(240, 340, ""),
            totalCell(340, 430, ""),
        }}});
  // Built in a lambda called at once, so the rows can be adjusted before they become const;
  // `columns` is static and needs no capture.
  static const LineRows rows = [] {
    // The limit is 550 - 12 = 538, one row step above the totals.
    LineRows r = orderLineRows(columns, kRowHeight, 8, 0, kTotalsTop - kRowStep);
    // The call above gets just the height of 10; a step of 12 leaves 2 units between boxes.
    r.y = RowY::step(kRowStep);
    return r;
  }();
  static const DocumentLayout layout{
      QStringLiteral("DDT Fornitore"), {&header}, std::nullopt, rows, std::nullopt, {&totals}, 450, 650,
  };
  return layout;
}

}  // namespace orva::print
