#include "exchange/chains/CodedChainFile.h"

#include <QVariantList>

#include "exchange/ExportStaging.h"
#include "exchange/chains/ChainInvoiceFile.h"
#include "exchange/chains/ChainMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/files/FixedRecord.h"
#include "platform/format/ItalianDate.h"
#include "platform/types/Currency.h"
#include "platform/types/Decimal.h"

namespace orva::exchange {

namespace coded_chain_file {

constexpr int kCodedRecordLength = 128;

QString nuls(int count) { return QString(count, QChar(u'\0')); }

RecordLayout codedHeadLayout(CodedChain chain) {
  RecordLayout l(kCodedRecordLength);
  l.text(QStringLiteral("tag"), 2)
      .number(QStringLiteral("head"), 5)
      .number(QStringLiteral("invoice"), 6)
      .text(QStringLiteral("invoiceDate"), 6)
      .number(QStringLiteral("note"), 6)
      .text(QStringLiteral("noteDate"), 6)
      .text(QStringLiteral("company"), 15)
      .text(QStringLiteral("reserved1"), chain == CodedChain::Capitale ? 40 : 41);
  if (chain == CodedChain::Capitale) l.text(QStringLiteral("site"), 6).text(QStringLiteral("blanks"), 2);
  else l.number(QStringLiteral("customer"), 5).text(QStringLiteral("blanks"), 2);
  l.text(QStringLiteral("reserved2"), 34);
  return l;
}

RecordLayout codedLineLayout(CodedChain chain) {
  RecordLayout l(kCodedRecordLength);
  l.text(QStringLiteral("tag"), 2).number(QStringLiteral("head"), 5);
  if (chain == CodedChain::Capitale) l.text(QStringLiteral("item"), 15);
  else l.text(QStringLiteral("reserved0"), 8).text(QStringLiteral("item"), 7);
  l.text(QStringLiteral("description"), 30)
      .text(QStringLiteral("unit"), 2)
      .implied(QStringLiteral("quantity"), 7, 2)
      .implied(QStringLiteral("price"), 9, chain == CodedChain::Capitale ? 2 : 4)
      .implied(QStringLiteral("amount"), 9, 2)
      .text(QStringLiteral("reserved1"), 5)
      .text(QStringLiteral("vat"), 2)
      .text(QStringLiteral("kind"), 2)
      .text(QStringLiteral("reserved2"), 40);
  return l;
}

QString codedIsoDay(int32_t day) { return dateOfDayNumber(day).toString(Qt::ISODate); }

// The chain's code of an item for the La Capitale file: its `codartcli`
// when it holds one, else the firm's own code.
QString capitaleItemCode(const QString& chainCode, const QString& ownCode) {
  const bool usable = !chainCode.isEmpty() && !chainCode.startsWith(QStringLiteral("  "));
  return usable ? chainCode : ownCode;
}

// CIPAC's code of an item: the seven characters from the first non-blank
// one among the first ten of `codartcli`; blank when there is none.
QString cipacItemCode(const QString& chainCode) {
  const QString head = chainCode.left(10);
  for (qsizetype i = 0; i < head.size(); ++i)
    if (head[i] != u' ') return chainCode.mid(i, 7).leftJustified(7, u' ');
  return QString(7, u' ');
}

// The record builders of a run: what every record of a kind holds alike is
// written once.
class CodedRecords {
 public:
  CodedRecords(CodedChain chain, const QString& companyName)
      : capitale_(chain == CodedChain::Capitale), head_(codedHeadLayout(chain)), line_(codedLineLayout(chain)) {
    head_.setText(u"tag", u"01");
    head_.setText(u"company", companyName.left(15));
    head_.setText(u"reserved1", nuls(41));
    head_.setText(u"blanks", capitale_ ? u"  " : u" E");
    head_.setText(u"reserved2", nuls(34));
    line_.setText(u"tag", u"02");
    if (!capitale_) line_.setText(u"reserved0", nuls(8));
    line_.setText(u"reserved1", nuls(5));
    line_.setText(u"reserved2", nuls(40));
  }

