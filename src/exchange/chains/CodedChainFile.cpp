#include "exchange/chains/CodedChainFile.h"

#include <QVariantList>

#include "documents/DocumentTables.h"
#include "exchange/chains/ChainInvoiceFile.h"
#include "exchange/chains/ChainInvoiceSteps.h"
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

namespace coded_chain_file {

// The delivery note of a La Capitale line, as the archive knows it.
struct CodedNote {
  bool found = false;
  int site = 0;                  // its `codsede`
  std::optional<QString> code;   // the chain's code of the site, when the site is found
};

// What the records of the file need of an invoice's line, as it is read.
struct CodedLine {
  QVariant note;  // numbo
  QDate noteDate;
  int lineNumber = 0;
  CodedNote noteFound;  // La Capitale's
  QString ownCode;      // the item's code, 15 characters
  // The item's `codartcli`, when the archive has the item.
  std::optional<QString> chainCode;
  Currency quantity, total, price;
  QString description, unit, vat;
};

// The lines of one run's invoices, each with its item and La Capitale's
// with its note and site, each looked up once.
class CodedLineReader {
 public:
  CodedLineReader(db::Database& data, const CodedChainRequest& request)
      : data_(data), request_(request), capitale_(request.chain == CodedChain::Capitale),
        items_(db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"))) {}

  std::vector<CodedLine> operator()(const ChainInvoice& invoice) {
    std::vector<CodedLine> read;
    for (auto lines = db::Recordset::query(
             data_,
             QStringLiteral("SELECT * FROM fatmo WHERE codute = ? AND bannoc = ? AND bnumer = ? AND codtipdoc = ? "
                            "ORDER BY bns"),
             {request_.company, invoice.year, QVariant::fromValue<qlonglong>(invoice.number),
              documents::invoiceLineSeries(invoice.year, invoice.series)});
         !lines.eof(); lines.moveNext()) {
      const QVariant number = lines.field(QStringLiteral("numbo"));
      const bool noted = capitale_ && number.isValid() && !number.isNull();
      const QString ownCode = lines.text(QStringLiteral("articoli")).leftJustified(15, u' ');
      read.push_back({.note = number,
                      .noteDate = lines.date(QStringLiteral("databo")),
                      .lineNumber = int(lines.number(QStringLiteral("bns"))),
                      .noteFound = noted ? note(lines.number(QStringLiteral("annobo")), number.toLongLong()) : CodedNote{},
                      .ownCode = ownCode,
                      .chainCode = chainCode(ownCode),
                      .quantity = lines.money(QStringLiteral("quantita")),
                      .total = lines.money(QStringLiteral("totrig")),
                      .price = lines.money(QStringLiteral("prezzo")),
                      .description = lines.text(QStringLiteral("descrizione")),
                      .unit = lines.text(QStringLiteral("unitam")),
                      .vat = lines.text(QStringLiteral("iva"))});
    }
    return read;
  }

 private:
  // The note in its own year, and the chain's code of its site.
  CodedNote note(int64_t year, int64_t number) {
    const QPair<int64_t, int64_t> key{year, number};
    const auto known = notes_.constFind(key);
    if (known != notes_.constEnd()) return *known;
    CodedNote note;
    const auto found = db::firstRowOf(
        data_,
        QStringLiteral("SELECT cliente, codsede FROM bolte WHERE codutente = ? AND anno = ? AND numero = ? LIMIT 1"),
        {request_.company, QVariant::fromValue<qlonglong>(year), QVariant::fromValue<qlonglong>(number)});
    if (found) {
      note.found = true;
      note.site = int(found->number(QStringLiteral("codsede")));
      const auto site = db::firstRowOf(
          data_, QStringLiteral("SELECT codclicli FROM sedi WHERE codcliente = ? AND codsed = ? LIMIT 1"),
          {QVariant::fromValue<qlonglong>(found->number(QStringLiteral("cliente"))),
           QVariant::fromValue<qlonglong>(found->number(QStringLiteral("codsede")))});
      if (site)
        note.code = site->isNull(QStringLiteral("codclicli")) ? QStringLiteral("0")
                                                              : site->text(QStringLiteral("codclicli")).left(6);
    }
    notes_.insert(key, note);
    return note;
  }

  // The item of the line, by its code as the line holds it: blanks after
  // it do not count, blanks before it do.
  std::optional<QString> chainCode(const QString& ownCode) {
    QString key = ownCode;
    while (key.endsWith(u' ')) key.chop(1);
    const auto known = knownItems_.constFind(key);
    if (known != knownItems_.constEnd()) return *known;
    std::optional<QString> code;
    if (items_.seek(QVariant(key))) code = items_.text(QStringLiteral("codartcli"));
    knownItems_.insert(key, code);
    return code;
  }

  db::Database& data_;
  const CodedChainRequest& request_;
  const bool capitale_;
  db::Recordset items_;
  QHash<QPair<int64_t, int64_t>, CodedNote> notes_;
  QHash<QString, std::optional<QString>> knownItems_;
};

// The La Capitale and CIPAC files' plan: the invoices, each into its head
// records and goods lines.
class CodedPlan : public ChainFilePlan<CodedLine, CodedChainResult> {
 public:
  CodedPlan(const CodedChainRequest& request, const QString& path, const RunStepReport& progress)
      : ChainFilePlan(path, progress), capitale_(request.chain == CodedChain::Capitale),
        records_(request.chain, request.companyName) {}

