/*
 * Prints an invoice range on layout 7 sheets, adding the letterhead picture to each document; the
 * base's second button is hidden and unused.
 */
#include "print/tosk01.h"

#include <QPushButton>

#include "app/Context.h"
#include "print/LetterheadPicture.h"
#include "print/PrintedDocument.h"
#include "print/layouts/InvoiceLayouts.h"

namespace orva::print {

tosk01::tosk01(Context& ctx)
    : InvoiceRangeForm(ctx, QStringLiteral("tosk01"), QStringLiteral("Tosk01-Stampa Fatture e Note di Credito"), "2") {
  Command1->setText(QStringLiteral("Stampa"));
  Command2->hide();
  connect(Command1, &QPushButton::clicked, this, [this] { stampa2(); });
}

void tosk01::stampa2() {
  const QString archive = ctx_.dataDbPath();
  // The callback owns a copy of the archive path and so needs nothing from the form.
  printSheets(layout7SheetLayout(),
              [archive](PrintedDocument& doc) { addLetterheadPicture(doc, archive, kLayout7Letterhead); });
}

}  // namespace orva::print