  // Record "01" of a delivery note: La Capitale's names the site's chain
  // code, CIPAC's the customer.
  QByteArray head(int head, int64_t invoice, const QDate& invoiceDate, int64_t note, const QDate& noteDate,
                  const QString& siteCode, int64_t customer) const {
    FixedRecord record = head_;
    record.setInteger(u"head", head);
    record.setInteger(u"invoice", invoice);
    record.setText(u"invoiceDate", chainDate(invoiceDate));
    record.setInteger(u"note", note);
    record.setText(u"noteDate", chainDate(noteDate));
    if (capitale_) record.setText(u"site", siteCode);
    else record.setInteger(u"customer", customer);
    return record.bytes();
  }

  // Record "02" of a goods line; none when a number does not fit.
  std::optional<QByteArray> line(int head, const QString& item, const QString& description, const QString& unit,
                                 Currency quantity, Currency price, Currency amount, const QString& vat,
                                 const QString& kind) const {
    FixedRecord record = line_;
    record.setInteger(u"head", head);
    record.setText(u"item", item);
    record.setText(u"description", description);
    record.setText(u"unit", unit);
    const bool fits = record.setNumber(u"quantity", quantity) && record.setNumber(u"price", price) &&
                      record.setNumber(u"amount", amount);
    if (!fits) return std::nullopt;
    record.setText(u"vat", vat);
    record.setText(u"kind", kind);
    return record.bytes();
  }

