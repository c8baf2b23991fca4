/*
 * Prints a range of invoices on sheets or on continuous stationery; after either run afterRun()
 * may lead back to the delivery sheets.
 */
#include "print/ddc05.h"

#include <QComboBox>
#include <QPushButton>

#include "app/Context.h"
#include "print/CompanyLogo.h"
#include "print/PrintedDocument.h"
#include "print/layouts/InvoiceLayouts.h"

namespace orva::print {

ddc05::ddc05(Context& ctx)
    : InvoiceRangeForm(ctx, QStringLiteral("ddc05"), QStringLiteral("DDC05-Stampa Fatture e Note di Credito"), "2") {
  Command1->setText(QStringLiteral("Stampa "));
  // The numbers cross: Command1 starts stampa2(), the sheets, and Command2 starts stampa(), the
  // continuous run.
  connect(Command1, &QPushButton::clicked, this, [this] { stampa2(); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
}

void ddc05::onLoad() {
  InvoiceRangeForm::onLoad();
  backToSheets_ = opening().after == app::AfterRangePrint::BackToSheets;
  // Set after the base class has loaded, so that no printer stays selected.
  DBCombo1->setCurrentIndex(-1);
}

void ddc05::stampa() {
  printContinuous(layout2ContinuousLayout());
  afterRun();
}

void ddc05::stampa2() {
  printSheets(layout2SheetLayout(), [this](PrintedDocument& doc) { addCompanyLogo(ctx_, doc); });
  afterRun();
}

void ddc05::afterRun() {
  if (!backToSheets_) return;
  // Cleared before the forms change, so the return happens once and a second run leaves them
  // alone.
  backToSheets_ = false;
  forms().close(QStringLiteral("ddc02"));
  forms().close(QStringLiteral("bol02c"));
  if (forms().has(QStringLiteral("ddc03"))) forms().show(QStringLiteral("ddc03"));
}

}  // namespace orva::print
