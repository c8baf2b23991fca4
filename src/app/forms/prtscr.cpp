#include "app/forms/prtscr.h"

#include <QComboBox>
#include <QEventLoop>
#include <QPointer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/MainStartup.h"
#include "app/SharedMessages.h"
#include "app/forms/PrinterList.h"
#include "platform/forms/FormRegistry.h"
#include "platform/db/Database.h"

namespace orva {

prtscr::prtscr(Context& ctx) : Form(ctx, QStringLiteral("prtscr")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Qem - Selezione stampanti"));
  DBCombo1 = new QComboBox(this);
  DBCombo1->setObjectName(QStringLiteral("DBCombo1"));
  Command2 = new QPushButton(QStringLiteral("Stampa"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command6 = new QPushButton(QStringLiteral("Uscita"), this);
  Command6->setObjectName(QStringLiteral("Command6"));
  auto* frame = new QGroupBox(QStringLiteral("Seleziona stampante"), this);
  auto* frameLayout = new QHBoxLayout(frame);
  frameLayout->addWidget(DBCombo1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command2);
  buttons->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);

  // The list by device name; the printer in use is shown as chosen. With
  // none in use (no default printer and none chosen yet) the printer the
  // print questions name is shown, the one "Stampa" then takes.
  // The choice writes nothing the clerk keeps; the printers' list it
  // refills is its own write.
  writesNoBoxes();
  const QString inUse = ctx_.printers().current();
  const QString shown = inUse.trimmed().isEmpty() ? ctx_.proposedPrinter() : inUse;
  fillPrinterList(*this, DBCombo1, ctx_, shown);
  ctx_.ws().nstpsel = printerCode(ctx_, shown);

  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { printerChosen(row); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

void prtscr::printerChosen(int row) {
  if (row < 0 || row >= DBCombo1->count()) return;
  ctx_.ws().nstpsel = DBCombo1->itemData(row).toInt();
}

void prtscr::stampa() {
  // The printer is found again by its name: a printer added or removed since
  // the menu refilled the list shifts the positions.
  const int row = DBCombo1->findData(ctx_.ws().nstpsel);
  const QString name = row >= 0 ? DBCombo1->itemText(row) : QString();
  const int position = ctx_.printers().printers().indexOf(name);
  if (position < 0 || !ctx_.printers().select(position)) {
    messages().info(printerRefusal(name));
    return;
  }
  const std::function<void(const QString&)> then = std::move(then_);
  then_ = nullptr;
  close();
  if (then) then(name);
}

QString PrinterChoiceWindow::choose() {
  QString chosen;
  const PrinterChoiceOpening waiting{[&chosen](const QString& name) { chosen = name; }};
  const QPointer<prtscr> form = ctx_.forms().show<prtscr>(QStringLiteral("prtscr"), waiting);
  if (!form) return {};
  // The print waits for the choice: nothing else takes input meanwhile.
  form->hide();
  form->setWindowModality(Qt::ApplicationModal);
  form->show();
  form->activateWindow();
  QEventLoop loop;
  QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
  if (form) loop.exec();
  return chosen;
}

}  // namespace orva
