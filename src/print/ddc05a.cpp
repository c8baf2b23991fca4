/*
 * Prints a range of invoices on sheets from a single button, takes over the selected printer on
 * loading and re-enables the entry form on closing.
 */
#include "print/ddc05a.h"

#include <QComboBox>
#include <QPushButton>

#include "app/Context.h"
#include "print/CompanyLogo.h"
#include "print/PrintedDocument.h"
#include "print/layouts/InvoiceLayouts.h"

namespace orva::print {

ddc05a::ddc05a(Context& ctx)
    : InvoiceRangeForm(ctx, QStringLiteral("ddc05a"), QStringLiteral("DDC05-Stampa Fatture e Note di Credito"), "1") {
  Command1->setText(QStringLiteral("Stampa "));
  Command2->hide();
  connect(Command1, &QPushButton::clicked, this, [this] { stampa2(); });
}

void ddc05a::onLoad() {
  InvoiceRangeForm::onLoad();
  // The default printer is the one chosen: printing needs no click first.
  const int row = DBCombo1->currentIndex();
  // Read only after the base class has loaded; with no row selected `nstpsel` is 0.
  ctx_.ws().nstpsel = row >= 0 ? DBCombo1->itemData(row).toInt() : 0;
  Command1->setEnabled(true);
}

void ddc05a::stampa2() {
  printSheets(layoutASheetLayout(), [this](PrintedDocument& doc) { addCompanyLogo(ctx_, doc); });
}

bool ddc05a::queryClose() {
  // Done on closing rather than after a run, so the entry comes back even when nothing was
  // printed; it is skipped when that form is not found.
  if (Form* entry = forms().find(QStringLiteral("ddc02a"))) entry->setEnabled(true);
  return InvoiceRangeForm::queryClose();
}

}  // namespace orva::print
