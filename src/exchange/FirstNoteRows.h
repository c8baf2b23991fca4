#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::exchange {

// One row of an accounting registration of the first note, as the exports
// read it. A registration is a run of consecutive rows with one code.
struct FirstNoteRow {
  int32_t registration = 0;  // codpnota
  int line = 0;              // nriga; 1 is the party's row
  QString book;              // registro: "RV" sales, "RA" purchases
  QDate date;                // datare
  QDate documentDate;        // datadocumento
  QString documentNumber;    // numdocumento as text ("FA 00012")
  int group = 0;             // gruppo
  int account = 0;           // conto
  int64_t subAccount = 0;    // sottoco; on a party's row 1 the party's code
  Currency debit;            // importod
  Currency credit;           // importoa
  QString side;              // da: "D" or "A"
  std::optional<int> vatCode;  // iva; none outside the VAT breakdown
  QString vatRole;           // fiva: "M" taxable row, "I" tax row
  std::optional<QString> protocol;  // numpa
  QString protocolYear;      // annopa

  Currency amount() const { return debit + credit; }
};

// A sales registration's document number holds the document's kind ("FA",
// "F1" or "NC") in its first two characters and the number in characters
// 4 to 8 ("FA 00012").
bool isSalesDocumentNumber(const QString& number);
// Characters 4 to 8 of a sales document number: the number itself.
QString salesNumberPart(const QString& number);

// The first-note rows a condition selects, read whole. `where` holds only
// placeholders, its values in `params`; `orderBy` names columns. An export
// that writes neither the book nor the protocol leaves them unread
// (`book`, `protocol` and `protocolYear` stay empty): a year of rows is
// read and sorted faster without them.
enum class FirstNoteFields { All, WithoutBookAndProtocol };
std::vector<FirstNoteRow> readFirstNoteRows(db::Database& data, const QString& where, const QVariantList& params,
                                            const QString& orderBy, FirstNoteFields fields = FirstNoteFields::All);

// Where one registration starts and ends in the rows read.
struct RegistrationSpan {
  size_t first = 0;
  size_t end = 0;  // one past its last row
};
std::vector<RegistrationSpan> registrationsOf(const std::vector<FirstNoteRow>& rows);

// The bounds of the registration dates a run selects; none is no bound.
struct DateBounds {
  std::optional<QDate> from;
  std::optional<QDate> to;
};
// Adds " AND datare >= ?" and " AND datare <= ?" for the bounds there are.
void addDateBounds(const DateBounds& bounds, QString& where, QVariantList& params);

}  // namespace orva::exchange
