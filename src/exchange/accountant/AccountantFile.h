#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "exchange/ExportResult.h"
#include "exchange/ExportStaging.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::exchange {

// The accountant file "C:\orva\ft.da": a 400-character "******" header,
// then per document its 400-character record, the 400-character "AAAAAA"
// record of its customer or supplier and the line "BBBBBB";
// Windows-1252, CR LF. One file holds sales or purchases.

// An amount in its 13 characters: rounded to cents (halves away from
// zero), the integer part right-aligned in 10 places with a minus sign
// before its first digit when negative, a comma and two digits. Nothing
// when the integer part (with its sign) needs more than 10 places.
std::optional<QString> accountantAmount(Currency value);
// A number right-aligned in 6 places; nothing when it needs more (or is
// negative).
std::optional<QString> protocolText(int64_t number);
// The protocol field of a run that keeps the documents' own numbers: "A",
// the number in four places and the letter of the document's kind: by its
// series ("I1" I, "F1" D, "NC" N), else by its type (`tipodoc`: an immediate
// invoice or one of a counter sale I, a deferred invoice D, a credit note
// N), since the program's own types number every invoice in "FA"; six
// blanks for any other document. Nothing when such a document has a number
// the four places cannot hold.
std::optional<QString> ownProtocol(int64_t number, const QString& series, const QString& type);

enum class AccountantKind {
  Sales,      // the invoices and credit notes, each with its customer
  Purchases,  // the purchase VAT registrations of the first note, each with its supplier
};

// One document as its record takes it: an invoice or credit note of the
// sales, or a purchase registration of the first note.
struct AccountantDocument {
  QString name;  // how a refusal names it
  int64_t number = 0;
  QString series;
  QString type;  // tipodoc
  QDate date;
  int32_t party = 0;
  bool creditNote = false;
  QString vat[5];            // the codes of the five VAT slots
  Currency vatAmounts[5];    // ims01..ims05
  Currency taxable[5];       // imp01..imp05
  Currency totalTaxable, totalVat, total;
};

// The customer's or supplier's fields its record takes.
struct AccountantParty {
  QString name, vatNumber, taxCode, address, city, postCode, province;
};

// The record builders of the file.
QByteArray accountantHeader(const QDate& today, const QString& first, const QString& last, AccountantKind kind);
// The document's record with its protocol field; its amounts with the sign
// changed for a credit note, a zero total of an invoice written 0,01.
// Nothing, with the reason in `why`, when a value does not fit its field.
std::optional<QByteArray> accountantDocumentRecord(const AccountantDocument& d, const QString& protocol,
                                                   QString* why);
QByteArray accountantPartyRecord(const AccountantParty& party);

struct AccountantRequest {
  AccountantKind kind = AccountantKind::Sales;
  int company = 0;
  int32_t from = 0;  // day numbers of the date range, both included
  int32_t to = 0;
  bool renumber = false;
  // The number the first document gets when renumbering (the box's
  // number; below 1 counts as 1).
  int64_t firstNumber = 1;
  QDate today;  // the header's date
  // The stored counter the form proposed its number from (nothing when the
  // archive had no counter row): a run that finds the counter moved since
  // then gives no number and replaces no file.
  std::optional<int64_t> counterSeen;
  ExportStaging::Probe probe;  // tests: where the run is cut short
  // tests: called once the file is written, before the run's transaction
  std::function<void()> beforeTransaction;
};

struct AccountantResult : ExportResult {
  int64_t lastNumber = 0;      // the protocol counter after the run
  bool counterStored = false;  // false when the archive has no counter row
  // Refused because another user's run moved the counter: where it stands.
  std::optional<int64_t> counterMovedTo;
  int32_t lastParty = 0;
};

// The last protocol number given, from the parameter row "01A"; nothing
// when the row is missing.
std::optional<int64_t> storedProtocolNumber(db::Database& data);

// The run: the documents of the range in date order, each with its party
// (documents whose party is gone are left out and use no number). The
// file at `path` and the protocol counter change together or not at all,
// and only while the counter still stands where `counterSeen` saw it: the
// check is made in the transaction that moves it, so two users' runs never
// give one protocol number twice, nor one replace the other's file unsaid.
AccountantResult writeAccountantFile(db::Database& data, const AccountantRequest& request, const QString& path,
                                     const RunStepReport& progress = {});

}  // namespace orva::exchange
