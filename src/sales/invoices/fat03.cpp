#include "sales/invoices/fat03.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documentforms/DocumentEntryForm.h"
#include "documents/Numbering.h"
#include "master/customers/CustomerRecord.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/FormButtons.h"
#include "platform/types/Val.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/lists/InvoiceList.h"
#include "sales/lists/fat01.h"

namespace orva::sales {

fat03::fat03(Context& ctx) : DocumentSelectionForm(ctx, QStringLiteral("fat03")) {
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setMinimumContentsLength(30);
  ultimow = displayBox(*this, "ultimow", 5);
  Annow = displayBox(*this, "Annow", 10);
  makeSelectionBoxes(*this, *this);
  sin = make<QRadioButton>(QStringLiteral("sin"));
  sin->setText(QStringLiteral("Singolo"));
  rag = make<QRadioButton>(QStringLiteral("rag"));
  rag->setText(QStringLiteral("Raggr."));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Gestione"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Nuovo Documento"), QStringLiteral("Nuova Fattura"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));

  auto* type = new QGridLayout;
  type->addWidget(new QLabel(QStringLiteral("Tipo documento"), this), 0, 0);
  type->addWidget(DBCombo1, 0, 1);
  type->addWidget(new QLabel(QStringLiteral("Ultimo Numero "), this), 0, 2);
  type->addWidget(ultimow, 0, 3);
  type->setColumnStretch(1, 1);
  ultimow->setMaximumWidth(80);
  QGroupBox* range = rangeSelectionFrame(*this, *this, Annow);
  QGroupBox* customer = customerSelectionFrame(*this, *this);
  if (auto* g = qobject_cast<QGridLayout*>(customer->layout())) {
    g->addWidget(sin, 3, 1);
    g->addWidget(rag, 3, 2);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(type);
  layout->addWidget(range);
  layout->addWidget(customer);
  layout->addLayout(buttonRow({Command1, Command2}, Command3));

  setHighlightColours(lightGreen(), lightGrey());
  setEntryOrder({data1w, data2w, numer1w, numer2w, codcliw, descliw});
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { typeChosen(row); });
  // A day and month alone belong to the year chosen above them.
  for (QLineEdit* date : {data1w, data2w}) takeDates(date, [this] { return int(val(Annow->text())); });
  connect(Command1, &QPushButton::clicked, this, [this] { gestione(); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovoDocumento(); });
  connect(Command3, &QPushButton::clicked, this, [this] {
    close();
    ctx_.ws().docsel = "";
  });
}

void fat03::onLoad() {
  WorkingState& ws = ctx_.ws();
  const QString invoices = app::newInvoiceType(ws.prgfat.str());
  if (ws.docsel.trimmed().isEmpty()) ws.docsel = invoices;
  ws.dasel = " ";
  ws.salvatt = 0;
  startSelection(Annow);
  // A type kept from another selection still open (a delivery note's, an
  // order's) is none of these: the invoices' own is taken, so no document
  // is ever made here under another kind's type and counter.
  if (!fillTypeList(DBCombo1, {QStringLiteral("V")}, ws.docsel.trimmed())) {
    ws.docsel = invoices;
    fillTypeList(DBCombo1, {QStringLiteral("V")}, invoices);
  }
  if (db::Database* data = ctx_.dataDb()) {
    if (const auto type = app::readDocumentType(*data, ws.docsel.trimmed())) {
      ws.numsel = type->series.toString();
      if (!type->savesPrices.isNull()) ws.salvatt = type->savesPrices.toInt();
    }
  }
  type_ = ws.docsel.trimmed();
  series_ = ws.numsel.trimmed();
  showLastNumber();
  registerCaller(ws, callerEntry::fat03);
  setWindowTitle(QStringLiteral("Gestione Documenti  ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.shown().leftJustified(30) + QStringLiteral("  ") + QString::number(ws.annolav));
  sin->setChecked(true);
  // The list of invoices may be part of a later build.
  Command1->setEnabled(forms().has(QStringLiteral("fat01")));
  Command2->setEnabled(forms().has(QStringLiteral("fat02")));
  data1w->setFocus();
}

// The counter of the chosen series in the year shown; empty when the year
// has none.
void fat03::showLastNumber() {
  const WorkingState& ws = ctx_.ws();
  const int company = ws.codsoc;
  db::Database* data = ctx_.dataDb();
  const auto last = data ? documents::Numbering(*data).lastNumber({company, series_, ws.annolav})
                         : std::optional<int32_t>();
  ultimow->setText(last ? QString::number(*last) : QString());
}

void fat03::typeChosen(int row) {
  takeType(row);
  showLastNumber();
}

void fat03::takeType(int row) {
  // The type taken is the one the list shows.
  DBCombo1->setCurrentIndex(row);
  const std::optional<QString> series = takeChosenType(DBCombo1, row);
  type_ = DBCombo1->itemData(row).toString().trimmed();
  if (series) series_ = *series;
}

void fat03::gestione() {
  if (!handOn(Annow)) return;
  WorkingState& ws = ctx_.ws();
  ws.dasel = " ";
  if (!forms().has(QStringLiteral("fat01"))) return;
  InvoiceListFilter chosen;
  handed().into(chosen);
  chosen.series = series_;
  chosen.type = type_;
  chosen.byInvoiceTo = !sin->isChecked();
  FormRegistry& registry = forms();
  close();
  registry.show<fat01>(QStringLiteral("fat01"), chosen);
}

void fat03::nuovoDocumento() {
  WorkingState& ws = ctx_.ws();
  // The type the list shows; a list that shows none still asks for one.
  if (const int type = typeRowToHandOn(DBCombo1, QString(), QString()); type >= 0) takeType(type);
  else type_.clear();
  const int32_t number = selectionNumber(ultimow) + 1;
  // The year shown is the working year from here on.
  const int year = selectionNumber(Annow);
  ws.annolav = year;
  if (type_.isEmpty()) {
    messages().show({kMsgChooseDocumentType, QString(), MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  // The invoice entry comes back here when it is left.
  const DocumentOpening invoice{{ws.codsoc, year, number, series_}, type_, QStringLiteral("fat03")};
  FormRegistry& registry = forms();
  close();
  registry.show<DocumentEntryForm>(QStringLiteral("fat02"), invoice);
}

void fat03::beforeCustomerLookUp() { registerCaller(ctx_.ws(), callerEntry::fat03); }

}  // namespace orva::sales
