/*
 * Prints address labels for the customers whose names fall in a typed range. stampa passes the two
 * bounds to labelCustomers, folds the result into rows of three with labelRows, and prints them
 * with the label layout. Once the print button has been used, the form stays open with its
 * headings, the end notice and the exit button.
 */
#include "print/listings/prt07.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/forms/FormButtons.h"
#include "print/ListingDocument.h"
#include "print/PrintMessages.h"
#include "print/layouts/MasterListLayouts.h"
#include "print/listings/AddressLabelRows.h"
#include "print/listings/MasterListingRows.h"

namespace orva::print {

prt07::prt07(Context& ctx) : Form(ctx, QStringLiteral("prt07")), ctx_(ctx) {
  const auto label = [this](const char* name, const char* text) {
    auto* l = make<QLabel>(QString::fromLatin1(name));
    l->setText(QString::fromUtf8(text));
    return l;
  };
  Label1 = titleLabel(*this, QStringLiteral("Label1"), QStringLiteral("Stampa Etichette Clienti"));
  // labelRows fixes three customers to a row, so the columns named in this text have to agree with
  // it.
  Label5 = label("Label5", "(Etichette su Formato A4 3  col. x 6 righe)");
  Label2 = label("Label2", "Dal nominativo................");
  clidaw = make<QLineEdit>(QStringLiteral("clidaw"));
  Label3 = label("Label3", "Al   nominativo................");
  cliaaw = make<QLineEdit>(QStringLiteral("cliaaw"));
  Label6 = label("Label6", "(Blanks=Tutti)");
  Label4 = make<QLabel>(QStringLiteral("Label4"));
  Label4->setText(kLabelCustomersPrinted);
  Command2 = commandButton(*this, "Command2", QStringLiteral("Stampa"));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Uscita"));
  auto* range = new QGridLayout;
  range->addWidget(Label2, 0, 0);
  range->addWidget(clidaw, 0, 1);
  range->addWidget(Label3, 1, 0);
  range->addWidget(cliaaw, 1, 1);
  range->addWidget(Label6, 2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Label5);
  layout->addLayout(range);
  layout->addWidget(Label4);
  layout->addLayout(buttonRow({Command2}, Command6));
  setEntryOrder({clidaw, cliaaw});
  connect(Command2, &QPushButton::clicked, this, [this] {
    stampa();
    // With the button and the fields gone, the same print can't be started twice, nor the range
    // changed after it.
    for (QWidget* w : QList<QWidget*>{Command2, Label2, Label3, clidaw, cliaaw, Label6}) w->hide();
    Label4->show();
  });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
  setWindowTitle(QStringLiteral("Clienti"));
}

// Two empty fields take every customer with a name: each name is at or after '', and an empty
// upper bound drops the second condition.
void prt07::onLoad() {
  Label4->hide();
  clidaw->clear();
  cliaaw->clear();
  clidaw->setFocus();
}

// The upper bound is compared as a whole text: with "M" as the bound, a name such as "Mare" sorts
// after it and is left out. Returns false when there is no data database, else what printListing
// answers.
bool prt07::stampa() {
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  // An empty upper bound takes every name, those sorting after "zz" too.
  const QList<StoredRow> customers = labelCustomers(*data, clidaw->text(), cliaaw->text());
  // Seven customers become three rows, the last with slots 2 and 3 empty.
  return printListing(ctx_, customerLabelLayout(), masterListing(ctx_, *data, labelRows(customers)));
}

}  // namespace orva::print
