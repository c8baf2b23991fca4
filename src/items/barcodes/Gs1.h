#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace orva::items {

// GS1 numbers and element strings of the logistic labels: the SSCC of a
// pallet, the element strings of application identifiers (AI) and their
// GS1-128 symbol (Code 128 with FNC1).

// The GS1 modulo-10 check digit of `digits` (the data digits without the
// check): weights 3, 1, 3, ... from the rightmost digit leftwards, check =
// (10 - sum mod 10) mod 10. The same rule gives the check digit of GTIN-8,
// GTIN-13, GTIN-14 and SSCC. Nothing when `digits` holds a non-digit or is
// empty.
std::optional<int> gs1CheckDigit(const QString& digits);
// True when the last digit of `number` is the check digit of the others.
bool hasValidGs1CheckDigit(const QString& number);

// --- SSCC (AI 00): extension digit, GS1 company prefix, serial reference,
// check digit: 18 digits. The serial takes the digits the prefix leaves of
// the 16 (seven for a nine-digit prefix), zero-filled on the left.
enum class SsccError { None, BadExtension, BadCompanyPrefix, SerialOutOfRange };
struct Sscc {
  QString digits;  // the 18 digits; empty on error
  SsccError error = SsccError::None;
  bool ok() const { return error == SsccError::None; }
};
Sscc makeSscc(int extension, const QString& companyPrefix, qint64 serial);
// Digits of the serial reference for a company prefix (16 - its length), 0
// when the prefix is not 6 to 12 digits.
int ssccSerialDigits(const QString& companyPrefix);
// The largest serial an SSCC with this prefix can take (9999999 for a
// nine-digit prefix); 0 for an unusable prefix. A counter past it cannot
// number another pallet: serials must never repeat.
qint64 ssccMaxSerial(const QString& companyPrefix);

// --- element strings.
struct Gs1Element {
  QString ai;    // the application identifier's digits, "02"
  QString data;  // its data field as encoded, "08001234567897"

  friend bool operator==(const Gs1Element&, const Gs1Element&) = default;
};

// True for the AIs whose element string has a length fixed by the standard's
// table of predefined lengths (00-04, 11-20, 31-36, 41): no FNC1 follows them.
// Every other element string is ended by FNC1 when another one follows it.
bool gs1HasPredefinedLength(const QString& ai);

// What is wrong with an element for encoding, in words for a message; empty
// when it can be encoded. Checks the AI's digits, the data's characters (the
// GS1 set of 82), its length for the AIs of the labels (00, 01, 02, 10, 11,
// 13, 15, 17, 21, 37) and the check digit of 00, 01 and 02.
QString gs1ElementProblem(const Gs1Element& element);

// "(02)08001234567897(15)121231(10)L1(37)0012": the line under the symbol.
QString gs1HumanReadable(const QList<Gs1Element>& elements);
// The same without parentheses or separators, as the card shows it.
QString gs1Concatenated(const QList<Gs1Element>& elements);
// Reads a human-readable string back into its elements; nothing when it is
// not a run of "(digits)data" pieces.
std::optional<QList<Gs1Element>> parseGs1HumanReadable(const QString& text);

// The GS1-128 symbol values of `elements`: a start character, FNC1, the
// element strings with FNC1 after each variable-length one that another
// follows, the check character and the stop; code sets chosen for the
// fewest symbol characters. Empty when an element has a problem (see
// gs1ElementProblem) or there is none.
QList<int> gs1_128Values(const QList<Gs1Element>& elements);

// --- the pallet label's elements.
// The 14-digit content GTIN of AI 02: the indicator digit, then the trade
// item's GTIN (EAN-13, or EAN-8 and shorter) zero-filled on the left to 13.
QString contentGtin14(const QString& indicator, const QString& gtin);
// (02) content, (15) best-before date as YYMMDD, (10) batch, (37) count of
// trade items with at least four digits. A missing date or an empty batch
// leaves its element out rather than encoding an empty field, which would
// shift every element after it.
QList<Gs1Element> palletContentElements(const QString& contentGtin14, const QDate& bestBefore,
                                        const QString& batch, qint64 count);
// The SSCC element (00).
inline Gs1Element ssccElement(const QString& sscc18) { return {QStringLiteral("00"), sscc18}; }

}  // namespace orva::items