 private:
  bool capitale_;
  FixedRecord head_, line_;
};

}  // namespace coded_chain_file

using namespace coded_chain_file;

bool takenByChain(CodedChain chain, const QString& disk) {
  return disk == (chain == CodedChain::Capitale ? u"1" : u"S");
}

CodedChainResult writeCodedChainFile(db::Database& data, const CodedChainRequest& request, const QString& path,
                                     const RunProgress& progress) {
  CodedChainResult result;
  const bool capitale = request.chain == CodedChain::Capitale;
  auto invoices = db::Recordset::query(
      data,
      QStringLiteral("SELECT * FROM fatte WHERE codutente = ? AND dataor >= ? AND dataor <= ? "
                     "ORDER BY dataor, numero, codtipdoc"),
      {request.company, codedIsoDay(request.from), codedIsoDay(request.to)});
  if (invoices.eof()) return result;
  const int total = invoices.recordCount();
  auto customers = db::Recordset::table(data, QStringLiteral("clienti"), QStringLiteral("primary"));
  auto items = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  const CodedRecords records(request.chain, request.companyName);
  ExportStaging staging(data);
  StagedFile* file = staging.open(path);
  if (!file) {
    staging.report(result);
    return result;
  }
  int head = 0;
  QString siteCode;

  const auto build = [&](int i) -> QString {
    if (i > 0) invoices.moveNext();
    const int64_t number = invoices.number(QStringLiteral("numero"));
    const QString series = invoices.text(QStringLiteral("codtipdoc"));
    const QDate date = invoices.date(QStringLiteral("dataor"));
    const auto refusal = [&](const QString& why) {
      return kMsgChainInvoiceRefused.arg(number).arg(series.trimmed(), formatDate(date), why);
    };
    const int64_t customer = invoices.number(QStringLiteral("cliente"));
    const bool taken = customers.seek(QVariant::fromValue<qlonglong>(customer)) &&
                       takenByChain(request.chain, customers.text(QStringLiteral("disk")));
    if (!taken) return {};
    const int year = int(invoices.number(QStringLiteral("anno")));
    result.lastInvoice = int32_t(number);
    result.lastYear = year;
    result.lastCustomer = int32_t(customer);
    if (number < 0 || number > 999999) return refusal(kWhyChainNumber.arg(number));
    if (!capitale && customer > 99999) return refusal(kWhyChainCustomer.arg(customer));
    const QString kind =
        invoices.text(QStringLiteral("tipodoc")).left(8) == u"NCREDCLI" ? QStringLiteral("21") : QStringLiteral("11");
    auto lines = db::Recordset::query(
        data,
        QStringLiteral("SELECT * FROM fatmo WHERE codute = ? AND bannoc = ? AND bnumer = ? AND codtipdoc = ? "
                       "ORDER BY bns"),
        {request.company, year, QVariant::fromValue<qlonglong>(number), series});
    QVariant lastNote = 99999;
    for (; !lines.eof(); lines.moveNext()) {
      const int lineNumber = int(lines.number(QStringLiteral("bns")));
      const QVariant note = lines.field(QStringLiteral("numbo"));
      if (note.isValid() && !note.isNull() && note.toLongLong() != lastNote.toLongLong()) {
        lastNote = note;
        ++head;
        const int64_t noteNumber = note.toLongLong();
        const QDate noteDate = lines.date(QStringLiteral("databo"));
        if (head > 99999) return refusal(kWhyChainGroups);
        if (noteNumber < 0 || noteNumber > 999999) return refusal(kWhyChainNumber.arg(noteNumber));
        if (capitale) {
          // The note of the line, in its own year; without it the chain
          // cannot know the site the goods went to.
          const auto found = db::firstRowOf(
              data,
              QStringLiteral("SELECT cliente, codsede FROM bolte WHERE codutente = ? AND anno = ? AND numero = ? "
                             "LIMIT 1"),
              {request.company, QVariant::fromValue<qlonglong>(lines.number(QStringLiteral("annobo"))),
               QVariant::fromValue<qlonglong>(noteNumber)});
          if (!found)
            return refusal(noteDate.isValid()
                               ? kWhyChainNoteMissing.arg(lineNumber).arg(noteNumber).arg(formatDate(noteDate))
                               : kWhyChainNoNote.arg(lineNumber).arg(noteNumber));
          result.lastSite = int(found->number(QStringLiteral("codsede")));
          const auto site = db::firstRowOf(
              data, QStringLiteral("SELECT codclicli FROM sedi WHERE codcliente = ? AND codsed = ? LIMIT 1"),
              {QVariant::fromValue<qlonglong>(found->number(QStringLiteral("cliente"))),
               QVariant::fromValue<qlonglong>(found->number(QStringLiteral("codsede")))});
          if (site) siteCode = site->isNull(QStringLiteral("codclicli")) ? QStringLiteral("0")
                                                                         : site->text(QStringLiteral("codclicli")).left(6);
        }
        file->writeLine(records.head(head, number, date, noteNumber, noteDate, siteCode, customer));
        ++result.heads;
      }

      const QString ownCode = lines.text(QStringLiteral("articoli")).leftJustified(15, u' ');
      result.lastItem = ownCode;
      const Currency quantity = lines.money(QStringLiteral("quantita"));
      // The code as the line holds it: blanks after it do not count, blanks before it do.
      QString key = ownCode;
      while (key.endsWith(u' ')) key.chop(1);
      const bool known = items.seek(QVariant(key));
      QString itemCode;
      if (capitale) {
        // Lines whose item is not in the archive (text lines) carry no goods.
        if (!known) continue;
        itemCode = capitaleItemCode(items.text(QStringLiteral("codartcli")), ownCode);
        if (itemCode.startsWith(QStringLiteral("  "))) return kMsgChainItemCodeMissing.arg(ownCode);
      } else {
        if (!known) {
          if (quantity.isZero()) continue;
          return refusal(kWhyChainItemMissing.arg(ownCode.trimmed()).arg(lineNumber));
        }
        itemCode = cipacItemCode(items.text(QStringLiteral("codartcli")));
        if (itemCode.trimmed().isEmpty()) return kMsgChainItemCodeMissing.arg(ownCode);
      }
      if (quantity.isZero()) continue;

      Currency price;
      Currency amount;
      CheckedMoney money;
      if (capitale) {
        amount = lines.money(QStringLiteral("totrig"));
        price = Decimal::quotient(Decimal(amount), Decimal(quantity), 2).toCurrency();
      } else {
        price = lines.money(QStringLiteral("prezzo"));
        amount = money.times(quantity, price, 4);
      }
      if (!money.inRange()) return refusal(kWhyChainTooLong.arg(lineNumber));
      if (quantity < Currency() || price < Currency() || amount < Currency())
        return refusal(kWhyChainNegative.arg(lineNumber));
      const std::optional<QByteArray> record =
          records.line(head, itemCode, lines.text(QStringLiteral("descrizione")), lines.text(QStringLiteral("unitam")),
                       quantity, price, amount, lines.text(QStringLiteral("iva")), kind);
      if (!record) return refusal(kWhyChainTooLong.arg(lineNumber));
      file->writeLine(*record);
    }
    ++result.exported;
    return {};
  };
  if (!buildEach(total, build, progress, result) || result.exported == 0) return result;
  staging.replace();
  staging.report(result);
  return result;
}

}  // namespace orva::exchange
