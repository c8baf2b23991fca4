#include "sales/deferred/DeferredRun.h"

#include <QHash>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "documents/Numbering.h"
#include "documents/DocumentBatch.h"
#include "documents/DocumentStates.h"
#include "documents/SoldItem.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/VatBreakdown.h"
#include "items/card/ItemRecord.h"
#include "master/customers/CustomerRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "sales/deferred/DeferredMessages.h"
#include "sales/deferred/NoteCheck.h"
#include "sales/orders/PerishableGoods.h"

namespace orva::sales {

namespace deferred_run {

using Outcome = DeferredRunResult::Outcome;

// The note-line fields an invoice line copies: read from `bolmo`, written
// to `fatmo` under the same names, in this order. Both discounts go with
// the amount they made, so the invoice shows them as the note did.
const QStringList& copiedFields() {
  static const QStringList fields{
      QStringLiteral("articoli"), QStringLiteral("unitam"),    QStringLiteral("imballo"),   QStringLiteral("prezzo"),
      QStringLiteral("costof"),   QStringLiteral("cosmp"),     QStringLiteral("quantita"),  QStringLiteral("bflag1"),
      QStringLiteral("bflag2"),   QStringLiteral("descrizione"), QStringLiteral("iva"),     QStringLiteral("totrig"),
      QStringLiteral("eanrig"),   QStringLiteral("colli"),     QStringLiteral("lotto"),     QStringLiteral("codafo"),
      QStringLiteral("scopro"),   QStringLiteral("przpro"),    QStringLiteral("sconto"),    QStringLiteral("sconto2"),
      QStringLiteral("commesso"), QStringLiteral("dsccolore"), QStringLiteral("taglia"),    QStringLiteral("desfor"),
      QStringLiteral("desgru")};
  return fields;
}
enum Copied {
  kArticoli, kUnitam, kImballo, kPrezzo, kCostof, kCosmp, kQuantita, kBflag1, kBflag2, kDescrizione, kIva, kTotrig,
  kEanrig, kColli, kLotto, kCodafo, kScopro, kPrzpro, kSconto, kSconto2, kCommesso, kDsccolore, kTaglia, kDesfor,
  kDesgru, kCopiedCount
};
// The line fields the run writes: the copied ones, then these.
enum Written { kTipmov = kCopiedCount, kBdator, kAnnobo, kNumbo, kCodtipdocbo, kDatabo, kLineFieldCount };

QStringList lineFields() {
  return copiedFields() + QStringList{QStringLiteral("tipmov"), QStringLiteral("bdator"), QStringLiteral("annobo"),
                                      QStringLiteral("numbo"), QStringLiteral("codtipdocbo"),
                                      QStringLiteral("databo")};
}

QStringList headerFields() {
  return QStringList{QStringLiteral("dataor"),   QStringLiteral("dsccliente"), QStringLiteral("cliente"),
                     QStringLiteral("codsede"),  QStringLiteral("dscsede"),    QStringLiteral("regis"),
                     QStringLiteral("commesso"), QStringLiteral("codlis"),     QStringLiteral("tipodoc"),
                     QStringLiteral("causa"),    QStringLiteral("agente"),     QStringLiteral("codpagamento"),
                     QStringLiteral("fl1ts")} +
         documents::vatSummaryFields(documents::VatSummary{}, documents::kDeferredInvoiceVat).names();
}

const QString& kTextLine = documents::line_kind::kText;
const QString& kItemLine = documents::line_kind::kItem;
// The payment terms of every perishable-goods invoice.
constexpr int kPerishablePaymentTerms = 2;

struct NoteLine {
  // copiedFields(), as stored; room is kept for the fields an invoice line
  // adds (Written), so that the write takes the list over as its row.
  QVariantList values;
  QString tipmov;

