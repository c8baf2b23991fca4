/*
 * Defines the listings of master tables, each as one column list that feeds both the headings and
 * the rows. Companies, payment terms, payment modes and categories print one line per record;
 * suppliers and customers print two, sharing helpers that take a `customers` flag. The customers'
 * listing builds its own header instead of the common one. Each public function builds its layout
 * on the first call and returns that same object from then on, so the blocks made with `new` for
 * its header are created once and stay in use.
 */
#include "print/DocumentLayout.h"
#include "print/layouts/ListingParts.h"
#include "print/layouts/MasterListLayouts.h"

namespace orva::print {

namespace master_listings {

using T = PlacedText;

// The payment terms' and the payment modes' columns: the modes leave six
// cells of each row empty, their boxes drawn all the same.
QList<OrderColumn> paymentColumns(bool terms) {
  // Gives a null text for the modes. The column stays in the list, so its heading and box are
  // drawn, but it adds no text to the rows and `keepInsideCells` passes over it.
  const auto term = [terms](const char* field) { return Content::of(terms ? field : nullptr); };
  return {
      {10, 120, "Descrizione", Content::of(terms ? "{line.tdsc}" : "{line.dscpagamento}")},
      {120, 140, "Rate", Content::of(terms ? "{line.tnrate}" : "{line.numrate}")},
      {140, 160, " GG1", Content::of(terms ? "{line.tprima}" : "{line.incgiorni}")},
      {160, 180, " GG2", term("{line.tseconda}")},
      {180, 200, " GG3", term("{line.tterza}")},
      {200, 220, " GG4", term("{line.tquarta}")},
      {220, 240, " GG5", term("{line.tquinta}")},
      {240, 260, " GG6", term("{line.tsesta}")},
      {260, 280, " FM", term("{line.finemese}")},
      {280, 410, " Note", Content::of("{line.note}")},
  };
}

// The six cells of the partners' two-line rows, their first lines.
QList<OrderColumn> partnerColumns(bool customers) {
  // The name's cell has no content here because `partnerLines` prints the name itself, in bold.
  // The customers' account cell is empty on the first line too; their tax code goes on the second
  // line of that cell.
  return {
      {10, 100, "Ragione sociale"},
      {100, 200, "Indirizzo", Content::of(customers ? "{line.indirizzo}" : "{line.indirizzo:25}")},
      {200, 250, " 1° Telefono", Content::of("{line.telefono1}")},
      {250, 300, " Fax", Content::of("{line.fax}")},
      {300, 360, "Banca", Content::of("{line.banca}")},
      {360, 430, "C/C Banca", Content::of(customers ? nullptr : "{line.cc}")},
  };
}

// The name in bold on the first line, then the second line of each row,
// each text inside its cell; the customers' payment terms and tax code in
// the small fixed-pitch type.
QList<Column> partnerLines(bool customers) {
  // Makes a text for the second line, 10 below the row's first and set smaller when it would pass
  // `right`. Callers pass a start 2 inside the cell's left edge and a limit 1 inside its right
  // one: 102 and 199 for the cell from 100 to 200.
  const auto second = [](double x, double right, const char* text, double size = 8) {
    return Column(Place::at(x), Content::of(text), size, Bold::Off).below(10).shrinking(right);
  };
  const char* name = customers ? "{line.dsccliente:23}" : "{line.dscfornitore:23}";
  // The name has no `below`, so it stands on the first line, in the cell `partnerColumns` leaves
  // without content. These columns are added after `keepInsideCells` has run, which is why each
  // one sets its own limit.
  QList<Column> lines{
      Column(Place::at(12), Content::of(name), 8, Bold::On).shrinking(99),
      second(12, 99, customers ? "{line.piva}  {line.codcliente:n}" : "{line.piva}"),
      second(102, 199, "{line.cap}  {line.citta}  {line.provincia}"),
      second(202, 249, "{line.telefono2}"),
      second(252, 299, " "),
  };
  // Customers get up to 30 characters of the payment term in a cell 60 wide, hence the 5 points;
  // suppliers get 15 characters at the usual 8.
  if (customers)
    lines << second(302, 359, "{line.pagamento:30}", 5).inFace("TERMINAL")
          << second(362, 429, "{line.codfis}").inFace("TERMINAL");
  else
    lines << second(302, 359, "{line.pagamento:15}") << second(362, 429, "{line.abi}  {line.cab}");
  return lines;
}

// The second heading line of the partners' listings, without boxes.
QList<PlacedText> partnerSecondHeadings(bool customers) {
  // The 12 moves the text down inside the 20-high heading boxes, under the first heading line. The
  // x positions used below repeat those of `partnerLines`, so a text moved there needs its heading
  // moved here.
  const auto h = [](double x, const char* text) {
    return T(Place::at(x), 8, Style::Bold, text, End::KeepLine, nullptr, 12);
  };
  return {h(12, customers ? "Partita Iva   Codice" : "Partita Iva"), h(102, " Cap Città  Pr."),
          h(202, " 2° Telefono"), h(302, "Tipo Pagamento"), h(362, customers ? "Codice Fiscale" : "ABI  CAB")};
}

DocumentLayout companies() {
  // Post code, town and province are one text in one cell, with two blanks between them; a long
  // town makes the whole text smaller, to end by 299, rather than run into the activity.
  const QList<OrderColumn> columns{
      {10, 100, "Ragione sociale", Content::of("{line.dscutente}")},
      {100, 200, "Indirizzo", Content::of("{line.indirizzo}")},
      {200, 300, " Cap Città  Pr.", Content::of("{line.cap}  {line.località}  {line.pr}")},
      {300, 390, " Attività", Content::of("{line.attività}")},
      {390, 440, " Partita Iva", Content::of("{line.piva}")},
  };
  return masterListingLayout("Stampa dati utenti", masterListingHeader("STAMPA DATI UTENTI", 20, columns), columns,
                             28);
}

DocumentLayout suppliers() {
  // The same `false` has to go to the columns, the second headings and the second lines: a mix
  // would put customer fields under supplier headings.
  const QList<OrderColumn> columns = partnerColumns(false);
  return masterListingLayout("Stampa dati fornitori",
                             masterListingHeader("STAMPA DATI FORNITORI", 15, columns, partnerSecondHeadings(false)),
                             columns, 27, partnerLines(false));
}

DocumentLayout customers() {
  const QList<OrderColumn> columns = partnerColumns(true);
  // The headings share a block with the agent's row and stand 10 below whatever precedes them: the
  // agent's row when it prints, otherwise the empty line under the title. They move up by
  // themselves when no agent was asked for.
  BoxRow headings = orderHeadings(RowY::below(10), 20, 8, columns);
  headings.cells << BoxCell{0, 0, partnerSecondHeadings(true)};
  const QList<BoxRow> title{{RowY::at(25), 20, {
      {10, 100, {T(Place::at(35), 10, Style::Plain, "{doc.stampadata}", End::KeepLine, nullptr, 5)}},
      {100, 300, {T(Place::at(125), 14, Style::Bold, "STAMPA DATI CLIENTI", End::KeepLine, nullptr, 5)}},
      {300, 430, {T(Place::at(305), 10, Style::Bold, "{company.dscutente:25}", End::LineEnd, nullptr, 5)}},
  }}};
  // The agent's block when the listing was asked for an agent's customers.
  const QList<BoxRow> agent{
      {RowY::below(0), 20, {
          {10, 100, {T(Place::at(35), 10, Style::Plain, "AGENTE:  {doc.agesel:n}", End::KeepLine, nullptr, 5)}},
          {100, 300, {T(Place::at(125), 10, Style::Bold, "{doc.dagesel}", End::KeepLine, nullptr, 5)}},
          {300, 430, {T(Place::at(305), 10, Style::Bold, " ", End::LineEnd, nullptr, 5)}},
      }, "doc.agesel"},
      headings,
  };
  // The order matters, as the empty line and the last block are placed relative to what was
  // printed before them. The last block's 0 makes the rows count from the headings' top, which the
  // first step of 20 in `masterListingLayout` relies on.
  const QList<const PageBlock*> header{
      new BoxRows("times new roman", 3, title),
      new TextBlock("times new roman", 0, {TextRow(RowY::below(0), {T(Place::at(10), 10, Style::Plain, " ", End::LineEnd)})}),
      new BoxRows("times new roman", 3, agent, 0),
  };
  DocumentLayout layout = masterListingLayout("Stampa dati clienti", header, columns, 27, partnerLines(true));
  // Replaces the courier new that `masterListingLayout` sets, so that the rows match this header's
  // type.
  layout.rows.face = "times new roman";
  return layout;
}

}  // namespace master_listings

const DocumentLayout& companyListLayout() {
  static const DocumentLayout layout = master_listings::companies();
  return layout;
}

const DocumentLayout& paymentTermListLayout() {
  static const QList<OrderColumn> columns = master_listings::paymentColumns(true);
  static const DocumentLayout layout = masterListingLayout(
      "Stampa dati pagamenti", masterListingHeader("STAMPA DATI PAGAMENTI", 15, columns), columns, 28);
  return layout;
}

const DocumentLayout& paymentModeListLayout() {
  static const QList<OrderColumn> columns = master_listings::paymentColumns(false);
  // The name holds an accented letter and is read with `QString::fromUtf8`, so this source has to
  // stay encoded in UTF-8.
  static const DocumentLayout layout =
      masterListingLayout("Stampa dati modalità pagamenti",
                          masterListingHeader("STAMPA DATI MODALITA PAGAMENTI", 15, columns), columns, 28);
  return layout;
}

const DocumentLayout& categoryListLayout() {
  // A single column, 240 wide; the title is moved in by 5 blanks, where the other listings with
  // this header use 15 or 20.
  static const QList<OrderColumn> columns{{10, 250, "Descrizione", Content::of("{line.dsccategoria}")}};
  static const DocumentLayout layout = masterListingLayout(
      "Stampa elenco categorie", masterListingHeader("STAMPA ELENCO CATEGORIE", 5, columns), columns, 28);
  return layout;
}

const DocumentLayout& supplierDataListLayout() {
  static const DocumentLayout layout = master_listings::suppliers();
  return layout;
}

const DocumentLayout& customerDataListLayout() {
  static const DocumentLayout layout = master_listings::customers();
  return layout;
}

}  // namespace orva::print
