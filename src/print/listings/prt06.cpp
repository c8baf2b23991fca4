/*
 * Asks which customers to list and prints them. Two independent sets of options steer the query:
 * the order or the choice by agent, and the customer's state, which counts only for the choice by
 * agent. onLoad brings the form to its starting state, with nothing chosen in the first set and
 * "Tutti" in the second. stampa reads the controls themselves when the print button is pressed,
 * while the agent chosen is also written to the shared working state.
 */
#include "print/listings/prt06.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/FormButtons.h"
#include "print/ListingDocument.h"
#include "print/PrintMessages.h"
#include "print/layouts/MasterListLayouts.h"
#include "print/listings/MasterListingRows.h"

namespace orva::print {

prt06::prt06(Context& ctx) : Form(ctx, QStringLiteral("prt06")), ctx_(ctx) {
  Label1 = titleLabel(*this, QStringLiteral("Label1"), QStringLiteral("Stampa Dati Clienti"));
  auto* frame1 = make<QGroupBox>(QStringLiteral("Frame1"));
  frame1->setTitle(QStringLiteral("Tipo Selezione"));
  // The parent matters: Qt makes radio buttons exclusive among those of one parent, so options 1
  // to 3 in Frame1 and options 4 to 6 in Frame2 each keep a choice of their own.
  const auto option = [this](QWidget* parent, const char* name, const char* text) {
    auto* o = make<QRadioButton>(QString::fromLatin1(name), parent);
    o->setText(QString::fromUtf8(text));
    return o;
  };
  Option1 = option(frame1, "Option1", "In ordine alfabetico");
  Option2 = option(frame1, "Option2", "In ordine di codice");
  Option3 = option(frame1, "Option3", "Per Agente");
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"), frame1);
  auto* orders = new QGridLayout(frame1);
  orders->addWidget(Option1, 0, 0);
  orders->addWidget(Option2, 1, 0);
  orders->addWidget(Option3, 2, 0);
  orders->addWidget(DBCombo1, 2, 1);
  Frame2 = make<QGroupBox>(QStringLiteral("Frame2"));
  Frame2->setTitle(QStringLiteral("Stampa Sospesi"));
  Option4 = option(Frame2, "Option4", "Solo Attivi");
  Option5 = option(Frame2, "Option5", "Solo Sospesi");
  Option6 = option(Frame2, "Option6", "Tutti");
  auto* states = new QVBoxLayout(Frame2);
  for (QRadioButton* o : {Option4, Option5, Option6}) states->addWidget(o);
  Label4 = make<QLabel>(QStringLiteral("Label4"));
  Label4->setText(kLabelCustomersPrinted);
  Command2 = commandButton(*this, "Command2", QStringLiteral("Stampa"));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Uscita"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(frame1);
  layout->addWidget(Frame2);
  layout->addWidget(Label4);
  layout->addLayout(buttonRow({Command2}, Command6));

  // The agent list and the state group are hidden by onLoad and shown only here, as they bear only
  // on the choice by agent.
  connect(Option3, &QRadioButton::clicked, this, [this] {
    DBCombo1->show();
    Frame2->show();
  });
  connect(DBCombo1, &QComboBox::activated, this, [this](int index) { agentChosen(index); });
  // The print button goes away after one use and comes back when onLoad runs.
  connect(Command2, &QPushButton::clicked, this, [this] {
    stampa();
    Command2->hide();
    Label4->show();
  });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
  setWindowTitle(QStringLiteral("Clienti"));
}

void prt06::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.agesel = 0;
  // Emptied first, so loading again doesn't list the agents twice. Each item carries the agent's
  // code as its data, which agentChosen and stampa read back.
  DBCombo1->clear();
  if (db::Database* data = ctx_.dataDb())
    for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT codage, dscagente FROM agenti ORDER BY dscagente"));
         !rs.eof(); rs.moveNext())
      DBCombo1->addItem(rs.field(QStringLiteral("dscagente")).toString().trimmed(), rs.field(QStringLiteral("codage")));
  // Adding the first item to an empty combo box selects it; -1 undoes that, and stampa reads -1 as
  // no agent.
  DBCombo1->setCurrentIndex(-1);
  DBCombo1->hide();
  Frame2->hide();
  Label4->hide();
  Command2->show();
  for (QRadioButton* o : {Option1, Option2, Option3}) {
    // Qt won't uncheck the checked button of an exclusive group by itself, so exclusiveness is
    // lifted while the button is cleared.
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
  }
  Option6->setChecked(true);
}

void prt06::agentChosen(int index) {
  WorkingState& ws = ctx_.ws();
  // Puts the agent's code in the shared state, 0 for no row; stampa takes its agent from the list
  // instead.
  ws.agesel = index < 0 ? 0 : DBCombo1->itemData(index).toInt();
  QPalette p = DBCombo1->palette();
  p.setColor(QPalette::Base, yellow());
  p.setColor(QPalette::Button, yellow());
  DBCombo1->setPalette(p);
}

bool prt06::stampa() {
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  // The agent chosen in the form's own list, whatever agent another window
  // chose since.
  const int agentRow = DBCombo1->currentIndex();
  // 0 stands for no agent and keeps the agent's block out of the header below.
  const int32_t agent = agentRow < 0 ? 0 : DBCombo1->itemData(agentRow).toInt();
  // Without an order chosen the customers print by name.
  QString sql = QStringLiteral("SELECT * FROM clienti ORDER BY dsccliente");
  QVariantList params;
  // Option1 isn't tested, since its order by name is already the default query. The state options
  // are read only under Option3; with neither Option5 nor Option4 checked, all of the agent's
  // customers come.
  if (Option2->isChecked()) {
    sql = QStringLiteral("SELECT * FROM clienti ORDER BY codcliente");
  } else if (Option3->isChecked()) {
    // Bound once for the three queries below, each of which has exactly one `?`. With no agent
    // chosen it matches customers whose `agente` is 0.
    params << agent;
    if (Option5->isChecked())
      sql = QStringLiteral("SELECT * FROM clienti WHERE agente = ? AND stato = 'S' ORDER BY dsccliente");
    else if (Option4->isChecked())
      sql = QStringLiteral("SELECT * FROM clienti WHERE agente = ? AND stato <> 'S' ORDER BY dsccliente");
    else
      sql = QStringLiteral("SELECT * FROM clienti WHERE agente = ? ORDER BY dsccliente");
  }
  const QList<StoredRow> rows = withPaymentWords(*data, masterRows(*data, sql, params));
  // An agent's active or suspended customers have a message of their own when none is found; any
  // other empty result goes on to printListing.
  if (rows.isEmpty() && Option3->isChecked() && (Option4->isChecked() || Option5->isChecked())) {
    ctx_.messages().info(Option5->isChecked() ? kMsgNoSuspendedCustomers : kMsgNoActiveCustomers);
    return false;
  }
  PrintedDocument doc = masterListing(ctx_, *data, rows);
  // The agent's block stands in the header whenever an agent was chosen.
  if (agent != 0) {
    // agentRow is a real row here, since -1 would have given agent 0.
    doc.header.set(QLatin1String(kAgentBlockFields[0]), agent);
    doc.header.set(QLatin1String(kAgentBlockFields[1]), DBCombo1->itemText(agentRow).trimmed());
  }
  return printListing(ctx_, customerDataListLayout(), doc);
}

}  // namespace orva::print
