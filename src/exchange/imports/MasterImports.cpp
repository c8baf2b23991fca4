/*
 * Turns fixed-width text files of items, customers and suppliers into archive rows. A static
 * layout cuts each line into named fields, and a check function turns the line into a LineCheck: a
 * record, a line to pass over, or a refusal. runImport goes through the file twice with the same
 * check, first to judge and count the lines, then to hand each result to a write callback inside a
 * transaction. The callbacks dereference parsed values without testing them, so they rely on the
 * check. Their counts reach the ImportResult only when the outcome is Imported.
 */
#include "exchange/imports/MasterImports.h"

#include <QVariantList>
#include <algorithm>
#include <cctype>
#include <optional>

#include "exchange/imports/ImportMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/files/FixedRecord.h"
#include "platform/files/TextLineReader.h"
#include "platform/format/ItalianNumber.h"
#include "platform/format/TaxCodes.h"
#include "platform/types/Currency.h"

namespace orva::exchange {

namespace master_imports {

using ImportOutcome = ImportResult::Outcome;
using Line = TextLineReader::Line;

// The price-list file "c:\brix\listino.txt": a record of 256 columns, of
// which the import reads the description (columns 11-40, of a field of 32),
// the unit, the cost and the EAN code.
const RecordLayout& itemLayout() {
  // Offsets count from 0, columns in messages from 1: at(10) starts at column 11. The unit is in
  // columns 43-44, the cost in 51-60, and the EAN follows it directly in 61-73. checkItemLine
  // repeats 61 and 73 as plain numbers, so moving the EAN here means changing them there too.
  static const RecordLayout layout = RecordLayout(256)
                                         .at(10).text(kFieldImportDescription, 30)
                                         .at(42).text(kFieldImportUnit, 2)
                                         .at(50).text(kFieldImportCost, 10)
                                         .text(kFieldImportEan, 13);
  return layout;
}

// The customers' file "c:\qem\clienti.prn", 160 columns.
const RecordLayout& customerLayout() {
  // Each field starts where the one before it ends, so a changed width moves all that follow. The
  // widths and fillers add up to 160, with the partita IVA in columns 145-155 and the agent in
  // 158-160. The agent has to stay last: checkPartyLine tests the last field as a whole number,
  // and partyFields counts on that.
  static const RecordLayout layout = RecordLayout(160)
                                         .text(kFieldImportName, 40)
                                         .text(kFieldImportAddress, 37)
                                         .text(kFieldImportPostcode, 5)
                                         .filler(3)
                                         .text(kFieldImportTown, 20)
                                         .text(kFieldImportProvince, 2)
                                         .filler(1)
                                         .text(kFieldImportPhone1, 11)
                                         .filler(1)
                                         .text(kFieldImportPhone2, 11)
                                         .filler(1)
                                         .text(kFieldImportFax, 11)
                                         .filler(1)
                                         .text(kFieldImportVat, 11)
                                         .filler(2)
                                         .text(kFieldImportAgent, 3);
  return layout;
}

// The suppliers' file "c:\qem\fornitori.prn", 192 columns.
const RecordLayout& supplierLayout() {
  // Much the same fields as the customers' file but with other gaps, so the two layouts cannot be
  // swapped: here the partita IVA is in columns 173-183 and the closing number in 190-192. The
  // widths and fillers add up to 192.
  static const RecordLayout layout = RecordLayout(192)
                                         .text(kFieldImportName, 40)
                                         .text(kFieldImportAddress, 37)
                                         .filler(6)
                                         .text(kFieldImportPostcode, 5)
                                         .filler(3)
                                         .text(kFieldImportTown, 20)
                                         .filler(10)
                                         .text(kFieldImportProvince, 2)
                                         .filler(1)
                                         .text(kFieldImportPhone1, 11)
                                         .filler(4)
                                         .text(kFieldImportPhone2, 11)
                                         .filler(7)
                                         .text(kFieldImportFax, 11)
                                         .filler(4)
                                         .text(kFieldImportVat, 11)
                                         .filler(6)
                                         .text(kFieldImportLastNumber, 3);
  return layout;
}

// The field of the layout that holds `column` (from 1), or the column itself.
QString fieldAt(const RecordLayout& layout, qsizetype column) {
  // Offsets are from 0 and the column from 1, hence the strict test on the left and the inclusive
  // one on the right: the EAN at offset 60, width 13, holds columns 61 to 73. A column in a gap
  // matches no field and is named by its number.
  for (const FixedField& f : layout.fields())
    if (column > f.offset && column <= f.offset + f.width) return f.name;
  return kFieldImportColumn.arg(column);
}

// What a line of the file gives: a record to import, a line the import
// passes over, or the reason the file is refused (its field and why).
struct LineCheck {
  // Empty both for a line passed over and for a refused one; `why` tells the two apart.
  std::optional<FixedRecord> record;
  QString field, why;
  bool refused() const { return !why.isEmpty(); }
};

// `why` must not be empty, or refused() would take the refusal for a line to pass over.
LineCheck refusal(const QString& field, const QString& why) { return {std::nullopt, field, why}; }

// What every file must be: text, without control characters.
std::optional<LineCheck> textRefusal(const Line& line, const RecordLayout& layout) {
  // Zero means no bad column; otherwise the column counts from 1, as fieldAt expects.
  if (line.badColumn != 0) return refusal(fieldAt(layout, line.badColumn), kWhyImportNotText);
  // The byte goes through unsigned char so that its code is shown as a positive number even where
  // char is signed.
  if (const int column = TextLineReader::controlColumn(line.bytes))
    return refusal(fieldAt(layout, column),
                   kWhyImportControl.arg(int(static_cast<unsigned char>(line.bytes[column - 1]))));
  return std::nullopt;
}

// A whole number in a fixed field: blanks, or digits between blanks.
std::optional<int> wholeNumber(const QString& field) {
  const QString digits = field.trimmed();
  // A blank field counts as 0 and not as an error, so a customer without an agent gets agent 0.
  if (digits.isEmpty()) return 0;
  bool ok = false;
  const int value = digits.toInt(&ok);
  // toInt accepts a sign, so both signs are ruled out by hand: "-5" and "+5" give nothing, " 12"
  // gives 12. Digits with a blank between them, as "1 2", fail in toInt itself.
  if (!ok || value < 0 || digits.contains(u'+')) return std::nullopt;
  return value;
}

// Judges one price-list line. The text check comes first, so a control character refuses the file
// even on a line that holds no item. The order of the length tests matters after that, as each
// lets the next one read its column.
LineCheck checkItemLine(const Line& line) {
  const RecordLayout& layout = itemLayout();
  if (auto refused = textRefusal(line, layout)) return *refused;
  // A line without an EAN code in column 61 is none of the price list's items.
  if (line.length < 61 || line.bytes[60] == ' ') return {};
  // The line has something in column 61 but ends before column 73, so the 13 columns of the EAN
  // are not all there. A line of 70 columns is refused here; one of 60 was passed over above.
  if (line.length < 73) return refusal(kFieldImportEan, kWhyImportShort);
  // Only a digit right after the field, in column 74, shows that the code runs on past its 13
  // places. Other text there is let through, since nothing beyond column 73 is read.
  if (line.length > 73 && line.bytes.size() > 73 && std::isdigit(static_cast<unsigned char>(line.bytes[73])))
    return refusal(kFieldImportEan, kWhyImportTooLong);
  FixedRecord record = FixedRecord::fromBytes(layout, line.bytes);
  const QString cost = record.text(kFieldImportCost).trimmed();
  // importItems parses this same trimmed text again and dereferences the result untested, so the
  // two must keep parsing it alike.
  const std::optional<Currency> value = parseTypedAmount(cost);
  if (!value) return refusal(kFieldImportCost, kWhyImportNotNumber.arg(cost));
  if (*value < Currency()) return refusal(kFieldImportCost, kWhyImportNegative.arg(cost));
  return {std::move(record), {}, {}};
}

// Judges one line of the customers' or suppliers' file. Unlike checkItemLine it passes over no
// line: each gives a record or a refusal, since a party's code is its line number and
// importParties dereferences the record without a test.
LineCheck checkPartyLine(const Line& line, const RecordLayout& layout) {
  if (line.blank()) return refusal(kFieldImportName, kWhyImportEmptyLine);
  if (auto refused = textRefusal(line, layout)) return *refused;
  // A record as wide as the layout: a column missing or one too many would
  // move every field after it.
  const int width = layout.length();
  // A line longer than the layout is accepted only if the excess can be seen to be blanks. When
  // the line is longer than the bytes at hand, the rest cannot be looked at and the line counts as
  // too long. That test has to come first: it also keeps `begin() + width` within the bytes.
  const bool longer = line.length > width &&
                      (line.length > line.bytes.size() ||
                       !std::all_of(line.bytes.begin() + width, line.bytes.end(), [](char c) { return c == ' '; }));
  // The field named is the first one missing: a customer line of 100 columns stops inside the
  // town, columns 86-105, and column 101 names it. For a line too long, min() holds the column at
  // the width, which names the last field.
  if (line.length < width || longer)
    return refusal(fieldAt(layout, std::min<qsizetype>(line.length + 1, width)),
                   kWhyImportWidth.arg(line.length).arg(width));
  FixedRecord record = FixedRecord::fromBytes(layout, line.bytes);
  const FixedField& last = layout.fields().back();
  // The last field is a number in both layouts, so text found there also gives away a line whose
  // columns have shifted.
  if (!wholeNumber(record.text(last.name))) {
    const QString typed = record.text(last.name).trimmed();
    // Only chooses the wording, the line being refused either way: "-5" is reported as negative,
    // while text that is no amount falls back to zero and is reported as not a number.
    const bool negative = parseTypedAmount(typed).value_or(Currency()) < Currency();
    return refusal(last.name, (negative ? kWhyImportNegative : kWhyImportNotNumber).arg(typed));
  }
  return {std::move(record), {}, {}};
}

// Runs over the file's lines, `take` given each line's check; false, with
// `result` saying why, when the file or a line stops the import.
bool eachLine(const QString& path, ImportResult& result, const std::function<LineCheck(const Line&)>& check,
              const std::function<bool(const Line&, const LineCheck&, const TextLineReader&)>& take) {
  TextLineReader reader(path, kMaxImportFileBytes);
  // Set before the problem is looked at, because the message for a file too large quotes the size.
  result.size = reader.size();
  switch (reader.problem()) {
    case TextLineReader::FileProblem::None: break;
    case TextLineReader::FileProblem::Missing: result.outcome = ImportOutcome::NoFile; return false;
    case TextLineReader::FileProblem::TooLarge: result.outcome = ImportOutcome::TooLarge; return false;
    case TextLineReader::FileProblem::Utf16: result.outcome = ImportOutcome::NotText; return false;
  }
  while (const std::optional<Line> line = reader.next()) {
    // A line passed over still goes to `take`, with no record, so that it is counted and moves the
    // progress on.
    const LineCheck checked = check(*line);
    if (checked.refused()) {
      result.outcome = ImportOutcome::BadLine;
      result.badLine = line->number;
      result.badField = checked.field;
      result.why = checked.why;
      return false;
    }
    // Here `take` must have set the outcome itself: it starts as Imported, and false alone would
    // leave it so.
    if (!take(*line, checked, reader)) return false;
  }
  return true;
}

// The one run of every import: the file checked whole, then read again
// and each record written by `write` in one transaction. `status` names a
// record for the progress.
ImportResult runImport(db::Database& data, const QString& path, const ImportProgress& progress,
                       const std::function<LineCheck(const Line&)>& check,
                       const std::function<QString(const FixedRecord&)>& status,
                       const std::function<bool(int line, const std::optional<FixedRecord>&)>& write) {
  ImportResult result;
  const auto report = [&](int done, int total, const QString& what) {
    // An empty callback means that nobody watches, and the import runs on. A callback that returns
    // false marks the result as Stopped, and the caller passes the false up through eachLine to
    // end the pass.
    if (progress && !progress(done, total, what)) {
      result.outcome = ImportOutcome::Stopped;
      result.added = 0;
      return false;
    }
    return true;
  };
  int lines = 0;
  const bool checked = eachLine(path, result, check, [&](const Line&, const LineCheck&, const TextLineReader& file) {
    // The progress of this pass is in bytes, since the number of lines is not known yet. A file of
    // fewer than 256 lines reports nothing here. The casts to int hold because kMaxImportFileBytes
    // is 64 MB.
    ++lines;
    // The check tells how far through the file's bytes it is, now and then.
    return lines % 256 != 0 || report(int(file.position()), int(file.size()), kStatusImportChecking);
  });
  if (!checked) return result;
  // Counts all lines, those passed over included. A price list with ten lines and no EAN code is
  // therefore not empty: it ends as Imported with nothing added.
  if (lines == 0) {
    result.outcome = ImportOutcome::EmptyFile;
    return result;
  }
  result.lines = lines;

  // Opened only after the first pass, so a file refused there never starts a transaction. From
  // here on, each early return leaves before commit().
  db::Transaction transaction(data);
  int done = 0;
  // The lines are checked again because the first pass keeps no records, which is what bounds the
  // memory. It also means that a file changed between the passes is still judged line by line
  // before its records are written.
  const bool written = eachLine(path, result, check, [&](const Line& line, const LineCheck& c, const TextLineReader&) {
    if (!write(line.number, c.record)) {
      result.outcome = ImportOutcome::NotSaved;
      result.added = 0;
      return false;
    }
    // The screen is repainted every so many lines, not for each.
    ++done;
    // Reports at the first line, at each 32nd and at the last: for 70 lines, at 1, 32, 64 and 70.
    // A stop is noticed only at a report, but the one at the last line still comes before the
    // commit.
    return (done % 32 != 0 && done != 1 && done != lines) ||
           report(done, lines, c.record ? status(*c.record) : QString());
  });
  if (!written) return result;
  // A failure recorded during the transaction counts even if each write returned true, and then
  // commit() is not tried.
  if (data.transactionFailed() || !transaction.commit()) {
    result.outcome = ImportOutcome::NotSaved;
    result.added = 0;
  }
  return result;
}

}  // namespace master_imports

using namespace master_imports;

ImportResult importItems(db::Database& data, const QString& path, const QDate& today,
                         const ImportProgress& progress) {
  auto articles = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  auto barcodes = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
  // The last code given out, so the first item gets 21.
  int code = 20, added = 0;
  ImportResult result = runImport(
      data, path, progress, checkItemLine,
      [](const FixedRecord& r) { return r.text(kFieldImportDescription).trimmed(); },
      [&](int, const std::optional<FixedRecord>& item) {
        // A line without an EAN code uses up no code.
        if (!item) return true;
        const QString description = item->text(kFieldImportDescription);
        const QString unit = item->text(kFieldImportUnit);
        const Currency cost = *parseTypedAmount(item->text(kFieldImportCost).trimmed());
        const QString ean = item->text(kFieldImportEan);
        // The code moves on before the table is searched, so a taken code uses up its line: if 21
        // exists, the first item is dropped and the second gets 22. Codes depend on the place in
        // the file, not on what is free.
        const QString itemCode = QString::number(++code);
        if (articles.seek(QVariant(itemCode))) return true;
        articles.addNew();
        const QVariantList fields{itemCode, description, unit, unit, 1, QStringLiteral("20"),
                                  QStringLiteral("."), cost.toVariant(), cost.toVariant()};
        // Pairs with `fields` by position, nine of each; an entry added to one list needs its
        // partner at the same place in the other. Unit and cost each fill two columns.
        const char* names[] = {"codart", "desart", "umart", "umvrt", "imbart", "ivart", "codafo", "cobart", "cofart"};
        for (size_t k = 0; k < std::size(names); ++k)
          articles.setField(QString::fromLatin1(names[k]), fields[qsizetype(k)]);
        for (const char* dot : {"codartcli", "codartcl2", "desgru", "dessot", "desfor"})
          articles.setField(QString::fromLatin1(dot), QStringLiteral("."));
        articles.setField(QStringLiteral("tipges"), QStringLiteral("M"));
        articles.setField(QStringLiteral("tipart"), QStringLiteral("1"));
        articles.setField(QStringLiteral("fl2art"), QStringLiteral(" "));
        for (const char* counter : {"qinv", "qacq", "qven", "qres", "qgia"})
          articles.setField(QString::fromLatin1(counter), 0);
        articles.setField(QStringLiteral("datreg"), today);
        articles.setField(QStringLiteral("annoco"), today.year());
        if (!articles.update()) return false;

        // The code's barcode row: a new one, or the one another item had.
        if (barcodes.seek(QVariant(ean))) {
          barcodes.edit();
        } else {
          barcodes.addNew();
          barcodes.setField(QStringLiteral("eanare"), ean);
        }
        barcodes.setField(QStringLiteral("codare"), itemCode);
        barcodes.setField(QStringLiteral("desfor"), QStringLiteral("."));
        barcodes.setField(QStringLiteral("desart"), description);
        barcodes.setField(QStringLiteral("neti"), 1);
        barcodes.setField(QStringLiteral("flagean"), QStringLiteral("S"));
        for (const char* counter : {"einv", "eacq", "even", "eres", "egia"})
          barcodes.setField(QString::fromLatin1(counter), 0);
        barcodes.setField(QStringLiteral("colare"), QStringLiteral("0"));
        barcodes.setField(QStringLiteral("tagliare"), QStringLiteral("0"));
        if (!barcodes.update()) return false;
        ++added;
        return true;
      });
  if (result.outcome == ImportOutcome::Imported) {
    result.added = added;
    // The last code handled, whether or not its item was added; 0 when no line had an EAN code.
    result.lastCode = code > 20 ? code : 0;
  }
  return result;
}

namespace master_imports {

// The fields of a new customer or supplier from its line, in the order
// they are written.
// The payment term a new party gets, when the archive has it.
constexpr int kImportedPayment = 23;

// Gives column names and values for one party; the key column is set by the caller. `payment` is 0
// when the archive lacks the term, and `today` is used for customers only.
QList<std::pair<const char*, QVariant>> partyFields(const FixedRecord& p, bool customers, const QDate& today,
                                                    int payment) {
  const QString vat = p.text(kFieldImportVat);
  // The one number of the file fills both codfis and piva.
  QList<std::pair<const char*, QVariant>> fields{
      {customers ? "dsccliente" : "dscfornitore", p.text(kFieldImportName)},
      {"codfis", vat},
      {"piva", vat},
      {"indirizzo", p.text(kFieldImportAddress)},
      {"cap", p.text(kFieldImportPostcode)},
      {"citta", p.text(kFieldImportTown)},
      {"provincia", p.text(kFieldImportProvince)},
      {"nazione", QString("")},
      {"telefono1", p.text(kFieldImportPhone1)},
      {"telefono2", p.text(kFieldImportPhone2)},
      {"fax", p.text(kFieldImportFax)},
      {"banca", QString("")},
      {"abi", QString("")},
      {"cab", QString("")},
      {"cc", QString("")},
      {"codpagamento", payment},
      {"note", QString("")},
      {"stato", "A"},
  };
  // No counter-account, as a new card has none: the party's own sub-account
  // is made under its kind's group and account (never another party's).
  if (!customers) fields += QList<std::pair<const char*, QVariant>>{{"cogru", 0}, {"cocon", 0}, {"cosot", 0}};
  // The agent is dereferenced untested: checkPartyLine has accepted it as the last field of the
  // customers' layout, and a blank one comes back as 0.
  if (customers)
    fields += QList<std::pair<const char*, QVariant>>{
        {"codpagamento2", payment}, {"sconto", 0},        {"dtatti", today},
        {"codlis", "01"},      {"agente", *wholeNumber(p.text(kFieldImportAgent))},
        {"codfat", 0},         {"desfat", " "},      {"disk", " "},
        {"unica", QString("")}, {"bolli", QString("")}, {"impbol", 0},
        {"bofa", "B"},
    };
  return fields;
}

// What the card would say of the line's partita IVA; nothing when it is
// one (or empty, or another country's).
std::optional<ImportResult::LineNote> vatNote(int line, const FixedRecord& p) {
  // A note never stops the import; the caller collects it after the row is written.
  const QString vat = p.text(kFieldImportVat);
  switch (checkPartitaIva(vat)) {
    case TaxCodeCheck::WrongCheck: return ImportResult::LineNote{line, kFieldImportVat, kWhyImportVatCheck};
    case TaxCodeCheck::BadShape:
      return ImportResult::LineNote{line, kFieldImportVat, kWhyImportVatShape.arg(vat.trimmed())};
    default: return std::nullopt;
  }
}

ImportResult importParties(db::Database& data, const QString& path, bool customers, const QDate& today,
                           const master::SubAccountPlace& place, const ImportProgress& progress) {
  const RecordLayout& layout = customers ? customerLayout() : supplierLayout();
  const QString table = customers ? QStringLiteral("clienti") : QStringLiteral("fornitori");
  const QString key = customers ? QStringLiteral("codcliente") : QStringLiteral("codfornitore");
  auto rows = db::Recordset::table(data, table, QStringLiteral("primary"));
  int added = 0, lastCode = 0, takenSubAccounts = 0;
  QList<ImportResult::LineNote> unchecked;
  // Empty until the first party is added, so "not asked" stays apart from "asked and missing".
  std::optional<bool> paymentExists;
  ImportResult result = runImport(
      data, path, progress, [&layout](const Line& line) { return checkPartyLine(line, layout); },
      [](const FixedRecord& r) { return r.trimmed(kFieldImportName); },
      [&](int line, const std::optional<FixedRecord>& p) {
        const int code = line;
        lastCode = code;
        if (rows.seek(QVariant(code))) return true;
        // Asked inside the import's transaction, once.
        if (!paymentExists)
          paymentExists = data.scalar(QStringLiteral("SELECT COUNT(*) FROM tabsca WHERE tcod = ?"), {kImportedPayment})
                              .toInt() > 0;
        rows.addNew();
        rows.setField(key, code);
        for (const auto& [name, value] : partyFields(*p, customers, today, *paymentExists ? kImportedPayment : 0))
          rows.setField(QString::fromLatin1(name), value);
        // The row goes in before its sub-account; if either fails, the whole import ends as
        // NotSaved.
        if (!rows.update()) return false;
        const QString name = p->text(kFieldImportName);
        const master::SubAccountResult account =
            customers ? master::writeCustomerSubAccount(data, place, code, name)
                      : master::writePartySubAccount(data, place, master::PartyKind::Supplier, code, name);
        if (account == master::SubAccountResult::Failed) return false;
        // The party stays, without a sub-account of its own, and is only counted for the report.
        if (account != master::SubAccountResult::Written) ++takenSubAccounts;
        if (const auto note = vatNote(line, *p)) unchecked << *note;
        ++added;
        return true;
      });
  if (result.outcome == ImportOutcome::Imported) {
    result.added = added;
    result.lastCode = lastCode;
    // With no party added the question was never asked, and no missing term is reported.
    result.paymentMissing = added > 0 && !paymentExists.value_or(true);
    result.withoutSubAccount = takenSubAccounts;
    result.unchecked = unchecked;
  }
  return result;
}

}  // namespace master_imports

ImportResult importCustomers(db::Database& data, const QString& path, const QDate& today,
                             const master::SubAccountPlace& place, const ImportProgress& progress) {
  return importParties(data, path, true, today, place, progress);
}

// Takes no date, as a supplier's row has no field for one; the empty QDate passed on is never
// read.
ImportResult importSuppliers(db::Database& data, const QString& path, const master::SubAccountPlace& place,
                             const ImportProgress& progress) {
  return importParties(data, path, false, QDate(), place, progress);
}

}  // namespace orva::exchange
