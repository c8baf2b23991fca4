/*
 * Prints one inventory, or a ready-made statement file, on the current printer. The opener calls
 * openOn before the load; onLoad copies that key to key_ and fills the boxes, and stampa combines
 * the key with the number typed. The statement command uses neither the key nor the boxes.
 */
#include "print/prt14.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "documentforms/DocumentSelection.h"
#include "documents/DocumentStore.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "platform/print/PrintSurface.h"
#include "print/CurrentPrinter.h"
#include "print/InventoryDocument.h"
#include "print/PrintMessages.h"
#include "print/StatementPrint.h"
#include "print/layouts/InventoryLayouts.h"

namespace orva::print {

prt14::prt14(Context& ctx) : Form(ctx, QStringLiteral("prt14")), ctx_(ctx) {
  setWindowTitle(kCaptionInventoryPrint);
  Label1 = titleLabel(*this, QStringLiteral("Label1"), QStringLiteral("Conferma Stampa"));
  Label4 = make<QLabel>(QStringLiteral("Label4"));
  annow = make<QLineEdit>(QStringLiteral("annow"));
  ninizw = make<QLineEdit>(QStringLiteral("ninizw"));
  dataw = make<QLineEdit>(QStringLiteral("dataw"));
  takeDates(dataw);
  copiew = make<QLineEdit>(QStringLiteral("copiew"));
  annow->setReadOnly(true);
  copiew->setMaxLength(2);
  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileIcon, QStringLiteral("Stampa"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Stampa Testo su PDF"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

  auto* boxes = new QGridLayout;
  boxes->addWidget(new QLabel(QStringLiteral(" Società"), this), 0, 0);
  boxes->addWidget(Label4, 0, 1);
  // The captions are UTF-8 literals, which the loop decodes with fromUtf8. Row 0 already holds the
  // company, so these start at row 1.
  const QList<QPair<const char*, QLineEdit*>> rows{
      {"  Anno", annow}, {"Numero", ninizw}, {"Data", dataw}, {"Copie", copiew}};
  int row = 1;
  for (const auto& [caption, box] : rows) {
    boxes->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
    boxes->addWidget(box, row++, 1);
    box->setMaximumWidth(110);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(boxes);
  layout->addLayout(buttonRow({Command1, Command2}, Command6));
  // The year box is left out, being read-only.
  setEntryOrder({ninizw, dataw, copiew});

  connect(Command1, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampaTesto(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

void prt14::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.sedsel = 0;
  ws.clisel = 0;
  // Copied at the load, so a later openOn does not change what an already loaded form prints.
  key_ = handed_;
  annow->setText(QString::number(key_.year));
  ninizw->setText(QString::number(key_.number));
  // The inventory's date as its header holds it.
  std::optional<QDate> date;
  if (db::Database* data = ctx_.dataDb()) {
    if (const auto header = documents::DocumentStore(*data, documents::kInventories).header(key_))
      date = header->date(QStringLiteral("dataor"));
  }
  // With no database, no header or no valid date the box is left empty.
  dataw->setText(date && date->isValid() ? formatDate(*date) : QString());
  Label4->setText(ws.dessoc.shown());
  copiew->setText(QStringLiteral("1"));
  ninizw->setFocus();
}

bool prt14::stampa() {
  db::Database* data = ctx_.dataDb();
  // Leaves before the shared state is touched.
  if (!data) return false;
  WorkingState& ws = ctx_.ws();
  const int32_t number = selectionNumber(ninizw);
  ws.nrdal = number;
  // A count of 0 is raised to 1, so at least one copy is asked for.
  ws.ncopie = std::max(1, selectionNumber(copiew));
  // The year the form opened on, whatever the year box shows.
  documents::DocumentKey inventory = key_;
  // Only the number is replaced; the rest of the key stays that of the opening. Opened on number
  // 12 with 15 typed, it reads 15 of the same year.
  inventory.number = number;
  const std::optional<PrintedDocument> doc = readPrintedInventory(*data, inventory);
  // A number that is not found leaves the form open, so another can be typed.
  if (!doc) {
    messages().info(kMsgInventoryMissing);
    return false;
  }
  // The result is kept because the form closes either way, and the caller learns from it whether
  // the inventory printed.
  const bool printed = printOnCurrentPrinter(ctx_, inventorySheetLayout(), *doc, ws.ncopie);
  close();
  return printed;
}

StatementOutcome prt14::stampaTesto() {
  // The constant's path is first mapped to a local one through the configured drives; the message
  // for a missing file shows the mapped path.
  const QString path = ctx_.drives().toLocal(QString::fromLatin1(kStatementFile));
  const std::shared_ptr<PrintSurface> surface = currentPrinterSurface(ctx_);
  if (!surface) return StatementOutcome::Failed;
  const StatementOutcome outcome = printStatementFile(*surface, path);
  if (outcome == StatementOutcome::Missing) messages().info(kMsgStatementMissing + path);
  else if (outcome == StatementOutcome::Failed) messages().critical(kMsgPrintFailed.arg(surface->errorString()));
  return outcome;
}

}  // namespace orva::print