  // Read for every line of both passes: the blanks are skipped without a copy.
  bool isText() const { return QStringView(tipmov).trimmed() == kTextLine; }
  QString item() const { return values[kArticoli].toString(); }
  QString state() const { return values[kBflag1].toString(); }
  CheckedNoteLine checked() const { return {tipmov, values[kPrezzo], values[kIva], values[kQuantita]}; }
};

// The lines of one note at a time, through one prepared statement: every
// copied field, or (`planning`) only those that place a line and price it.
class LineReader {
 public:
  LineReader(db::Database& data, int company, bool planning)
      : data_(data), company_(company), planning_(planning) {
    for (int f = 0; f < kCopiedCount; ++f) {
      const bool planned = f == kArticoli || f == kPrezzo || f == kQuantita || f == kBflag1 || f == kIva ||
                           f == kTotrig;
      if (!planning || planned) read_.push_back(f);
    }
    QStringList columns;
    for (int f : read_) columns << copiedFields().at(f);
    sql_ = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(", tipmov FROM bolmo WHERE codute = ? AND bannoc = ? AND bnumer = ? AND codtipdoc = ? "
                          "ORDER BY bns");
  }
  std::vector<NoteLine> read(const SelectedNote& note) {
    static const QString tipmov = QStringLiteral("tipmov");
    std::vector<NoteLine> lines;
    auto rs = db::Recordset::query(data_, sql_, {company_, note.year, note.number, note.series});
    for (; !rs.eof(); rs.moveNext()) {
      NoteLine line;
      if (!planning_) line.values.reserve(kLineFieldCount);
      line.values.resize(kCopiedCount);
      // The statement reads the fields of read_ in its order: each by its place.
      for (int at = 0; at < int(read_.size()); ++at) line.values[read_[size_t(at)]] = rs.field(at);
      line.tipmov = rs.text(tipmov);
      lines.push_back(std::move(line));
    }
    return lines;
  }

 private:
  db::Database& data_;
  int company_;
  bool planning_;
  std::vector<int> read_;  // the copied fields read, by position
  QString sql_;
};

enum class Goods { NonPerishable, Perishable, Either };

// Whether an item is perishable, each item read once per run.
class ItemGoods {
 public:
  explicit ItemGoods(db::Database& data) : data_(data) {}
  Goods of(const NoteLine& line) {
    if (line.isText()) return Goods::Either;
    const QString item = line.item();
    if (QStringView(item).trimmed().isEmpty()) return Goods::Either;
    const auto known = cache_.constFind(item);
    if (known != cache_.constEnd()) return *known;
    const bool exists = items::readItem(data_, item).has_value();
    const Goods goods = !exists                          ? Goods::Either
                        : isPerishableItem(data_, item) ? Goods::Perishable
                                                         : Goods::NonPerishable;
    cache_.insert(item, goods);
    return goods;
  }

 private:
  db::Database& data_;
  QHash<QString, Goods> cache_;
};

// What each customer's invoices carry from its record, read once per run:
// its stamp duty, its payment terms (0 when it has none) and whether it
// takes one invoice for all its sites (`unica` "S").
class CustomerTerms {
 public:
  explicit CustomerTerms(db::Database& data) : data_(data) {}
  Currency stampDuty(int32_t customer) { return of(customer).stampDuty; }
  int32_t payment(int32_t customer) { return of(customer).payment; }
  bool oneInvoiceForAllSites(int32_t customer) { return of(customer).oneInvoice; }

 private:
  struct Terms {
    Currency stampDuty;
    int32_t payment = 0;
    bool oneInvoice = false;
  };
  const Terms& of(int32_t customer) {
    const auto known = cache_.constFind(customer);
    if (known != cache_.constEnd()) return *known;
    Terms t;
    if (const std::optional<master::CustomerRecord> c = master::readCustomer(data_, customer)) {
      t.stampDuty = master::invoiceStampDuty(*c);
      t.payment = c->codpagamento.value_or(0);
      t.oneInvoice = c->unica.trimmed().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0;
    }
    return *cache_.insert(customer, t);
  }

