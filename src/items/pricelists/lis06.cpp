#include "items/pricelists/lis06.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "platform/forms/FormButtons.h"
#include "items/pricelists/SaleLists.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/QueryGrid.h"
#include "platform/db/Database.h"

namespace orva {

const QString lis06::kMsgNoList = QStringLiteral("ATTENZIONE !!!! Non è stato selezionato il Listino ...");
const QString lis06::kMsgChooseFirst = QStringLiteral("ATTENZIONE ! ! ! . Selezionare prima un Listino !!!");
const QString lis06::kAskDelete = QStringLiteral("Sei sicuro di voler eliminare questo Listino ...");
const QString lis06::kMsgNotDeleted = QStringLiteral("ATTENZIONE !!!. Eliminazione del Listino non riuscita ...");

namespace lis06_detail {

const QString kSelect = QStringLiteral(
    "SELECT codlis AS Codice, dsclistino AS Descrizione, perce AS Perc, datval AS DataIn, note AS Note FROM listini");
const QString kByCode = QStringLiteral(" ORDER BY codlis");
const QString kByDescription = QStringLiteral(" ORDER BY dsclistino");

// The date the print form and the rows editor find when no row date was
// chosen: day 0 of the old date scale.
QDate zeroDate() { return QDate(1899, 12, 30); }

}  // namespace lis06_detail

lis06::lis06(Context& ctx) : Form(ctx, QStringLiteral("lis06")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Listini"));
  Label1 = titleLabel(*this, QStringLiteral("Label1"), QStringLiteral("Gestione Listini Clienti"));
  codicew = make<QLineEdit>(QStringLiteral("codicew"));
  codicew->setMaxLength(2);
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  ricw->setMaxLength(45);
  DBGrid1 = make<QTableView>(QStringLiteral("DBGrid1"));
  Data1 = new GridModel(this);
  Data1->setObjectName(QStringLiteral("Data1"));
  Data1->setNumberText(fourDecimalNumber);
  Data1->setDateColumns({QStringLiteral("DataIn")});
  setUpGrid(*DBGrid1);
  DBGrid1->setModel(Data1);

  Command1 = commandButton(*this, "Command1", QStringLiteral("Visual./Modifica"),
                             QStringLiteral("Visualizza/Modifica  Listino"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Nuovo"), QStringLiteral("Creazione  Listino"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Elimina"), QStringLiteral("Elimina Listino"));
  Command5 = commandButton(*this, "Command5", QStringLiteral("Stampa"), QStringLiteral("Stampa Listini"));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Articoli"), QStringLiteral("Gestione Articoli"));
  Command2 = commandButton(*this, "Command2", QString(), QStringLiteral("Uscita programma"));
  Command2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

  auto* searches = new QHBoxLayout;
  searches->addWidget(new QLabel(QStringLiteral("Ricerca x codice"), this));
  searches->addWidget(codicew);
  searches->addWidget(new QLabel(QStringLiteral("Ricerca Anagrafica"), this));
  searches->addWidget(ricw, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command1, Command3, Command4, Command5, Command6}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(searches);
  layout->addWidget(DBGrid1, 1);
  layout->addLayout(buttons);
  resize(900, 480);

  setEntryOrder({codicew, ricw, DBGrid1});
  // The print form and the rows editor may be part of a later build.
  Command5->setEnabled(forms().has(QStringLiteral("prt12")));
  Command6->setEnabled(forms().has(QStringLiteral("art12")));
  Command1->setEnabled(forms().has(QStringLiteral("lis07")));
  Command3->setEnabled(forms().has(QStringLiteral("lis07")));

  connect(codicew, &QLineEdit::textChanged, this, [this] { codeChanged(); });
  connect(ricw, &QLineEdit::textChanged, this, [this] { descriptionChanged(); });
  connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { rowChosen(current.row()); });
  connect(Command1, &QPushButton::clicked, this, [this] { modifica(); });
  connect(Command3, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command4, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command5, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command6, &QPushButton::clicked, this, [this] { articoli(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void lis06::onLoad() {
  // The working list keeps what it holds until a row is chosen.
  load({}, {}, lis06_detail::kByDescription);
}

void lis06::load(const QString& where, const QVariantList& params, const QString& order) {
  where_ = where;
  params_ = params;
  order_ = order;
  reload();
}

void lis06::reload() {
  // Refilling the grid is no choice of a row.
  const QSignalBlocker quiet(DBGrid1->selectionModel());
  reloadGrid(*Data1, ctx_.dataDb(), lis06_detail::kSelect + where_ + order_, params_);
  vedo();
}

void lis06::vedo() { setGridWidths(*DBGrid1, 300, {600, 2800, 500, 1200, 4500}); }

void lis06::codeChanged() {
  paintFieldBase(codicew, yellow());
  load(QStringLiteral(" WHERE codlis >= ?"), {codicew->text()}, lis06_detail::kByCode);
}

void lis06::descriptionChanged() {
  paintFieldBase(ricw, yellow());
  load(QStringLiteral(" WHERE dsclistino >= ?"), {ricw->text()}, lis06_detail::kByDescription);
}

void lis06::rowChosen(int row) {
  const QVariant code = gridValue(*Data1, row, QStringLiteral("Codice"));
  if (!code.isValid()) return;
  WorkingState& ws = ctx_.ws();
  ws.lisatt = code.toString();
  ws.dlisatt = gridValue(*Data1, row, QStringLiteral("Descrizione")).toString();
  // An empty markup reads as 0.
  ws.perlisatt = Currency::fromVariant(gridValue(*Data1, row, QStringLiteral("Perc")));
}

bool lis06::gridShows(const QString& code) const {
  for (int row = 0; row < Data1->rowCount(); ++row) {
    if (gridValue(*Data1, row, QStringLiteral("Codice")).toString().trimmed().compare(code, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

void lis06::modifica() {
  if (ctx_.ws().lisatt.trimmed().isEmpty()) {
    messages().critical(kMsgNoList);
    return;
  }
  leaveFor(QStringLiteral("lis07"));
}

void lis06::nuovo() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  ctx_.ws().lisatt = items::proposeSaleListCode(*data);
  leaveFor(QStringLiteral("lis07"));
}

void lis06::elimina() {
  WorkingState& ws = ctx_.ws();
  const QString list = ws.lisatt.trimmed();
  // Only a list the grid shows: a list hidden by the search, or left as the
  // working list by another window, is never deleted unseen, and the header
  // never goes without its rows or the rows without their header.
  if (list.isEmpty() || !gridShows(list)) {
    messages().critical(kMsgNoList);
    ws.lisatt = "";
    return;
  }
  const MessageRequest ask{kAskDelete, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes};
  if (messages().show(ask) == MsgAnswer::Yes) {
    db::Database* data = ctx_.dataDb();
    if (!data || items::deleteSaleList(*data, ws.lisatt.str()) == items::SaleListDeletion::Refused)
      messages().critical(kMsgNotDeleted);
  }
  reload();
  ws.tablis = "LISTI01";
  ws.lisatt = "";
}

void lis06::stampa() {
  ctx_.ws().datlisatt = lis06_detail::zeroDate();
  if (ctx_.ws().lisatt.trimmed().isEmpty()) {
    messages().critical(kMsgChooseFirst);
    return;
  }
  leaveFor(QStringLiteral("prt12"));
}

void lis06::articoli() {
  ctx_.ws().datlisatt = lis06_detail::zeroDate();
  if (ctx_.ws().lisatt.trimmed().isEmpty()) {
    messages().critical(kMsgChooseFirst);
    return;
  }
  leaveFor(QStringLiteral("art12"));
}

}  // namespace orva