 private:
  // The invoice's lines go under a head record for each delivery note.
  QString begins() override {
    out.lastInvoice = int32_t(invoice_.number);
    out.lastYear = invoice_.year;
    out.lastCustomer = int32_t(invoice_.customer);
    if (invoice_.number < 0 || invoice_.number > 999999) return refusal(kWhyChainNumber.arg(invoice_.number));
    if (!capitale_ && invoice_.customer > 99999) return refusal(kWhyChainCustomer.arg(invoice_.customer));
    kind_ = invoice_.type.left(8) == u"NCREDCLI" ? QStringLiteral("21") : QStringLiteral("11");
    lastNote_ = 99999;
    return {};
  }

  // The head record "01" a line opens when its delivery note is another
  // than the line's before it.
  QString opens(const CodedLine& line) override {
    const QVariant& note = line.note;
    if (!note.isValid() || note.isNull() || note.toLongLong() == lastNote_.toLongLong()) return {};
    lastNote_ = note;
    ++head_;
    const int64_t noteNumber = note.toLongLong();
    if (head_ > 99999) return refusal(kWhyChainGroups);
    if (noteNumber < 0 || noteNumber > 999999) return refusal(kWhyChainNumber.arg(noteNumber));
    if (capitale_) {
      const QString refused = takeSiteCode(line, noteNumber);
      if (!refused.isEmpty()) return refused;
    }
    file_->writeLine(
        records_.head(head_, invoice_.number, invoice_.date, noteNumber, line.noteDate, siteCode_, invoice_.customer));
    ++out.heads;
    return {};
  }

  // La Capitale names the site the goods went to: the note of the line, in
  // its own year, and the chain's code of its site. Without the note the
  // chain cannot know the site: the refusal.
  QString takeSiteCode(const CodedLine& line, int64_t noteNumber) {
    if (!line.noteFound.found)
      return refusal(line.noteDate.isValid()
                         ? kWhyChainNoteMissing.arg(line.lineNumber).arg(noteNumber).arg(formatDate(line.noteDate))
                         : kWhyChainNoNote.arg(line.lineNumber).arg(noteNumber));
    out.lastSite = line.noteFound.site;
    if (line.noteFound.code) siteCode_ = *line.noteFound.code;
    return {};
  }

  // The line record "02" of a goods line, under the chain's own item code.
  QString own(const CodedLine& line) override {
    out.lastItem = line.ownCode;
    const Currency quantity = line.quantity;
    QString itemCode;
    if (capitale_) {
      // Lines whose item is not in the archive (text lines) carry no goods.
      if (!line.chainCode) return {};
      itemCode = capitaleItemCode(*line.chainCode, line.ownCode);
      if (itemCode.startsWith(QStringLiteral("  "))) return kMsgChainItemCodeMissing.arg(line.ownCode);
    } else {
      if (!line.chainCode)
        return quantity.isZero() ? QString()
                                 : refusal(kWhyChainItemMissing.arg(line.ownCode.trimmed()).arg(line.lineNumber));
      itemCode = cipacItemCode(*line.chainCode);
      if (itemCode.trimmed().isEmpty()) return kMsgChainItemCodeMissing.arg(line.ownCode);
    }
    if (quantity.isZero()) return {};

    // La Capitale's price is the line's amount over its quantity; CIPAC's
    // amount the quantity at the line's price.
    Currency price, amount;
    CheckedMoney money;
    if (capitale_) {
      amount = line.total;
      price = Decimal::quotient(Decimal(amount), Decimal(quantity), 2).toCurrency();
    } else {
      price = line.price;
      amount = money.times(quantity, price, 4);
    }
    if (!money.inRange()) return refusal(kWhyChainTooLong.arg(line.lineNumber));
    if (quantity < Currency() || price < Currency() || amount < Currency())
      return refusal(kWhyChainNegative.arg(line.lineNumber));
    const std::optional<QByteArray> record =
        records_.line(head_, itemCode, line.description, line.unit, quantity, price, amount, line.vat, kind_);
    if (!record) return refusal(kWhyChainTooLong.arg(line.lineNumber));
    file_->writeLine(*record);
    return {};
  }

  const bool capitale_;
  const CodedRecords records_;
  QString kind_;  // "11" invoice, "21" credit note
  QVariant lastNote_;
  QString siteCode_;  // of the last head whose site was found
  int head_ = 0;
};

}  // namespace coded_chain_file

CodedChainResult writeCodedChainFile(db::Database& data, const CodedChainRequest& request, const QString& path,
                                     const RunStepReport& progress) {
  CodedPlan plan(request, path, progress);
  // The walk of the items ends with the reading, before the run writes.
  if (plan.readInvoices<CodedLineReader>(data, request,
                                         [&](const QString& disk) { return takenByChain(request.chain, disk); }))
    runExport(data, plan);
  return plan.out;
}

}  // namespace orva::exchange
