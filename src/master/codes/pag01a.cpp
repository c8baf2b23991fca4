/*
 * Enters or changes one payment term, with its instalments, up to six day values, end-of-month
 * choice, kind and note. onLoad settles code_ first: either the term given through openOn, which
 * anagr then shows, or the next free code with default values. typed gathers the boxes into one
 * PaymentTermText, and salva checks it and writes it under code_. The six day boxes are separate
 * fields, but the code reaches them by index through dayBox.
 */
#include "master/codes/pag01a.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/codes/ClickHighlight.h"
#include "master/codes/CodeLists.h"
#include "master/codes/PaymentTerms.h"
#include "app/SharedMessages.h"

namespace orva {

namespace pag01a_detail {

// Makes a centred box with a length limit; a maxLength of 0 or less leaves Qt's own default limit
// in place.
QLineEdit* centredBox(Form& form, const char* name, int maxLength) {
  auto* box = form.make<QLineEdit>(QString::fromLatin1(name));
  box->setAlignment(Qt::AlignCenter);
  if (maxLength > 0) box->setMaxLength(maxLength);
  return box;
}

}  // namespace pag01a_detail

pag01a::pag01a(Context& ctx) : Form(ctx, QStringLiteral("pag01a")), ctx_(ctx) {
  using namespace pag01a_detail;
  setWindowTitle(QStringLiteral("Inserimento  Pagamenti"));
  despaw = make<QLineEdit>(QStringLiteral("despaw"));
  despaw->setMaxLength(50);
  // One character is the most this box takes, so the count typed here cannot go beyond 9.
  nratew = centredBox(*this, "nratew", 1);
  priw = centredBox(*this, "priw", master::kDayDigits);
  secw = centredBox(*this, "secw", master::kDayDigits);
  terw = centredBox(*this, "terw", master::kDayDigits);
  quaw = centredBox(*this, "quaw", master::kDayDigits);
  quiw = centredBox(*this, "quiw", master::kDayDigits);
  sesw = centredBox(*this, "sesw", master::kDayDigits);
  notew = make<QPlainTextEdit>(QStringLiteral("notew"));
  notew->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Combo1 = make<QComboBox>(QStringLiteral("Combo1"));
  makeTypable(Combo1);
  Combo1->addItems({QStringLiteral("Si"), QStringLiteral("No")});
  saldo = make<QCheckBox>(QStringLiteral("saldo"));
  saldo->setText(QStringLiteral("Saldo Automatico"));
  tiporataw = centredBox(*this, "tiporataw", 2);
  Command4 = make<QPushButton>(QStringLiteral("Command4"));
  Command4->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Command4->setToolTip(QStringLiteral("Conferma"));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Command6->setToolTip(QStringLiteral("Uscita programma"));
  // The boxes and both buttons must exist before this call, because arrangeBoxes and dayBox use
  // their pointers.
  arrangeBoxes();
  // Tab order: description, instalments, the days, note, save, close, then
  // the end-of-month switch, the check box and the payment kind.
  const QList<QWidget*> tabOrder{despaw, nratew, priw, secw, terw, quaw, quiw, sesw, notew,
                                 Command4, Command6, Combo1, saldo, tiporataw};
  // setTabOrder links two widgets at a time, so the pairs have to run from front to back to form
  // one chain: despaw to nratew, then nratew to priw, and so on to tiporataw.
  for (int i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  // The save writes every box Tab goes through.
  writesItsBoxes();
  // Combo1 is handed to the highlighter although no click on it is watched below, since refuse can
  // highlight it when the end-of-month value is rejected.
  highlight_ = new ClickHighlight(this, {despaw, nratew, priw, secw, terw, quaw, quiw, sesw, notew, Combo1});
  for (QWidget* box : {static_cast<QWidget*>(despaw), static_cast<QWidget*>(notew)}) highlight_->watch(box);
  for (int i = 0; i < 6; ++i) highlight_->watch(dayBox(i));
  highlight_->watch(nratew, [this] { instalmentsClicked(); });
  connect(Command4, &QPushButton::clicked, this, [this] { salva(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

// The description, the instalments and their days, the note, the buttons.
void pag01a::arrangeBoxes() {
  using namespace pag01a_detail;
  auto* g = new QGridLayout;
  g->addWidget(new QLabel(QStringLiteral("Descrizione"), this), 0, 0);
  g->addWidget(despaw, 0, 1, 1, 6);
  g->addWidget(new QLabel(QStringLiteral("Numero rate"), this), 1, 0);
  g->addWidget(nratew, 1, 1);
  // Column 0 holds the row labels, so day box i sits in column i + 1 under a heading with the same
  // number: index 0 is headed "1" and index 5 is headed "6".
  for (int i = 0; i < 6; ++i) {
    auto* heading = new QLabel(QString::number(i + 1), this);
    heading->setAlignment(Qt::AlignCenter);
    g->addWidget(heading, 2, i + 1);
    g->addWidget(dayBox(i), 3, i + 1);
  }
  g->addWidget(new QLabel(QStringLiteral("Giorni Rate:"), this), 3, 0);
  g->addWidget(new QLabel(QStringLiteral("Fine Mese:"), this), 4, 0);
  g->addWidget(Combo1, 4, 1);
  g->addWidget(new QLabel(QStringLiteral("Si/No"), this), 4, 2);
  g->addWidget(saldo, 4, 3, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Tipo pagamento:"), this), 5, 0);
  g->addWidget(tiporataw, 5, 1);
  g->addWidget(new QLabel(QStringLiteral("CO,TS,RD,BO,RB"), this), 5, 2, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Note :"), this), 6, 0, Qt::AlignTop);
  g->addWidget(notew, 6, 1, 1, 6);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command4);
  buttons->addStretch(1);
  buttons->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(g);
  layout->addLayout(buttons);
  resize(620, 360);
}

// The index must be 0 to 5 and is not checked. The array is built on each call, so it holds the
// current pointers, but they must have been set by the constructor first.
QLineEdit* pag01a::dayBox(int i) const {
  QLineEdit* const boxes[6] = {priw, secw, terw, quaw, quiw, sesw};
  return boxes[i];
}

void pag01a::onLoad() {
  centreOnScreen();
  db::Database* data = ctx_.dataDb();
  // A term other than 0 means an existing one: code_ has to be set before anagr, which reads the
  // record under that code. The defaults further down are for a new term and are skipped here.
  if (opening_.term != 0) {
    code_ = opening_.term;
    anagr();
    return;
  }
  // The code is taken now and not asked for again at the save. Without a database it is 1, and
  // salva then refuses to write.
  code_ = data ? master::nextPaymentTermCode(*data) : 1;
  nratew->setText(QStringLiteral("1"));
  Combo1->setEditText(QStringLiteral("No"));
  for (int i = 0; i < 6; ++i) dayBox(i)->setText(QStringLiteral("0"));
}

// Leaves the description, the end-of-month choice, the check box and the payment kind alone; on a
// found term anagr overwrites those itself.
void pag01a::azzera() {
  nratew->clear();
  for (int i = 0; i < 6; ++i) dayBox(i)->clear();
  notew->clear();
}

void pag01a::chiaro() { highlight_->chiaro(); }

void pag01a::anagr() {
  azzera();
  chiaro();
  db::Database* data = ctx_.dataDb();
  const auto term = data ? master::readPaymentTerm(*data, code_) : std::nullopt;
  // No such term: the boxes stay empty and a save creates it under the code.
  if (!term) return;
  despaw->setText(term->description);
  nratew->setText(term->instalments);
  for (int i = 0; i < 6; ++i) {
    // azzera has already cleared the boxes, so a day missing from the record simply stays blank.
    if (!term->days[i].isEmpty()) dayBox(i)->setText(term->days[i]);
  }
  notew->setPlainText(term->note);
  saldo->setChecked(term->settle);
  tiporataw->setText(term->kind);
  Combo1->setEditText(term->endOfMonth);
}

// Overwrites as many day boxes as there are proposed values, from the first on. A list of three
// replaces priw, secw and terw and leaves the other three as typed; an empty list changes nothing.
// The list may hold at most six entries, the range of dayBox.
void pag01a::instalmentsClicked() {
  const QStringList days = master::proposedInstalmentDays(nratew->text());
  for (int i = 0; i < days.size(); ++i) dayBox(i)->setText(days[i]);
}

// Copies the boxes as raw text without converting or judging anything; salva leaves that to
// checkPaymentTerm.
master::PaymentTermText pag01a::typed() const {
  master::PaymentTermText t;
  t.description = despaw->text();
  t.instalments = nratew->text();
  for (int i = 0; i < 6; ++i) t.days[i] = dayBox(i)->text();
  t.endOfMonth = Combo1->currentText();
  t.settle = saldo->isChecked();
  t.kind = tiporataw->text();
  t.note = notew->toPlainText();
  return t;
}

void pag01a::refuse(const QString& message, QWidget* box) {
  messages().critical(message);
  highlight_->highlight(box);
}

// The first refusal found ends the save with its message and highlighted box, so the user corrects
// one thing at a time. New and existing terms take the same path, as code_ alone tells
// writePaymentTerm which term is meant.
bool pag01a::salva() {
  const master::PaymentTermText term = typed();
  switch (master::checkPaymentTerm(term)) {
    case master::PaymentTermRefusal::NoDescription: refuse(master::kMsgPaymentRequired, despaw); return false;
    case master::PaymentTermRefusal::NoInstalments: refuse(master::kMsgInstalmentsZero, nratew); return false;
    case master::PaymentTermRefusal::BadEndOfMonth: refuse(master::kMsgEndOfMonth, Combo1); return false;
    case master::PaymentTermRefusal::None: break;
  }
  db::Database* data = ctx_.dataDb();
  {
    // The door lives just for this block and is gone before close runs. A missing database is
    // reported like a failed write, and the form stays open with its text.
    const WriteDoor door(*this);
    if (!data || !master::writePaymentTerm(*data, code_, term)) {
      door.failed(WriteAction::Save, data, kMsgDataNotSaved);
      return false;
    }
  }
  close();
  return true;
}

}  // namespace orva
