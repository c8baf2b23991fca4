#include "sales/counter/ven07e.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "sales/counter/CounterSale.h"
#include "sales/counter/CounterSaleMessages.h"
#include "sales/counter/SaleChangeRefusal.h"

namespace orva::sales {

ven07e::ven07e(Context& ctx) : Form(ctx, QStringLiteral("ven07e")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Modifica Quantità"));
  quanciw = make<QLineEdit>(QStringLiteral("quanciw"));
  prezzow = make<QLineEdit>(QStringLiteral("prezzow"));
  scow = make<QLineEdit>(QStringLiteral("scow"));
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label4 = make<QLabel>(QStringLiteral("Label4"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Conferma"), QStringLiteral("Confermi modifiche"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Elimina riga"), QStringLiteral("Elimina riga"));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Uscita"), QStringLiteral("Uscita senza registrare"));
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Codice"), Label4);
  form->addRow(QStringLiteral("Descrizione Articolo"), Label1);
  form->addRow(QStringLiteral("Totale quantità"), quanciw);
  form->addRow(QStringLiteral("Prezzo"), prezzow);
  form->addRow(QStringLiteral("Sconto"), scow);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttonRow({Command2, Command3}, Command1));
  setEntryOrder({quanciw, prezzow, scow});
  // "Conferma" writes the line's quantity, price and discount; "Uscita"
  // leaves without, asking while one was changed.
  writesItsBoxes();
  connect(Command2, &QPushButton::clicked, this, [this] {
    if (carica()) backToSale();
  });
  connect(Command3, &QPushButton::clicked, this, [this] { eliminaRiga(); });
  connect(Command1, &QPushButton::clicked, this, [this] { close(); });
}

void ven07e::onLoad() {
  lineNo_ = opening_.lineNo;
  quanciw->setText(plainNumber(double(opening_.quantity)));
  // As the fixed-width hand-over showed them.
  Label1->setText(opening_.description.left(35).trimmed());
  Label4->setText(opening_.item.left(15).trimmed());
  const CounterSale& sale = opening_.sale;
  if (db::Database* data = ctx_.dataDb())
    if (const auto line = documents::DocumentStore(*data, sale.tables()).line(sale.key(), lineNo_)) {
      prezzow->setText(formatNumber(line->money(QStringLiteral("prezzo")), QStringLiteral("###,##0.00")));
      const Currency discount = line->money(QStringLiteral("sconto"));
      scow->setText(discount.isZero() ? QString() : plainNumber(discount));
    }
  quanciw->setFocus();
  quanciw->selectAll();
}

bool ven07e::carica() {
  db::Database* data = ctx_.dataDb();
  const auto refusal = documents::checkTypedAmounts({quanciw->text(), prezzow->text(), scow->text(), {}});
  QLineEdit* const boxes[] = {quanciw, prezzow, scow, scow};  // by documents::AmountBox
  if (refuseAmount(*this, refusal, refusal ? boxes[int(refusal->box)] : nullptr)) return false;
  const std::optional<Currency> quantity = parseTypedAmount(quanciw->text());
  if (!quantity || quantity->isZero()) {
    messages().critical(quanciw->text().trimmed().isEmpty() ? kMsgOrderedZero : kMsgCounterZeroQuantity);
    return false;
  }
  const std::optional<Currency> price = parseTypedAmount(prezzow->text());
  if (!price || !typedCounterPercent(scow->text())) {
    messages().critical(kMsgNotNumeric);
    return false;
  }
  if (!data) return false;
  // The numbers are sound: a refusal from here on is the sale's or the archive's.
  const WriteDoor door(*this);
  const SaleChange outcome = changeSaleLine(*data, opening_.sale, lineNo_, *price, scow->text(), *quantity);
  if (saleChangeRefused(*this, outcome, WriteAction::Save, data)) {
    // A sale another user deleted: the line goes with it, the form too.
    if (outcome == SaleChange::DocumentGone) {
      letGoOfWhatItHolds();
      backToSale();
    }
    return false;
  }
  // A line no longer on file has nothing to change: what the form shows goes with it.
  if (!door.stored()) showRecord({});
  return true;
}

void ven07e::eliminaRiga() {
  if (db::Database* data = ctx_.dataDb()) {
    // What the form showed goes with the line.
    const WriteDoor door(*this);
    const SaleChange outcome = deleteSaleLine(*data, opening_.sale, lineNo_);
    const bool refused = saleChangeRefused(*this, outcome, WriteAction::Delete, data);
    // An invoiced sale keeps its line, and the form stays on it.
    if (refused && outcome == SaleChange::Invoiced) return;
    // What the form showed went with the line (or with its sale).
    if (outcome == SaleChange::DocumentGone) letGoOfWhatItHolds();
    else if (!refused && !door.stored()) showRecord({});
  }
  backToSale();
}

// The sale heard of the line's write and shows its lines and totals afresh.
void ven07e::backToSale() { close(); }

bool ven07e::enterPressed(QWidget* field) {
  if (field == scow) {
    if (carica()) backToSale();
    return false;
  }
  return Form::enterPressed(field);
}

}  // namespace orva::sales
