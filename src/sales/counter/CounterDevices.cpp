/*
 * Turns a stored counter sale into what two devices take: text lines for the receipt and a byte
 * string for the cash register. Both are built from the lines `counterSaleLines` reads, but the
 * receipt prints each line's price while the register gets its total. Only the two reading
 * functions need the database; the others work on their arguments alone.
 */
#include "sales/counter/CounterDevices.h"

#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/files/Cp1252.h"
#include "platform/format/ItalianNumber.h"

namespace orva::sales {

std::vector<CounterSaleLine> counterSaleLines(db::Database& data, const CounterSale& sale) {
  std::vector<CounterSaleLine> lines;
  documents::DocumentStore store(data, sale.tables());
  for (auto rs = store.lines(sale.key()); !rs.eof(); rs.moveNext())
    lines.push_back({rs.text(QStringLiteral("eanrig")), rs.text(QStringLiteral("descrizione")),
                     rs.text(QStringLiteral("iva")), rs.money(QStringLiteral("quantita")),
                     rs.money(QStringLiteral("prezzo")), rs.money(QStringLiteral("totrig"))});
  return lines;
}

ReceiptLetterhead receiptLetterhead(db::Database& data, int company, const QString& companyName) {
  ReceiptLetterhead head;
  head.name = companyName;
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT * FROM utenti WHERE codutente = ?"), {company});
  // With no row for the company the receipt still carries the name handed in, the rest empty.
  if (rs.eof()) return head;
  const auto text = [&rs](const char* field) {
    // A column that `utenti` does not have reads as empty instead of being asked for.
    return rs.hasField(QString::fromUtf8(field)) ? rs.text(QString::fromUtf8(field)).trimmed() : QString();
  };
  head.address = text("indirizzo");
  head.postcode = text("cap");
  head.town = text("località");
  head.phone = text("telefono1");
  head.email = text("email");
  return head;
}

QStringList receiptText(const ReceiptLetterhead& head, int32_t number, const QString& date,
                        const std::vector<CounterSaleLine>& lines, const QString& total) {
  QStringList out;
  out << head.name.trimmed() << head.address << head.postcode + QStringLiteral("  ") + head.town
      << QStringLiteral("Tel. ") + head.phone + QStringLiteral(" ") + head.email;
  out << QStringLiteral(" Vendita Nr.   ") + QString::number(number) + QStringLiteral("  Del  ") + date;
  for (const CounterSaleLine& l : lines) {
    out << l.ean.trimmed();
    // Columns: 35 for the description, 4 for the quantity, 7 for the price and 2 for the euro sign
    // make the 48.
    out << l.description.left(35).leftJustified(35) + plainNumber(l.quantity).rightJustified(4) +
               formatNumber(l.price, QStringLiteral("###,##0.00")).rightJustified(7) + QStringLiteral(" €");
  }
  out << QStringLiteral("Totale Importo...: ") + total.trimmed() + QStringLiteral(" € ");
  return out;
}

CashDepartments parseCashDepartments(const QString& setting) {
  CashDepartments departments;
  for (const QString& pair : setting.split(u',', Qt::SkipEmptyParts)) {
    const int eq = pair.indexOf(u'=');
    // An entry with no "=", or with nothing before it, is skipped.
    if (eq <= 0) continue;
    departments.append({pair.left(eq).trimmed(), pair.mid(eq + 1).trimmed()});
  }
  return departments;
}

CashRegisterCommands cashRegisterCommands(const std::vector<CounterSaleLine>& lines,
                                          const CashDepartments& departments) {
  CashRegisterCommands out;
  QByteArray bytes;
  for (const CounterSaleLine& l : lines) {
    QString suffix;
    // The loop runs to the end, so of two entries for one code the later wins.
    for (const auto& [code, department] : departments)
      if (code == l.vat.trimmed()) suffix = department;
    // An empty suffix counts as no department. `bytes` is still local here, so the caller gets
    // none of the commands already built; a blank code is named as two spaces, which keeps
    // `missingCode` from being empty.
    if (suffix.isEmpty()) {
      out.missingCode = l.vat.trimmed().isEmpty() ? QStringLiteral("  ") : l.vat.trimmed();
      return out;
    }
    const QString amount = formatNumber(l.total, QStringLiteral("###,##0.00")).leftJustified(10, u' ', true);
    // The format has two decimals, so the digits alone are cents: 12.50 gives 1250, and -3.00
    // gives 300 with its sign kept in `negative`.
    QString digits;
    bool negative = false;
    for (QChar c : amount) {
      if (c == u'-') negative = true;
      if (c.isDigit()) digits += c;
    }
    const int64_t whole = l.quantity.roundToInt();
    QString description = l.description;
    // With 12 pieces, 16 characters and " X12" fill the 20 exactly.
    if (whole > 1) description = description.left(16) + QStringLiteral(" X") + QString::number(whole);
    description = description.leftJustified(20, u' ', true);
    const QString command = negative ? QStringLiteral("0M") + digits + suffix
                                     : QStringLiteral("\"") + description + QStringLiteral("\"") + digits + suffix;
    bytes += toCp1252(command);
  }
  bytes += "1T";
  out.bytes = bytes;
  return out;
}

QString receiptPrinterTarget(const QString& setting, const QString& companyPrinter) {
  // A setting of blanks counts as none; a queue "cassa" then gives "cups:cassa".
  if (!setting.trimmed().isEmpty()) return setting;
  const QString queue = companyPrinter.trimmed();
  return queue.isEmpty() ? QString() : QStringLiteral("cups:") + queue;
}

}  // namespace orva::sales