  db::Database& data_;
  QHash<int32_t, Terms> cache_;
};

// One line of a planned invoice: a note's reference line (`line` -1) or
// one of its lines, with the quantity and amount a synthetic sum gave it.
struct PlannedLine {
  int note = 0;   // within the group
  int line = -1;  // within the note
  int bns = 0;
  bool summed = false;
  QVariant quantity, total;  // when summed
};

PlannedLine plannedLine(int note, int line, const QVariant& quantity = {}, const QVariant& total = {}) {
  return PlannedLine{note, line, 0, false, quantity, total};
}

struct PlannedInvoice {
  bool perishable = false;
  std::vector<PlannedLine> lines;
  bool sumsInRange = true;  // no line summed past what an amount holds
};

// A group: its notes and their lines.
struct Group {
  std::vector<const SelectedNote*> notes;
  std::vector<std::vector<NoteLine>> lines;
  int32_t customer() const { return notes.front()->customer; }
};

std::vector<PlannedInvoice> planDetailed(const Group& group, ItemGoods& items) {
  PlannedInvoice kinds[2];
  kinds[1].perishable = true;
  for (int n = 0; n < int(group.notes.size()); ++n) {
    const std::vector<NoteLine>& lines = group.lines[size_t(n)];
    std::vector<Goods> goods;
    bool nonPerishable = false, perishable = false;
    for (const NoteLine& line : lines) {
      goods.push_back(items.of(line));
      nonPerishable = nonPerishable || goods.back() == Goods::NonPerishable;
      perishable = perishable || goods.back() == Goods::Perishable;
    }
    // Text lines and unknown items go with the note's other goods.
    const Goods either = perishable && !nonPerishable ? Goods::Perishable : Goods::NonPerishable;
    for (PlannedInvoice& invoice : kinds) {
      const Goods kind = invoice.perishable ? Goods::Perishable : Goods::NonPerishable;
      bool referenced = false;
      for (int l = 0; l < int(lines.size()); ++l) {
        const Goods g = goods[size_t(l)] == Goods::Either ? either : goods[size_t(l)];
        if (g != kind) continue;
        if (!referenced) {
          invoice.lines.push_back(plannedLine(n, -1));
          referenced = true;
        }
        invoice.lines.push_back(plannedLine(n, l));
      }
    }
  }
  std::vector<PlannedInvoice> planned;
  for (PlannedInvoice& invoice : kinds) {
    if (invoice.lines.empty()) continue;
    int bns = 0;
    for (PlannedLine& line : invoice.lines) line.bns = ++bns;
    planned.push_back(std::move(invoice));
  }
  return planned;
}

// The kind a line is summed under: its state's first letter, "V" when it has none.
QString summedState(const NoteLine& line) {
  const QString state = line.state().trimmed();
  return state.isEmpty() ? QStringLiteral("V") : state.left(1).toUpper();
}

QVariant sumOf(const QVariant& a, const QVariant& b, CheckedMoney& money) {
  return money.sum(Currency::fromVariant(a), Currency::fromVariant(b)).toVariant();
}

// Reference lines are numbered after the item lines, from 1001 while the
// item lines leave room.
constexpr int kFirstReferenceBase = 1000;

std::vector<PlannedInvoice> planSynthetic(const Group& group) {
  PlannedInvoice invoice;
  std::vector<PlannedLine> references;
  QHash<QString, size_t> byKey;
  CheckedMoney money;
  for (int n = 0; n < int(group.notes.size()); ++n) {
    const std::vector<NoteLine>& lines = group.lines[size_t(n)];
    if (lines.empty()) continue;
    references.push_back(plannedLine(n, -1));
    for (int l = 0; l < int(lines.size()); ++l) {
      const NoteLine& line = lines[size_t(l)];
      const QString item = line.item().trimmed().toUpper();
      if (line.isText() || item.isEmpty()) {
        invoice.lines.push_back(plannedLine(n, l));
        continue;
      }
      const QString key = item + u'\x1f' + summedState(line) + u'\x1f' + documents::vatSlotCode(line.values[kIva].toString());
      const auto found = byKey.constFind(key);
      if (found == byKey.constEnd()) {
        byKey.insert(key, invoice.lines.size());
        invoice.lines.push_back(plannedLine(n, l, line.values[kQuantita], line.values[kTotrig]));
        continue;
      }
      PlannedLine& sum = invoice.lines[*found];
      sum.summed = true;
      sum.quantity = sumOf(sum.quantity, line.values[kQuantita], money);
      sum.total = sumOf(sum.total, line.values[kTotrig], money);
    }
  }
  if (references.empty()) return {};
  invoice.sumsInRange = money.inRange();
  int bns = 0;
  for (PlannedLine& line : invoice.lines) line.bns = ++bns;
  int reference = std::max(kFirstReferenceBase, bns);
  for (PlannedLine& line : references) {
    line.bns = ++reference;
    invoice.lines.push_back(line);
  }
  return {std::move(invoice)};
}

// The line as the VAT summary reads it.
documents::VatLine vatLineOf(const Group& group, const PlannedLine& planned) {
  const NoteLine& line = group.lines[size_t(planned.note)][size_t(planned.line)];
  documents::VatLine v;
  v.code = line.values[kIva].toString();
  v.state = line.state();
  v.quantity = Currency::fromVariant(planned.summed ? planned.quantity : line.values[kQuantita]);
  v.price = Currency::fromVariant(line.values[kPrezzo]);
  v.total = Currency::fromVariant(planned.summed ? planned.total : line.values[kTotrig]);
  return v;
}

struct InvoiceSummary {
  documents::VatSummary summary;
  std::vector<const PlannedLine*> priced;  // the lines behind summary's input, in order
};

InvoiceSummary summarize(const Group& group, const PlannedInvoice& invoice, const documents::VatRates& rates,
                         const documents::VatCharges& charges) {
  InvoiceSummary s;
  std::vector<documents::VatLine> lines;
  for (const PlannedLine& line : invoice.lines) {
    if (line.line < 0) continue;
    lines.push_back(vatLineOf(group, line));
    s.priced.push_back(&line);
  }
  s.summary = documents::summarizeVat(lines, rates, documents::kDeferredInvoiceVat, charges);
  return s;
}

// The note whose priced line `named` names comes first in the invoice.
template <typename Named>
const SelectedNote* noteWith(const Group& group, const InvoiceSummary& s, Named named) {
  for (const PlannedLine* line : s.priced) {
    const documents::VatLine v = vatLineOf(group, *line);
    if (!v.total.isZero() && named(v)) return group.notes[size_t(line->note)];
  }
  return group.notes.front();
}
const SelectedNote* noteWithCode(const Group& group, const InvoiceSummary& s, const QString& code) {
  return noteWith(group, s, [&code](const documents::VatLine& v) { return documents::vatSlotCode(v.code) == code; });
}

int lastLineNumber(const PlannedInvoice& invoice) {
  int last = 0;
  for (const PlannedLine& line : invoice.lines) last = std::max(last, line.bns);
  return last;
}

enum class DeferredPhase { Checking, Writing };

class Run {
 public:
  Run(db::Database& data, const DeferredRunRequest& request, const RunStepReport& progress)
      : data_(data),
        r_(request),
        progress_(progress),
        planningReader_(data, request.selection.company, true),
        reader_(data, request.selection.company, false),
        items_(data),
        customers_(data),
        rates_(documents::VatRates::fromTable(data)) {}

