/*
 * Shows a counter-invoice for confirmation and then stores the supplier's invoice data, transport
 * data, discounts and rounding typed on it. The opening handed over before loading gives the key;
 * loading fills the boxes from defaults, then from the stored header, and then has the totals
 * computed from the stored lines. Typed charges go through one reader, used both for the totals on
 * screen and for the confirmation, so the two work from the same figures. A successful
 * confirmation closes this form and the entry, list and line forms behind it, then shows the front
 * form; a refused one leaves this form open with its boxes as typed.
 */
#include "purchase/counterinvoices/ord04b.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentStore.h"
#include "documents/VatSlots.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "purchase/counterinvoices/CounterInvoiceConfirmation.h"
#include "purchase/counterinvoices/CounterInvoiceMessages.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/counterinvoices/ord11.h"

namespace orva::purchase {

namespace ord04b_detail {

// kAmountShown formats the goods, the VAT rows, the discount, the taxable and the tax; kTotalShown
// the quantity, the invoice total and the expenses written back by caltot; kChargeShown the stored
// discounts and rounding at loading.
const QString kAmountShown = QStringLiteral("#,###,##0.00");
const QString kTotalShown = QStringLiteral("###,##0.00");
const QString kChargeShown = QStringLiteral("#0.00");

// A stored amount as a box shows it; none keeps `otherwise`.
QString storedText(const db::Recordset& rs, const QString& field, const QString& otherwise, const QString& pattern) {
  // A null field is kept apart from a stored zero: onLoad passes "0" for it, which readCharges can
  // still parse.
  if (rs.isNull(field)) return otherwise;
  return formatNumber(rs.money(field), pattern);
}

}  // namespace ord04b_detail

ord04b::ord04b(Context& ctx) : Form(ctx, QStringLiteral("ord04b")), ctx_(ctx) {
  annordw = entryBox(*this, "annordw", 0, Qt::AlignCenter);
  numordw = entryBox(*this, "numordw", 10, Qt::AlignCenter);
  datordw = entryBox(*this, "datordw", 10);
  takeDates(datordw);
  annobow = entryBox(*this, "annobow", 0, Qt::AlignCenter);
  numbow = entryBox(*this, "numbow", 10, Qt::AlignCenter);
  datbolw = entryBox(*this, "datbolw", 10);
  takeDates(datbolw);
  DBCombo4 = make<QComboBox>(QStringLiteral("DBCombo4"));
  colliw = entryBox(*this, "colliw", 0, Qt::AlignCenter);
  spesew = entryBox(*this, "spesew", 0, Qt::AlignCenter);
  pesow = entryBox(*this, "pesow", 0, Qt::AlignCenter);
  impmerw = entryBox(*this, "impmerw", 0, Qt::AlignCenter);
  sco1w = entryBox(*this, "sco1w", 0, Qt::AlignCenter);
  sco2w = entryBox(*this, "sco2w", 0, Qt::AlignCenter);
  arrow = entryBox(*this, "arrow", 0, Qt::AlignCenter);
  notew = entryBox(*this, "notew", 0);
  // The box names count from 1 but the lists from 0: the boxes iva1w, impo1w and imps1w sit at
  // index 0 and show slot 0 of the totals. The order of appending is what ties a box to its slot
  // in caltot.
  for (int k = 1; k <= documents::kVatSlotCount; ++k) {
    ivaw << entryBox(*this, QStringLiteral("iva%1w").arg(k).toLatin1().constData(), 0, Qt::AlignCenter);
    impow << entryBox(*this, QStringLiteral("impo%1w").arg(k).toLatin1().constData(), 0, Qt::AlignRight);
    impsw << entryBox(*this, QStringLiteral("imps%1w").arg(k).toLatin1().constData(), 0, Qt::AlignRight);
  }
  quantiw = entryBox(*this, "quantiw", 0, Qt::AlignRight);
  timpw = entryBox(*this, "timpw", 0, Qt::AlignRight);
  totscw = entryBox(*this, "totscw", 0, Qt::AlignRight);
  tivaw = entryBox(*this, "tivaw", 0, Qt::AlignRight);
  totalew = entryBox(*this, "totalew", 0, Qt::AlignRight);
  // These boxes are filled by onLoad and caltot and are not typed into. The supplier's year is one
  // of them, so conferma reads back whatever year the loading put there.
  for (QLineEdit* shown : {annordw, numordw, annobow, impmerw, quantiw, timpw, totscw, tivaw, totalew}) showOnly(shown);
  for (QList<QLineEdit*>* column : {&ivaw, &impow, &impsw})
    for (QLineEdit* b : *column) showOnly(b);
  Command2 = commandButton(*this, "Command2", QStringLiteral("Conferma"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QString());
  // Qt lets an auto-default button in a dialog answer Enter. With that off, Enter stays with
  // enterPressed, which recomputes the totals and moves the focus.
  for (QPushButton* b : {Command2, Command6}) b->setAutoDefault(false);
  connect(Command2, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });

  auto* page = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* invoice = new QGroupBox(QStringLiteral("Controfattura"), this);
  auto* i = new QHBoxLayout(invoice);
  i->addLayout(lineEntryRow(this, {{QStringLiteral("Anno"), annordw, 60}, {QStringLiteral("Numero"), numordw, 80},
                                   {QStringLiteral("Data "), datordw, 95}}));
  auto* supplier = new QGroupBox(QStringLiteral("Dati fattura Fornitore"), this);
  auto* s = new QHBoxLayout(supplier);
  s->addLayout(lineEntryRow(this, {{QStringLiteral("Anno"), annobow, 60}, {QStringLiteral("Numero"), numbow, 90},
                                   {QStringLiteral("Data Fatt."), datbolw, 95}}));
  top->addWidget(invoice);
  top->addWidget(supplier);
  page->addLayout(top);
  auto* transport = new QHBoxLayout;
  transport->addWidget(new QLabel(QStringLiteral("Causale"), this));
  transport->addWidget(DBCombo4, 1);
  page->addLayout(transport);
  page->addLayout(lineEntryRow(this, {{QStringLiteral("Nr.Colli"), colliw, 70},
                                      {QStringLiteral("Peso(Kg)"), pesow, 70},
                                      {QStringLiteral("Spese Trasporto"), spesew, 90},
                                      {QStringLiteral("Importo Merce"), impmerw, 110},
                                      {QStringLiteral("Sc. 1"), sco1w, 60},
                                      {QStringLiteral("Sc. 2"), sco2w, 60},
                                      {QStringLiteral("Arrotond."), arrow, 70}}));
  auto* vat = new QGridLayout;
  vat->addWidget(new QLabel(QStringLiteral("Aliq."), this), 0, 0);
  vat->addWidget(new QLabel(QStringLiteral("  Imponibile"), this), 0, 1);
  vat->addWidget(new QLabel(QStringLiteral("  Imposta"), this), 0, 2);
  for (int k = 0; k < documents::kVatSlotCount; ++k) {
    vat->addWidget(ivaw.at(k), k + 1, 0);
    vat->addWidget(impow.at(k), k + 1, 1);
    vat->addWidget(impsw.at(k), k + 1, 2);
  }
  auto* totals = new QVBoxLayout;
  // The titles are read as UTF-8 because "Totale Quantità" holds an accented letter, which a
  // Latin-1 reading would show as two wrong characters.
  for (const auto& [title, box] : std::initializer_list<std::pair<const char*, QLineEdit*>>{
           {"Totale Quantità", quantiw}, {"Tot.Imponibile", timpw}, {"Totale Sconto", totscw},
           {"Totale Iva", tivaw}, {"Totale Fattura", totalew}})
    totals->addWidget(totalFrame(this, QString::fromUtf8(title), box));
  auto* middle = new QHBoxLayout;
  middle->addLayout(vat, 2);
  middle->addLayout(totals, 1);
  page->addLayout(middle);
  page->addLayout(lineEntryRow(this, {{QStringLiteral("Note"), notew, 0}}));
  page->addLayout(buttonRow({Command2}, Command6));
  setEntryOrder({numbow, datbolw, colliw, pesow, spesew, notew, datordw, sco1w, sco2w});
  // The confirmation writes every box the clerk types into: the entry
  // order's, the reason and the rounding.
  writesItsBoxes();
  resize(820, 600);
}

// Works in three steps whose order matters: defaults in the boxes, stored header values over them,
// then caltot, which reads the charges back from those boxes.
void ord04b::onLoad() {
  using namespace ord04b_detail;
  WorkingState& ws = ctx_.ws();
  key_ = opening_.invoice;
  key_.series = key_.series.trimmed();
  const QDate today = ctx_.clock().today();
  // A key without a year shows the current one. This touches the box alone: key_ keeps its 0 for
  // the look-ups.
  annordw->setText(QString::number(key_.year != 0 ? key_.year : today.year()));
  numordw->setText(QString::number(key_.number));
  // The number boxes start at "0" so that a missing header, or a null field in it, still leaves
  // text that parses as a number.
  for (QLineEdit* zero : {pesow, colliw, spesew, sco1w, sco2w, arrow}) zero->setText(QStringLiteral("0"));
  notew->clear();
  numbow->clear();
  datbolw->setText(formatDate(today));
  annobow->setText(QString::number(today.year()));
  datordw->setText(formatDate(today));
  // Emptied before filling, so that loading the form again does not list each reason twice.
  DBCombo4->clear();
  db::Database* data = ctx_.dataDb();
  if (data) {
    // Each item shows the description and carries codcau as its data, which is how the default is
    // found. If no reason has code 4, findData gives -1 and the box is left with nothing selected,
    // so conferma would read an empty text.
    for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT codcau, dsccausale FROM causave ORDER BY codcau"));
         !rs.eof(); rs.moveNext())
      DBCombo4->addItem(rs.text(QStringLiteral("dsccausale")), int(rs.number(QStringLiteral("codcau"))));
    // The default reason is 4.
    DBCombo4->setCurrentIndex(DBCombo4->findData(4));
    // Without a stored header the defaults above stay as they are, and the form still goes on to
    // caltot.
    if (std::optional<db::Recordset> h = documents::DocumentStore(*data, documents::kCounterInvoices).header(key_)) {
      for (const auto& [box, field] : std::initializer_list<std::pair<QLineEdit*, const char*>>{
               {spesew, "spese"}, {colliw, "colli"}, {pesow, "peso"}})
        if (!h->isNull(QString::fromLatin1(field))) box->setText(plainNumber(h->field(QString::fromLatin1(field))));
      notew->setText(h->text(QStringLiteral("note")));
      sco1w->setText(storedText(*h, QStringLiteral("sconto1"), QStringLiteral("0"), kChargeShown));
      sco2w->setText(storedText(*h, QStringLiteral("sconto2"), QStringLiteral("0"), kChargeShown));
      arrow->setText(storedText(*h, QStringLiteral("arro"), QStringLiteral("0"), kChargeShown));
      if (!h->isNull(QStringLiteral("dataor"))) datordw->setText(formatDate(h->date(QStringLiteral("dataor"))));
      // The supplier's number and year are taken only together with a recorded date. Without the
      // date the boxes keep today's date, an empty number and the current year; with it, a null
      // number or year empties its box.
      if (!h->isNull(QStringLiteral("datafa"))) {
        datbolw->setText(formatDate(h->date(QStringLiteral("datafa"))));
        numbow->setText(h->isNull(QStringLiteral("numfa")) ? QString()
                                                          : QString::number(h->number(QStringLiteral("numfa"))));
        annobow->setText(h->isNull(QStringLiteral("annofa")) ? QString()
                                                            : QString::number(h->number(QStringLiteral("annofa"))));
      }
    }
  }
  // Must follow the header, since the discounts, expenses and rounding are read from the boxes
  // just filled. Its result is not looked at: the form opens even when no totals could be
  // computed.
  caltot();
  // The company name is padded with blanks or cut to exactly 30 characters, so the year always
  // starts at the same distance after it.
  setWindowTitle(QStringLiteral("Controfattura Fornitori   %1  %2  %3")
                     .arg(ws.codsoc)
                     .arg(ws.dessoc.str().leftJustified(30, u' ', true))
                     .arg(key_.year));
  numbow->setFocus();
}

