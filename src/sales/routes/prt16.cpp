/*
 * Builds the print dialog for one route sheet and runs the print. The route comes from the
 * opening, which has to be handed over before stampa runs; company name and date come from the
 * context. Loading fills the printer list and fixes the print kind, and picking a printer records
 * its number in the working state. stampa reads the printer list but none of the radio buttons,
 * and closes the form once the listing is printed.
 */
#include "sales/routes/prt16.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/forms/PrinterList.h"
#include "platform/forms/FormButtons.h"
#include "print/layouts/RouteLayouts.h"
#include "sales/routes/RouteMessages.h"
#include "sales/routes/RoutePrints.h"

namespace orva::sales {

prt16::prt16(Context& ctx) : Form(ctx, QStringLiteral("prt16")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Giro"));
  // A print: its order, kind and printer steer it, and nothing typed is kept.
  writesNoBoxes();
  Label1 = titleLabel(*this, QStringLiteral("Label1"), QStringLiteral("Conferma Stampa Giro"));
  // Makes a titled frame with one radio button per name. The buttons come back in the order of the
  // names, and the indexes used below depend on it: a name put in front would shift Seq, Option2
  // and gimp.
  auto options = [this](const char* frameName, const QString& title, const QList<QPair<const char*, QString>>& names) {
    auto* frame = make<QGroupBox>(QString::fromLatin1(frameName));
    frame->setTitle(title);
    auto* layout = new QVBoxLayout(frame);
    QList<QRadioButton*> buttons;
    for (const auto& [name, caption] : names) {
      auto* b = make<QRadioButton>(QString::fromLatin1(name), frame);
      b->setText(caption);
      layout->addWidget(b);
      buttons << b;
    }
    return std::pair{frame, buttons};
  };
  auto [order, orderButtons] = options("Frame1", QStringLiteral("Ordine di Stampa"),
                                       {{"Seq", QStringLiteral("Per sequenza Giro")},
                                        {"Option2", QStringLiteral("Per descrizione")},
                                        {"gimp", QStringLiteral("Per importanza")}});
  Frame1 = order;
  Seq = orderButtons[0];
  Option2 = orderButtons[1];
  gimp = orderButtons[2];
  auto [kind, kindButtons] = options("Frame3", QStringLiteral("Tipo stampa Uso Interno"),
                                     {{"nof", QStringLiteral("Solo articoli no listini Fornitori")},
                                      {"sif", QStringLiteral("Articoli e Listini Fornitori")}});
  Frame3 = kind;
  nof = kindButtons[0];
  sif = kindButtons[1];
  Frame2 = make<QGroupBox>(QStringLiteral("Frame2"));
  Frame2->setTitle(QStringLiteral("Selezione Stampante"));
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"), Frame2);
  DBCombo1->setMinimumWidth(260);
  (new QVBoxLayout(Frame2))->addWidget(DBCombo1);
  Command2 = commandButton(*this, "Command2", QStringLiteral("Stampa"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Frame1);
  layout->addWidget(Frame3);
  layout->addWidget(Frame2);
  layout->addLayout(buttonRow({Command2}, Command6));

  // The activated signal comes from the user's choice and not from setCurrentIndex, so
  // printerChosen can set the index without calling itself again.
  connect(DBCombo1, qOverload<int>(&QComboBox::activated), this, [this](int row) { printerChosen(row); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

void prt16::onLoad() {
  fillPrinterList(*this, DBCombo1, ctx_, ctx_.printerInUse());
  // The print's order is always the route's visit order, and its kind the
  // internal one: the choices are shown as they were, not offered.
  nof->setChecked(true);
  // Disabling the frame disables both of its buttons, so nof stays checked.
  Frame3->setEnabled(false);
  Command2->setFocus();
}

void prt16::printerChosen(int row) {
  // Row -1, as an empty list gives, and rows past the end leave both the list and the working
  // state untouched.
  if (row < 0 || row >= DBCombo1->count()) return;
  DBCombo1->setCurrentIndex(row);
  // The item data holds the printer's number, which need not equal its row in the list.
  ctx_.ws().nstpsel = DBCombo1->itemData(row).toInt();
}

// Without a database, with nothing to print or when the listing is not printed, the method returns
// early and the form stays open for another try.
void prt16::stampa() {
  const WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  RouteListingHeader header;
  header.route = opening_.route;
  header.routeName = opening_.shownName();
  header.companyName = ws.dessoc.shown();
  // The date is taken from the context's clock, so the sheet carries the program's idea of today.
  header.today = ctx_.clock().today();
  const std::optional<print::PrintedDocument> doc = routeSheetDocument(*data, header);
  if (!doc) {
    messages().info(kMsgRouteNothingToPrint);
    return;
  }
  // None shown: the listing asks the clerk, who then has a printer in use.
  const QString printer = DBCombo1->currentIndex() >= 0 ? DBCombo1->currentText() : QString();
  if (!printRouteListing(ctx_, print::routeSheetLayout(), *doc, printer)) return;
  // The printer chosen stays the one in use for the prints that follow.
  ctx_.printers().select(ctx_.printers().printers().indexOf(printer));
  close();
}

}  // namespace orva::sales
