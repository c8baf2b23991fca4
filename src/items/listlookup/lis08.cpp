/*
 * Fills a grid from `listini` and passes the chosen price list to the rows editor. The first load
 * and each search go through run(), which reloads the grid and highlights its first row. takeRow()
 * turns a grid row into chosen_ and copies it to the shared working state. A click ends there,
 * Enter goes on to the editor, and crea() works later from the chosen_ that either of them left.
 * onLoad() clears both places, so a choice does not outlive a new load.
 */
#include "items/listlookup/lis08.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/pricelists/PriceListOpening.h"
#include "platform/forms/FormRegistry.h"
#include "master/agents/AgentMessages.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/QueryGrid.h"
#include "platform/format/ItalianDate.h"
#include "platform/PlatformMessages.h"
#include "app/SharedMessages.h"

namespace orva {

namespace lis08_detail {

// The aliases are the names by which takeRow() and setDateColumns() find their columns, so a
// renamed alias must be changed there too.
const QString kSelect = QStringLiteral(
    "SELECT codlis AS Codice, dsclistino AS Descrizione, perce AS Perc, datval AS DataV, note AS Note FROM listini");
// The leading blank matters: run() joins the pieces with nothing between them, and the filter
// passed by search() starts with a blank for the same reason.
const QString kOrder = QStringLiteral(" ORDER BY dsclistino");
// The sale price-rows editor, part of the price lists.
const QString kRowsEditor = QStringLiteral("art12");

}  // namespace lis08_detail

lis08::lis08(Context& ctx) : Form(ctx, QStringLiteral("lis08")), ctx_(ctx) {
  using namespace lis08_detail;
  setWindowTitle(QStringLiteral("Gestione Listini"));
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  takeDates(data1w);
  data1w->setMaxLength(10);
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  takeDates(data2w);
  data2w->setMaxLength(10);
  Command1 = make<QPushButton>(QStringLiteral("Command1"));
  Command1->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Command1->setToolTip(QStringLiteral("Crea  Listini"));
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
  Command2->setToolTip(QStringLiteral("Uscita programma"));

  const auto label = [this](const char* name, const QString& text) {
    auto* l = make<QLabel>(QString::fromLatin1(name));
    l->setText(text);
    return l;
  };
  auto* boxes = new QHBoxLayout;
  boxes->addWidget(label("Label1", QStringLiteral("Ricerca")));
  boxes->addWidget(ricw, 2);
  boxes->addWidget(label("Label2", QStringLiteral("Valido dal")));
  boxes->addWidget(data1w);
  boxes->addWidget(label("Label3", QStringLiteral(" Al")));
  boxes->addWidget(data2w);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addStretch(1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(flex1, 1);
  layout->addLayout(boxes);
  layout->addLayout(buttons);
  resize(720, 460);

  // model_ has no value before this point, and run(), takeRow() and model() all dereference it.
  auto* model = new GridModel(this);
  model->setObjectName(QStringLiteral("Data1"));
  model->setNumberText(fourDecimalNumber);
  model->setDateColumns({QStringLiteral("DataV")});
  model_ = model;
  setUpGrid(*flex1);
  flex1->setModel(model_);
  setEntryOrder({flex1, ricw, data1w, data2w});

  // Connected after model_ is set, because search() and rowClicked() both reach into the model.
  connect(ricw, &QLineEdit::textChanged, this, [this] { search(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { rowClicked(at.row()); });
  connect(Command1, &QPushButton::clicked, this, [this] { crea(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void lis08::onLoad() {
  // An empty filter lists every price list. The first row is only highlighted: clicked() comes
  // from the mouse, not from a selection, so chosen_ stays empty until a row is clicked or
  // entered.
  run(QString(), {});
  // Opening the chooser drops the working price list.
  chosen_.reset();
  WorkingState& ws = ctx_.ws();
  ws.lisatt = "  ";
  ws.dlisatt = "";
  ws.artsel = "";
  // Both boxes start on the day of the context's clock; crea() reads back data1w alone.
  const QString today = formatDate(ctx_.clock().today());
  data1w->setText(today);
  data2w->setText(today);
  flex1->setFocus();
}

// `where` is either empty or a whole clause with its own leading blank, and `params` holds one
// value for each ? in it. Widths and selection come after the reload, so they apply to the rows
// just read.
void lis08::run(const QString& where, const QVariantList& params) {
  reloadGrid(*model_, ctx_.dataDb(), lis08_detail::kSelect + where + lis08_detail::kOrder, params);
  vedo();
  selectFirstRow(*flex1);
}

void lis08::vedo() { setGridWidths(*flex1, 400, {700, 2500, 700, 1000, 3000}); }

// A lower bound, not a prefix match: typing M keeps the descriptions that start with M and also
// those from N on. It runs at each change of the text.
void lis08::search() { run(QStringLiteral(" WHERE dsclistino >= ?"), {searchFromText(ricw->text())}); }

// A false result leaves everything as it was: an earlier choice stays in chosen_ and in the
// working state.
bool lis08::takeRow(int row) {
  const QVariant code = gridValue(*model_, row, QStringLiteral("Codice"));
  if (!code.isValid()) return false;
  PriceListOpening chosen;
  chosen.list = code.toString();
  chosen.description = gridValue(*model_, row, QStringLiteral("Descrizione")).toString();
  chosen.markup = Currency::fromVariant(gridValue(*model_, row, QStringLiteral("Perc")));
  chosen_ = chosen;
  // The list stays in hand for the forms that follow.
  WorkingState& ws = ctx_.ws();
  ws.lisatt = chosen.list;
  ws.dlisatt = chosen.description;
  return true;
}

void lis08::rowClicked(int row) { takeRow(row); }

void lis08::rowEntered(int row) {
  // Past this line chosen_ holds a value, because takeRow() sets it whenever it returns true.
  if (!takeRow(row)) return;
  // The chooser stays open behind the editor; the date is handed over only
  // by "Crea  Listini".
  forms().show<PriceListTarget>(lis08_detail::kRowsEditor, *chosen_);
}

// The date is checked before the list, so with both missing only the date message appears. The
// working state gets the date before the list is checked.
void lis08::crea() {
  WorkingState& ws = ctx_.ws();
  // The editor dates the rows from this day: a text that is no date is not
  // handed over.
  const std::optional<QDate> valid = typedDate(data1w);
  if (!valid) {
    messages().info(kMsgBadDate);
    data1w->setFocus();
    return;
  }
  ws.datvsel = *valid;
  // The list chosen here, whatever list another window chose meanwhile.
  if (!chosen_ || chosen_->list.isBlank()) {
    messages().critical(kMsgChooseListFirst);
    return;
  }
  // The choice and the registry are taken out before close(), so that nothing after it reads a
  // member of this form.
  const PriceListOpening opening = *chosen_;
  FormRegistry& registry = forms();
  close();
  registry.show<PriceListTarget>(lis08_detail::kRowsEditor, opening);
}

bool lis08::enterPressed(QWidget* field) {
  if (field == flex1) {
    // In an empty grid the current index is invalid and its row() is -1, which takeRow() turns
    // away.
    rowEntered(flex1->currentIndex().row());
    return false;
  }
  // Enter in the boxes does nothing.
  if (field == ricw || field == data1w || field == data2w) return false;
  return Form::enterPressed(field);
}

}  // namespace orva
