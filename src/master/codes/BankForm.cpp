/*
 * Provides the boxes, layout and text transfer shared by the forms that edit a bank. The
 * constructor only makes the boxes; a form then calls layOut with its own name box and buttons,
 * which places everything and sets up the highlighting. After that showBank fills the boxes from a
 * BankText and typedBank builds one from them. The name box belongs to each form, so it is passed
 * in rather than held here.
 */
#include "master/codes/BankForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/codes/Banks.h"
#include "master/codes/ClickHighlight.h"

namespace orva {

namespace bank_form {

// A maxLength of 0 leaves the line edit's own default limit in place.
QLineEdit* box(Form& form, const char* name, int maxLength = 0) {
  auto* edit = form.make<QLineEdit>(QString::fromLatin1(name));
  if (maxLength > 0) edit->setMaxLength(maxLength);
  return edit;
}

void redText(QWidget* w) {
  // Works on a copy of the box's palette and replaces only the text colour, so its other colours
  // stay as they were.
  QPalette p = w->palette();
  p.setColor(QPalette::Text, QColor(255, 0, 0));
  w->setPalette(p);
}

}  // namespace bank_form

BankForm::BankForm(Context& ctx, const QString& name, const QString& caption) : Form(ctx, name), ctx_(ctx) {
  using bank_form::box;
  setWindowTitle(caption);
  codicew = box(*this, "codicew");
  // The code is shown but cannot be typed, and the box takes no focus by click or Tab.
  codicew->setReadOnly(true);
  codicew->setAlignment(Qt::AlignCenter);
  codicew->setFocusPolicy(Qt::NoFocus);
  codfiw = box(*this, "codfiw", 35);
  pivaw = box(*this, "pivaw", 35);
  tel1w = box(*this, "tel1w");
  tel2w = box(*this, "tel2w");
  faxw = box(*this, "faxw");
  indirw = box(*this, "indirw");
  capw = box(*this, "capw", 5);
  cittaw = box(*this, "cittaw", 20);
  Provw = box(*this, "Provw");
  naziow = box(*this, "naziow", 35);
  ccw = box(*this, "ccw");
  abiww = box(*this, "abiww");
  cabww = box(*this, "cabww");
  saldow = box(*this, "saldow");
  saldow->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  datasaw = box(*this, "datasaw");
  takeDates(datasaw);
  bank_form::redText(saldow);
  bank_form::redText(datasaw);
  notew = make<QPlainTextEdit>(QStringLiteral("notew"));
  notew->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The save writes the bank's boxes (and the name box of each form).
  writesItsBoxes();
}

// The single-line boxes that clearBoxes empties and layOut puts under the highlight. The code box
// is left out, so clearing does not touch it. A new box has to be added here and also in showBank
// and typedBank, which name their boxes one by one.
QList<QLineEdit*> BankForm::texts() const {
  return {codfiw, pivaw, tel1w, tel2w, faxw, indirw, capw, cittaw, Provw, naziow, ccw, abiww, cabww, saldow, datasaw};
}

// To be called once, after the constructor: it installs the form's layout, and a widget accepts
// only one. The name box must already exist.
void BankForm::layOut(QWidget* nameBox, const QString& nameLabel, const QList<QWidget*>& buttons) {
  auto* g = new QGridLayout;
  int row = 0;
  // The grid is six columns wide, labels in the even ones and boxes in the odd ones. The name, at
  // column 0 with span 3, has its label in column 0 and its box across columns 1 to 3, which
  // leaves 4 and 5 for the code. The row is captured by reference, so each ++row moves the calls
  // that follow.
  const auto add = [&](const QString& label, QWidget* w, int column, int span = 1) {
    g->addWidget(new QLabel(label, this), row, column);
    g->addWidget(w, row, column + 1, 1, span);
  };
  add(nameLabel, nameBox, 0, 3);
  add(QStringLiteral("Codice"), codicew, 4);
  ++row;
  add(QStringLiteral("Codice Fiscale"), codfiw, 0);
  add(QStringLiteral("Partita IVA"), pivaw, 2);
  ++row;
  auto* phones = new QGroupBox(QStringLiteral("Telefoni:"), this);
  auto* p = new QGridLayout(phones);
  p->addWidget(new QLabel(QStringLiteral("1° Numero"), phones), 0, 0);
  p->addWidget(tel1w, 0, 1);
  p->addWidget(new QLabel(QStringLiteral("2° Numero"), phones), 0, 2);
  p->addWidget(tel2w, 0, 3);
  p->addWidget(new QLabel(QStringLiteral("TeleFax"), phones), 0, 4);
  p->addWidget(faxw, 0, 5);
  g->addWidget(phones, row, 0, 1, 6);
  ++row;
  add(QStringLiteral("Indirizzo"), indirw, 0, 3);
  add(QStringLiteral("C.A.P."), capw, 4);
  ++row;
  add(QStringLiteral("Città"), cittaw, 0);
  add(QStringLiteral("Prov."), Provw, 2);
  add(QStringLiteral("e-mail"), naziow, 4);
  ++row;
  add(QStringLiteral("C/C"), ccw, 0);
  add(QStringLiteral("ABI"), abiww, 2);
  add(QStringLiteral("CAB"), cabww, 4);
  ++row;
  add(QStringLiteral("Saldo"), saldow, 0);
  add(QStringLiteral("Alla data"), datasaw, 2);
  ++row;
  g->addWidget(new QLabel(QStringLiteral("Note"), this), row, 0, Qt::AlignTop);
  g->addWidget(notew, row, 1, 1, 5);
  // Only the box columns stretch, so the labels keep their width when the form grows.
  g->setColumnStretch(1, 1);
  g->setColumnStretch(3, 1);
  g->setColumnStretch(5, 1);

  auto* buttonRow = new QHBoxLayout;
  for (QWidget* b : buttons) buttonRow->addWidget(b);
  buttonRow->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(g);
  layout->addLayout(buttonRow);
  resize(760, 420);

  QList<QWidget*> restored{nameBox};
  for (QLineEdit* t : texts()) restored << t;
  restored << notew;
  highlight_ = new ClickHighlight(this, restored);
  // The name box is among the boxes the highlight restores but is not watched here, so a form that
  // wants it watched must see to that itself. The as_const keeps the loop from detaching the list.
  for (QWidget* w : std::as_const(restored)) {
    if (w != nameBox) highlight_->watch(w);
  }
}

void BankForm::chiaro() {
  // May be called before layOut has made the highlight, and then does nothing.
  if (highlight_) highlight_->chiaro();
}

void BankForm::clearBoxes() {
  for (QLineEdit* t : texts()) t->clear();
  notew->clear();
  // Comes after the loop, which empties the balance box too: a blank form shows a balance of 0,
  // not an empty box.
  saldow->setText(QStringLiteral("0"));
}

// Fills everything but the name and the code, which the calling form shows itself. Boxes with a
// length limit cut longer text: a city of 25 characters appears as its first 20, and typedBank
// then returns those 20.
void BankForm::showBank(const master::BankText& b) {
  codfiw->setText(b.codfis);
  pivaw->setText(b.piva);
  tel1w->setText(b.telefono1);
  tel2w->setText(b.telefono2);
  faxw->setText(b.fax);
  indirw->setText(b.indirizzo);
  capw->setText(b.cap);
  cittaw->setText(b.citta);
  Provw->setText(b.provincia);
  // The box labelled "e-mail" carries the field nazione, here and in typedBank.
  naziow->setText(b.nazione);
  ccw->setText(b.cc);
  abiww->setText(b.abi);
  cabww->setText(b.cab);
  saldow->setText(b.balance);
  datasaw->setText(b.date);
  notew->setPlainText(b.note);
}

// Needs layOut to have run, since the highlight is made there. Marks the box and puts the cursor
// in it, for instance to show which entry has to be corrected.
void BankForm::pointAt(QWidget* box) {
  highlight_->highlight(box);
  box->setFocus();
}

// The counterpart of showBank: the texts are returned as they stand in the boxes, with balance and
// date still as text, so checking and converting them is left to the caller. The bank's code is
// not part of what is filled in here.
master::BankText BankForm::typedBank(const QString& name) const {
  master::BankText b;
  b.name = name;
  b.codfis = codfiw->text();
  b.piva = pivaw->text();
  b.telefono1 = tel1w->text();
  b.telefono2 = tel2w->text();
  b.fax = faxw->text();
  b.indirizzo = indirw->text();
  b.cap = capw->text();
  b.citta = cittaw->text();
  b.provincia = Provw->text();
  b.nazione = naziow->text();
  b.cc = ccw->text();
  b.abi = abiww->text();
  b.cab = cabww->text();
  b.balance = saldow->text();
  b.date = datasaw->text();
  b.note = notew->toPlainText();
  return b;
}

}  // namespace orva
