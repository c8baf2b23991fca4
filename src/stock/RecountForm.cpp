/*
 * Builds the window that recounts moved quantities and runs the recount from it. onLoad() presets
 * the boxes; elabora() turns them into a RecountRequest, checks it, asks for confirmation and
 * hands it to recountQuantities() under a RunningBar. The outcome that comes back decides the
 * closing message. The recount starts only once the dates parse, a database is at hand and the
 * year has supplier documents.
 */
#include "stock/RecountForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/lookup/CallerRegister.h"
#include "platform/PlatformMessages.h"
#include "platform/format/ItalianDate.h"
#include "stock/QuantityRecount.h"
#include "platform/forms/RunningBar.h"
#include "stock/StockCheckMessages.h"

namespace orva::stock {

sta06::sta06(Context& ctx) : Form(ctx, QStringLiteral("sta06")), ctx_(ctx) {
  // A run over the year its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(kCaptionRecount);
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  takeDates(data1w);
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  takeDates(data2w);
  codar1w = make<QLineEdit>(QStringLiteral("codar1w"));
  codar1w->setMaxLength(15);
  desartw = make<QLineEdit>(QStringLiteral("desartw"));
  nrecw = make<QLineEdit>(QStringLiteral("nrecw"));
  nrecw->setReadOnly(true);
  auto* dates = new QGridLayout;
  dates->addWidget(new QLabel(QStringLiteral("  Dalla Data "), this), 0, 0);
  dates->addWidget(data1w, 0, 1);
  dates->addWidget(new QLabel(QStringLiteral("  Alla Data"), this), 0, 2);
  dates->addWidget(data2w, 0, 3);
  auto* item = new QGroupBox(QStringLiteral("Selezione Articolo"), this);
  auto* il = new QHBoxLayout(item);
  il->addWidget(new QLabel(QStringLiteral("Codice"), item));
  il->addWidget(codar1w);
  il->addWidget(desartw, 1);
  auto* choices = new QGroupBox(QStringLiteral("Selezioni"), this);
  auto* cl = new QVBoxLayout(choices);
  cl->addWidget(new QLabel(QStringLiteral("Selezionare le voci desiderate"), choices));
  // The buttons share the group box as parent, and Qt makes sibling radio buttons exclusive, so
  // checking one clears the others.
  const auto option = [&](const char* name, const char* caption) {
    auto* b = make<QRadioButton>(QString::fromLatin1(name), choices);
    b->setText(QString::fromLatin1(caption));
    cl->addWidget(b);
    return b;
  };
  re = option("re", "Resi");
  ve = option("ve", "Vendite");
  ac = option("ac", "Acquisti");
  in = option("in", "Inventari");
  tu = option("tu", "Tutti");
  auto* count = new QHBoxLayout;
  count->addWidget(new QLabel(QStringLiteral("Nr.record elaborati"), this));
  count->addWidget(nrecw);

  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  // The caption of the pass under way.
  Label6 = make<QLabel>(QStringLiteral("Label6"));
  const RunButtons run = makeRunButtons(*this, {"Command2", "stopw", "Command6"}, QStringLiteral("Elabora"));
  Command2 = run.start;
  stopw = run.stop;
  Command6 = run.quit;

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(dates);
  layout->addWidget(item);
  layout->addWidget(choices);
  layout->addLayout(count);
  layout->addWidget(Label6);
  layout->addWidget(ProgressBar1);
  layout->addLayout(run.row);
  setEntryOrder({data1w, data2w, codar1w});
  setHighlightColours(lightGreen(), lightGrey());
  connect(Command2, &QPushButton::clicked, this, [this] { elabora(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

void sta06::onLoad() {
  // The first day of the working year: the recount goes by that year's
  // supplier documents.
  const int year = ctx_.ws().annolav != 0 ? ctx_.ws().annolav : ctx_.clock().today().year();
  // With annolav 2023 the box opens on 1 January 2023; with annolav 0 the clock's current year is
  // used instead. The end date starts empty, which elabora() accepts.
  data1w->setText(formatDate(QDate(year, 1, 1)));
  data2w->clear();
  codar1w->clear();
  desartw->clear();
  registerCaller(ctx_.ws(), callerEntry::sta06);
  tu->setChecked(true);
  Label6->hide();
  ProgressBar1->hide();
  stopw->hide();
}

// Opens the item lookup on the code typed so far, cut to the 15 characters the box itself accepts;
// any other field opens nothing and returns false.
bool sta06::f3Pressed(QWidget* field) {
  if (field != codar1w) return false;
  forms().show<ItemLookupTarget>(QStringLiteral("Art14"), ItemLookupOpening{codar1w->text().left(15), QString(), QString()});
  return true;
}

void sta06::elabora() {
  RecountRequest r;
  r.company = ctx_.ws().codsoc;
  const std::optional<QDate> from = typedDate(data1w);
  if (!from) return messages().info(kMsgBadDate);
  // An empty end date is allowed and leaves r.to at its default. A filled one must parse, or the
  // method ends here before anything is asked.
  if (!data2w->text().trimmed().isEmpty()) {
    const std::optional<QDate> to = typedDate(data2w);
    if (!to) return messages().info(kMsgBadDate);
    r.to = *to;
  }
  r.from = *from;
  // The year comes from the first date alone: 1 March 2023 to 28 February 2024 gives 2023, which
  // both the document check and the question then use.
  r.year = from->year();
  r.item = codar1w->text();
  // True for ve alone; the other four choices all give false.
  r.sales = ve->isChecked();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // Checked before the question, so nobody is asked to confirm a recount for a year without the
  // documents it is rebuilt from.
  if (!yearHasSupplierDocuments(*data, r.company, r.year))
    return messages().info(kMsgRecountNoSupplierDocuments.arg(r.year));
  // A blank code means every item. The trimming serves the question alone; the request keeps the
  // text as typed.
  const QString items = r.item.trimmed().isEmpty() ? kRecountEveryItem : kRecountOneItem.arg(r.item.trimmed());
  if (!messages().ask(kAskRecount.arg(items).arg(r.year), kCaptionRecount, MsgIcon::Critical, MsgAnswer::No)) return;

  Label6->setText(r.sales ? kPassSaleNotes : kPassSupplierNotes);
  Label6->show();
  // The lambda holds data and r by reference, which works because run() hands back the result
  // before this method returns.
  const RecountResult done = RunningBar(ProgressBar1, stopw).run(
      [&](const RunStepReport& progress) { return recountQuantities(*data, r, progress); });
  switch (done.outcome) {
    case RecountResult::Outcome::Done:
      Label6->setText(kPassCounterInvoices);
      // The box counts sale and purchase lines together, the message the purchase lines alone: 40
      // sale and 60 purchase lines show 100 in the box and 60 in the text.
      nrecw->setText(QString::number(done.saleLines + done.purchaseLines));
      return messages().info(kMsgRecountDone.arg(done.purchaseLines).arg(r.year) +
                             (done.stockRecomputed ? kMsgRecountStockRecomputed : kMsgRecountStockFollowed));
    case RecountResult::Outcome::NoSupplierDocuments:
      return messages().info(kMsgRecountNoSupplierDocuments.arg(r.year));
    case RecountResult::Outcome::Stopped: return messages().info(kMsgRunStopped);
    case RecountResult::Outcome::Failed: return reportFailedWrite(WriteAction::Save, data, kMsgQuantitiesNotSaved);
  }
}

}  // namespace orva::stock
