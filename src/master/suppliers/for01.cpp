/*
 * Runs the supplier card from load to close. onLoad settles which code the card is on, fills the
 * lists and lets anagr show the stored row; conferma and elimina then write through the supplier
 * store and close the card. The payment, price-list and agent codes live in payment_, list_ and
 * agent_, set when a row is shown or a list entry is picked, and the save takes them from there,
 * not from the lists. A save checks the required boxes, then the tax numbers, then the number
 * boxes, and only after that builds the record.
 */
#include "master/suppliers/for01.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <optional>
#include <utility>

#include "app/Context.h"
#include "app/company/ArchiveTables.h"
#include "master/accounts/AccountCallers.h"
#include "master/blocks/PartyBoxes.h"
#include "master/blocks/PartySubAccount.h"
#include "master/codes/CodeLists.h"
#include "master/codes/pag01a.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/ConfirmedDeletion.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/types/Val.h"
#include "platform/PlatformMessages.h"
#include "app/SharedMessages.h"
#include "platform/forms/TaxNumberBoxes.h"

namespace orva {

namespace for01_detail {

// A postal code kept as a number shows its leading zeros again.
QString postCodeText(int32_t code) { return code == 0 ? QStringLiteral("0") : QStringLiteral("%1").arg(code, 5, 10, QChar(u'0')); }

// The number in a box, blank counting as 0; nothing when the text is no
// number, or no whole number where one is wanted.
std::optional<double> boxNumber(const QLineEdit* box, bool whole) {
  const QString text = box->text().trimmed();
  if (text.isEmpty()) return 0.0;
  const std::optional<double> v = parseNumber(text);
  // With `whole` set, 12 passes and a value of 12.5 is refused; without it both pass.
  if (!v || (whole && std::floor(*v) != *v)) return std::nullopt;
  return v;
}

// The lists' tables: the supplier agents and price lists are kept by
// another part of the program, which may not be built; a missing table
// leaves its list empty.
db::Database* withTable(db::Database* data, const QString& table) {
  return data && tableExists(*data, table) ? data : nullptr;
}

}  // namespace for01_detail

for01::for01(Context& ctx) : RecordCard(ctx, QStringLiteral("for01")) {
  setWindowTitle(QStringLiteral("Gestione Fornitori"));
  // Comes before everything below: the entry order, the event filters and the connections all need
  // the widgets made here.
  buildLayout();
  setEntryOrder({desforw, codfiw, pivaw, indirw, capw, cittaw, Provw, naziow, DBCombo2, tel1w, tel2w, faxw, bancaw,
                 abiww, cabww, ccw, notew, grdw, codw, sodw});
  // The double click that opens the account look-up reaches the card only through these filters.
  for (QWidget* w : {grdw, codw, sodw}) w->installEventFilter(this);
  // `activated` fires on the user's pick, not when code changes the current row, so filling a list
  // or showing a stored code never overwrites the codes the card holds.
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { paymentChosen(row); });
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { agentChosen(row); });
  connect(DBCombo3, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { priceListChosen(row); });
  connect(Command4, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command3, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command2, &QPushButton::clicked, this, [this] { newPaymentTerms(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
  // The save writes every box of the card, its address and bank with it.
  writesItsBoxes();
}

void for01::onLoad() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  // `forsel` counts only when nothing was handed over; a supplier handed as 0 still asks for a new
  // one.
  if (!handed_) opening_.supplier = ws.forsel;
  code_ = opening_.supplier;
  if (code_ == 0) {
    // If the highest stored code is 41, the card opens on 42. The new supplier starts active, and
    // the tick set here stands because anagr sets the state boxes only from a stored row.
    code_ = data ? master::nextSupplierCode(*data) : 1;
    Check2->setChecked(true);
  }
  // The card's supplier stays in `forsel` for the forms that follow it.
  ws.forsel = code_;
  // The lists come before anagr, which selects the supplier's entries in them by code.
  fillLists();
  anagr();
  registerAccountCaller(ws, accountCallerEntry::for01);
  // Page 1 is "Altri Dati"; the name box, which takes the focus, sits above the pages and shows on
  // either.
  SSTab1->setCurrentIndex(1);
  Command2->setEnabled(forms().has(QStringLiteral("pag01a")));
  desforw->setFocus();
}

void for01::fillLists() {
  fillPayments();
  db::Database* data = ctx_.dataDb();
  using for01_detail::withTable;
  fillCodeList(DBCombo1, withTable(data, QStringLiteral("agentif")),
               QStringLiteral("SELECT codage AS code, dscagente AS shown FROM agentif ORDER BY dscagente"));
  // Price-list codes are text, such as the "0 " of a supplier without one, so this list takes the
  // text variant of the filler.
  fillTextCodeList(DBCombo3, withTable(data, QStringLiteral("fistini")),
                   QStringLiteral("SELECT codlis AS code, dsclistino AS shown FROM fistini ORDER BY dsclistino"));
}

// Kept apart from fillLists because changeEvent runs it again whenever the card becomes the active
// window.
void for01::fillPayments() {
  fillCodeList(DBCombo2, for01_detail::withTable(ctx_.dataDb(), QStringLiteral("tabsca")),
               QStringLiteral("SELECT tcod AS code, tdsc AS shown FROM tabsca ORDER BY tdsc"));
}

void for01::anagr() {
  WorkingState& ws = ctx_.ws();
  // Comes first so that a Null column, skipped below, leaves the cleared value and not one from an
  // earlier record.
  azzera();
  chiaro();
  paintBox(desforw, yellow());
  codfow->setText(QString::number(code_));
  db::Database* data = ctx_.dataDb();
  const auto supplier = data ? master::readSupplier(*data, code_) : std::nullopt;
  if (!supplier) {
    // A supplier with no stored row starts with the cost update on, just as an empty `aggcosti` is
    // read below.
    osi->setChecked(true);
  } else {
    const master::SupplierRecord& s = *supplier;
    // setText cuts to the box's limit, so the limit is raised first: a stored name of 40
    // characters gives 40, one of 12 keeps 30. Otherwise a longer name would be shown cut, and the
    // next save would store it cut.
    desforw->setMaxLength(std::max(30, static_cast<int>(s.dscfornitore.size())));
    desforw->setText(s.dscfornitore);
    showWhole(codfiw, s.codfis);
    showWhole(pivaw, s.piva);
    master::showAddress(*this, s);
    showWhole(naziow, s.nazione);
    master::showBank(*this, s);
    showWhole(ddesw, s.ddes);
    showWhole(dindw, s.dind);
    showWhole(dlocw, s.dloc);
    // A stored 187 shows as 00187, a stored 0 as a single 0.
    if (s.dcap) dcapw->setText(for01_detail::postCodeText(*s.dcap));
    showWhole(dprw, s.dpr);
    if (!s.note.isEmpty()) notew->setPlainText(s.note);

    // A state other than S or A, Null included, leaves both boxes unticked; recordFromBoxes then
    // sets no state and the stored one is kept.
    const QString state = s.stato.value_or(QString()).trimmed().toUpper();
    Check1->setChecked(state == QStringLiteral("S"));
    Check2->setChecked(state == QStringLiteral("A"));
    const QString costs = s.aggcosti.trimmed();
    (costs.isEmpty() || costs.compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0 ? osi : ono)->setChecked(true);

    if (s.contropartita) master::showCounterAccount(*this, *s.contropartita);
    // Null and 0 are alike here: no payment term, with payment_ left at the 0 that azzera gave it.
    if (s.codpagamento.value_or(0) != 0) {
      payment_ = *s.codpagamento;
      showCode(DBCombo2, payment_);
    }
    if (s.codlif) {
      list_ = *s.codlif;
      showTextCode(DBCombo3, *s.codlif);
    }
    if (s.agefor) {
      ws.agesel = agent_ = *s.agefor;
      showCode(DBCombo1, agent_);
    }
  }
  master::showCounterAccountName(*this, ctx_);
}

// Leaves the name box alone: anagr refills it, and the save and the deletion clear it themselves.
void for01::azzera() {
  WorkingState& ws = ctx_.ws();
  DBCombo2->setCurrentIndex(-1);
  for (QLineEdit* e : {codfiw, pivaw, indirw, capw, cittaw, Provw, tel1w, tel2w, faxw, bancaw, abiww, cabww, ccw,
                       naziow}) {
    e->clear();
  }
  // The "no list" code, not an empty text, so a save without a pick writes the code that stands
  // for none.
  list_ = master::kNoSupplierList;
  payment_ = 0;
  agent_ = 0;
  ws.agesel = 0;
}

void for01::chiaro() {
  Form::chiaro();
  for (QWidget* list : {static_cast<QWidget*>(DBCombo1), static_cast<QWidget*>(DBCombo3)}) {
    paintBox(list, restColour());
  }
}

void for01::paymentChosen(int row) {
  // A pick that yields no code keeps the term already held; the agent and price-list picks work
  // the same way.
  if (const auto code = pickedCode(*this, DBCombo2, row)) payment_ = code->toInt();
}

void for01::agentChosen(int row) {
  if (const auto code = pickedCode(*this, DBCombo1, row)) ctx_.ws().agesel = agent_ = code->toInt();
}

void for01::priceListChosen(int row) {
  if (const auto code = pickedCode(*this, DBCombo3, row)) {
    list_ = code->toString();
  }
}

void for01::takeCounterAccount() {
  // The boxes hold the account typed or handed back: its name is shown.
  master::showCounterAccountName(*this, ctx_);
}

void for01::newPaymentTerms() {
  // On the card's term when it has one: the term entered there is the one
  // the card saves.
  if (!forms().has(QStringLiteral("pag01a"))) return;
  // payment_ changes only when an entry form is handed back; otherwise the card keeps the term it
  // had.
  if (const auto* entry = forms().show<pag01a>(QStringLiteral("pag01a"), PaymentTermOpening{payment_}))
    payment_ = entry->code();
}

// The counter account and the goods' post code, read as numbers.
struct for01::TypedNumbers {
  // All four stay double as parsed. Group, account and post code have passed the whole-number test
  // by the time recordFromBoxes casts them, so no fraction is lost there.
  double group, account, sub, postCode;
};

bool for01::conferma() {
  WorkingState& ws = ctx_.ws();
  // Each check reports its own refusal and returns with the card open and nothing written.
  if (!requiredBoxesFilled()) return false;
  if (!taxNumbersAccepted(*this, {pivaw, codfiw, abiww, cabww})) return false;
  const std::optional<TypedNumbers> numbers = readNumbers();
  if (!numbers) return false;
  db::Database* data = ctx_.dataDb();
  if (!data) {
    messages().critical(kMsgSupplierNotSaved);
    return false;
  }
  const master::SupplierRecord s = recordFromBoxes(*numbers);

  const master::SubAccountPlace place = master::supplierSubAccounts(ws.codsoc, ws.contisoc);
  {
    // Lives for the save and the messages about its outcome; the block ends before the card is
    // emptied and closed.
    const WriteDoor door(*this);
    const master::SupplierSaveResult saved = master::saveSupplier(*data, s, place, desforw->text());
    if (!saved.saved) {
      door.failed(WriteAction::Save, data, kMsgSupplierNotSaved);
      return false;
    }
    // Set again because another form may have changed it while the card was open.
    ws.forsel = code_;
    switch (saved.subAccount) {
      case master::SubAccountResult::GroupMissing:
        // The supplier is stored; saving again retries its sub-account.
        messages().info(kMsgGroupMissing);
        return false;
      case master::SubAccountResult::AccountMissing:
        messages().info(kMsgAccountMissing);
        return false;
      // Only a notice: the card goes on to close, whereas the two cases above keep it open for
      // another try.
      case master::SubAccountResult::TakenByOther:
        messages().info(master::subAccountTakenMessage(place, master::PartyKind::Supplier, code_));
        break;
      case master::SubAccountResult::Written:
      case master::SubAccountResult::Failed:
        break;
    }
  }
  // The card closes emptied.
  showRecord([this] {
    desforw->clear();
    azzera();
  });
  close();
  return true;
}

// The name and the first payment term.
bool for01::requiredBoxesFilled() {
  // A name of blanks alone is refused, but an accepted name is stored as typed, outer blanks
  // included.
  if (desforw->text().trimmed().isEmpty()) {
    refuseField(*this, kMsgSupplierNameRequired, desforw, yellow());
    return false;
  }
  if (DBCombo2->currentText().isEmpty()) {
    refuseField(*this, kMsgPaymentFieldRequired, DBCombo2, lightGreen());
    return false;
  }
  return true;
}

// Empty number boxes take zero; the first that holds no number is refused.
std::optional<for01::TypedNumbers> for01::readNumbers() {
  // The zero is written into the box, so the user sees what will be saved. A box holding only
  // blanks keeps them, and boxNumber still reads it as 0.
  for (QLineEdit* e : {grdw, codw, sodw, dcapw}) {
    if (e->text().isEmpty()) e->setText(QStringLiteral("0"));
  }
  // A number box must hold a number: the row would otherwise be refused.
  // (The customer card reads the number its boxes begin with instead.)
  const auto group = for01_detail::boxNumber(grdw, true);
  const auto account = for01_detail::boxNumber(codw, true);
  // The sub-account is a double in the record and may have a fraction, unlike the other three.
  const auto sub = for01_detail::boxNumber(sodw, false);
  const auto postCode = for01_detail::boxNumber(dcapw, true);
  for (const auto& [value, field] : {std::pair{group, grdw}, std::pair{account, codw}, std::pair{sub, sodw},
                                     std::pair{postCode, dcapw}}) {
    if (!value) {
      // These boxes are all on "Altri Dati"; the page is brought forward first, since the user may
      // have turned to "Generali" before saving.
      focusOnPage(SSTab1, field);
      refuseField(*this, kMsgNotNumeric, field, yellow());
      return std::nullopt;
    }
  }
  return TypedNumbers{*group, *account, *sub, *postCode};
}

master::SupplierRecord for01::recordFromBoxes(const TypedNumbers& numbers) {
  master::SupplierRecord s;
  s.codfornitore = code_;
  // The two boxes do not exclude each other: with both ticked the second line wins and the
  // supplier is saved as active.
  if (Check1->isChecked()) s.stato = QStringLiteral("S");
  if (Check2->isChecked()) s.stato = QStringLiteral("A");
  s.dscfornitore = desforw->text();
  s.codfis = codfiw->text();
  s.piva = pivaw->text();
  master::readAddressBoxes(*this, s);
  s.nazione = naziow->text();
  master::readBankBoxes(*this, s);
  s.codpagamento = payment_;
  s.note = notew->toPlainText();
  s.codlif = list_;
  s.agefor = agent_;
  // Set even when the boxes were blank: readNumbers turned them into zeros, so the record carries
  // 0, 0, 0 and not the absent value that means Null.
  s.contropartita = master::CounterAccount{int(numbers.group), int(numbers.account), numbers.sub};
  s.ddes = ddesw->text();
  s.dind = dindw->text();
  s.dcap = int32_t(numbers.postCode);
  s.dloc = dlocw->text();
  s.dpr = dprw->text();
  s.aggcosti = osi->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
  return s;
}

void for01::elimina() {
  // A refusal leaves the card as it shows: nothing typed is lost.
  db::Database* data = ctx_.dataDb();
  const bool deleted = deleteConfirmed(*this, kAskDeleteSupplier, kMsgSupplierNotDeleted, data, [this, data] {
    // Only Deleted counts as success. Without a database, or when the supplier is missing, still
    // named by documents or could not be deleted, the result is false and the card stays open.
    return data && master::deleteSupplier(*data, code_) == master::SupplierDeletion::Deleted;
  });
  if (!deleted) return;
  showRecord([this] {
    azzera();
    desforw->clear();
  });
  close();
}

bool for01::enterPressed(QWidget* field) {
  if (field == sodw) {
    takeCounterAccount();
    // The sub-account ends the Enter path, which leads on to the save button.
    Command4->setFocus();
    return false;
  }
  const QHash<QWidget*, QWidget*> next{
      {desforw, codfiw}, {codfiw, pivaw}, {pivaw, indirw},   {indirw, capw}, {capw, cittaw},
      {cittaw, Provw},   {Provw, naziow}, {naziow, DBCombo2}, {DBCombo2, tel1w}, {tel1w, tel2w},
      {tel2w, faxw},     {faxw, bancaw},  {bancaw, abiww},    {abiww, cabww}, {cabww, ccw},
      {ccw, notew},      {notew, grdw},   {grdw, codw},       {codw, sodw},
  };
  // The path crosses the pages: from the e-mail on "Generali" to the payment on "Altri Dati", then
  // back to the first phone. The target's page must therefore come forward with the focus. A field
  // outside the map has no successor and the focus stays put.
  if (QWidget* to = next.value(field)) focusOnPage(SSTab1, to);
  return false;
}

bool for01::f3Pressed(QWidget* field) {
  // Any field but the counter-account number boxes is left to the caller, with nothing opened.
  if (!master::isCounterAccountNumber(*this, field)) return false;
  master::openAccountLookUp(*this, ctx_.ws(), accountCallerEntry::for01);
  return true;
}

bool for01::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && master::isCounterAccountNumber(*this, watched)) {
    // Opens the look-up only over a blank or zero box. In a box holding 12 the double click just
    // selects text, as usual, since the event goes on to the base either way.
    if (val(static_cast<QLineEdit*>(watched)->text()) == 0) {
      master::openAccountLookUp(*this, ctx_.ws(), accountCallerEntry::for01);
    }
  }
  return Form::eventFilter(watched, event);
}

void for01::changeEvent(QEvent* event) {
  Form::changeEvent(event);
  // ActivationChange comes when the window loses activation as well as when it gains it; only the
  // gain matters here.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // Back from the payment-terms entry: new terms can be picked at once.
  const QVariant current = DBCombo2->currentIndex() >= 0 ? DBCombo2->currentData() : QVariant();
  fillPayments();
  // Restored by code, not by row: the list is sorted by description, so a new term can move the
  // chosen one from row 2 to row 3.
  if (current.isValid()) showCode(DBCombo2, current.toLongLong());
}

}  // namespace orva
