/*
 * Builds a supplier's price list in two variants, with or without a title for each group of items,
 * from one builder. The caller's choice picks between two layouts kept for the program's life, and
 * one column list serves the headings, the rows and the cell limits alike.
 */
#include "print/DocumentLayout.h"
#include "print/layouts/ListingParts.h"
#include "print/layouts/MasterListLayouts.h"

namespace orva::print {

namespace supplier_price_list {

DocumentLayout makeLayout(GroupTitles titles) {
  using T = PlacedText;
  static const QList<OrderColumn> columns{
      {10, 50, "Codice", Content::of("{line.codart}")},
      {50, 250, " Descrizione", Content::of("{line.desart}")},
      {250, 270, " UM ", Content::of("{line.umart}")},
      {270, 320, "Costo Base", Content::of("{line.costobase}")},
      {320, 370, "Costo Finito", Content::of("{line.costofinito}")},
      {370, 410, "Dt.agg.", Content::of("{line.datval}")},
      {410, 430, "Iva", Content::of("{line.ivart}")},
  };
  const QList<BoxRow> head{
      {RowY::at(25), 20, {
          {10, 100, {T(Place::at(25), 10, Style::Plain, "{doc.stampadata}Pag. {page.npag:n}", End::KeepLine, nullptr, 5)}},
          {100, 300, {T(Place::at(125), 14, Style::Bold, "  LISTINO FORNITORE  ", End::KeepLine, nullptr, 5)}},
          {300, 430, {T(Place::at(305), 10, Style::Bold, "{company.dscutente:25}", End::LineEnd, nullptr, 5)}},
      }},
      {RowY::below(5), 20, {
          {10, 300, {T(Place::at(15), 10, Style::Bold, "Listino :  {doc.lisatt}  {doc.dlisatt}", End::KeepLine, nullptr, 5)}},
          {300, 430, {T(Place::at(305), 10, Style::Bold, " ", End::LineEnd, nullptr, 5)}},
      }},
      orderHeadings(RowY::below(7), 17, 10, columns),
  };
  // Rows 12 high; a row whose top is at 623 or more ends its page.
  LineRows rows = orderLineRows(columns, 12, 10, 0, 635);
  // The first row drops by 17, the height of the headings, and not by its own 12; this relies on
  // orderLineRows having set `boxes`.
  rows.boxes->firstStep = 17;
  keepInsideCells(rows, columns);
  if (titles == GroupTitles::EachGroup) rows.title = GroupTitle{"desgru", 15, 12, 625};
  // The layout keeps the header's address after this function returns, so the header is allocated
  // and not a local.
  return DocumentLayout{QStringLiteral("Listino fornitore"), {new BoxRows("times new roman", 3, head, 0)},
                        std::nullopt, rows, std::nullopt, {}, 450, 650};
}

}  // namespace supplier_price_list

const DocumentLayout& supplierPriceListLayout(GroupTitles titles) {
  // Both variants are built on the first call, whichever is asked for; later calls just pick one.
  static const DocumentLayout untitled = supplier_price_list::makeLayout(GroupTitles::None);
  static const DocumentLayout grouped = supplier_price_list::makeLayout(GroupTitles::EachGroup);
  return titles == GroupTitles::EachGroup ? grouped : untitled;
}

}  // namespace orva::print