  DeferredRunResult run();

 private:
  bool forEachGroup(DeferredPhase phase, const std::function<bool(Group&)>& body);
  std::vector<PlannedInvoice> plan(const Group& group) {
    return r_.kind == DeferredKind::Detailed ? planDetailed(group, items_) : planSynthetic(group);
  }
  documents::VatCharges chargesOf(const Group& group) {
    return {customers_.stampDuty(group.customer()), r_.stampDutyCode, {}, {}};
  }
  // The payment terms of an invoice of the group: those of its first note,
  // or its customer's when the note has none; 0 when neither has any.
  int32_t paymentOf(const Group& group, const PlannedInvoice& invoice) {
    if (invoice.perishable) return kPerishablePaymentTerms;
    const int32_t noted = group.notes.front()->codpagamento.toInt();
    return noted != 0 ? noted : customers_.payment(group.customer());
  }
  // The site an invoice is made out to: the one its notes were delivered
  // to (the form's, when it chose one), none when its notes went to several
  // sites or the customer takes one invoice for all of them.
  struct InvoiceSite {
    int code = 0;
    QString name;
  };
  InvoiceSite invoiceSite(const Group& group, const PlannedInvoice& invoice);
  bool check(const Group& group);
  // Takes each written line's values over: the group's lines are not read
  // once their invoice is written.
  bool write(Group& group, documents::DocumentBatch& batch);
  bool refuse(Outcome outcome) {
    result_.outcome = outcome;
    return false;
  }

