/*
 * Prints a single customer order from a confirmation form: openOn stores the key, onLoad takes it
 * over, and the OK button runs stampa, which builds a run of one document, sends it and closes the
 * form.
 */
#include "print/prt08.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documents/CustomerOrders.h"
#include "platform/forms/FormButtons.h"
#include "print/CurrentPrinter.h"
#include "print/DocumentRun.h"
#include "print/OrderDocument.h"
#include "print/PrintRunHelpers.h"
#include "print/layouts/OrderLayouts.h"

namespace orva::print {

prt08::prt08(Context& ctx) : Form(ctx, QStringLiteral("prt08")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Stampe"));
  Label1 = titleLabel(*this, QStringLiteral("Label1"), QStringLiteral("Confermi Stampa Bolla"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("OK"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(buttonRow({Command2}, Command6));
  connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

void prt08::onLoad() {
  // Copied once per load: a key handed over later does not reach stampa until the form loads
  // again.
  key_ = handed_;
  Command2->setFocus();
}

QList<int32_t> prt08::stampa() {
  DocumentRun run;
  run.tables = &documents::kCustomerOrders;
  run.noun = QStringLiteral("Ordine");
  run.first = key_;
  // First and last number are the same, so the range holds just this order.
  run.last = key_.number;
  run.layout = &orderNoteLayout();
  // The company row passed in is not used; the clock is read anew for each order read.
  run.read = [this](db::Database& data, const documents::DocumentKey& key, const StoredRow&) {
    return readCheckedOrder(data, key, ctx_.clock().now());
  };
  toPrinter(ctx_, run, {});
  DocumentRunOutcome outcome;
  runAndReport(ctx_, run, &outcome);
  // Closes whatever the outcome.
  close();
  return outcome.printed;
}

}  // namespace orva::print
