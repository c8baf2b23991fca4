#include "master/sites/sed01.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "master/sites/SiteStore.h"
#include "master/sites/sed02.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/types/Val.h"
#include "app/SharedMessages.h"

namespace orva {

namespace sed01_detail {

bool isEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace sed01_detail

sed01::sed01(Context& ctx) : Form(ctx, QStringLiteral("sed01")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Visualizza/Modifica  Sedi di Consegna"));
  codcliw = entryBox(*this, "codcliw", 0);
  desclw = entryBox(*this, "desclw", 45);
  for (QLineEdit* b : {codcliw, desclw}) {
    b->setReadOnly(true);
    paintFieldBase(b, lightGrey());
  }
  codsedw = entryBox(*this, "codsedw", 5);
  desedew = entryBox(*this, "desedew", 45);
  desede2w = entryBox(*this, "desede2w", 45);
  master::makeAddressBoxes(*this, *this, {{45}, {5}, {20}, {2}});
  master::makePhoneBoxes(*this, *this, {16});
  notew = make<QPlainTextEdit>(QStringLiteral("notew"));
  notew->setTabChangesFocus(true);
  codclicliw = entryBox(*this, "codclicliw", 8);
  codclicliw->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8}")), codclicliw));
  sgirosw = entryBox(*this, "sgirosw", 4);
  sgirosw->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), sgirosw));
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogSaveButton, QStringLiteral("Registra dati inseriti"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita Programma"));
  arrangeBoxes();
  setEntryOrder({codsedw, DBCombo1, desedew, indirw, capw, cittaw, Provw, tel1w, tel2w, faxw, notew});
  connectKeys();
  // The save writes the site's boxes; its code is the one it was opened on
  // (or given by its first save), shown only.
  writesItsBoxes();
  notWritten({codsedw}, NotWritten::ShownOnly);
}

// The site and its address, phones and notes in frames, the buttons below.
void sed01::arrangeBoxes() {
  auto frame = [this](const QString& title) {
    auto* group = new QGroupBox(title, this);
    new QHBoxLayout(group);
    return group;
  };
  // Codes and short fields take the room they need; names take the rest.
  for (QLineEdit* b : {codcliw, codsedw, codclicliw}) b->setMaximumWidth(90);
  capw->setMaximumWidth(70);
  Provw->setMaximumWidth(40);
  sgirosw->setMaximumWidth(60);
  auto* customer = frame(QStringLiteral("Cliente"));
  customer->layout()->addWidget(codcliw);
  customer->layout()->addWidget(desclw);
  auto* site = new QGroupBox(QStringLiteral("Sede di consegna"), this);
  auto* siteLayout = new QGridLayout(site);
  siteLayout->addWidget(codsedw, 0, 0);
  siteLayout->addWidget(desedew, 0, 1);
  siteLayout->addWidget(desede2w, 1, 1);
  siteLayout->setColumnStretch(1, 1);
  auto* address = frame(QStringLiteral("Indirizzo"));
  address->layout()->addWidget(indirw);
  auto* place = frame(QStringLiteral("CAP/Località/Provincia"));
  place->layout()->addWidget(capw);
  place->layout()->addWidget(cittaw);
  place->layout()->addWidget(Provw);
  QGroupBox* phones = master::phonesFrame(this, *this, 1);
  auto* notes = frame(QStringLiteral("Note"));
  notes->layout()->addWidget(notew);
  auto* others = new QGridLayout;
  others->addWidget(new QLabel(QStringLiteral("Cod.Cliente"), this), 0, 0);
  others->addWidget(codclicliw, 0, 1);
  others->addWidget(new QLabel(QStringLiteral("Seq.Giro"), this), 0, 2);
  others->addWidget(sgirosw, 0, 3);
  others->addWidget(new QLabel(QStringLiteral("Agente"), this), 1, 0);
  others->addWidget(DBCombo1, 1, 1, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command4);
  buttons->addWidget(Command6);

  auto* layout = new QVBoxLayout(this);
  for (QWidget* w : {static_cast<QWidget*>(customer), static_cast<QWidget*>(site), static_cast<QWidget*>(address),
                     static_cast<QWidget*>(place), static_cast<QWidget*>(phones), static_cast<QWidget*>(notes)})
    layout->addWidget(w);
  layout->addLayout(others);
  layout->addLayout(buttons);
}

void sed01::connectKeys() {
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { agentChosen(row); });
  connect(Command4, &QPushButton::clicked, this, [this] { saveAndLeave(); });
  connect(Command6, &QPushButton::clicked, this, [this] { leave(); });
}

