/*
 * Builds the suppliers menu on top of RecordMenu. The constructor hands the base the form names it
 * works with and a reset of the working supplier, then puts the state choice above a row of three
 * buttons. Two of them call elenco() and nuovo(), which come from the base; the third closes the
 * window.
 */
#include "master/suppliers/for02.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/forms/FormButtons.h"

namespace orva {

for02::for02(Context& ctx)
    : RecordMenu(ctx, QStringLiteral("for02"), {QStringLiteral("for03"), QStringLiteral("for01"), [](WorkingState& ws) {
                   // Code and name are cleared together: for04 opened with code 0 searches from
                   // the name, so a name left behind would still steer it.
                   ws.forsel = 0;
                   ws.dforsel = "";
                 }}) {
  setWindowTitle(QStringLiteral("Fornitori"));
  Label2 = titleLabel(*this, QStringLiteral("Label2"), QStringLiteral("Gestione Fornitori"));
  Frame1 = makeStateChoice("Frame1", master::StateLayout::AllLastInRow);
  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileDialogListView, QStringLiteral("Elenco Fornitori"),
                           QStringLiteral("Elenco"));
  Command3 = pictureButton(*this, "Command3", QStyle::SP_FileIcon, QStringLiteral("Inserimento fornitore"),
                           QStringLiteral("Nuovo"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label2);
  layout->addWidget(Frame1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command3);
  buttons->addWidget(Command2);
  layout->addLayout(buttons);

  connect(Command1, &QPushButton::clicked, this, [this] { elenco(); });
  connect(Command3, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void for02::onLoad() {
  RecordMenu::onLoad();
  // Asked at each load, after the base's own: without a registered for01 there is no card to open.
  Command3->setEnabled(forms().has(QStringLiteral("for01")));
}

}  // namespace orva
