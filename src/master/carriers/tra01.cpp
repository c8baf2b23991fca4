/*
 * Shows one carrier in boxes, saves or deletes it, and opens its commissions and its customer's
 * card. Loading settles the carrier's code in `code_`, and saving, deleting and the commissions
 * act on that code, not on the box that displays it. The two document types are held in
 * `deliveryType_` and `invoiceType_`; the combo boxes display them, and conferma saves the held
 * values. Code 0 means no carrier, and then nothing is read from or written to the store for it.
 */
#include "master/carriers/tra01.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>
#include <optional>

#include "app/Context.h"
#include "master/blocks/PartyBoxes.h"
#include "master/carriers/CarrierStore.h"
#include "master/codes/CodeLists.h"
#include "master/customers/CustomerRecord.h"
#include "master/customers/cli05.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/forms/ConfirmedDeletion.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/LabelledRows.h"
#include "platform/types/Val.h"
#include "platform/PlatformMessages.h"
#include "platform/forms/TaxNumberBoxes.h"
#include "master/commissions/CommissionRowsForm.h"

namespace orva {

namespace tra01_detail {

// The customer code as typed: digits only (blanks around them allowed).
std::optional<qint64> customerCode(const QString& text) {
  // The conversion fails for an empty text, for letters and for a number too large, so " 12 "
  // gives 12, while "", "12a" and "-3" give nothing.
  bool ok = false;
  const qint64 code = text.trimmed().toLongLong(&ok);
  if (!ok || code < 0) return std::nullopt;
  return code;
}

}  // namespace tra01_detail

tra01::tra01(Context& ctx) : RecordCard(ctx, QStringLiteral("tra01")) {
  setWindowTitle(QStringLiteral("Gestione Trasportatori"));
  // The boxes must exist before the filters and connections below, which use their pointers.
  buildLayout();
  for (QWidget* w : {static_cast<QWidget*>(codfiw), static_cast<QWidget*>(indirw), static_cast<QWidget*>(notew),
                     static_cast<QWidget*>(pivaw), static_cast<QWidget*>(cittaw), static_cast<QWidget*>(capw),
                     static_cast<QWidget*>(Provw), static_cast<QWidget*>(DBCombo2),
                     static_cast<QWidget*>(DBCombo3)}) {
    w->installEventFilter(this);
  }
  // Mouse presses on a text edit reach its viewport, not the edit itself, so the viewport is
  // watched too; eventFilter maps it back to `notew`.
  notew->viewport()->installEventFilter(this);
  // `activated` comes from the user's choice alone. Selections made by showType while a record
  // loads do not emit it, so they cannot overwrite the held type.
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { deliveryTypeChosen(row); });
  connect(DBCombo3, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { invoiceTypeChosen(row); });
  connect(Command4, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command3, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command2, &QPushButton::clicked, this, [this] { provvigioni(); });
  connect(Command6, &QPushButton::clicked, this, [this] { uscita(); });
}

