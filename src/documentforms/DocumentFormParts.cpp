/*
 * Builds and fills the parts the document entry forms have in common: header rows, the line entry
 * row, the lines grid, the VAT summary and the messages for refused writes. Widgets and grid
 * models are created for the form, which finds them again by name, while the layouts are handed
 * back for the caller to place. When a line is taken back, its cells become text by the same
 * number rule as the grid, and its kind is reduced to item or text. Refusals are shown first and
 * then move the focus to the box concerned.
 */
#include "documentforms/DocumentFormParts.h"

#include <QGridLayout>
#include <QMetaObject>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <algorithm>
#include <QVBoxLayout>

#include "documentforms/MadeHeader.h"
#include "documents/DocumentMessages.h"
#include "documents/DocumentStates.h"
#include "app/WorkingState.h"
#include "app/company/FieldColour.h"
#include "items/card/art20.h"
#include "documents/LineWrite.h"
#include "documents/VatBreakdown.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/MirroredGridModel.h"
#include "platform/forms/QueryGrid.h"

namespace orva {

// Without a focus policy the box is passed over by Tab and by clicks, so the clerk's typing never
// lands in it.
void showOnly(QLineEdit* box) {
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  paintFieldBase(box, Form::lightGrey());
}

QGroupBox* totalFrame(QWidget* parent, const QString& title, QLineEdit* box) {
  auto* frame = new QGroupBox(title, parent);
  auto* inside = new QVBoxLayout(frame);
  inside->setContentsMargins(6, 2, 6, 4);
  inside->addWidget(box);
  return frame;
}

// The layout has no parent yet; the caller must add it to another layout or set it on a widget,
// which then owns it.
QGridLayout* headerGrid() {
  auto* head = new QGridLayout;
  head->setHorizontalSpacing(8);
  return head;
}

QLabel* headerLabel(QWidget* parent, const char* text) { return new QLabel(QString::fromUtf8(text), parent); }

// Captions sit in column 0 and the items share one nested row in column 1, so captions line up
// while each row divides its own width. A label among the items starts a new pair and gets a 14
// pixel gap before it.
void addHeaderRow(QGridLayout* head, QWidget* parent, int row, const QString& caption,
                  const QList<HeaderItem>& items) {
  head->addWidget(new QLabel(caption, parent), row, 0);
  auto* line = new QHBoxLayout;
  line->setSpacing(4);
  for (const auto& [w, stretch] : items) {
    if (qobject_cast<QLabel*>(w)) line->addSpacing(14);
    line->addWidget(w, stretch);
  }
  head->addLayout(line, row, 1);
}

// Box i stands under its caption in column i. A width above 0 fixes the box; a width of 0 lets its
// column stretch, and several such columns share the spare room.
QGridLayout* lineEntryRow(QWidget* parent, const QList<LineBox>& boxes) {
  auto* entry = new QGridLayout;
  entry->setHorizontalSpacing(4);
  for (int i = 0; i < boxes.size(); ++i) {
    entry->addWidget(new QLabel(boxes[i].caption, parent), 0, i);
    entry->addWidget(boxes[i].box, 1, i);
    if (boxes[i].width > 0) boxes[i].box->setFixedWidth(boxes[i].width);
    else entry->setColumnStretch(i, 1);
  }
  return entry;
}

void fixWidths(std::initializer_list<std::pair<QLineEdit*, int>> boxes) {
  for (const auto& [box, width] : boxes) box->setFixedWidth(width);
}

void showTotalBoxes(std::initializer_list<QLineEdit*> boxes) {
  for (QLineEdit* total : boxes) {
    showOnly(total);
    total->setAlignment(Qt::AlignRight);
  }
}

// The first pair whose source is `field` wins. False means no pair applied and the key is still to
// be handled.
bool moveOnEnter(QWidget* field, const QList<QPair<QWidget*, QWidget*>>& moves) {
  for (const auto& [from, to] : moves) {
    if (field == from) {
      to->setFocus();
      return true;
    }
  }
  return false;
}

namespace form_parts {

// A view does not take ownership of its model, so the model must belong to something that lives as
// long as the grid; both callers below parent it to the form.
QTableView* showLines(Form& form, const char* name, GridModel& lines, const QSet<QString>& dateColumns) {
  auto* grid = form.make<QTableView>(QString::fromLatin1(name));
  lines.setObjectName(QStringLiteral("Data1"));
  lines.setNumberText(fourDecimalNumber);
  if (!dateColumns.isEmpty()) lines.setDateColumns(dateColumns);
  setUpGrid(*grid);
  grid->setModel(&lines);
  return grid;
}

}  // namespace form_parts

QTableView* makeLinesGrid(Form& form, const char* name, GridModel*& lines, const QSet<QString>& dateColumns) {
  lines = new GridModel(&form);
  return form_parts::showLines(form, name, *lines, dateColumns);
}

// `lines` is set before the grid is built, so the caller's pointer is valid by the time `enter`
// can run. No date columns are passed on for this grid.
QTableView* makeEditedLinesGrid(Form& form, const char* name, MirroredGridModel*& lines, const QSet<int>& editable,
                                std::function<void()> enter) {
  lines = new MirroredGridModel(&form);
  lines->setEditableColumns(editable);
  QTableView* grid = form_parts::showLines(form, name, *lines, {});
  editInPlace(*grid, std::move(enter));
  return grid;
}

// Box names count from 1 while the arrays count from 0: index 0 holds iva1w, impo1w and imps1w.
// The description puts the digit last, as in divaw1.
void makeVatSummary(Form& form, VatColumn& code, VatColumn& taxable, VatColumn& tax, VatColumn* description) {
  for (int r = 0; r < 5; ++r) {
    const QString n = QString::number(r + 1);
    code[r] = form.make<QLineEdit>(QStringLiteral("iva%1w").arg(n));
    taxable[r] = form.make<QLineEdit>(QStringLiteral("impo%1w").arg(n));
    tax[r] = form.make<QLineEdit>(QStringLiteral("imps%1w").arg(n));
    if (description) (*description)[r] = form.make<QLineEdit>(QStringLiteral("divaw%1").arg(n));
    for (QLineEdit* box : {code[r], taxable[r], tax[r]}) showOnly(box);
    if (description) showOnly((*description)[r]);
    taxable[r]->setAlignment(Qt::AlignRight);
    tax[r]->setAlignment(Qt::AlignRight);
  }
}

// Captions are matched to columns by position alone, so they must come in the order code, taxable,
// tax and then description. They take row 0, which puts the boxes of index r in row r + 1.
QGridLayout* vatSummaryGrid(QWidget* parent, const QList<const char*>& captions, const VatColumn& code,
                            const VatColumn& taxable, const VatColumn& tax, const VatColumn* description,
                            bool tight) {
  auto* summary = new QGridLayout;
  if (tight) {
    summary->setHorizontalSpacing(4);
    summary->setVerticalSpacing(2);
  }
  for (int c = 0; c < captions.size(); ++c)
    summary->addWidget(new QLabel(QString::fromUtf8(captions[c]), parent), 0, c);
  QList<std::pair<const VatColumn*, int>> columns{{&code, 36}, {&taxable, 100}, {&tax, 90}};
  if (description) columns.append({description, 140});
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < columns.size(); ++c) {
      QLineEdit* box = (*columns[c].first)[r];
      summary->addWidget(box, r + 1, c);
      box->setFixedWidth(columns[c].second);
    }
  }
  return summary;
}

// All five rows are emptied first, as a summary with two rates would otherwise leave the third row
// of an earlier one on show. Description boxes are not touched here.
void showVatRows(const VatColumn& code, const VatColumn& taxable, const VatColumn& tax,
                 const documents::VatSummary& summary) {
  static const QString kShown = QStringLiteral("#,###,##0.00");
  for (int r = 0; r < 5; ++r)
    for (QLineEdit* box : {code[r], taxable[r], tax[r]}) box->clear();
  // The limit of 5 matches the boxes; the loop below indexes them without a check of its own.
  const std::vector<documents::VatSummaryRow> rows = documents::vatSummaryRows(summary, 5, false);
  for (size_t r = 0; r < rows.size(); ++r) {
    code[r]->setText(rows[r].code);
    taxable[r]->setText(formatNumber(rows[r].taxable, kShown));
    tax[r]->setText(formatNumber(rows[r].tax, kShown));
  }
}

namespace document_form_parts {

struct LineBoxLook {
  const char* name;
  int maxLength;  // 0: none
  const char* tip;
  bool number;
};

// Lengths count characters, and the number boxes have no limit, only right alignment. A box's look
// is found by its exact name, case included.
constexpr LineBoxLook kLineBoxes[] = {
    {"codarw", 15, "Clicca qui e poi premi F3 per ricercare un Articolo", false},
    {"Eanw", 13, nullptr, false},
    {"descrw", 50, nullptr, false},
    {"umw", 2, nullptr, false},
    {"Lottow", 15, nullptr, false},
    {"ivaw", 2, "Premere F3  per selezionare il codice iva", false},
    {"Statow", 1, "Immettere V=Vendita,O=Omaggio,S=Sconto Marce", false},
    {"colliw", 0, nullptr, true},
    {"quanw", 0, nullptr, true},
    {"prezzow", 0, nullptr, true},
    {"scow", 0, nullptr, true},
    {"sco2w", 0, nullptr, true},
};

}  // namespace document_form_parts

// A name that is not in the table still gives a box, with Qt's default length and alignment and no
// tip.
QLineEdit* makeLineBox(Form& form, const char* name) {
  auto* box = form.make<QLineEdit>(QString::fromLatin1(name));
  for (const auto& look : document_form_parts::kLineBoxes) {
    if (qstrcmp(look.name, name) != 0) continue;
    if (look.maxLength > 0) box->setMaxLength(look.maxLength);
    if (look.tip) box->setToolTip(QString::fromUtf8(look.tip));
    if (look.number) box->setAlignment(Qt::AlignRight);
  }
  return box;
}

// The last argument is a column index, not a count: seven widths cover columns 0 to 6.
void layLineGrid(QTableView& grid, int selectorTwips, const QList<int>& columnTwips) {
  setGridWidths(grid, selectorTwips, columnTwips);
  widenToContents(grid, 0, int(columnTwips.size()) - 1);
}

// Only values typed as double go through the four-decimal format; a number the store delivers as
// text is returned as it came. A null or a missing value becomes an empty string, not a zero.
QString lineCellText(const GridModel& lines, int row, const QString& column) {
  const QVariant v = gridValue(lines, row, column);
  if (v.isNull() || !v.isValid()) return {};
  if (v.typeId() == QMetaType::Double) return fourDecimalNumber(Currency::fromVariant(v));
  return v.toString();
}

// Each box is overwritten, also with an empty text when its cell is null, so nothing of the line
// typed before remains in these boxes.
void takeBackCells(const GridModel& lines, int row, const QList<LineCell>& cells, bool trimmed) {
  for (const LineCell& cell : cells) {
    const QString text = lineCellText(lines, row, QString::fromLatin1(cell.column));
    cell.box->setText(trimmed ? text.trimmed() : text);
  }
}

// Anything but the text kind counts as an item line, an empty cell included. The cell is trimmed
// because padding would make the comparison fail.
QString takenLineKind(const GridModel& lines, int row) {
  return gridValue(lines, row, QStringLiteral("tipmov")).toString().trimmed() == documents::line_kind::kText
             ? documents::line_kind::kText
             : documents::line_kind::kItem;
}

// True means the amount was refused and the caller must stop its save. A null `box` shows the
// message and leaves the focus alone.
bool refuseAmount(Form& form, const std::optional<documents::AmountRefusal>& refusal, QLineEdit* box) {
  if (!refusal) return false;
  form.messages().critical(documents::amountRefusal(*refusal).message);
  if (box) box->setFocus();
  return true;
}

// A failed write recorded by the database comes before the refusal's own tone, so a notice is not
// shown as mere information when the store has failed. Pass a null `data` when no write is
// involved.
void sayRefusal(Form& form, db::Database* data, const documents::LineRefusal& refusal, WriteAction action) {
  if (data && data->writeFailure().failed()) form.reportFailedWrite(action, data, refusal.message);
  else if (refusal.notice) form.messages().info(refusal.message);
  else form.messages().critical(refusal.message);
  if (refusal.focus.isEmpty()) return;
  // The box is looked up by object name; when the form has none of that name, the focus stays
  // where it is.
  if (auto* box = form.findChild<QWidget*>(refusal.focus)) box->setFocus();
}

// The made header is forgotten and the message shown before the form lets go of its content. The
// close is queued with the form as its context, so Qt drops the call if the form is deleted first.
void letGoOfGoneDocument(Form& form, MadeHeader* made) {
  if (made) made->forget();
  form.messages().critical(documents::kMsgDocumentGone);
  form.letGoOfWhatItHolds();
  // Once the action that wrote is over (its own closing among them).
  QMetaObject::invokeMethod(&form, [&form] { form.close(); }, Qt::QueuedConnection);
}

// Does nothing when the program has no "art20" form.
void openSoldItemCard(Form& form, const QString& code) {
  // Opened for a sale: what follows its save is the sale's.
  if (form.forms().has(QStringLiteral("art20")))
    form.forms().show<art20>(QStringLiteral("art20"), ItemCardOpening{code, "V"});
}

}  // namespace orva
