/*
 * Builds the two selection fronts that lead from a supplier and a document type to a list of
 * stored documents or to a new one. The shared base lays out the type list and a box with the last
 * number used, and refills that box when a type is picked. The new document's number is read back
 * from that box, so the box must be current before "Nuovo" uses it. The two forms differ in the
 * year they number in: one keeps the year it opened on, the other takes the year typed.
 */
#include "purchase/lists/CounterSelectionForms.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documentforms/DocumentEntryForm.h"
#include "documents/Numbering.h"
#include "master/suppliers/SupplierCallers.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "purchase/counterinvoices/ord11.h"

namespace orva::purchase {

SupplierTypeSelection::SupplierTypeSelection(Context& ctx, const QString& name, const QString& caption,
                                             const QString& newTip, bool typeLabel)
    : SupplierSelectionForm(ctx, name, caption) {
  Command2 = commandButton(*this, "Command2", QStringLiteral("Nuovo"), newTip);
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setMinimumContentsLength(30);
  DBCombo1->setFont(QFont(QStringLiteral("Courier")));
  ultimow = displayBox(*this, "ultimow", 5);
  ultimow->setAlignment(Qt::AlignCenter);
  ultimow->setMaximumWidth(80);
  auto* type = new QHBoxLayout;
  if (typeLabel) {
    auto* label = new QLabel(QStringLiteral("Tipo documento"), this);
    label->setObjectName(QStringLiteral("Label14"));
    type->addWidget(label);
  }
  type->addWidget(DBCombo1, 1);
  auto* last = new QLabel(QStringLiteral("Ultimo Numero "), this);
  QFont bold = last->font();
  bold.setBold(true);
  last->setFont(bold);
  type->addWidget(last);
  type->addWidget(ultimow);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(type);
  layout->addWidget(Frame1);
  layout->addWidget(Frame2);
  layout->addLayout(buttonRow({Command1, Command2}, Command3));
  // `activated` fires only when the user picks an entry, so filling the list in
  // `startTypedSelection` does not run `typeChosen`.
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { typeChosen(row); });
  connect(Command2, &QPushButton::clicked, this, [this] { nuovo(); });
}

// The base selection starts first because the year is then read from `Annow`. That year stays in
// `shownYear_`, and later typing in the box does not change it here.
void SupplierTypeSelection::startTypedSelection(const QString& type, const QStringList& families, int callerEntry) {
  startSupplierSelection(type, callerEntry);
  shownYear_ = selectionNumber(Annow);
  fillTypeList(DBCombo1, families, type);
  showLastNumber(shownYear_);
  data1w->setFocus();
}

// Without a database, or without a counter for the company, series and year, the box is emptied,
// so no number of an earlier type or year stays in it.
void SupplierTypeSelection::showLastNumber(int year) {
  db::Database* data = ctx_.dataDb();
  const auto last = data ? documents::Numbering(*data).lastNumber({ctx_.ws().codsoc, series_, year})
                         : std::optional<int32_t>();
  ultimow->setText(last ? QString::number(*last) : QString());
}

// `chooseType` must run first: the type is then read by the `docsel` it leaves, and its stock goes
// to `magatt`. When the type can't be read, `magatt` keeps its value.
void SupplierTypeSelection::typeChosen(int row) {
  chooseType(DBCombo1, row);
  if (db::Database* data = ctx_.dataDb())
    if (const auto t = app::readDocumentType(*data, ctx_.ws().docsel.trimmed())) ctx_.ws().magatt = t->stock.toString();
  showLastNumber(shownYear_);
}

// Works from the text of the box, not from the counter: with 41 shown it gives 42, even if another
// user has saved 42 meanwhile.
int32_t SupplierTypeSelection::proposedNumber() const { return selectionNumber(ultimow) + 1; }

ord09::ord09(Context& ctx)
    : SupplierTypeSelection(ctx, QStringLiteral("ord09"), QStringLiteral("Gestione ControFatture  Fornitori"),
                            QStringLiteral("Nuova Controfattura"), false) {
  Command1->setToolTip(QStringLiteral("Visualizza Controfatture selezionate"));
}

void ord09::onLoad() {
  startTypedSelection(app::doccode::kFattAcqImm, {QStringLiteral("A")}, supplierCallerEntry::ord09);
  // Each button works only when the form it leads to is registered.
  Command1->setEnabled(forms().has(QStringLiteral("ord10")));
  Command2->setEnabled(forms().has(QStringLiteral("ord11")));
}

void ord09::gestione() {
  if (!handOn(Annow)) return;
  const SupplierListFilter filter = chosenFilter();
  leaveForList(QStringLiteral("ord10"), filter);
}

// Opened on 2024 with 41 as last number, then 2025 typed: `Annow` goes back to 2024 and the new
// document is 42 of 2024.
void ord09::nuovo() {
  WorkingState& ws = ctx_.ws();
  const int32_t number = proposedNumber();
  // The year the form opened on, not the one typed since.
  Annow->setText(QString::number(shownYear_));
  if (!beginNewDocument(Annow)) return;
  CounterInvoiceOpening opening = counterInvoiceOfType(ctx_.dataDb(), ws.codsoc, shownYear_, number, type_);
  // The new counter-invoice shows this form again when it closes.
  opening.back = CounterInvoiceBack::Selection;
  // The registry, like the opening, is held in a local before `close()`, so nothing of this form
  // is needed afterwards.
  FormRegistry& registry = forms();
  close();
  registry.show<ord11>(QStringLiteral("ord11"), opening);
}

fat05::fat05(Context& ctx)
    : SupplierTypeSelection(ctx, QStringLiteral("fat05"), QStringLiteral("Gestione Resi a Fornitori"),
                            QStringLiteral("Nuova vendita"), true) {}

void fat05::onLoad() {
  startTypedSelection(app::doccode::kDdtResFor, {}, supplierCallerEntry::fat05);
  Command1->setEnabled(forms().has(QStringLiteral("fat06")));
  Command2->setEnabled(forms().has(QStringLiteral("fat07")));
}

void fat05::gestione() {
  if (!handOn(Annow)) return;
  // Set only once `handOn` has accepted the year, so a refused one does not become the working
  // year.
  ctx_.ws().annolav = selectionNumber(Annow);
  const SupplierListFilter filter = chosenFilter();
  leaveForList(QStringLiteral("fat06"), filter);
}

void fat05::nuovo() {
  WorkingState& ws = ctx_.ws();
  const int year = selectionNumber(Annow);
  // The entry works in the return's year: the return after it is numbered in it too.
  ws.annolav = year;
  if (year == 0) {
    messages().show({documents::kMsgSelectionYearZero, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  // The return takes the next number of its own year's counter, under the
  // type chosen (a blank series is the type's own).
  showLastNumber(year);
  // Opened on 2024 with 57 as last number, then 2025 typed where the last is 3: the box now shows
  // 3 and the return becomes 4 of 2025, not 58.
  DocumentOpening opening;
  opening.key.company = ws.codsoc;
  opening.key.year = year;
  opening.key.number = proposedNumber();
  opening.type = type_.trimmed();
  FormRegistry& registry = forms();
  close();
  registry.show<DocumentEntryForm>(QStringLiteral("fat07"), opening);
}

}  // namespace orva::purchase
