/*
 * Builds the price-list print window and runs its print. The constructor makes the boxes, lays
 * them out, sets the opening state and connects the signals; openOn or, failing that, onLoad
 * settles which list is printed. The option buttons are read only when printing, through
 * selection(), except that the order clicked last is remembered in clickedOrder_. The chosen
 * printer travels through the working state's `nstpsel`, which printerChosen writes and stampa
 * reads back. stampa then resolves printer, surface and database in turn before it hands the
 * selection and heading to one of the two reports.
 */
#include "items/pricelists/printing/prt12.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/forms/PrinterList.h"
#include "items/pricelists/printing/CustomerPriceList.h"
#include "items/pricelists/printing/InternalPriceList.h"
#include "platform/db/Database.h"
#include "app/SharedMessages.h"

namespace orva::items {

namespace prt12_detail {

// Adding the button to the frame's layout makes it a child of that frame, and Qt keeps radio
// buttons with the same parent exclusive. That is what makes each frame one independent choice.
// The frame must already have its layout, as frame() gives it.
QRadioButton* option(Form& form, const char* name, const QString& caption, QGroupBox* frame) {
  auto* o = form.make<QRadioButton>(QString::fromLatin1(name), frame);
  o->setText(caption);
  frame->layout()->addWidget(o);
  return o;
}

// The layout is installed here because option() and the printer combo add themselves through
// frame->layout(), which would be null without it.
QGroupBox* frame(Form& form, const char* name, const QString& caption) {
  auto* f = form.make<QGroupBox>(QString::fromLatin1(name));
  f->setTitle(caption);
  new QVBoxLayout(f);
  return f;
}

// A working text as the print shows it: blank-padded to its width, blanks
// for a value never set.
template <int N>
QString shownText(const FixedText<N>& value) {
  // With N = 5, "AB" gives "AB" and three blanks; leftJustified pads a short text but does not cut
  // a longer one.
  return value.trimmed().leftJustified(N, u' ');
}

}  // namespace prt12_detail

// The order matters: frames before the options put in them, every widget before arrangeBoxes(),
// which places them by pointer, and the printer list filled before the combo's signal is
// connected.
prt12::prt12(Context& ctx) : Form(ctx, QStringLiteral("prt12")), ctx_(ctx) {
  using namespace prt12_detail;
  setWindowTitle(QStringLiteral("Listini"));
  WorkingState& ws = ctx_.ws();
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label1->setText(QStringLiteral("Conferma Stampa Listino"));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold; color: rgb(255,0,0); "
                                       "background-color: rgb(192,255,255);"));
  Label2 = make<QLabel>(QStringLiteral("Label2"));
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setStyleSheet(QStringLiteral("font-size: 13.5pt; font-weight: bold; color: rgb(0,0,255); "
                                       "background-color: rgb(192,255,192);"));
  Frame1 = frame(*this, "Frame1", QStringLiteral("Ordine di Stampa"));
  Option1 = option(*this, "Option1", QStringLiteral("Per codice"), Frame1);
  Option2 = option(*this, "Option2", QStringLiteral("Per descrizione"), Frame1);
  gru = option(*this, "gru", QStringLiteral("Per gruppo merc."), Frame1);
  gimp = option(*this, "gimp", QStringLiteral("Per importanza"), Frame1);
  Frame2 = frame(*this, "Frame2", QStringLiteral("Selezione Articoli"));
  sel1 = option(*this, "sel1", QStringLiteral("Tutti"), Frame2);
  sel2 = option(*this, "sel2", QStringLiteral("Solo tentata vendita"), Frame2);
  Frame3 = frame(*this, "Frame3", QStringLiteral("Tipo Listino"));
  cli = option(*this, "cli", QStringLiteral("Clienti"), Frame3);
  usoi = option(*this, "usoi", QStringLiteral("Uso interno"), Frame3);
  Frame4 = frame(*this, "Frame4", QStringLiteral("Tipo stampa Uso Interno"));
  sif = option(*this, "sif", QStringLiteral("Articoli e Listini Fornitori"), Frame4);
  nof = option(*this, "nof", QStringLiteral("Solo articoli no listini Fornitori"), Frame4);
  Frame5 = frame(*this, "Frame5", QStringLiteral("Selezione Stampante"));
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"), Frame5);
  Frame5->layout()->addWidget(DBCombo1);
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setText(QStringLiteral("Stampa"));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Command6->setToolTip(QStringLiteral("Uscita"));
  arrangeBoxes();
  // The window's state at opening.
  Option1->setChecked(true);
  sel1->setChecked(true);
  cli->setChecked(true);
  // A print of the list: nothing typed is kept; the printers' list it
  // refills is its own write.
  writesNoBoxes();
  fillPrinterList(*this, DBCombo1, ctx_, ctx_.printerInUse());
  // Each opening starts from the default printer's number, so a choice made in an earlier window
  // does not carry over. stampa() looks this number up in the combo's item data.
  ws.nstpsel = ws.nstpdef;
  nof->setChecked(true);
  Frame4->setEnabled(false);
  connectKeys();
}

// Only stores the list. The label is written in onLoad(), while selection() and stampa() read
// `opening_` at the moment of printing.
void prt12::openOn(const PriceListOpening& opening) { opening_ = opening; }

// The working list is taken only when no opener handed one over; from here on `opening_` is set,
// so the label, the heading and the selection all speak of the same list.
void prt12::onLoad() {
  using namespace prt12_detail;
  if (!opening_) opening_ = workingListOpening(ctx_.ws());
  Label2->setText(QStringLiteral("Listino : ") + shownText(opening_->list) + QStringLiteral("  ") +
                  shownText(opening_->description));
}

void prt12::arrangeBoxes() {
  using namespace prt12_detail;
  auto* options = new QHBoxLayout;
  options->addWidget(Frame1);
  options->addWidget(Frame2);
  options->addWidget(Frame3);
  options->addWidget(Frame4);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command2);
  buttons->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Label2);
  layout->addLayout(options);
  layout->addWidget(Frame5);
  layout->addLayout(buttons);
}

void prt12::connectKeys() {
  using namespace prt12_detail;
  // `clicked` fires on the user's click, not on setChecked, so the opening state reaches
  // clickedOrder_ through its default, Code. "Per gruppo merc." and "Per importanza" have no
  // handler here: they leave the last clicked order in place as the one to fall back on.
  connect(Option1, &QRadioButton::clicked, this, [this] { clickedOrder_ = PriceListOrder::Code; });
  connect(Option2, &QRadioButton::clicked, this, [this] { clickedOrder_ = PriceListOrder::Description; });
  // The two buttons share Frame4 and exclude each other, so the second call wins: every click on
  // "Uso interno" ends with `nof` chosen, whatever was chosen there before.
  connect(usoi, &QRadioButton::clicked, this, [this] {
    sif->setChecked(true);
    nof->setChecked(true);
    Frame4->setEnabled(true);
  });
  // `activated` answers the user's choice only, so the setCurrentIndex in printerChosen() does not
  // call it again.
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { printerChosen(row); });
  connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

prt12::~prt12() = default;

void prt12::printerChosen(int row) {
  if (row < 0 || row >= DBCombo1->count()) return;
  DBCombo1->setCurrentIndex(row);
  // What is kept is the number stored with the entry, not its row, so it still finds the printer
  // if the rows shift.
  ctx_.ws().nstpsel = DBCombo1->itemData(row).toInt();
}

PriceListSelection prt12::selection() const {
  PriceListSelection s;
  s.listCode = opening_ ? opening_->list.trimmed() : QString();
  s.vanSalesOnly = sel2->isChecked();
  s.order = clickedOrder_;
  // The group order holds for both reports; importance needs the customer list. Clicking "Per
  // descrizione", then "Per importanza", with "Uso interno" chosen gives Description, the order
  // clicked last.
  if (gru->isChecked()) s.order = PriceListOrder::Group;
  // "Per importanza" orders the customer list only.
  else if (gimp->isChecked() && cli->isChecked()) s.order = PriceListOrder::Importance;
  return s;
}

// Every refusal before the report starts shows its message and returns with the window still open,
// so the user can choose another printer and try again. Nothing is drawn until printer, surface
// and database have all been obtained.
void prt12::stampa() {
  using namespace prt12_detail;
  WorkingState& ws = ctx_.ws();
  // The printer is found again by its name: a printer added or removed since
  // the menu refilled the list shifts the positions.
  // A list that shows no printer (no default and none chosen) prints on the
  // printer in use, asked for when there is none.
  const bool listed = DBCombo1->currentIndex() >= 0;
  // Found by the number in the working state, not by the row shown; -1 means no entry carries that
  // number.
  const int row = DBCombo1->findData(ws.nstpsel);
  if (listed && row < 0) {
    messages().info(kMsgPrinterNotInstalled);
    return;
  }
  const QString printer = ctx_.printerForPrint(listed ? DBCombo1->itemText(row) : QString());
  const int position = ctx_.printers().printers().indexOf(printer);
  // The position is tested first so that select() is never asked for -1, which indexOf gives for a
  // name that is not in the list.
  if (position < 0 || !ctx_.printers().select(position)) {
    messages().info(printerRefusal(printer));
    return;
  }
  const std::shared_ptr<PrintSurface> surface = ctx_.destinations().printer(printer);
  if (!surface) {
    messages().info(printerRefusal(printer));
    return;
  }
  db::Database* data = ctx_.dataDb();
  if (!data) {
    messages().critical(kMsgPrintFailed.arg(QString()));
    return;
  }

  PriceListHeading heading;
  const PriceListOpening shownList = opening_.value_or(PriceListOpening{});
  // The heading takes the code padded to its width, while selection() passes it trimmed for
  // finding the rows.
  heading.listCode = shownText(shownList.list);
  heading.listDescription = shownText(shownList.description);
  heading.company = shownText(ws.dessoc);
  heading.layout8 = ws.prgfat == "8";
  heading.today = ctx_.clock().today();
  // The `sif` choice reaches the internal report only; the customer list ignores Frame4.
  const PriceListPrint printed = cli->isChecked()
                                     ? printCustomerPriceList(*surface, *data, selection(), heading)
                                     : printInternalPriceList(*surface, *data, selection(), heading, sif->isChecked());
  // Done before the outcome is looked at, so the working item follows the last item reported even
  // when the print stopped early.
  if (printed.lastItem) ws.artsel = *printed.lastItem;

  // Only Failed returns and keeps the window open. An empty list or a missing price shows its
  // message and then closes the window like a finished print.
  switch (printed.outcome) {
    case PriceListPrint::Outcome::Printed: break;
    case PriceListPrint::Outcome::Empty: messages().info(kMsgNoData); break;
    case PriceListPrint::Outcome::MissingPrice:
      messages().info(kMsgNoPrice.arg(FixedText<15>(printed.lastItem.value_or(QString())).str()));
      break;
    case PriceListPrint::Outcome::Failed:
      messages().critical(kMsgPrintFailed.arg(printed.error));
      return;
  }
  close();
}

}  // namespace orva::items
