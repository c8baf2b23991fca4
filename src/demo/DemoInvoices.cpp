/*
 * Puts three invoices and a credit note into the data database through the sales modules' own
 * writers instead of direct inserts. addDemoInvoices reads the two document types, skips numbers
 * already there, and hands the rest to writeInvoice and then writeCreditNote. Each of these opens
 * its own transaction and commits only after its last step, so a refused line or finishing returns
 * before the commit. The tables of lines give items and quantities, while prices and VAT codes are
 * read from the price lists.
 */
#include "demo/DemoInvoices.h"

#include <QDate>

#include "app/company/DocumentTypes.h"
#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sales/creditnotes/CreditNoteCommands.h"
#include "sales/creditnotes/CreditNoteItem.h"
#include "sales/creditnotes/CreditNoteLineWrite.h"
#include "sales/invoices/InvoiceFinishing.h"
#include "sales/invoices/InvoiceItem.h"
#include "sales/invoices/InvoiceLineWrite.h"
#include "sales/invoices/InvoiceParties.h"

namespace orva::admin {

namespace demo_invoices {

// Quantities are text with a decimal comma, as in "1,5". A null item marks the end of an invoice's
// lines.
struct Line {
  const char* item;
  const char* quantity;
  const char* state;  // "V" sale, "O" free goods
};

struct Invoice {
  int number;
  int month, day;
  int customer;
  const char* expenses;
  Line lines[4];
};

constexpr Invoice kInvoices[] = {
    {1, 2, 3, 2, "0", {{"5", "12", "V"}, {"6", "6", "V"}, {"6", "1", "O"}, {}}},
    {2, 2, 10, 4, "15", {{"3", "4", "V"}, {"4", "1,5", "V"}, {"7", "6", "V"}, {}}},
    {3, 2, 17, 1, "0", {{"1", "24", "V"}, {"2", "12", "V"}, {}, {}}},
};

// The credit note: goods of the first invoice given back.
constexpr int kCreditNote = 1;
// Has to stay within what invoice 1 sold: 2 of its 12 of item 5, and 1 of its 6 of item 6.
constexpr Line kReturned[] = {{"5", "2", "V"}, {"6", "1", "V"}};

// Selecting every column and asking hasField lets a column the table lacks, like a missing
// company, give an empty string instead of a failed query.
QString companyCode(db::Database& data, int company, const char* field) {
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT * FROM utenti WHERE codutente = ?"), {company});
  return rs.eof() || !rs.hasField(QString::fromLatin1(field)) ? QString() : rs.text(QString::fromLatin1(field));
}

// What the entry shows once the item is typed: the customer's list, or the
// base list when the customer's lacks the item.
sales::InvoiceItemFields itemFields(db::Database& data, int company, int customer, const QString& list,
                                    const QString& item) {
  sales::InvoiceItemResult r = sales::readInvoiceItem(data, company, customer, list, item, {}, {});
  // Any outcome but Read, not just a missing item, leads to the second try on list 01.
  if (r.outcome != sales::InvoiceItemOutcome::Read)
    r = sales::readInvoiceItem(data, company, customer, QStringLiteral("01"), item, {}, {});
  return r.fields;
}

bool writeInvoice(db::Database& data, int company, int year, const app::DocumentType& type, const Invoice& inv) {
  const std::optional<sales::InvoiceParty> customer = sales::readInvoiceCustomer(data, inv.customer);
  if (!customer) return true;  // the demo customers are not there: no invoice
  const QString series = type.series.toString().trimmed();
  const QDate date(year, inv.month, inv.day);
  db::Transaction tx(data);
  // Stays 0 until the first line is written and then holds the invoice's number, which the later
  // lines pass on in their header.
  int32_t held = 0;
  for (const Line& l : inv.lines) {
    if (!l.item) break;
    const QString item = QString::fromLatin1(l.item);
    const sales::InvoiceItemFields shown = itemFields(data, company, inv.customer, customer->priceList, item);
    sales::InvoiceLineRequest r;
    r.header.key = {company, year, inv.number, series};
    r.header.heldNumber = held;
    r.header.customer = inv.customer;
    r.header.date = date;
    r.header.earlierDateConfirmed = true;
    // leftJustified with true both pads and cuts, so the name is exactly 45 characters and the
    // type code 13. The first note trims tipodoc before comparing it for that reason.
    r.header.fields.set(QStringLiteral("dsccliente"), customer->name.leftJustified(45, u' ', true))
        .set(QStringLiteral("codfat"), customer->invoiceTo)
        .set(QStringLiteral("codsede"), 0)
        .set(QStringLiteral("commesso"), 0)
        .set(QStringLiteral("codlis"), customer->priceList)
        .set(QStringLiteral("tipodoc"), type.code.leftJustified(13, u' ', true))
        .set(QStringLiteral("codpagamento"), customer->payment)
        .set(QStringLiteral("agente"), customer->agent)
        // Sold from the van of the customer's route, whose driver is its agent.
        .set(QStringLiteral("codtra"), customer->agent)
        .set(QStringLiteral("bolli"), Currency());
    r.dateText = date.toString(QStringLiteral("dd/MM/yyyy"));
    // Filled by position, so the order has to follow the entry's fields. Quantity and state come
    // from the table above; price, discount and VAT code from the item read.
    r.entry = {item, shown.ean, shown.description, {}, {}, QString::fromLatin1(l.quantity), shown.unit,
               shown.price, shown.discount, {}, shown.vat, QString::fromLatin1(l.state)};
    r.stockSwitch = type.stock.toString();
    r.recordsLastPrice = type.savesPrices.toInt() == 1;
    if (!sales::writeInvoiceLine(data, r).written()) return false;
    held = inv.number;
  }
  // Finishing comes once the lines are in, and the commit below is reached only when it was
  // written.
  sales::FinishingEntry finish;
  finish.documentDate = date;
  finish.departure = date;
  finish.departureTime = QStringLiteral("08.30");
  finish.packages = Currency::fromInt(2);
  finish.aspect = QStringLiteral("CARTONI");
  finish.carriage = QStringLiteral("FRANCO");
  finish.carriedBy = QStringLiteral("MITTENTE");
  finish.reason = QStringLiteral("VENDITA");
  finish.expenses = Currency::fromDouble(QString::fromLatin1(inv.expenses).toDouble());
  finish.payment = customer->payment;
  const QString transportVat = companyCode(data, company, "ivatra");
  if (sales::writeFinishing(data, {company, year, inv.number, series}, finish, transportVat,
                            companyCode(data, company, "ivabol")) != sales::FinishingOutcome::Written)
    return false;
  return tx.commit();
}

// The customer is taken from the first invoice, so the note follows if that table row changes. Its
// date, 20 February, falls after the invoice's 3 February.
bool writeCreditNote(db::Database& data, int company, int year, const app::DocumentType& type) {
  const int customerCode = kInvoices[0].customer;
  const std::optional<sales::InvoiceParty> customer = sales::readInvoiceCustomer(data, customerCode);
  if (!customer) return true;
  const QDate date(year, 2, 20);
  db::Transaction tx(data);
  int32_t held = 0;
  for (const Line& l : kReturned) {
    const QString item = QString::fromLatin1(l.item);
    std::optional<sales::CreditNoteItemFields> shown =
        sales::readCreditNoteItem(data, customer->priceList, item, QString());
    if (!shown) shown = sales::readCreditNoteItem(data, QStringLiteral("01"), item, QString());
    // An item in neither list is left out of the note; if that happens to both, held stays 0.
    if (!shown) continue;
    sales::CreditNoteLineRequest r;
    r.header.key = {company, year, kCreditNote, type.series.toString().trimmed()};
    r.header.heldNumber = held;
    r.header.dateText = date.toString(QStringLiteral("dd/MM/yyyy"));
    r.header.customer = customerCode;
    r.header.customerName = customer->name;
    r.header.priceList = customer->priceList;
    r.header.documentType = type.code;
    r.entry = {item, shown->ean, shown->description, QString::fromLatin1(l.quantity), shown->unit, shown->price,
               shown->vat};
    if (!sales::writeCreditNoteLine(data, r).written()) return false;
    held = kCreditNote;
  }
  // With no line written there is no note to register a collection for, and this counts as
  // success.
  if (held == 0) return tx.commit();
  const sales::CreditNoteCollection paid = sales::registerCreditNoteCollection(
      data, documents::DocumentKey{company, year, kCreditNote, type.series.toString().trimmed()}, customer->payment, 0,
      date);
  if (paid.change != sales::CreditNoteChange::Done) return false;
  return tx.commit();
}

}  // namespace demo_invoices

bool addDemoInvoices(db::Database& data, int company, int currentYear) {
  using namespace demo_invoices;
  const std::optional<app::DocumentType> invoices = app::readDocumentType(data, app::doccode::kFattImm);
  const std::optional<app::DocumentType> notes = app::readDocumentType(data, app::doccode::kNcredCli);
  // Missing types count as nothing to do, not as failure. Both are needed: without the credit note
  // type the invoices are left out as well.
  if (!invoices || !notes) return true;
  documents::DocumentStore headers(data, documents::kInvoices);
  for (const Invoice& inv : kInvoices) {
    // Each number is checked alone: with invoice 1 present, 2 and 3 are still written. The series
    // is trimmed here as in writeInvoice, so that both build the same key.
    if (headers.headerExists({company, currentYear, inv.number, invoices->series.toString().trimmed()})) continue;
    if (!writeInvoice(data, company, currentYear, *invoices, inv)) return false;
  }
  if (!headers.headerExists({company, currentYear, kCreditNote, notes->series.toString().trimmed()}) &&
      !writeCreditNote(data, company, currentYear, *notes))
    return false;
  return true;
}

}  // namespace orva::admin