void sed01::onLoad() {
  WorkingState& ws = ctx_.ws();
  db::Database* db = ctx_.dataDb();
  agentCode_ = 0;
  std::optional<SiteRecord> site;
  if (db && opening_.site != 0) site = readSite(*db, opening_.customer, opening_.site);
  if (site) {
    desedew->setText(site->desede);
    desede2w->setText(site->desede2);
    // Unlike the party cards, the site card shows a stored text cut to its box.
    master::showAddress(*this, *site, master::StoredText::CutToBox);
    agentCode_ = site->agente;
    codclicliw->setText(QString::number(site->codclicli));
    sgirosw->setText(site->sgiros);
    notew->setPlainText(site->note);
  } else if (db) {
    // A new site, or a number the customer has no site of (deleted in the
    // meantime, or chosen for another customer): the card opens empty on
    // the customer's next number, so it never writes under a stale one.
    opening_.site = nextSiteNumber(*db, opening_.customer);
  }
  // The site worked on, for the list shown after the card.
  ws.sedsel = opening_.site;
  loadAgents();
  codcliw->setText(QString::number(opening_.customer));
  QString name = opening_.customerName;
  name.replace(QChar(u'\0'), QChar(u' '));
  desclw->setText(name);
  desclw->setCursorPosition(0);
  codsedw->setText(QString::number(opening_.site));
  desedew->setFocus();
}

void sed01::loadAgents() {
  db::Database* db = ctx_.dataDb();
  if (!db) return;
  auto agents = db::Recordset::query(*db, QStringLiteral("SELECT codage, dscagente FROM agenti ORDER BY dscagente"));
  int current = -1;
  for (; !agents.eof(); agents.moveNext()) {
    const qint64 code = agents.number(QStringLiteral("codage"));
    if (agentCode_ != 0 && code == agentCode_) current = DBCombo1->count();
    DBCombo1->addItem(agents.text(QStringLiteral("dscagente")), code);
  }
  // An agent no longer in the table leaves the list empty; its code is kept
  // and saved back unchanged.
  DBCombo1->setCurrentIndex(current);
}

void sed01::agentChosen(int row) {
  if (row < 0 || row >= DBCombo1->count()) return;
  agentCode_ = int32_t(DBCombo1->itemData(row).toLongLong());
}

bool sed01::creo() {
  if (opening_.customer == 0) {
    messages().critical(kMsgChooseCustomerFirst);
    return false;
  }
  if (desclw->text().isEmpty()) {
    refuseField(*this, kMsgCustomerRequired, desclw, yellow());
    return false;
  }
  if (desedew->text().trimmed().isEmpty()) {
    refuseField(*this, kMsgNoSiteName, desedew, yellow());
    desedew->setFocus();
    return false;
  }
  if (codclicliw->text().isEmpty()) codclicliw->setText(QStringLiteral("0"));

  SiteRecord f;
  f.desede = desedew->text();
  f.desede2 = desede2w->text();
  master::readAddressBoxes(*this, f);
  f.note = notew->toPlainText();
  f.agente = agentCode_;
  f.sgiros = sgirosw->text();
  f.codclicli = qint64(val(codclicliw->text()));
  db::Database* db = ctx_.dataDb();
  const WriteDoor door(*this);
  if (!db || !saveSite(*db, opening_.customer, opening_.site, opening_.customerName.trimmed(), f)) {
    door.failed(WriteAction::Save, db, kMsgSiteNotSaved);
    return false;
  }
  return true;
}

void sed01::saveAndLeave() {
  if (creo()) leave();
}

void sed01::leave() {
  FormRegistry& registry = forms();
  const SiteOpening list = opening_;
  if (!close()) return;
  registry.show<sed02>(QStringLiteral("sed02"), list);
}

bool sed01::eventFilter(QObject* watched, QEvent* event) {
  // Several lines of notes: Shift+Enter or Ctrl+Enter starts a new line;
  // Enter alone moves on, as in every other box.
  if (watched == notew && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (sed01_detail::isEnter(key) && (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
      notew->insertPlainText(QStringLiteral("\n"));
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

bool sed01::enterPressed(QWidget* field) {
  if (field == notew) {
    Command4->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

bool sed01::buttonEnterPressed(QPushButton* button) {
  if (button != Command4) return false;
  // Enter on the save button saves and stays: a second Enter edits the
  // site just added.
  creo();
  return true;
}

}  // namespace orva
