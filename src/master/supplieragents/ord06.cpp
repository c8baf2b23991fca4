#include "master/supplieragents/ord06.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/QueryGrid.h"
#include "master/supplieragents/SupplierPriceLists.h"
#include "platform/db/Database.h"
#include "platform/forms/FormButtons.h"
#include "platform/db/WordIndex.h"

namespace orva {

const QString ord06::kMsgNoList = QStringLiteral("ATTENZIONE !!!! Non è stato selezionato il Listino ...");
const QString ord06::kMsgChooseFirst = QStringLiteral("ATTENZIONE ! ! ! . Selezionare prima un Listino !!!");
const QString ord06::kAskDelete = QStringLiteral("Sei sicuro di voler eliminare questo Listino ...");
const QString ord06::kMsgNotDeleted = QStringLiteral("ATTENZIONE !!!. Eliminazione del Listino non riuscita ...");

namespace ord06_detail {

const QString kSelect = QStringLiteral(
    "SELECT codlis AS Codice, dsclistino AS Descrizione, datval AS DataIn, note AS Note FROM fistini");
const QString kOrder = QStringLiteral(" ORDER BY dsclistino");

}  // namespace ord06_detail

ord06::ord06(Context& ctx) : Form(ctx, QStringLiteral("ord06")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Listini Fornitori"));
  Label1 = titleLabel(*this, QStringLiteral("Label1"), QStringLiteral("Gestione Listini Fornitori"));
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  ricw->setMaxLength(45);
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  headers_ = new GridModel(this);
  headers_->setObjectName(QStringLiteral("Data1"));
  headers_->setNumberText(fourDecimalNumber);
  headers_->setDateColumns({QStringLiteral("DataIn")});
  setUpGrid(*flex1);
  flex1->setModel(headers_);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Visual./Modifica"),
                    QStringLiteral("Visualizza/Modifica  Listino"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Nuovo"), QStringLiteral("Creazione  nuovo Listino"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Elimina"), QStringLiteral("Elimina Listino"));
  Command5 = commandButton(*this, "Command5", QStringLiteral("Stampa"), QStringLiteral("Stampa Listino"));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Articoli"), QStringLiteral("Gestione articoli"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Uscita"), QStringLiteral("Uscita programma"));

  auto* search = new QHBoxLayout;
  search->addWidget(new QLabel(QStringLiteral("Ricerca Anagrafica"), this));
  search->addWidget(ricw, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command1, Command3, Command4, Command5, Command6}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(search);
  layout->addWidget(flex1);
  layout->addLayout(buttons);
  resize(900, 480);

  setEntryOrder({ricw, flex1});
  // The print form and the item-row editor may be part of a later build.
  Command5->setEnabled(forms().has(QStringLiteral("prt12b")));
  Command6->setEnabled(forms().has(QStringLiteral("ord12")));

  connect(ricw, &QLineEdit::textChanged, this, [this] { searchFrom(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { rowClicked(at.row()); });
  connect(Command1, &QPushButton::clicked, this, [this] { modifica(); });
  connect(Command3, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command4, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command5, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command6, &QPushButton::clicked, this, [this] { articoli(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void ord06::onLoad() {
  // The working list keeps whatever it holds.
  load({}, {});
  ricw->setFocus();
}

void ord06::load(const QString& where, const QVariantList& params) {
  where_ = where;
  params_ = params;
  reloadGrid(*headers_, ctx_.dataDb(), ord06_detail::kSelect + where_ + ord06_detail::kOrder, params_);
  vedo();
}

void ord06::vedo() { setGridWidths(*flex1, 400, {700, 2500, 1200, 3500}); }

void ord06::searchFrom() {
  if (ricw->text().isEmpty()) load({}, {});
  else load(QStringLiteral(" WHERE dsclistino >= ?"), {ricw->text()});
}

void ord06::searchContaining() {
  chiaro();
  paintFieldBase(ricw, yellow());
  const db::WordCondition holds =
      db::containsWord(QStringLiteral("fistini"), QStringLiteral("dsclistino"), ricw->text());
  load(QStringLiteral(" WHERE ") + holds.sql, holds.params);
}

void ord06::rowClicked(int row) {
  const QVariant code = gridValue(*headers_, row, QStringLiteral("Codice"));
  if (!code.isValid()) return;
  WorkingState& ws = ctx_.ws();
  ws.lisatt = code.toString();
  ws.dlisatt = gridValue(*headers_, row, QStringLiteral("Descrizione")).toString();
  const QString stored = gridValue(*headers_, row, QStringLiteral("DataIn")).toString();
  const QDate valid = QDate::fromString(stored.left(10), Qt::ISODate);
  ws.datlisatt = valid;
  ws.datvsel = valid;
  chosen_ = code.toString();
}

void ord06::modifica() {
  if (ctx_.ws().lisatt.trimmed().isEmpty()) {
    messages().critical(kMsgNoList);
    return;
  }
  leaveFor(QStringLiteral("ord07"));
}

void ord06::nuovo() { leaveFor(QStringLiteral("ord07a")); }

void ord06::elimina() {
  WorkingState& ws = ctx_.ws();
  // Only a list chosen in this grid: a working list left by another form
  // (the company's default sale list, say) is never deleted unseen.
  const QString list = chosen_;
  chosen_.clear();
  if (list.isEmpty()) {
    messages().critical(kMsgNoList);
    ws.lisatt = "";
    return;
  }
  const MessageRequest ask{kAskDelete, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes};
  if (messages().show(ask) == MsgAnswer::Yes) {
    db::Database* db = ctx_.dataDb();
    if (!db || deleteSupplierList(*db, list) == SupplierListDeletion::Refused) messages().critical(kMsgNotDeleted);
  }
  load(where_, params_);
  ws.lisatt = "";
}

void ord06::stampa() {
  if (ctx_.ws().lisatt.trimmed().isEmpty()) {
    messages().critical(kMsgChooseFirst);
    return;
  }
  leaveFor(QStringLiteral("prt12b"));
}

void ord06::articoli() {
  if (ctx_.ws().lisatt.trimmed().isEmpty()) {
    messages().critical(kMsgChooseFirst);
    return;
  }
  leaveFor(QStringLiteral("ord12"));
}

bool ord06::enterPressed(QWidget* field) {
  if (field == ricw) {
    searchContaining();
    return false;
  }
  if (field == flex1) return false;
  return Form::enterPressed(field);
}

bool ord06::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ricw && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
    flex1->setFocus();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva
