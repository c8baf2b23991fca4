#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/PageFrame.h"
#include "print/blocks/PictureBlock.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/DeliveryInvoiceParts.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/layouts/NoteSheetParts.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

namespace layout2_sheet {

// The Y of the first line of the sector notice of company 4.
constexpr double kSectorNoticeY = 450;

}  // namespace layout2_sheet

// The invoice (or credit note) of layout "2" on an A4 sheet: the company's
// logo, the title, the frame (destination and addressee, document data,
// payment and bank, the item table, the VAT table and totals with the
// stamp duty, the notices); the letterhead in blue from the company's
// record (company 4 names its sector instead of its e-mail); the rows, 23
// to a page and never under the item table; the batch summary of the
// invoice's note, company 4's notices on its olives, every VAT slot with an
// amount and the totals. A last page whose rows reach the summary or the
// notices puts them, with the totals, on a page of their own.
const DocumentLayout& layout2SheetLayout() {
  static const PictureBlock logo("doc.logo", QRectF(10, 2, 350, 120));
  static const TextBlock title("times new roman", 0, {
      TextRow(RowY::at(45), {{Place::at(300), 15, Style::Plain, "{type.testos:25}", End::LineEnd}}),
  });
  static const PageFrame frame("TERMINAL", 4, QList<FramedBox>{
      {2, 100, 250, 170, 3, 102, "LUOGO DI DESTINAZIONE", 5},
      {250, 100, 510, 170, 251, 102, "CESSIONARIO:DOMICILIO O RESIDENZA", 5},
  } + deliveryInvoiceStripBoxes() + itemTableBoxes(invoiceItemColumns(), 8, 560) + deliveryInvoiceClosingBoxes());
  static const TextBlock letterhead("times new roman", 0, {
      TextRow(RowY::at(55), {PlacedText(Place::at(10), 10, Style::Plain, "{company.dscutente}").inked(kBlue)}),
      TextRow(RowY::at(65), {PlacedText(Place::at(10), 10, Style::Plain,
                                        "{company.indirizzo}  {company.cap}  {company.località}  Tel. {company.telefono1}")
                                 .inked(kBlue)}),
      TextRow(RowY::at(75), {PlacedText(Place::at(10), 10, Style::Plain, "SETTORE FRANTOIO OLEARIO").inked(kBlue)},
              "company.codutente=4"),
      TextRow(RowY::at(75), {PlacedText(Place::at(10), 10, Style::Plain, "E-mail: {company.email}").inked(kBlue)},
              "!company.codutente=4"),
      TextRow(RowY::at(85), {PlacedText(Place::at(10), 10, Style::Plain,
                                        "P.IVA {company.piva}   Cod.Fisc. {company.codfis}")
                                 .inked(kBlue)}),
  });
  static const TextBlock heading("times new roman", 0, deliveryInvoiceDataRows(10, Style::Plain));
  static const TextBlock sectorNotice("times new roman", 0, {
      TextRow(RowY::at(layout2_sheet::kSectorNoticeY),
              {{Place::at(72), 10, Style::Plain, "MOLITURE OLIVE COLTIVATE IN ITALIA, "}}, "company.codutente=4"),
      TextRow(RowY::at(460), {{Place::at(72), 10, Style::Plain, "OLIO IN ATTESA DI CLASSIFICAZIONE   "}},
              "company.codutente=4"),
      TextRow(RowY::at(470), {{Place::at(72), 10, Style::Plain, "RESTITUITO AL CLIENTE "}}, "company.codutente=4"),
  });
  static const VatTable vatTable = sheetVatTable(570, 610);
  static const DocumentLayout layout = [] {
    DocumentLayout l{
        QStringLiteral("Fattura"),
        {&logo, &title, &frame, &deliveryInvoiceNotices(), &letterhead, &noteSheetAddressees(), &heading},
        std::nullopt,
        deliveryInvoiceRows({70, 270, 0, 272, 290, Content::number("line.quantita", kAmountPattern, Align::Pad, 7),
                             295, 340, 348, 400, 402, 420, 430, 490}),
        std::nullopt,
        {&sectorNotice, &deliveryInvoiceTotals(), &vatTable},
    };
    l.closingReaches = {{layout2_sheet::kSectorNoticeY, "company.codutente=4"}, {kBatchSummaryY, "doc.note"}};
    return l;
  }();
  return layout;
}

}  // namespace orva::print
