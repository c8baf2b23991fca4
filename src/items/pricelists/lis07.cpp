/*
 * Builds the card of one sale price list, fills it from the stored header and writes it back,
 * alone or together with the item rows generated for it. Both command buttons go through
 * checkedHeader, then writeHeader, then becomeWorkingList; the generating path wraps the header
 * and the rows in one transaction. opened_ ties these steps together: it holds the code under
 * which the header is currently stored, so it follows each successful write and goes back when a
 * generation fails. Closing the card hands that code to the catalogue.
 */
#include "items/pricelists/lis07.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "items/pricelists/ListGeneration.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/RunningBar.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/PlatformMessages.h"
#include "app/SharedMessages.h"
#include "items/pricelists/itemrows/ItemRowMessages.h"

namespace orva {

namespace lis07_detail {

constexpr int kProgressEnd = 1005;

// A combo of codes shown by their descriptions, with an empty first entry
// for "none chosen".
void fillCodes(QComboBox* combo, db::Database* data, const QString& sql) {
  // Emptied first, so filling the combo again does not double its entries.
  combo->clear();
  combo->addItem(QString(), QVariant());
  // With no database the combo keeps its blank entry alone, which the handlers read as no choice.
  if (!data) return;
  // The query has to name its columns `shown` and `code`: the first becomes the visible text, the
  // second the entry's data.
  for (auto rs = db::Recordset::query(*data, sql); !rs.eof(); rs.moveNext())
    combo->addItem(rs.text(QStringLiteral("shown")), rs.field(QStringLiteral("code")));
}

}  // namespace lis07_detail

lis07::lis07(Context& ctx) : Form(ctx, QStringLiteral("lis07")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Listini"));
  buildLayout();
  setEntryOrder({codlisw, deslisw, percew, datvalw, notew});
  // The header's boxes, which its save and the generation write, and the
  // rounding the generation prices the rows it keeps with. The way the
  // rows are made and the groups or the list they are made from only
  // steer the run over the items: nothing of them is kept.
  writesItsBoxes();
  notWritten({Option1, Option2, Option3, DBCombo1, DBCombo2, DBCombo3}, NotWritten::RunParameter);

  // A change of option fires `toggled` twice, once for the button going off and once for the one
  // coming on. optionChanged only reads the buttons, so the second pass settles the frames.
  connect(Option1, &QRadioButton::toggled, this, [this] { optionChanged(); });
  connect(Option2, &QRadioButton::toggled, this, [this] { optionChanged(); });
  connect(Option3, &QRadioButton::toggled, this, [this] { optionChanged(); });
  // `activated` comes from the user's choice only, not from filling a combo or setting its index
  // in code. The remembered groups and source list therefore do not change in fillChoices, and
  // onLoad has to reset them itself.
  connect(DBCombo2, &QComboBox::activated, this, [this] { firstGroupChosen(); });
  connect(DBCombo1, &QComboBox::activated, this, [this] { lastGroupChosen(); });
  connect(DBCombo3, &QComboBox::activated, this, [this] { sourceListChosen(); });
  connect(Command2, &QPushButton::clicked, this, [this] { a_lis(); });
  connect(Command1, &QPushButton::clicked, this, [this] { crea(); });
  connect(Command6, &QPushButton::clicked, this, [this] { uscita(); });
}

void lis07::buildLayout() {
  // The boxes must exist before arrangeBoxes puts their pointers into the layouts.
  makeBoxes();
  arrangeBoxes();
}

void lis07::makeBoxes() {
  Label9 = titleLabel(*this, QStringLiteral("Label9"), QStringLiteral("Gestione  Listini"));

  codlisw = make<QLineEdit>(QStringLiteral("codlisw"));
  codlisw->setMaxLength(2);
  codlisw->setAlignment(Qt::AlignCenter);
  codlisw->setToolTip(QStringLiteral("Es: 01,02, A1,B1 ecc."));
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"));
  deslisw->setMaxLength(45);
  percew = make<QLineEdit>(QStringLiteral("percew"));
  percew->setAlignment(Qt::AlignRight);
  datvalw = make<QLineEdit>(QStringLiteral("datvalw"));
  takeDates(datvalw);
  datvalw->setMaxLength(10);
  notew = make<QPlainTextEdit>(QStringLiteral("notew"));
  notew->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  agcos = make<QCheckBox>(QStringLiteral("agcos"));
  agcos->setText(QStringLiteral("Aggiorna costi su listino"));
  lisref = make<QCheckBox>(QStringLiteral("lisref"));
  lisref->setText(QStringLiteral("Listino riferimento"));
  manu = make<QCheckBox>(QStringLiteral("manu"));
  manu->setText(QStringLiteral("Imm.man. PV"));
  manu->setToolTip(QStringLiteral("Consente di inserire qualsiasi PV senza calcolo"));

  Option1 = make<QRadioButton>(QStringLiteral("Option1"));
  Option1->setText(QStringLiteral("Per Gruppo merceologico"));
  Option2 = make<QRadioButton>(QStringLiteral("Option2"));
  Option2->setText(QStringLiteral("Da un listino esistente"));
  Option3 = make<QRadioButton>(QStringLiteral("Option3"));
  Option3->setText(QStringLiteral("Manuale"));

  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo3 = make<QComboBox>(QStringLiteral("DBCombo3"));
  nrdecw = make<QComboBox>(QStringLiteral("nrdecw"));
  nrcentw = make<QComboBox>(QStringLiteral("nrcentw"));
  Label10 = make<QLabel>(QStringLiteral("Label10"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, lis07_detail::kProgressEnd);

  Command2 = commandButton(*this, "Command2", QStringLiteral("Aggiorna"), QStringLiteral("Uscita programma"));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Crea/Aggiorna  Listino"),
                          QStringLiteral("Conferma categoria"));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Uscita"), QStringLiteral("Uscita programma"));
}

// The list's data and its settings beside the way it is made, the groups or
// the source list below, the rounding, the progress and the buttons.
void lis07::arrangeBoxes() {
  auto* list = new QGroupBox(QStringLiteral("Listino"), this);
  auto* listForm = new QFormLayout(list);
  listForm->addRow(QStringLiteral("Codice"), codlisw);
  listForm->addRow(QStringLiteral("Descrizione"), deslisw);
  auto* markup = new QHBoxLayout;
  markup->addWidget(percew);
  markup->addWidget(new QLabel(QStringLiteral("% di maggiorazione sul Costo Finito"), this));
  listForm->addRow(QStringLiteral("Percentuale"), markup);
  listForm->addRow(QStringLiteral("Data Inizio Validità"), datvalw);
  listForm->addRow(QStringLiteral("N o t e"), notew);

  auto* settings = new QGroupBox(QStringLiteral("Impostazioni"), this);
  auto* settingsBox = new QVBoxLayout(settings);
  for (QWidget* w : {static_cast<QWidget*>(agcos), static_cast<QWidget*>(lisref), static_cast<QWidget*>(manu)})
    settingsBox->addWidget(w);
  settingsBox->addStretch(1);

  auto* kind = new QGroupBox(QStringLiteral("Tipo scelta per creazione listino"), this);
  auto* kindBox = new QVBoxLayout(kind);
  for (QRadioButton* o : {Option1, Option2, Option3}) kindBox->addWidget(o);

  FrameGruppi = new QGroupBox(QStringLiteral("Selezione Gruppi"), this);
  FrameGruppi->setObjectName(QStringLiteral("FrameGruppi"));
  auto* groups = new QFormLayout(FrameGruppi);
  groups->addRow(QStringLiteral("Dal gruppo"), DBCombo2);
  groups->addRow(QStringLiteral("Al gruppo"), DBCombo1);
  FrameListino = new QGroupBox(QStringLiteral("Selezione Listino"), this);
  FrameListino->setObjectName(QStringLiteral("FrameListino"));
  auto* source = new QFormLayout(FrameListino);
  source->addRow(QStringLiteral("Dal Listino"), DBCombo3);

  auto* rounding = new QGroupBox(QStringLiteral("Arrotondamenti"), this);
  auto* roundingForm = new QFormLayout(rounding);
  roundingForm->addRow(QStringLiteral("Prezzo di vendita Nr. Decimali"), nrdecw);
  roundingForm->addRow(QStringLiteral("P.V. Ivato Nr.Cent per eccesso"), nrcentw);

  auto* grid = new QGridLayout;
  // The list's data spans two rows, so that the settings and the kind of creation stack beside it.
  grid->addWidget(list, 0, 0, 2, 1);
  grid->addWidget(settings, 0, 1);
  grid->addWidget(kind, 1, 1);
  grid->addWidget(FrameGruppi, 2, 0);
  grid->addWidget(FrameListino, 3, 0);
  grid->addWidget(rounding, 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command2);
  buttons->addWidget(Command1);
  buttons->addStretch(1);
  buttons->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label9);
  layout->addLayout(grid);
  layout->addWidget(Label10);
  layout->addWidget(ProgressBar1);
  layout->addLayout(buttons);
  resize(900, 560);
}

// Rebuilds the entries of the five combos. The rounding combos carry their number as entry data,
// which runGeneration reads back as an integer, so an entry added here needs its data too.
void lis07::fillChoices() {
  db::Database* data = ctx_.dataDb();
  // Sorted by description because the range is chosen by description: firstGroupChosen and
  // lastGroupChosen keep the shown text, not the code.
  const QString groups = QStringLiteral("SELECT dscgruppo AS shown, codgru AS code FROM gruppi ORDER BY dscgruppo");
  lis07_detail::fillCodes(DBCombo2, data, groups);
  lis07_detail::fillCodes(DBCombo1, data, groups);
  lis07_detail::fillCodes(DBCombo3, data,
                          QStringLiteral("SELECT dsclistino AS shown, codlis AS code FROM listini ORDER BY codlis"));
  nrdecw->clear();
  for (int d = 1; d <= 5; ++d) nrdecw->addItem(QString::number(d), d);
  // Index 1 is the second entry, so the sale price starts at 2 decimals.
  nrdecw->setCurrentIndex(1);
  nrcentw->clear();
  for (int c : {0, 5, 10}) nrcentw->addItem(QString::number(c), c);
  // Index 0 is the entry 0, the first of 0, 5 and 10.
  nrcentw->setCurrentIndex(0);
}

// Settles which list the card is for, then fills the boxes from its header, and last the combos
// and the frames. The choices kept from the combos are cleared here because fillChoices puts each
// combo back on its default entry.
void lis07::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.manlisatt = 0;
  sourceList_.clear();
  firstGroup_.reset();
  lastGroup_.reset();
  // A list handed over through openOn wins; the working list serves only when nothing was handed
  // over.
  if (!opening_) opening_ = workingListOpening(ws);
  opened_ = opening_->list.trimmed();

  db::Database* data = ctx_.dataDb();
  // A missing database is treated like a missing header, and the card opens as for a new list.
  const std::optional<items::SaleListHeader> header = data ? items::readSaleList(*data, opened_) : std::nullopt;
  const QDate today = ctx_.clock().today();
  // A new list gets only its code and today's date. The markup stays blank, which checkedHeader
  // later turns into 0, and the description has to be typed before anything is saved.
  if (!header) {
    codlisw->setText(opened_);
    datvalw->setText(formatDate(today));
  } else {
    codlisw->setText(header->codlis.trimmed());
    deslisw->setText(header->dsclistino);
    percew->setText(formatNumber(header->perce, QString::fromLatin1(kPercentPattern)));
    manu->setChecked(header->przmanu == 1);
    // A header stored without a valid date shows today's, and the next save writes that date.
    datvalw->setText(formatDate(header->datval.isValid() ? header->datval : today));
    notew->setPlainText(header->note);
    agcos->setChecked(header->agcos);
    lisref->setChecked(header->lisref);
  }
  fillChoices();
  Option1->setChecked(true);
  // Called directly because `toggled` stays silent when Option1 was already checked, and the
  // frames would then not be set.
  optionChanged();
  ProgressBar1->hide();
}

// At most one frame shows: the groups for Option1, the source list for Option2, neither for
// Option3.
void lis07::optionChanged() {
  FrameGruppi->setVisible(Option1->isChecked());
  FrameListino->setVisible(Option2->isChecked());
}

// The blank entry removes the lower bound, so the generation receives no value rather than an
// empty text. A description is cut to 45 characters.
void lis07::firstGroupChosen() {
  const QString text = DBCombo2->currentText();
  if (text.isEmpty()) firstGroup_.reset();
  else firstGroup_ = text.left(45);
}

// Works like firstGroupChosen, for the upper bound of the range.
void lis07::lastGroupChosen() {
  const QString text = DBCombo1->currentText();
  if (text.isEmpty()) lastGroup_.reset();
  else lastGroup_ = text.left(45);
}

// Keeps the code, unlike the group handlers. The blank entry has no data and gives an empty
// string, which runGeneration replaces with two blanks.
void lis07::sourceListChosen() { sourceList_ = DBCombo3->currentData().toString(); }

// Tests the markup, the date, the description and the code in that order and stops at the first
// refusal, so the user sees one message at a time. Nothing is written here; the only box it fills
// in is a blank markup, which becomes 0.
std::optional<items::SaleListHeader> lis07::checkedHeader() {
  if (percew->text().trimmed().isEmpty()) percew->setText(QStringLiteral("0"));
  const std::optional<Decimal> markup = parseDecimal(percew->text());
  if (!markup) {
    messages().info(kMsgListNotNumeric);
    percew->setFocus();
    return std::nullopt;
  }
  if (datvalw->text().trimmed().isEmpty()) {
    messages().info(kMsgListNoDate);
    return std::nullopt;
  }
  const std::optional<QDate> valid = typedDate(datvalw);
  if (!valid) {
    messages().info(kMsgBadDate);
    return std::nullopt;
  }
  if (deslisw->text().trimmed().isEmpty()) {
    messages().critical(kMsgListNoDescription);
    chiaro();
    paintFieldBase(deslisw, yellow());
    return std::nullopt;
  }
  // A header without a code could never be chosen again.
  if (codlisw->text().trimmed().isEmpty()) {
    messages().critical(kMsgListShortCode);
    chiaro();
    paintFieldBase(codlisw, yellow());
    return std::nullopt;
  }
  items::SaleListHeader h;
  // The code is trimmed, as opened_ is on load, so blanks around it do not make it look like
  // another code. The description is only tested trimmed and is kept as typed.
  h.codlis = codlisw->text().trimmed();
  h.dsclistino = deslisw->text();
  h.perce = *markup;
  h.datval = *valid;
  h.note = notew->toPlainText();
  h.przmanu = manu->isChecked() ? 1 : 0;
  h.agcos = agcos->isChecked();
  h.lisref = lisref->isChecked();
  return h;
}

// Passes the stored code and the new header separately, which is what lets the code itself be
// changed: with opened_ at 01 and 02 in the box, the list opened as 01 is written as 02, and
// opened_ then becomes 02. Both refusals leave opened_ alone, so the user can correct the boxes
// and try again.
bool lis07::writeHeader(const items::SaleListHeader& header) {
  db::Database* data = ctx_.dataDb();
  const WriteDoor door(*this);
  const items::SaleListWrite written =
      data ? items::writeSaleList(*data, opened_, header) : items::SaleListWrite::Refused;
  if (written == items::SaleListWrite::Duplicate) {
    messages().critical(kMsgListDuplicate);
    return false;
  }
  if (written == items::SaleListWrite::Refused) {
    door.failed(WriteAction::Save, data, kMsgListNotSaved);
    return false;
  }
  // From now on the card writes the header it has just written: saving a
  // new list twice, or after a change of code, edits that one row.
  opened_ = header.codlis;
  return true;
}

void lis07::becomeWorkingList(const items::SaleListHeader& header) {
  // The catalogue, the rows editor and the print open on the working list:
  // it is the list just written, under its code, description and markup,
  // not what the catalogue's grid handed over before a change of code or
  // before a new list.
  WorkingState& ws = ctx_.ws();
  ws.lisatt = header.codlis;
  ws.dlisatt = header.dsclistino;
  ws.perlisatt = header.perce.toCurrency();
}

// Saves the header without touching the rows. The card stays open, and the working list changes
// only once the write has succeeded.
bool lis07::a_lis() {
  const std::optional<items::SaleListHeader> header = checkedHeader();
  if (!header || !writeHeader(*header)) return false;
  becomeWorkingList(*header);
  messages().info(kMsgListSaved);
  return true;
}

// Writes the header and generates the rows in one transaction. Returning before the commit leaves
// neither in place, so the state outside the database (opened_, the working list, the item in
// hand) has to match the old data on each failing path.
bool lis07::runGeneration(const items::SaleListHeader& header) {
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  items::GenerationTarget target;
  target.list = header.codlis;
  target.description = header.dsclistino;
  target.markup = header.perce;
  target.validFrom = header.datval;
  target.today = ctx_.clock().today();
  target.decimals = nrdecw->currentData().toInt();
  target.step = items::centStepOf(nrcentw->currentData().toInt());

  Label10->setText(items::kMsgCreatingLists);
  // Painted at once, since the work starts before control returns to the event loop.
  Label10->repaint();

  // writeHeader moves opened_ on before the commit. If a card opened on 01 is renamed to 02 and
  // the run then fails, opened_ must return to 01, or the next save would look for a header that
  // was never committed.
  const QString previous = opened_;
  // The header and the rows are written together, or neither; the door
  // outlives the transaction, so it sees its commit.
  const WriteDoor door(*this);
  db::Transaction tx(*data);
  if (!writeHeader(header)) return false;
  // The generation has no stop button: the bar and the row in hand only.
  const std::optional<items::GenerationResult> result =
      RunningBar(ProgressBar1, nullptr, Label10).run([&](const RunStepReport& progress) {
        // Only Option1 and Option2 lead here; crea handles Option3 itself, so anything other than
        // Option1 means a source list.
        return Option1->isChecked()
                   ? items::generateFromGroups(*data, target, {firstGroup_, lastGroup_}, progress)
                   : items::generateFromList(*data, target,
                                             sourceList_.isEmpty() ? QStringLiteral("  ") : sourceList_, progress);
      });
  // A run without a result skips the commit, because the test stops at its first half.
  if (!result || !tx.commit()) {
    opened_ = previous;
    door.failed(WriteAction::Save, data, kMsgNotGenerated);
    return false;
  }
  // Done after the commit, so the working list never names a list that was rolled back.
  becomeWorkingList(header);
  // A run that reports no last item leaves the item selected before it in place.
  if (!result->lastItem.isEmpty()) ctx_.ws().artsel = result->lastItem;
  return true;
}

void lis07::crea() {
  const std::optional<items::SaleListHeader> header = checkedHeader();
  if (!header) return;
  // The manual option writes the header alone and leaves the rows as they are.
  if (Option3->isChecked()) {
    if (!writeHeader(*header)) return;
    becomeWorkingList(*header);
  } else if (!runGeneration(*header)) {
    return;
  }
  messages().info(kMsgListSaved);
  Label10->setText(items::kMsgCreationDone);
  ProgressBar1->hide();
  // Closing goes through queryClose, which reads opened_; by now it holds the code just written.
  uscita();
}

void lis07::uscita() { close(); }

// Never refuses to close, so boxes changed but not saved are dropped without a question.
bool lis07::queryClose() {
  // Back to the catalogue, on the list written last or the one opened.
  forms().show<PriceListTarget>(QStringLiteral("lis06"), PriceListOpening{opened_, {}, {}});
  return true;
}

bool lis07::enterPressed(QWidget* field) {
  if (field == datvalw) {
    // Four digits ddmm take the working year.
    if (const auto date = typedDate(datvalw)) datvalw->setText(formatDate(*date));
  }
  // The notes are the last box: Enter stays there.
  if (field == notew) return false;
  return Form::enterPressed(field);
}

}  // namespace orva
