/*
 * Turns the text of the transport boxes into header field values. The readers in note_transport
 * convert one box each and report failure through their result, and transportFields writes the
 * fields once all five reads have succeeded. checkTransportNumbers looks at the number boxes
 * separately, so that a dialog can name the box and its fault, which transportFields cannot tell.
 * addExpensesVat comes after transportFields, because it reads the expenses back from the fields.
 */
#include "documentforms/NoteTransport.h"

#include "documents/AmountMessages.h"
#include "documents/DocumentVariants.h"
#include "documents/VatBreakdown.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"

namespace orva {

namespace note_transport {

// An empty box is no date; anything else must be one.
bool readDate(const QString& text, QVariant* out) {
  if (text.trimmed().isEmpty()) {
    *out = QVariant();
    return true;
  }
  const std::optional<QDate> date = parseDate(text.trimmed());
  if (!date) return false;
  *out = *date;
  return true;
}

// Unlike an empty date, which becomes Null, an empty amount becomes zero. On failure `out` is left
// as it was.
bool readAmount(const QString& text, QVariant* out) {
  if (text.trimmed().isEmpty()) {
    *out = Currency().toVariant();
    return true;
  }
  const std::optional<Currency> amount = parseTypedAmount(text);
  if (!amount) return false;
  *out = amount->toVariant();
  return true;
}

// Only empty text and zero are replaced: "0" becomes "00.00", while " 9.30 " is stored as "9.30"
// and text that is no number also passes through trimmed.
QString exitTime(const QString& text) {
  const std::optional<Currency> value = parseTypedAmount(text);
  if (text.trimmed().isEmpty() || (value && value->isZero())) return QStringLiteral("00.00");
  return text.trimmed();
}

QString captionOf(TransportBox box) {
  switch (box) {
    case TransportBox::Parcels: return documents::kBoxParcels;
    case TransportBox::Weight: return documents::kBoxWeight;
    case TransportBox::Charges: return documents::kBoxCharges;
    case TransportBox::None:
    case TransportBox::DocumentDate:
    case TransportBox::ExitDate: break;
  }
  return {};
}

}  // namespace note_transport

std::optional<TransportNumberRefusal> checkTransportNumbers(const NoteTransport& t, bool blankRefused) {
  for (const auto& [text, box] : {std::pair{&t.parcels, TransportBox::Parcels}, std::pair{&t.weight, TransportBox::Weight},
                                  std::pair{&t.charges, TransportBox::Charges}}) {
    // With `blankRefused` an empty text goes on to amountTextFault instead of being skipped.
    if (!blankRefused && text->trimmed().isEmpty()) continue;
    if (const std::optional<documents::NumberFault> fault = documents::amountTextFault(*text))
      return TransportNumberRefusal{box, *fault};
  }
  return std::nullopt;
}

QString transportNumberMessage(const TransportNumberRefusal& refusal) {
  return documents::numberBoxMessage(refusal.fault, note_transport::captionOf(refusal.box));
}

std::optional<documents::FieldValues> transportFields(const NoteTransport& t) {
  QVariant documentDate, exitDate, weight, parcels, charges;
  // The chain stops at the first box that fails, before any field is set, so a caller never gets a
  // partly filled set.
  if (!note_transport::readDate(t.documentDate, &documentDate) || !note_transport::readDate(t.exitDate, &exitDate) ||
      !note_transport::readAmount(t.weight, &weight) || !note_transport::readAmount(t.parcels, &parcels) ||
      !note_transport::readAmount(t.charges, &charges))
    return std::nullopt;
  documents::FieldValues f;
  // One typed date fills both `dataor` and `databo`. The notes are cut at 50 but not padded,
  // unlike the list texts: a carriage of 4 letters is stored with 21 trailing spaces.
  f.set(QStringLiteral("dataor"), documentDate)
      .set(QStringLiteral("databo"), documentDate)
      .set(QStringLiteral("dataus"), exitDate)
      .set(QStringLiteral("oraus"), note_transport::exitTime(t.exitTime))
      .set(QStringLiteral("aspetto"), transportText(t.aspect))
      .set(QStringLiteral("porto"), transportText(t.carriage))
      .set(QStringLiteral("peso"), weight)
      .set(QStringLiteral("colli"), parcels)
      .set(QStringLiteral("causa"), transportText(t.reason))
      .set(QStringLiteral("spese"), charges)
      .set(QStringLiteral("acura"), transportText(t.carriedBy))
      .set(QStringLiteral("note"), t.notes.left(50));
  return f;
}

void addExpensesVat(documents::FieldValues& fields, const documents::VatRates& rates, const QString& code) {
  fields.set(QStringLiteral("ivaspe"), code)
      .set(QStringLiteral("imspes"), documents::expensesVat(fields.money(QStringLiteral("spese")), code, rates));
}

}  // namespace orva