// Reads the four charge boxes in turn and stops at the first that holds no number, telling the
// user and putting the focus there. The charges read before it are already in `c` by then, so a
// caller must drop `c` when this returns false, as caltot and conferma do.
bool ord04b::readCharges(ConfirmationCharges& c) {
  const struct {
    QLineEdit* box;
    Currency* value;
  } boxes[] = {{spesew, &c.expenses}, {sco1w, &c.discount1}, {sco2w, &c.discount2}, {arrow, &c.rounding}};
  for (const auto& b : boxes) {
    // An empty box counts as zero and is made to say so: a blank "Sc. 2" becomes "0" on screen and
    // a discount of 0 in the charges.
    if (b.box->text().trimmed().isEmpty()) b.box->setText(QStringLiteral("0"));
    const std::optional<Currency> v = parseTypedAmount(b.box->text());
    if (!v) {
      messages().critical(kMsgNotNumeric);
      b.box->setFocus();
      return false;
    }
    *b.value = *v;
  }
  // The code that goes with the expenses comes from the working state, not from a box, so it has
  // to be set there before totals or confirmation are asked for.
  c.expensesCode = ctx_.ws().ivatrasp.text();
  return true;
}

// Reads the charges first and writes to the total boxes only once everything is computed, so a
// refused charge leaves the previous totals on screen. It also returns false, without a message,
// when there is no data database.
bool ord04b::caltot() {
  using namespace ord04b_detail;
  db::Database* data = ctx_.dataDb();
  ConfirmationCharges charges;
  if (!data || !readCharges(charges)) return false;
  const ConfirmationTotals t = confirmationTotals(*data, key_, charges);
  // With no stored lines the total boxes keep what they had, and the result is still true so that
  // Enter can move on.
  if (t.lines == 0) return true;
  impmerw->setText(formatNumber(t.goods, kAmountShown));
  // Row k of the grid shows slot k of the sale table, which has the same kVatSlotCount as the
  // boxes built in the constructor.
  for (int k = 0; k < documents::kVatSlotCount; ++k) {
    const documents::VatSlot& slot = t.summary.table.sale[k];
    // The expenses' slot is taken even when they are 0: a row of nothing is
    // no rate of the counter-invoice.
    const bool shown = !slot.isFree() && !slot.taxable.isZero();
    // Rows that are not shown are emptied rather than skipped. Otherwise a rate shown by an
    // earlier computation would remain after its taxable had gone to zero.
    ivaw[k]->setText(shown ? slot.code : QString());
    impow[k]->setText(shown ? formatNumber(slot.taxable, kAmountShown) : QString());
    impsw[k]->setText(shown ? formatNumber(slot.tax, kAmountShown) : QString());
  }
  quantiw->setText(formatNumber(t.quantity, kTotalShown));
  totscw->setText(formatNumber(t.discount, kAmountShown));
  timpw->setText(formatNumber(t.summary.taxable, kAmountShown));
  tivaw->setText(formatNumber(t.summary.tax, kAmountShown));
  totalew->setText(formatNumber(t.summary.total, kTotalShown));
  // The expenses are written back in formatted form, so the user sees the value as it was
  // understood; the discounts and the rounding keep the text typed.
  spesew->setText(formatNumber(charges.expenses, kTotalShown));
  return true;
}

