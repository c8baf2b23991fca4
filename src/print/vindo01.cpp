/*
 * Two forms share one button and one title, and differ in what the virtual printLayout prints. The
 * click goes through stampa2 to printLayout.
 */
#include "print/vindo01.h"

#include <QPushButton>

#include "app/Context.h"
#include "print/LetterheadPicture.h"
#include "print/PrintedDocument.h"
#include "print/layouts/InvoiceLayouts.h"

namespace orva::print {

vindo01::vindo01(Context& ctx) : vindo01(ctx, QStringLiteral("vindo01")) {}

vindo01::vindo01(Context& ctx, const QString& name)
    : InvoiceRangeForm(ctx, name, QStringLiteral("Vindo01-Stampa Fatture e Note di Credito"), "2") {
  Command1->setText(QStringLiteral("Stampa"));
  Command2->hide();
  // The virtual call happens at the click, after construction has ended, so a brix01 reaches its
  // own printLayout.
  connect(Command1, &QPushButton::clicked, this, [this] { stampa2(); });
}

void vindo01::stampa2() { printLayout(); }

void vindo01::printLayout() {
  const QString archive = ctx_.dataDbPath();
  printSheets(layout4SheetLayout(), [archive](PrintedDocument& doc) {
    addLetterheadPicture(doc, archive, kLayout4Letterhead);
    // The logo names the second letterhead field; the letterhead above uses the default one.
    addLetterheadPicture(doc, archive, kLayout4PaleLogo, kLetterheadFields[1]);
  });
}

brix01::brix01(Context& ctx) : vindo01(ctx, QStringLiteral("brix01")) {}

// Replaces the base's run entirely, so no pale logo is added.
void brix01::printLayout() {
  const QString archive = ctx_.dataDbPath();
  printSheets(layout6SheetLayout(),
              [archive](PrintedDocument& doc) { addLetterheadPicture(doc, archive, kLayout6Letterhead); });
}

}  // namespace orva::print
