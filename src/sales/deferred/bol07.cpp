/*
 * Shows the rows that the last check left in `ctrbolle`; no note is checked or changed here. The
 * opening handed over before the load sets the two dates shown and the sort order, and the load
 * builds its query from it. A double click and Enter both end in openNote, which passes the row's
 * key to the shared opening of a picked document.
 */
#include "sales/deferred/bol07.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documentforms/DocumentPick.h"
#include "documentforms/ListFormParts.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"

namespace orva::sales {

// Only builds and wires the widgets. The grid stays empty until onLoad, because openOn hands over
// the dates and the order after construction.
bol07::bol07(Context& ctx) : Form(ctx, QStringLiteral("bol07")), ctx_(ctx) {
  data1w = displayBox(*this, "data1w", 10);
  data2w = displayBox(*this, "data2w", 10);
  for (QLineEdit* box : {data1w, data2w}) {
    QPalette grey = box->palette();
    grey.setColor(QPalette::Base, lightGrey());
    box->setPalette(grey);
    box->setMaximumWidth(110);
  }
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  data1_ = new GridModel(this);
  data1_->setObjectName(QStringLiteral("Data1"));
  // "Data" is the alias the query in onLoad gives to `dataor`; openNote picks the date by the same
  // name, so the three change together.
  data1_->setDateColumns({QStringLiteral("Data")});
  setUpGrid(*flex1);
  flex1->setModel(data1_);
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

  auto* frame = new QGroupBox(QStringLiteral("Selezioni"), this);
  frame->setObjectName(QStringLiteral("Frame1"));
  {
    auto* g = new QHBoxLayout(frame);
    g->addWidget(new QLabel(QStringLiteral("Dalla Data Bolle"), frame));
    g->addWidget(data1w);
    g->addWidget(new QLabel(QStringLiteral("Alla Data Bolle"), frame));
    g->addWidget(data2w);
    g->addStretch(1);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(flex1, 1);
  layout->addLayout(buttonRow({}, Command2));
  resize(1000, 560);

  connect(flex1, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { openNote(at.row()); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

// The query has no WHERE: the dates in the boxes are shown for information and filter nothing.
void bol07::onLoad() {
  const WorkingState& ws = ctx_.ws();
  QString sql = QStringLiteral(
      "SELECT anno, numero, dataor AS Data, cliente, dsccliente AS Descrizione, codsede, dscsede AS Sede, "
      "stato AS Stato, tipodoc, codtipdoc FROM ctrbolle");
  // By customer, note 10 of customer 5 comes before note 3 of customer 7; by number, within one
  // year, note 3 comes first.
  sql += opening_.byCustomer ? QStringLiteral(" ORDER BY cliente, codsede, anno, numero")
                             : QStringLiteral(" ORDER BY anno, numero");
  reloadGrid(*data1_, ctx_.dataDb(), sql);
  data1w->setText(formatDate(opening_.from));
  data2w->setText(formatDate(opening_.to));
  vedo();
  selectFirstRow(*flex1);
  setWindowTitle(QStringLiteral("Fatturazione Differita - Controllo bolle ") + QString::number(ws.codsoc) + u' ' +
                 ws.dessoc.shown() + u' ' + QString::number(ws.annolav));
  flex1->setFocus();
}

// The widths carry no column names, so they depend on the column order of the SELECT in onLoad.
void bol07::vedo() { setGridWidths(*flex1, 200, {600, 700, 1200, 700, 3000, 800, 3200}); }

// A row outside the grid is ignored, which lets enterPressed pass -1 when no cell is current.
void bol07::openNote(int row) {
  if (row < 0 || row >= data1_->rowCount()) return;
  const PickedDocument note = pickedRow(*data1_, row, {"numero", "anno", "tipodoc", "codtipdoc", "Data"});
  // A note deleted since the check opens nothing: the entry form never
  // starts a new one from here.
  const PickResult opened = openPickedDocument(ctx_, note);
  if (opened == PickResult::Missing) tellPick(*this, opened, {});
}

bool bol07::enterPressed(QWidget* field) {
  if (field == flex1) {
    const QModelIndex current = flex1->currentIndex();
    openNote(current.isValid() ? current.row() : -1);
    return false;
  }
  return Form::enterPressed(field);
}

// Escape closes the list only from the grid; elsewhere it is reported as not handled.
bool bol07::escapePressed(QWidget* field) {
  if (field != flex1) return false;
  close();
  return true;
}

}  // namespace orva::sales