// Enter in a charge box recomputes before moving. It returns false once the key has been dealt
// with here and leaves other fields to Form.
bool ord04b::enterPressed(QWidget* field) {
  if (field == spesew || field == sco1w || field == sco2w || field == arrow) {
    // On a refused charge readCharges has already put the focus on the faulty box, which may not
    // be the one Enter was pressed in, so no move follows.
    if (!caltot()) return false;
    // Expenses lead to the weight, the first discount to the second, and both the second discount
    // and the rounding to "Conferma".
    QWidget* next = field == spesew  ? static_cast<QWidget*>(pesow)
                    : field == sco1w ? static_cast<QWidget*>(sco2w)
                                     : static_cast<QWidget*>(Command2);
    next->setFocus();
    return false;
  }
  // Together with the moves above, Enter from the supplier's number goes to date, packages,
  // expenses, weight, first discount, second discount and "Conferma". The notes lead back to the
  // expenses.
  const QList<QPair<QWidget*, QWidget*>> moves{{numbow, datbolw}, {datbolw, colliw}, {colliw, spesew},
                                               {pesow, sco1w},     {notew, spesew}};
  if (moveOnEnter(field, moves)) return false;
  return Form::enterPressed(field);
}

// Checks the boxes, gathers them into one request, has it written, and closes the forms only after
// the write succeeded. Each failed check returns before anything is stored.
void ord04b::conferma() {
  // An empty box and an unreadable date both give no date. The text is looked at here to tell them
  // apart: unreadable text is refused at once, an empty box further down with a message of its
  // own.
  const std::optional<QDate> supplierDate = typedDate(datbolw);
  if (!datbolw->text().trimmed().isEmpty() && !supplierDate) {
    messages().info(kMsgNoteDateWrong);
    return;
  }
  // The counter-invoice's own date may be left empty, in which case the request carries no date;
  // the supplier's date may not.
  const std::optional<QDate> date = typedDate(datordw);
  if (!datordw->text().trimmed().isEmpty() && !date) {
    messages().info(kMsgCounterInvoiceDateWrong);
    return;
  }
  if (numbow->text().trimmed().isEmpty()) {
    messages().critical(kMsgReceiptNumberMissing);
    return;
  }
  if (!supplierDate) {
    messages().critical(kMsgReceiptDateMissing);
    return;
  }
  db::Database* data = ctx_.dataDb();
  CounterInvoiceConfirmation r;
  // Read again instead of reusing the last totals, because a charge may have been changed without
  // pressing Enter.
  if (!data || !readCharges(r.charges)) return;
  r.key = key_;
  r.type = opening_.type;
  r.supplier = opening_.supplier;
  r.supplierName = opening_.supplierName;
  r.date = date;
  // Passed as typed: only its being empty was checked above. The NotNumeric outcome below brings
  // the focus back to this box.
  r.supplierNumber = numbow->text();
  // An empty year box, as left by a stored header without a year, gives 0.
  r.supplierYear = int(annobow->text().trimmed().toInt());
  r.supplierDate = *supplierDate;
  // Weight and packages do not stop the confirmation: text that does not parse is taken as 0,
  // unlike the charges.
  r.weight = parseTypedAmount(pesow->text()).value_or(Currency());
  r.packages = parseTypedAmount(colliw->text()).value_or(Currency());
  // The request carries the description shown, not the codcau held as the item's data.
  r.causale = DBCombo4->currentText();
  r.note = notew->text();
  {
    const WriteDoor door(*this);
    const ConfirmationResult result = confirmCounterInvoice(*data, r);
    switch (result.outcome) {
      // The one outcome that leaves the switch and goes on to the closing; the others return with
      // the form open.
      case ConfirmationOutcome::Confirmed: break;
      case ConfirmationOutcome::NotNumeric:
        messages().critical(confirmationMessage(result));
        numbow->setFocus();
        return;
      // A failed write is reported through the door, which gets the database as well as the
      // message; the remaining refusals are plain messages.
      case ConfirmationOutcome::Failed: door.failed(WriteAction::Save, data, confirmationMessage(result)); return;
      default: messages().critical(confirmationMessage(result)); return;
    }
  }
  messages().info(kMsgCounterInvoiceMade);
  FormRegistry& registry = forms();
  // The forms closed here show nothing else.
  if (ord11* entry = registry.findAs<ord11>(QStringLiteral("ord11"))) entry->showNothingOnClosing();
  // The entry was silenced just before because its queryClose would otherwise show the form it was
  // opened from. The other forms close next, and ord09 is shown last so that nothing closing after
  // it comes in front.
  close();
  for (const char* open : {"ord10", "ord11", "Ord01c"}) registry.close(QString::fromLatin1(open));
  if (registry.has(QStringLiteral("ord09"))) registry.show(QStringLiteral("ord09"));
}

}  // namespace orva::purchase
