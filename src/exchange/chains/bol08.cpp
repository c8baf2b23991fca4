/*
 * Lists the rows of ctrbolle in a grid and copies the year and date of a chosen row into the
 * shared WorkingState. The constructor builds the widgets and the model, onLoad fills them, and
 * both a double click and Enter on the grid end in takeRow. The form only reads the table, so the
 * rows must be written before it is shown.
 */
#include "exchange/chains/bol08.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"

namespace orva::exchange {

bol08::bol08(Context& ctx) : Form(ctx, QStringLiteral("bol08")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Controllo fatture per esportazione dati su file testo"));
  desutew = displayBox(*this, "desutew");
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  data1_ = new GridModel(this);
  data1_->setObjectName(QStringLiteral("Data1"));
  data1_->setDateColumns({QStringLiteral("Data")});
  setUpGrid(*flex1);
  flex1->setModel(data1_);
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  auto* company = new QHBoxLayout;
  company->addWidget(new QLabel(QStringLiteral("Società"), this));
  company->addWidget(desutew, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(company);
  layout->addWidget(flex1, 1);
  layout->addLayout(buttonRow({}, Command2));
  resize(1000, 560);
  connect(flex1, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { takeRow(at.row()); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void bol08::onLoad() {
  // The alias Data is relied on elsewhere: the constructor declares it a date column and takeRow
  // finds it by that name.
  reloadGrid(*data1_, ctx_.dataDb(),
             QStringLiteral("SELECT anno, numero, dataor AS Data, cliente, dsccliente AS Descrizione, codsede, "
                            "dscsede AS Sede, stato AS Stato FROM ctrbolle ORDER BY anno, numero"));
  vedo();
  desutew->setText(ctx_.ws().dessoc.str());
  selectFirstRow(*flex1);
  flex1->setFocus();
}

void bol08::vedo() { setGridWidths(*flex1, 200, {600, 700, 1200, 700, 3000, 800, 3200}); }

void bol08::takeRow(int row) {
  // A refused row, such as the -1 passed for a grid without a current cell, leaves the working
  // state untouched.
  if (row < 0 || row >= data1_->rowCount()) return;
  WorkingState& ws = ctx_.ws();
  ws.annolav = data1_->value(row, data1_->columnIndex(QStringLiteral("anno"))).toInt();
  // The cell's text must be in ISO form, as 2024-03-05; other text gives an invalid QDate, which
  // is stored all the same.
  ws.datadoc = QDate::fromString(data1_->value(row, data1_->columnIndex(QStringLiteral("Data"))).toString(),
                                 Qt::ISODate);
}

bool bol08::enterPressed(QWidget* field) {
  // Enter is handled here for the grid alone; other fields keep the base form's handling.
  if (field == flex1) {
    const QModelIndex current = flex1->currentIndex();
    takeRow(current.isValid() ? current.row() : -1);
    return false;
  }
  return Form::enterPressed(field);
}

}  // namespace orva::exchange