  db::Database& data_;
  const DeferredRunRequest& r_;
  const RunStepReport& progress_;
  LineReader planningReader_;  // the check reads what places and prices a line
  LineReader reader_;          // the writes read every field they copy
  ItemGoods items_;
  CustomerTerms customers_;
  const documents::VatRates rates_;
  std::vector<SelectedNote> notes_;
  DeferredRunResult result_;
  bool zeroPrices_ = false;
  std::optional<Outcome> refusal_;  // found by the check
  int invoices_ = 0;
  int32_t nextNumber_ = 0;
};

bool Run::forEachGroup(DeferredPhase phase, const std::function<bool(Group&)>& body) {
  const int total = int(notes_.size());
  int done = 0;
  Group group;
  for (size_t i = 0; i < notes_.size(); ++i) {
    const SelectedNote& note = notes_[i];
    group.notes.push_back(&note);
    group.lines.push_back((phase == DeferredPhase::Checking ? planningReader_ : reader_).read(note));
    result_.lastNoteYear = note.year;
    result_.lastNoteSeries = note.series;
    ++done;
    const bool groupEnds = i + 1 == notes_.size() || notes_[i + 1].customer != note.customer;
    if (groupEnds) {
      if (!body(group)) return false;
      group = Group();
    }
    if (progress_ && !progress_(done, total, phase == DeferredPhase::Checking ? kStatusDeferredChecking
                                                                              : kStatusDeferredWriting))
      return refuse(Outcome::Cancelled);
  }
  return true;
}

Run::InvoiceSite Run::invoiceSite(const Group& group, const PlannedInvoice& invoice) {
  if (customers_.oneInvoiceForAllSites(group.customer())) return {};
  const SelectedNote* first = nullptr;
  for (const PlannedLine& line : invoice.lines) {
    const SelectedNote* note = group.notes[size_t(line.note)];
    if (!first) first = note;
    else if (note->site != first->site) return {};
  }
  if (!first || first->site == 0) return {};
  // The form names the site it chose as the site's card does.
  return {first->site, r_.site == first->site && !r_.siteName.isEmpty() ? r_.siteName : first->siteName.trimmed()};
}

bool Run::check(const Group& group) {
  for (const std::vector<NoteLine>& lines : group.lines)
    for (const NoteLine& line : lines)
      if (isZeroPricedItemLine(line.checked())) zeroPrices_ = true;
  for (const PlannedInvoice& invoice : plan(group)) {
    ++invoices_;
    // The first refusal of the run is the one reported.
    if (refusal_) continue;
    if (lastLineNumber(invoice) > documents::kLastLineNumber) {
      result_.customer = group.customer();
      refusal_ = Outcome::TooManyLines;
      continue;
    }
    if (paymentOf(group, invoice) == 0) {
      result_.customer = group.customer();
      refusal_ = Outcome::NoPaymentTerms;
      continue;
    }
    const InvoiceSummary s = summarize(group, invoice, rates_, chargesOf(group));
    // Totals the header cannot hold are refused before the store would be.
    if (!invoice.sumsInRange || !s.summary.inRange) {
      result_.customer = group.customer();
      refusal_ = Outcome::AmountOutOfRange;
      continue;
    }
    // A line the summary cannot file would be invoiced and never charged.
    if (!s.summary.unknownStates.isEmpty()) {
      result_.code = s.summary.unknownStates.first();
      result_.note =
          noteWith(group, s, [this](const documents::VatLine& v) { return v.state.trimmed() == result_.code; })
              ->label();
      refusal_ = Outcome::UnknownState;
    } else if (!s.summary.unknownCodes.isEmpty()) {
      result_.code = s.summary.unknownCodes.first();
      result_.note = noteWithCode(group, s, result_.code)->label();
      refusal_ = Outcome::UnknownVat;
    } else if (!s.summary.overflowCodes.isEmpty()) {
      result_.code = s.summary.overflowCodes.first();
      result_.note = noteWithCode(group, s, result_.code)->label();
      refusal_ = Outcome::EighthVat;
    }
  }
  return true;
}

QString referenceText(const SelectedNote& note) {
  return QStringLiteral("Rif. DDT N° ") + QString::number(note.number) + u'/' + note.series.leftJustified(2, u' ', true) +
         QStringLiteral("  Del  ") + formatDate(note.date);
}

bool Run::write(Group& group, documents::DocumentBatch& batch) {
  const SelectedNote& first = *group.notes.front();
  std::vector<bool> named(group.notes.size(), false);
  for (const PlannedInvoice& invoice : plan(group)) {
    const documents::DocumentKey key{r_.selection.company, r_.year, nextNumber_++, r_.series};
    // Summed before the lines are written, which takes their values over.
    const InvoiceSummary s = summarize(group, invoice, rates_, chargesOf(group));
    QVariantList reference(kLineFieldCount), copied;
    // The invoice keeps the amounts its notes priced and moves nothing:
    // the line writer only stores the line.
    documents::RunLine run{key, 0, {}, std::nullopt, std::nullopt, {}, std::nullopt};
    for (const PlannedLine& planned : invoice.lines) {
      const SelectedNote& note = *group.notes[size_t(planned.note)];
      // Every field is set below: a copied line's from the line itself, a
      // reference line's cleared first.
      QVariantList& row = planned.line < 0 ? reference : copied;
      if (planned.line < 0) {
        std::fill(row.begin(), row.begin() + qsizetype(kCopiedCount), QVariant());
        named[size_t(planned.note)] = true;
        row[kArticoli] = QStringLiteral(" ");
        row[kUnitam] = QStringLiteral("  ");
        row[kIva] = QStringLiteral("0");
        row[kDescrizione] = referenceText(note);
        row[kTipmov] = kTextLine;
      } else {
        NoteLine& line = group.lines[size_t(planned.note)][size_t(planned.line)];
        // Each line is written once, and nothing reads it afterwards.
        row = std::move(line.values);
        row.resize(kLineFieldCount);
        row[kCodafo] = documents::invoiceLineSupplierCode(row[kCodafo]);
        if (planned.summed) {
          row[kQuantita] = planned.quantity;
          row[kTotrig] = planned.total;
        }
        row[kTipmov] = line.isText() ? kTextLine : kItemLine;
      }
      row[kBdator] = r_.invoiceDate;
      row[kAnnobo] = note.year;
      row[kNumbo] = note.number;
      row[kCodtipdocbo] = note.series;
      row[kDatabo] = note.date;
      run.lineNo = planned.bns;
      if (!documents::writeRunLine(data_, documents::kDeferredInvoiceVariants, batch, run, row)) return false;
    }
    const InvoiceSite site = invoiceSite(group, invoice);
    documents::FieldValues header;
    header.set(QStringLiteral("dataor"), r_.invoiceDate)
        .set(QStringLiteral("dsccliente"), first.customerName)
        .set(QStringLiteral("cliente"), first.customer)
        .set(QStringLiteral("codsede"), site.code)
        .set(QStringLiteral("dscsede"), site.name.left(35))
        .set(QStringLiteral("regis"), first.regis)
        .set(QStringLiteral("commesso"), first.commesso)
        .set(QStringLiteral("codlis"), first.codlis)
        .set(QStringLiteral("tipodoc"), r_.documentType.leftJustified(13, u' ', true))
        .set(QStringLiteral("causa"), QStringLiteral("Vendita"))
        .set(QStringLiteral("agente"), first.agente)
        .set(QStringLiteral("codpagamento"), paymentOf(group, invoice))
        .set(QStringLiteral("fl1ts"), documents::invoice_lock::kUnlocked);
    const documents::FieldValues totals = documents::vatSummaryFields(s.summary, documents::kDeferredInvoiceVat);
    for (const auto& [name, value] : totals.entries()) header.set(name, value);
    if (!batch.addHeader(key, header)) return false;
    ++result_.invoices;
  }
  for (size_t n = 0; n < group.notes.size(); ++n) {
    if (!named[n]) continue;
    const SelectedNote& note = *group.notes[n];
    if (!data_.exec(QStringLiteral("UPDATE bolte SET flagfa = ? WHERE codutente = ? AND anno = ? AND numero = ? "
                                   "AND codtipdoc = ?"),
                    {documents::state::kInvoiced, note.company, note.year, note.number, note.series}))
      return false;
    ++result_.notes;
  }
  return true;
}

DeferredRunResult Run::run() {
  db::Transaction tx(data_);
  notes_ = selectNotes(data_, r_.selection);
  if (notes_.empty()) {
    result_.outcome = Outcome::NoNotes;
    return result_;
  }
  // Every note is read and every invoice planned before the first write.
  if (!forEachGroup(DeferredPhase::Checking, [this](Group& g) { return check(g); })) return result_;
  if (zeroPrices_) refusal_ = Outcome::ZeroPrices;
  if (refusal_) {
    result_.outcome = *refusal_;
    return result_;
  }
  if (r_.firstNumber < 1 || invoices_ > std::numeric_limits<int32_t>::max() - r_.firstNumber + 1) {
    result_.outcome = Outcome::BadFirstNumber;
    return result_;
  }
  const int32_t last = invoices_ == 0 ? r_.firstNumber - 1 : r_.firstNumber + (invoices_ - 1);
  if (invoices_ > 0) {
    const QVariant used = data_.scalar(
        QStringLiteral("SELECT MIN(numero) FROM fatte WHERE codutente = ? AND anno = ? AND codtipdoc = ? "
                       "AND numero BETWEEN ? AND ?"),
        {r_.selection.company, r_.year, r_.series, r_.firstNumber, last});
    if (used.isValid() && !used.isNull()) {
      result_.usedNumber = int32_t(used.toLongLong());
      result_.firstNumber = r_.firstNumber;
      result_.lastNumber = last;
      result_.outcome = Outcome::NumberUsed;
      return result_;
    }
  }

  documents::DocumentBatch batch(data_, documents::kInvoices, headerFields(), lineFields());
  if (!batch.valid()) {
    result_.error = batch.lastError();
    return result_;
  }
  nextNumber_ = r_.firstNumber;
  if (!forEachGroup(DeferredPhase::Writing, [&](Group& g) { return write(g, batch); })) {
    if (result_.outcome != Outcome::Cancelled) result_.error = batch.lastError() + data_.lastError();
    result_.invoices = result_.notes = 0;
    return result_;
  }
  if (invoices_ > 0 &&
      documents::Numbering(data_).afterSave({r_.selection.company, r_.series, r_.year}, last) == documents::CounterChange::Failed)
    return result_;
  if (!tx.commit()) {
    result_.invoices = result_.notes = 0;
    return result_;
  }
  result_.firstNumber = r_.firstNumber;
  result_.lastNumber = last;
  result_.outcome = Outcome::Written;
  return result_;
}

}  // namespace deferred_run

DeferredRunResult runDeferredInvoicing(db::Database& data, const DeferredRunRequest& request,
                                       const RunStepReport& progress) {
  return deferred_run::Run(data, request, progress).run();
}

QString deferredRunRefusal(const DeferredRunResult& result) {
  using Outcome = DeferredRunResult::Outcome;
  switch (result.outcome) {
    case Outcome::Written: return {};
    case Outcome::NoNotes: return kMsgDeferredNoNotes;
    case Outcome::ZeroPrices: return kMsgDeferredZeroPrices;
    case Outcome::UnknownVat: return kMsgDeferredUnknownVat.arg(result.note, result.code);
    case Outcome::EighthVat: return kMsgDeferredEighthVat.arg(result.note, result.code);
    case Outcome::UnknownState: return kMsgDeferredUnknownState.arg(result.note, result.code);
    case Outcome::BadFirstNumber: return kMsgDeferredNoFirstNumber;
    case Outcome::NumberUsed:
      return kMsgDeferredNumberUsed.arg(result.usedNumber).arg(result.firstNumber).arg(result.lastNumber);
    case Outcome::TooManyLines: return kMsgDeferredTooManyLines.arg(result.customer);
    case Outcome::NoPaymentTerms: return kMsgDeferredNoPaymentTerms.arg(result.customer);
    case Outcome::AmountOutOfRange: return kMsgDeferredAmountOutOfRange.arg(result.customer);
    case Outcome::Cancelled: return kMsgDeferredCancelled;
    case Outcome::Failed: break;
  }
  return kMsgDeferredFailed;
}

}  // namespace orva::sales