void tra01::buildLayout() {
  codicew = entryBox(*this, "codicew", 0, Qt::AlignHCenter);
  makeDisplayOnly(codicew);
  targaw = entryBox(*this, "targaw", 15);
  destraw = entryBox(*this, "destraw", 30);
  codfiw = entryBox(*this, "codfiw", 16);
  pivaw = entryBox(*this, "pivaw", 11);
  master::makeAddressBoxes(*this, *this, {{30}, {5, Qt::AlignRight}, {20}, {2, Qt::AlignHCenter}});
  master::makePhoneBoxes(*this, *this, {16});
  // An address does not fit the phones' width.
  emailw = entryBox(*this, "emailw", 60);
  bancaw = entryBox(*this, "bancaw", 0);
  abiw = entryBox(*this, "abiw", 0);
  cabw = entryBox(*this, "cabw", 0);
  ccw = entryBox(*this, "ccw", 0);
  cinw = entryBox(*this, "cinw", 5);
  notew = notesBox(*this);
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  DBCombo3 = make<QComboBox>(QStringLiteral("DBCombo3"));
  codclitraw = entryBox(*this, "codclitraw", 0, Qt::AlignHCenter);
  desclitraw = entryBox(*this, "desclitraw", 45);
  makeDisplayOnly(desclitraw);
  paintBox(desclitraw, Qt::white);
  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogApplyButton, QStringLiteral("Aggiorna dati utente"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Elimina"), QStringLiteral("Eliminazione Utente"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Provvigioni"), QStringLiteral("Aggiorna dati utente"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  arrangeBoxes();
  // Tab follows the screen, top to bottom and left to right.
  const QList<QWidget*> order{targaw, destraw, codfiw, pivaw, indirw, capw, cittaw, Provw, tel1w, tel2w, faxw,
                              emailw, bancaw, abiw, cabw, ccw, cinw, notew, DBCombo2, DBCombo3, codclitraw,
                              Command4, Command3, Command2, Command6};
  // setTabOrder joins two widgets at a time, so each is linked to the one before it. The
  // display-only boxes `codicew` and `desclitraw` are left out of the chain.
  QWidget* previous = nullptr;
  for (QWidget* w : order) {
    if (previous) setTabOrder(previous, w);
    previous = w;
  }
  // The save writes every box Tab goes through.
  writesItsBoxes();
}

// The carrier, its address, phones and bank, its document types and the
// customer it is, the buttons below.
void tra01::arrangeBoxes() {
  auto* g = new QGridLayout;
  // These five rows take grid rows 0 to 4, the phones and the bank 5 and 6, the next two rows 7
  // and 8, and the customer 9. A row inserted above shifts the fixed numbers below it.
  addLabelledRows(g, this, 0,
                  {{{QStringLiteral("Codice"), codicew}, {QStringLiteral("Targa"), targaw}},
                   {{QStringLiteral("Descrizione"), destraw, 5}},
                   {{QStringLiteral("Codice F."), codfiw}, {QStringLiteral("Partita IVA"), pivaw}},
                   {{QStringLiteral("Indirizzo"), indirw, 5}},
                   {{QStringLiteral("C.A.P."), capw}, {QStringLiteral("Città"), cittaw}, {QStringLiteral("Provincia"), Provw}}});
  g->addWidget(master::phonesFrame(this, *this, 2, emailw), 5, 0, 1, 6);
  g->addWidget(master::bankFrame(this, bankBoxes(), cinw), 6, 0, 1, 6);
  addLabelledRows(g, this, 7,
                  {{{QStringLiteral("Note :"), notew, 5}},
                   {{QStringLiteral("Tipo DDT"), DBCombo2, 2}, {QStringLiteral("Tipo Fattura"), DBCombo3, 2}}});
  g->addWidget(new QLabel(QStringLiteral("Codice Cliente Trasportatore"), this), 9, 0, 1, 2);
  g->addWidget(codclitraw, 9, 2);
  g->addWidget(desclitraw, 9, 3, 1, 3);
  g->setColumnStretch(5, 1);

  auto* buttons = buttonRow({Command4, Command3, Command2}, Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(g);
  layout->addLayout(buttons);
}

void tra01::onLoad() {
  WorkingState& ws = ctx_.ws();
  // Thirteen blanks stand for no type. They are set before anagr, which replaces them just when
  // the carrier has a type stored.
  deliveryType_ = QString(master::kDocumentTypeWidth, u' ');
  invoiceType_ = QString(master::kDocumentTypeWidth, u' ');
  // The lists must be filled before anagr runs, because it selects the carrier's types in them.
  fillTypes();
  // A carrier handed over with the opening wins; otherwise the one selected in the working state
  // is taken.
  if (!handed_) opening_.carrier = ws.trasel;
  code_ = opening_.carrier;
  anagr();
  // Set here as well as in anagr, which returns early when the code has no row yet: a new carrier
  // must still show its number.
  codicew->setText(QString::number(code_));
  registerCaller(ws, callerEntry::tra01);
  // The commissions are a form of the agents, which may not be built.
  Command2->setEnabled(forms().has(QStringLiteral("Ute03")));
  destraw->setFocus();
}

void tra01::fillTypes() {
  db::Database* data = ctx_.dataDb();
  const QString types = QStringLiteral("SELECT coddoc AS code, dscdoc AS shown FROM tipodoc WHERE posi = ? ORDER BY dscdoc");
  // Both lists share one statement and differ in the `posi` value: "B" for the delivery types, "V"
  // for the invoice types.
  fillTextCodeList(DBCombo2, data, types, {QStringLiteral("B")});
  fillTextCodeList(DBCombo3, data, types, {QStringLiteral("V")});
}

// Shows the description of the type `code` in its list; a code the list
// does not hold leaves the list empty.
void tra01::showType(QComboBox* list, const QString& code) { list->setCurrentIndex(rowOfTextCode(list, code)); }

master::BankBoxes tra01::bankBoxes() const { return {bancaw, abiw, cabw, ccw}; }

// Gives the code of a list row cut or padded to the stored width. Row -1, or one past the end,
// gives thirteen blanks, the same value as no type; "FT1" gives FT1 and ten blanks.
QString tra01::heldType(QComboBox* list, int row) const {
  const QString code = row >= 0 && row < list->count() ? list->itemData(row).toString() : QString();
  return code.left(master::kDocumentTypeWidth).leftJustified(master::kDocumentTypeWidth, u' ');
}

// Fills the boxes from the stored carrier. With code 0, no database or no such row it returns and
// leaves the boxes as they are.
void tra01::anagr() {
  if (code_ == 0) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const auto carrier = master::readCarrier(*data, code_);
  if (!carrier) return;
  // The box takes 30 characters, or as many as the stored name has. A stored name of 38 raises the
  // limit to 38; with a fixed 30, setText would cut it and the next save would store the shortened
  // name.
  destraw->setMaxLength(std::max(30, static_cast<int>(carrier->dsctraspo.size())));
  destraw->setText(carrier->dsctraspo);
  codicew->setText(QString::number(code_));
  showWhole(codfiw, carrier->codfis);
  showWhole(pivaw, carrier->piva);
  master::showAddress(*this, *carrier);
  if (!carrier->note.isEmpty()) notew->setPlainText(carrier->note);
  master::showBank(bankBoxes(), *carrier);
  showWhole(cinw, carrier->cin);
  showWhole(targaw, carrier->targa);
  showWhole(emailw, carrier->email);
  codclitraw->setText(QString::number(carrier->codclitra));
  // Customer 0 means the carrier is no customer, so there is no name to look up. For a code
  // without a customer the name box is left alone.
  if (carrier->codclitra != 0) {
    if (const auto name = master::customerName(*data, int32_t(carrier->codclitra))) desclitraw->setText(*name);
  }
  if (!carrier->tipdocbo.isEmpty()) {
    // The code is held as stored even if the list no longer offers it: the combo box then shows
    // nothing, yet saving writes the same code back.
    deliveryType_ = carrier->tipdocbo;
    showType(DBCombo2, carrier->tipdocbo);
  }
  if (!carrier->tipdocfa.isEmpty()) {
    invoiceType_ = carrier->tipdocfa;
    showType(DBCombo3, carrier->tipdocfa);
  }
}

// Empties the tax numbers, the address, the bank's name and the notes. The carrier's name is not
// among them, so conferma clears that itself.
void tra01::azzera() {
  for (QLineEdit* e : {codfiw, pivaw, indirw, capw, cittaw, Provw, bancaw}) e->clear();
  notew->clear();
}

// Gives the boxes the palette's base colour again, which removes the mark of the box clicked
// before.
void tra01::chiaro() {
  const QColor rest = QApplication::palette().color(QPalette::Base);
  for (QWidget* w : {static_cast<QWidget*>(destraw), static_cast<QWidget*>(indirw), static_cast<QWidget*>(codfiw),
                     static_cast<QWidget*>(pivaw), static_cast<QWidget*>(capw), static_cast<QWidget*>(cittaw),
                     static_cast<QWidget*>(Provw), static_cast<QWidget*>(notew)}) {
    paintBox(w, rest);
  }
}

void tra01::deliveryTypeChosen(int row) {
  // The choice is held first and then selected again from the held code, so the list shows what
  // conferma will save.
  deliveryType_ = heldType(DBCombo2, row);
  showType(DBCombo2, deliveryType_);
}

void tra01::invoiceTypeChosen(int row) {
  invoiceType_ = heldType(DBCombo3, row);
  showType(DBCombo3, invoiceType_);
}

// Checks the boxes, saves the carrier, then empties and closes the card. False means a check or
// the save failed: the card stays open with what was typed.
bool tra01::conferma() {
  // An empty box counts as 0, no customer; customerCode would otherwise refuse it as not numeric.
  if (codclitraw->text().isEmpty()) codclitraw->setText(QStringLiteral("0"));
  if (code_ != 0) {
    if (!taxNumbersAccepted(*this, {pivaw, codfiw, abiw, cabw})) return false;
    const auto customer = tra01_detail::customerCode(codclitraw->text());
    if (!customer) {
      messages().critical(kMsgNotNumeric);
      paintBox(codclitraw, yellow());
      return false;
    }
    // The record is built whole from the card, because saveCarrier rewrites all its fields: one
    // not set here would be stored blank or as 0.
    master::CarrierRecord c;
    c.codtra = code_;
    c.dsctraspo = destraw->text();
    c.codfis = codfiw->text();
    c.piva = pivaw->text();
    master::readAddressBoxes(*this, c);
    c.note = notew->toPlainText();
    master::readBankBoxes(bankBoxes(), c);
    c.cin = cinw->text();
    c.tipdocbo = deliveryType_;
    c.tipdocfa = invoiceType_;
    c.codclitra = *customer;
    c.targa = targaw->text();
    c.email = emailw->text();
    db::Database* data = ctx_.dataDb();
    const WriteDoor door(*this);
    // The null test comes first, so `data` is dereferenced just when there is a database. Its
    // absence is reported in the same way as a refused save.
    if (!data || !master::saveCarrier(*data, c)) {
      door.failed(WriteAction::Save, data, kMsgCarrierNotSaved);
      return false;
    }
  }
  // The card closes emptied (on no carrier, with nothing written).
  showRecord([this] {
    destraw->clear();
    azzera();
  });
  close();
  return true;
}

void tra01::elimina() {
  // A refusal leaves the card as it shows: nothing typed is lost. A card
  // on no carrier, or on one already gone, just closes.
  db::Database* data = ctx_.dataDb();
  const bool deleted = deleteConfirmed(*this, kAskDeleteCarrierCard, kMsgCarrierNotDeleted, data, [this, data] {
    if (code_ == 0) return true;
    // No database counts as a failed deletion, so the card stays open.
    const master::CarrierDeletion done = data ? master::deleteCarrier(*data, code_) : master::CarrierDeletion::Failed;
    return done != master::CarrierDeletion::InUse && done != master::CarrierDeletion::Failed;
  });
  if (!deleted) return;
  showRecord([this] { azzera(); });
  close();
}

void tra01::provvigioni() {
  if (code_ == 0) {
    messages().info(kMsgNoCarrier);
    return;
  }
  // The carrier of a route is the agent with its code: its commissions are
  // that agent's.
  CommissionOpening opening;
  opening.agent = code_;
  // Taken from the box and not from the store, so a name typed but not yet saved is the one passed
  // on.
  opening.agentName = destraw->text();
  openCommissions(*this, QStringLiteral("Ute03"), opening);
}

void tra01::uscita() {
  // Fetched before close(), so that the lines after it need the registry and no longer this form.
  FormRegistry& registry = forms();
  // A refused close ends here, and the main form is not reloaded under a card that is still open.
  if (!close()) return;
  if (registry.isOpen(QStringLiteral("main"))) registry.reload(QStringLiteral("main"));
}

// Opens the customer look-up from the customer code box, registered under this card's caller
// entry. For other boxes it answers false and does nothing.
bool tra01::f3Pressed(QWidget* field) {
  if (field != codclitraw) return false;
  const double typed = val(codclitraw->text());
  // The range is tested before the cast, since converting a double that does not fit into int32_t
  // is undefined. A value of 15.7 gives 15, while 0.5, -4 and 3000000000 give 0.
  const int32_t code = typed >= 1 && typed <= std::numeric_limits<int32_t>::max() ? int32_t(typed) : 0;
  // The name box of the look-up starts from the customer name the working
  // state holds, as it always has.
  openLookupFor(*this, ctx_.ws(), callerEntry::tra01, QStringLiteral("cli04"), PartyLookupOpening{code, ctx_.ws().dclisel});
  return true;
}

// The carrier's customer, when there is one under the typed code, opens in
// its card.
bool tra01::f4Pressed(QWidget* field) {
  if (field != codclitraw) return false;
  const auto code = tra01_detail::customerCode(codclitraw->text());
  db::Database* data = ctx_.dataDb();
  // These cases answer true although nothing opens, because the key was pressed in this box. The
  // upper limit protects the casts below: 4294967297 would otherwise wrap to 1 and open the card
  // of customer 1.
  if (!code || *code == 0 || *code > std::numeric_limits<int32_t>::max() || !data) return true;
  // The name itself is not needed; the look-up serves to test that the customer exists.
  if (!master::customerName(*data, int32_t(*code))) return true;
  if (!forms().has(QStringLiteral("cli05"))) return true;
  forms().show<cli05>(QStringLiteral("cli05"), CustomerCardOpening{int32_t(*code)});
  return true;
}

// Marks the box the mouse is pressed in. The result is the base form's, so the colouring itself
// does not swallow the press.
bool tra01::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    QWidget* w = qobject_cast<QWidget*>(watched);
    // The press arrives at the viewport, but the colour belongs on the whole notes box.
    if (w == notew->viewport()) w = notew;
    if (w == DBCombo2 || w == DBCombo3) {
      // A combo box turns light green and the other boxes keep their colour. For a text box chiaro
      // runs first, so the yellow moves from the box clicked before to this one.
      paintBox(w, lightGreen());
    } else if (w) {
      chiaro();
      paintBox(w, yellow());
    }
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva
