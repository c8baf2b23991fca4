/*
 * Prints a range of customer orders, one job per order, on the current printer. The opener's
 * handed range fills the boxes at the load; stampa then reads numbers, year and copies back from
 * the boxes, but takes the company from the handed range. The form stays open after printing.
 */
#include "print/vindo04.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documentforms/DocumentSelection.h"
#include "documents/CustomerOrders.h"
#include "platform/db/Database.h"
#include "platform/forms/FormButtons.h"
#include "print/CompanyLogo.h"
#include "print/DocumentRun.h"
#include "print/OrderDocument.h"
#include "print/layouts/OrderLayouts.h"

namespace orva::print {

vindo04::vindo04(Context& ctx) : Form(ctx, QStringLiteral("vindo04")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Stampa Ordini Clienti"));
  Label1 = titleLabel(*this, QStringLiteral("Label1"), QStringLiteral("Conferma Stampa"));
  Label4 = make<QLabel>(QStringLiteral("Label4"));
  ninizw = make<QLineEdit>(QStringLiteral("ninizw"));
  Nfiniw = make<QLineEdit>(QStringLiteral("Nfiniw"));
  annow = make<QLineEdit>(QStringLiteral("annow"));
  copiew = make<QLineEdit>(QStringLiteral("copiew"));
  annow->setMaxLength(4);
  copiew->setMaxLength(2);
  Command2 = commandButton(*this, "Command2", QStringLiteral(" Stampa"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

  auto* boxes = new QGridLayout;
  const QList<QPair<const char*, QLineEdit*>> rows{
      {"Dal Numero", ninizw}, {"Al Numero", Nfiniw}, {"Anno", annow}, {"Copie", copiew}};
  int row = 0;
  // Each pass fills one grid row with caption and box; row++ moves on only after the caption has
  // been placed in the same row.
  for (const auto& [caption, box] : rows) {
    boxes->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
    boxes->addWidget(box, row++, 1);
    box->setMaximumWidth(110);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Label4);
  layout->addLayout(boxes);
  layout->addLayout(buttonRow({Command2}, Command6));
  setEntryOrder({ninizw, Nfiniw, annow, copiew});

  connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

void vindo04::onLoad() {
  const WorkingState& ws = ctx_.ws();
  const int year = handed_.first.year;
  ninizw->setText(QString::number(handed_.first.number));
  Nfiniw->setText(QString::number(handed_.last.number));
  Label4->setText(ws.dessoc.shown());
  // A handed year of 0 means none was given, and the current year of the program's clock is
  // proposed instead.
  annow->setText(QString::number(year != 0 ? year : ctx_.clock().today().year()));
  copiew->setText(QStringLiteral("1"));
  ninizw->setFocus();
}

QList<int32_t> vindo04::stampa() {
  QList<int32_t> printed;
  db::Database* data = ctx_.dataDb();
  // Without a database the empty list is returned with no message from here.
  if (!data) return printed;
  const int year = selectionNumber(annow);
  const int32_t first = selectionNumber(ninizw);
  const int32_t last = selectionNumber(Nfiniw);
  const int copies = selectionNumber(copiew);
  // The customer orders have one numbering, the form's own.
  const QString series = documents::orderSeries(*data);
  const int company = handed_.first.company;
  for (int32_t number : documentNumbers(*data, documents::kCustomerOrders, company, year, series, first, last)) {
    // The clock is read again for each order, so a long range can carry different times.
    PrintedDocument doc = readPrintedOrder(*data, documents::orderKey(company, year, number, series), ctx_.clock().now());
    addCompanyLogo(ctx_, doc);
    // The first failure ends the whole range: with orders 5, 6 and 7 and a failure at 6, the
    // result is just 5, and 7 is not tried.
    if (!printOnCurrentPrinter(ctx_, orderFormLayout(), doc, copies)) return printed;
    printed << number;
  }
  // A failed print has already returned above, so an empty list here means that the range yielded
  // no order. For 12 to 15 the message names "12 - 15".
  if (printed.isEmpty()) messages().info(kMsgSkipped.arg(QStringLiteral("%1 - %2").arg(first).arg(last)));
  return printed;
}

}  // namespace orva::print
