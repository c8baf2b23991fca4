/*
 * Edits one logistic item and prints its pallet label. onLoad fills the boxes from the item named
 * in opening_; after that, typing in the content boxes rebuilds elements_ and its picture, and
 * typing a prefix rebuilds the serial and the SSCC. creo writes the item and goes back to the
 * list. stampa does not save the item: it stores the prefix, takes a serial for good and prints
 * what the boxes hold. The unit and VAT codes to be saved live in unit_ and vat_, which the combos
 * merely show and change.
 */
#include "items/logistic/e128b.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/Context.h"
#include "items/vatcodes/VatCodeRefusal.h"
#include "app/company/FieldColour.h"
#include "items/barcodes/BarPicture.h"
#include "items/barcodes/Code128.h"
#include "items/logistic/LogisticItem.h"
#include "items/logistic/PalletLabel.h"
#include "items/logistic/SsccCounter.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/print/PrintSurface.h"
#include "platform/PlatformMessages.h"
#include "items/card/ItemMessages.h"
#include "app/SharedMessages.h"

namespace orva::items {

namespace e128b_detail {

const QString kList = QStringLiteral("e128a");
const QString kItemList = QStringLiteral("art06");
const QString kItemLookUp = QStringLiteral("Art14");
// The card's picture boxes: 8000 twips wide, 1080 high, at 15 twips a pixel.
constexpr int kPictureWidth = 533;
constexpr int kPictureHeight = 72;

// A maxLength of 0 sets no limit, as the computed boxes need for their long texts. Read-only boxes
// take no focus, so the keyboard passes them by.
QLineEdit* box(Form& form, const char* name, int maxLength, bool readOnly = false) {
  auto* b = form.make<QLineEdit>(QString::fromLatin1(name));
  if (maxLength > 0) b->setMaxLength(maxLength);
  if (readOnly) {
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    paintFieldBase(b, Form::lightGrey());
  }
  return b;
}

QGroupBox* frame(QWidget* parent, const QString& title, const QList<QWidget*>& widgets) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QHBoxLayout(group);
  // Adding a widget to the group's layout also makes the group its parent, so the boxes move and
  // hide with their frame.
  for (QWidget* w : widgets) layout->addWidget(w);
  return group;
}

// The symbol of `values` as the card shows it: one pixel a module.
QPixmap symbolPixmap(const QList<int>& values) {
  // The null pixmap tells rebuildContent that there is no symbol to show.
  if (values.isEmpty()) return {};
  // A Code 128 character is 11 modules wide and the stop 13. An SSCC coded in digit pairs has a
  // start, FNC1, ten pairs and a check character: 13 x 11 + 13 = 156 of the 533 pixels.
  BarPicture picture(kPictureWidth, kPictureHeight);
  code128::printWidths(code128::moduleWidths(values), picture, 1, true);
  return QPixmap::fromImage(picture.image());
}

// Each row shows its description and carries its trimmed code as item data, which showCode and the
// combo connections read. Without a database the combo stays empty.
void fillCombo(QComboBox* combo, db::Database* db, const QString& sql, const QString& code, const QString& text) {
  combo->clear();
  if (!db) return;
  for (auto rs = db::Recordset::query(*db, sql); !rs.eof(); rs.moveNext())
    combo->addItem(rs.text(text), rs.text(code).trimmed());
  // A combo selects its first row by itself when one is added to an empty list. Undoing that keeps
  // the card from showing a unit or rate nobody chose.
  combo->setCurrentIndex(-1);
}

// A blank code leaves the selection as it is, while a code the list does not hold empties it. Case
// is ignored, so pz finds PZ.
void showCode(QComboBox* combo, const QString& code) {
  const QString wanted = code.trimmed();
  if (wanted.isEmpty()) return;
  for (int i = 0; i < combo->count(); ++i) {
    if (combo->itemData(i).toString().compare(wanted, Qt::CaseInsensitive) == 0) {
      combo->setCurrentIndex(i);
      return;
    }
  }
  combo->setCurrentIndex(-1);
}

}  // namespace e128b_detail

e128b::e128b(Context& ctx) : Form(ctx, QStringLiteral("e128b")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Articoli"));
  makeBoxes();
  makeButtons();
  arrangeBoxes();
  // The boxes and Command2 must exist by now, so this follows makeBoxes and makeButtons.
  setEntryOrder({codarw, desarw, ncollixpw, imbarw, stratiw, Pezziw, datscaw, Lottow, ean13w, Command2, DBCombo1,
                 DBCombo4});
  // The save writes the boxes of the entry order; the definitive print
  // keeps the company's prefix typed. The content's leading digit goes on
  // the label only.
  writesItsBoxes();
  notWritten({zerow}, NotWritten::RunParameter);
  codarw->installEventFilter(this);
  connectKeys();
}

void e128b::makeBoxes() {
  using namespace e128b_detail;
  codarw = box(*this, "codarw", 15);
  desarw = box(*this, "desarw", 70);
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo4 = make<QComboBox>(QStringLiteral("DBCombo4"));
  imbarw = box(*this, "imbarw", 10);
  ncollixpw = box(*this, "ncollixpw", 10);
  stratiw = box(*this, "stratiw", 10);
  Pezziw = box(*this, "Pezziw", 10);
  zerow = box(*this, "zerow", 1);
  // Accepts one digit or nothing; the digit goes in front of the 13 of ean13w.
  zerow->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d?")), zerow));
  ean13w = box(*this, "ean13w", 13);
  datscaw = box(*this, "datscaw", 10);
  takeDates(datscaw);
  Lottow = box(*this, "Lottow", 10);
  estew = box(*this, "estew", 1, true);
  numerow = box(*this, "numerow", 0, true);
  prefixw = box(*this, "prefixw", 12);
  // The validator must let short texts through while the prefix is being typed, so the minimum
  // length is checked in stampa.
  prefixw->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,12}")), prefixw));
  prefixw->setToolTip(QStringLiteral("Prefisso aziendale GS1 (registrato alla prima stampa definitiva)"));
  ssccw = box(*this, "ssccw", 0, true);
  ssccww = box(*this, "ssccww", 0, true);
  // The human-readable line is kept up to date in this box but not shown; ean128ww does the same
  // for the content.
  ssccww->hide();
  ean128w = box(*this, "ean128w", 0, true);
  ean128ww = box(*this, "ean128ww", 0, true);
  ean128ww->hide();
  picBarCode = make<QLabel>(QStringLiteral("picBarCode"));
  picbarcode2 = make<QLabel>(QStringLiteral("picbarcode2"));
  for (QLabel* p : {picBarCode, picbarcode2}) {
    // Keeps the room for a full picture, so the layout does not jump when a symbol is cleared.
    p->setMinimumSize(kPictureWidth, kPictureHeight);
    p->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
}

void e128b::makeButtons() {
  using namespace e128b_detail;
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Command2->setToolTip(QStringLiteral("Registra dati inseriti"));
  Command5 = make<QPushButton>(QStringLiteral("Command5"));
  Command5->setText(QStringLiteral("Stampa"));
  Command5->setToolTip(QStringLiteral("Stampa ordine"));
  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setText(QStringLiteral("Elimina"));
  Command6->setToolTip(QStringLiteral("Elimina Articolo"));
  Cmdann = make<QPushButton>(QStringLiteral("Cmdann"));
  Cmdann->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Cmdann->setToolTip(QStringLiteral("Uscita programma"));
}

// The item, its pallet counts, the control data and the codes with their
// pictures on one page, the buttons below.
void e128b::arrangeBoxes() {
  using namespace e128b_detail;
  auto* tabs = new QTabWidget(this);
  auto* page = new QWidget(tabs);
  tabs->addTab(page, QStringLiteral("Dati Generali"));
  auto* grid = new QGridLayout(page);
  grid->addWidget(frame(page, QStringLiteral("Articolo"), {codarw, desarw}), 0, 0, 1, 4);
  // A caption and its box fill two grid columns, hence the column numbers 0 and 2 in the calls.
  const auto labelled = [&](const QString& caption, QWidget* w, int row, int column) {
    grid->addWidget(new QLabel(caption, page), row, column);
    grid->addWidget(w, row, column + 1);
  };
  labelled(QStringLiteral("U.M."), DBCombo1, 1, 0);
  labelled(QStringLiteral("Aliquota Iva"), DBCombo4, 1, 2);
  labelled(QStringLiteral("Imballo"), imbarw, 2, 0);
  labelled(QStringLiteral("Count"), ncollixpw, 2, 2);
  labelled(QStringLiteral("Nr. Strati"), stratiw, 3, 0);
  labelled(QStringLiteral("Totale pezzi"), Pezziw, 3, 2);
  grid->addWidget(frame(page, QStringLiteral("Content"), {zerow, ean13w}), 4, 0, 1, 2);
  auto* control = new QGroupBox(QStringLiteral("Controllo"), page);
  auto* controlLayout = new QGridLayout(control);
  controlLayout->addWidget(new QLabel(QStringLiteral("Best Before"), control), 0, 0);
  controlLayout->addWidget(datscaw, 0, 1);
  controlLayout->addWidget(new QLabel(QStringLiteral("Batch"), control), 1, 0);
  controlLayout->addWidget(Lottow, 1, 1);
  grid->addWidget(control, 4, 2, 1, 2);
  auto* serial = new QGroupBox(QStringLiteral("Codice Estensione e Numero progressivo"), page);
  auto* serialLayout = new QGridLayout(serial);
  serialLayout->addWidget(new QLabel(QStringLiteral("Codice"), serial), 0, 0);
  serialLayout->addWidget(estew, 0, 1);
  serialLayout->addWidget(new QLabel(QStringLiteral("Numero Progressivo"), serial), 0, 2);
  serialLayout->addWidget(numerow, 0, 3);
  grid->addWidget(serial, 5, 0, 1, 2);
  grid->addWidget(frame(page, QStringLiteral("Prefisso Ean Aziendale"), {prefixw}), 5, 2, 1, 2);
  auto* sscc = new QGroupBox(QStringLiteral("SSCC (Codice Estensione + Prefisso E.A. +  Numero Progressivo)"), page);
  auto* ssccLayout = new QVBoxLayout(sscc);
  ssccLayout->addWidget(ssccw);
  ssccLayout->addWidget(ssccww);
  ssccLayout->addWidget(picbarcode2);
  grid->addWidget(sscc, 6, 0, 1, 4);
  auto* ean128 = new QGroupBox(QStringLiteral("EAN128"), page);
  auto* ean128Layout = new QVBoxLayout(ean128);
  ean128Layout->addWidget(ean128w);
  ean128Layout->addWidget(ean128ww);
  ean128Layout->addWidget(picBarCode);
  grid->addWidget(ean128, 7, 0, 1, 4);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command2);
  buttons->addWidget(Command5);
  buttons->addWidget(Command6);
  buttons->addStretch(1);
  buttons->addWidget(Cmdann);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  layout->addLayout(buttons);
}

void e128b::connectKeys() {
  using namespace e128b_detail;
  // The activated signal comes from a choice by the user, not from setCurrentIndex. Filling the
  // combos or showing a code therefore leaves unit_ and vat_ untouched, even when the list lacks
  // the code.
  connect(DBCombo1, &QComboBox::activated, this, [this](int row) {
    if (row >= 0) unit_ = DBCombo1->itemData(row).toString();
  });
  connect(DBCombo4, &QComboBox::activated, this, [this](int row) {
    if (row >= 0) vat_ = DBCombo4->itemData(row).toString();
  });
  connect(Command2, &QPushButton::clicked, this, [this] { creo(); });
  connect(Command5, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Cmdann, &QPushButton::clicked, this, [this] { esci(); });
}

e128b::~e128b() = default;

// The order matters: extension digit, prefix and series are set before showNextSerial uses them,
// and the combos are filled before ivaUM looks for a code in them. The text connections come last,
// so that filling the boxes does not rebuild the symbols at every step.
void e128b::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.ape128 = "S";
  // The box is read-only, so this digit stays, and stampa builds its SSCC with the same 1.
  estew->setText(QStringLiteral("1"));
  zerow->setText(QStringLiteral("0"));
  db::Database* db = ctx_.dataDb();
  if (db) {
    prefixw->setText(companyGs1Prefix(*db, ws.codsoc));
    series_ = ssccSeries(*db);
    ws.sernum = series_;
  }
  showNextSerial();
  loadCombos();

  const QString code = opening_.item.trimmed();
  // A new item: the item look-up the card opens starts from no item.
  if (code.isEmpty()) ws.artsel = "";
  if (!code.isEmpty()) {
    // When the item cannot be read the boxes stay blank, the code included, and the card is left
    // as for a new item.
    if (const std::optional<LogisticItem> item = db ? readLogisticItem(*db, code) : std::nullopt) {
      codarw->setText(code);
      const auto put = [](QLineEdit* box, const QString& value) {
        if (!value.isEmpty()) box->setText(value);
      };
      const auto putNumber = [](QLineEdit* box, const std::optional<int64_t>& value) {
        if (value) box->setText(QString::number(*value));
      };
      // A blank unit or VAT code is not taken over, so creo can still put in its default.
      if (!item->unit.isEmpty()) unit_ = item->unit;
      if (!item->vat.isEmpty()) vat_ = item->vat;
      put(ean13w, item->ean13);
      putNumber(imbarw, item->perCase);
      put(desarw, item->description);
      put(Lottow, item->batch);
      put(datscaw, formatDate(item->bestBefore));
      putNumber(ncollixpw, item->count);
      putNumber(stratiw, item->layers);
      putNumber(Pezziw, item->pieces);
    }
    rebuildContent();
    ivaUM();
  }
  // From here on the element strings and the SSCC follow what is typed, so
  // the label printed is always the data shown.
  for (QLineEdit* b : {zerow, ean13w, datscaw, Lottow, ncollixpw})
    connect(b, &QLineEdit::textChanged, this, [this] { rebuildContent(); });
  // The prefix decides how many digits are left for the serial, so the serial is written again too
  // and not just the SSCC.
  connect(prefixw, &QLineEdit::textChanged, this, [this] { showNextSerial(); });
}

void e128b::loadCombos() {
  db::Database* db = ctx_.dataDb();
  e128b_detail::fillCombo(DBCombo1, db, QStringLiteral("SELECT coduni, dscunita FROM unitam ORDER BY dscunita"),
                          QStringLiteral("coduni"), QStringLiteral("dscunita"));
  e128b_detail::fillCombo(DBCombo4, db, QStringLiteral("SELECT codali, dscaliquo FROM aliquote ORDER BY dscaliquo"),
                          QStringLiteral("codali"), QStringLiteral("dscaliquo"));
}

// Replaces both codes at once, a blank one included, and then shows them in the combos.
void e128b::takeItemCodes(const QString& unit, const QString& vat) {
  unit_ = unit;
  vat_ = vat;
  ivaUM();
}

// Needs the combos filled. A code missing from its list shows as no selection but stays in unit_
// or vat_ and is what creo saves.
void e128b::ivaUM() {
  if (!unit_.trimmed().isEmpty()) e128b_detail::showCode(DBCombo1, unit_.trimmed());
  if (!vat_.trimmed().isEmpty()) e128b_detail::showCode(DBCombo4, vat_.trimmed());
}

// Reads the counter again at each call but takes nothing: the number shown is a forecast until
// stampa takes one.
void e128b::showNextSerial() {
  db::Database* db = ctx_.dataDb();
  const std::optional<int64_t> next = db ? nextSsccSerial(*db, ctx_.ws().codsoc, series_) : std::nullopt;
  const int digits = ssccSerialDigits(prefixw->text().trimmed());
  // Prefix and serial share 16 of the SSCC's 18 digits, beside the extension and the check digit.
  // A prefix of seven digits leaves nine, so serial 42 shows as 000000042. With an unusable prefix
  // seven digits are shown, and with unreadable counters the number 1.
  numerow->setText(QStringLiteral("%1").arg(next.value_or(1), digits > 0 ? digits : 7, 10, QChar(u'0')));
  rebuildSscc();
}

void e128b::rebuildSscc() {
  // Reads the three boxes, so numerow must hold the wanted serial before this runs.
  const Sscc sscc = makeSscc(estew->text().toInt(), prefixw->text().trimmed(), numerow->text().toLongLong());
  if (!sscc.ok()) {
    // An unfinished prefix clears the texts and the picture together, so no SSCC of an earlier
    // prefix stays on view.
    ssccw->clear();
    ssccww->clear();
    picbarcode2->clear();
    return;
  }
  ssccw->setText(QStringLiteral("00") + sscc.digits);
  ssccww->setText(gs1HumanReadable({ssccElement(sscc.digits)}));
  picbarcode2->setPixmap(e128b_detail::symbolPixmap(gs1_128Values({ssccElement(sscc.digits)})));
}

void e128b::rebuildContent() {
  // The leading digit and the barcode go in as separate texts: 0 with a 13-digit code makes the 14
  // digits of a GS1 trade item number. The list is kept in elements_ because the label prints from
  // it as well.
  elements_ = logisticContentElements(zerow->text(), ean13w->text(), datscaw->text(), Lottow->text(),
                                      ncollixpw->text());
  ean128w->setText(gs1Concatenated(elements_));
  ean128ww->setText(gs1HumanReadable(elements_));
  const QPixmap symbol = e128b_detail::symbolPixmap(gs1_128Values(elements_));
  // Without this the picture of the previous content would stay beside the new text.
  if (symbol.isNull()) picBarCode->clear();
  else picBarCode->setPixmap(symbol);
}

void e128b::computePieces() {
  // 12 per case and a count of 40 give 480 pieces; the layers play no part. Any total already in
  // the box is overwritten.
  Pezziw->setText(QString::number(typedWholeNumber(imbarw->text()) * typedWholeNumber(ncollixpw->text())));
}

bool e128b::enterPressed(QWidget* field) {
  // The total is worked out on Enter in these two boxes, not while typing, so a total corrected by
  // hand stands until Enter is pressed in one of them again.
  if (field == ncollixpw || field == imbarw) computePieces();
  return Form::enterPressed(field);
}

bool e128b::eventFilter(QObject* watched, QEvent* event) {
  if (watched == codarw && event->type() == QEvent::MouseButtonDblClick) {
    openItemLookUp();
    // The double click is used up here, so it does not also select text in the box.
    return true;
  }
  return Form::eventFilter(watched, event);
}

void e128b::openItemLookUp() {
  if (forms().has(e128b_detail::kItemLookUp)) forms().show(e128b_detail::kItemLookUp);
}

// Checks the date, the description and the code in that order and reports the first that fails;
// nothing is written until all three pass. True means saved and closed, while a refusal leaves the
// card open with its data.
bool e128b::creo() {
  WorkingState& ws = ctx_.ws();
  const std::optional<QDate> bestBefore = typedDate(datscaw);
  // The date is dereferenced further down, so the method must not go on without one.
  if (datscaw->text().trimmed().isEmpty() || !bestBefore) {
    messages().info(kMsgBadDate);
    return false;
  }
  if (desarw->text().trimmed().isEmpty()) {
    messages().critical(items::kMsgDescriptionRequired);
    chiaro();
    paintFieldBase(desarw, yellow());
    return false;
  }
  if (codarw->text().trimmed().isEmpty()) {
    messages().critical(items::kMsgCodeRequired);
    chiaro();
    return false;
  }
  // The item saved stays the one in hand for the forms that follow.
  ws.artsel = codarw->text();
  // The defaults go into the members, not just into the record, and so remain when the save is
  // refused. The default rate goes through the same check in the save as a chosen one.
  if (unit_.trimmed().isEmpty()) unit_ = QStringLiteral("PZ");
  if (vat_.trimmed().isEmpty()) vat_ = QStringLiteral("04");
  if (stratiw->text().trimmed().isEmpty()) stratiw->setText(QStringLiteral("0"));
  if (Pezziw->text().trimmed().isEmpty()) Pezziw->setText(QStringLiteral("0"));

  LogisticItem item;
  // The item is saved under the code now in the box, not the one the card was opened on.
  item.code = codarw->text().trimmed();
  item.description = desarw->text();
  item.unit = unit_.trimmed();
  item.perCase = typedWholeNumber(imbarw->text());
  item.vat = vat_.trimmed();
  item.bestBefore = *bestBefore;
  item.batch = Lottow->text();
  item.ean13 = ean13w->text();
  item.count = typedWholeNumber(ncollixpw->text());
  item.layers = typedWholeNumber(stratiw->text());
  item.pieces = typedWholeNumber(Pezziw->text());
  db::Database* db = ctx_.dataDb();
  {
    // Saved, the card is emptied and leaves with nothing unsaved.
    const WriteDoor door(*this);
    // A missing database counts as a failed save and is reported the same way.
    const LogisticSave saved = db ? saveLogisticItem(*db, item) : LogisticSave::Failed;
    if (saved == LogisticSave::UnknownVat) {
      // The code came with the item or an earlier choice: the list of rates
      // offers the known ones.
      items::refuseUnknownVatCode(*this, DBCombo4);
      return false;
    }
    if (saved != LogisticSave::Saved) {
      door.failed(WriteAction::Save, db, items::kMsgDataNotValid);
      return false;
    }
    azzera();
  }
  close();
  forms().show(e128b_detail::kList);
  return true;
}

// Empties the description and `tipsel` only; the other boxes keep their contents.
void e128b::azzera() {
  desarw->clear();
  ctx_.ws().tipsel = "";
}

// The order protects the serials: the question, the prefix, the content and the database are dealt
// with first, because a serial once taken is spent. The printer is looked up afterwards, so a
// missing printer uses up a serial too. True means the label was printed.
bool e128b::stampa() {
  const MessageRequest definitive{kAskLabelPrintDefinitive, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes};
  if (messages().show(definitive) != MsgAnswer::Yes) return false;
  const QString prefix = prefixw->text().trimmed();
  // 0 digits left for the serial marks a prefix that cannot be used.
  if (ssccSerialDigits(prefix) == 0) {
    messages().critical(kMsgBadPrefix);
    return false;
  }
  // On a new card nothing has built the elements until a content box changes, so they are built
  // here before being checked.
  rebuildContent();
  const QStringList problems = gs1Problems(elements_);
  if (!problems.isEmpty()) {
    messages().critical(kMsgBadContent.arg(problems.join(QStringLiteral("; "))));
    return false;
  }
  db::Database* db = ctx_.dataDb();
  if (!db) {
    messages().critical(kMsgSerialNotTaken);
    return false;
  }

  // The serial is written before the label is printed: a print that fails
  // afterwards leaves a gap in the serials, never a serial used twice. The
  // prefix typed is kept with it.
  const WriteDoor door(*this, {prefixw});
  const SsccTake taken = takeSerial(*db, prefix);
  if (taken.error == SsccTakeError::Exhausted) {
    messages().critical(kMsgSerialsExhausted);
    // The serials may have moved on since the card was opened, so the forecast is read again.
    showNextSerial();
    return false;
  }
  if (!taken.ok()) {
    door.failed(WriteAction::Save, db, kMsgSerialNotTaken);
    showNextSerial();
    return false;
  }
  // The number shown may be out of date: the box says 43, another label takes 43 meanwhile, and
  // this one gets 44. The box is set first, because rebuildSscc and labelFromBoxes both read it.
  numerow->setText(QStringLiteral("%1").arg(taken.serial, ssccSerialDigits(prefix), 10, QChar(u'0')));
  rebuildSscc();
  const PalletLabel label = labelFromBoxes(*db, makeSscc(1, prefix, taken.serial));

  const QString printer = ctx_.printerForPrint();
  const std::shared_ptr<PrintSurface> surface = ctx_.destinations().printer(printer);
  if (!surface) {
    messages().critical(printerRefusal(printer));
    return false;
  }
  // The serial is not given back when printing fails; pressing Stampa again takes a new one.
  if (!printPalletLabel(*surface, label)) {
    messages().critical(kMsgPrintFailed.arg(surface->errorString()));
    return false;
  }
  return true;
}

// The company's GS1 prefix as typed, kept, and the next serial taken, in
// one transaction.
SsccTake e128b::takeSerial(db::Database& db, const QString& prefix) {
  WorkingState& ws = ctx_.ws();
  SsccTake taken;
  // Spans the two calls below, which open transactions of their own, so that the prefix and the
  // serial are kept together or not at all.
  db::Transaction tx(db);
  // The prefix is written only when it differs from the stored one. If that fails, no serial is
  // taken.
  if (companyGs1Prefix(db, ws.codsoc) != prefix && !storeCompanyGs1Prefix(db, ws.codsoc, prefix)) {
    taken.error = SsccTakeError::Failed;
  } else {
    taken = takeSsccSerial(db, ws.codsoc, series_, ws.annolav, ssccMaxSerial(prefix));
  }
  // When the serials are exhausted nothing is committed, so a newly typed prefix is not kept
  // either. After a failed commit the number still stands in `serial`, so callers must go by ok().
  if (taken.ok() && !tx.commit()) taken.error = SsccTakeError::Failed;
  return taken;
}

// The pallet label of the card's boxes, with the company's name and address.
PalletLabel e128b::labelFromBoxes(db::Database& db, const Sscc& sscc) {
  WorkingState& ws = ctx_.ws();
  PalletLabel label;
  // Without a company row the address and place stay empty and the name is the one already in the
  // working state.
  if (const std::optional<PalletCompany> company = readPalletCompany(db, ws.codsoc)) {
    ws.dessoc = company->name;
    label.address = company->address;
    label.place = company->postcode + u' ' + company->town + u' ' + company->province;
  }
  label.company = ws.dessoc.str();
  label.extension = estew->text();
  // stampa must have put the serial taken into the box before this is read.
  label.serial = numerow->text();
  label.itemCode = codarw->text();
  label.description = desarw->text();
  label.pieces = Pezziw->text();
  label.layers = stratiw->text();
  label.content = zerow->text() + ean13w->text();
  label.bestBefore = datscaw->text();
  label.batch = Lottow->text();
  label.count = ncollixpw->text();
  label.sscc18 = sscc.digits;
  // The same list that passed gs1Problems in stampa, so the bars carry the content that was
  // checked.
  label.contentElements = elements_;
  return label;
}

void e128b::elimina() {
  if (messages().show({kMsgConfirmDelete, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) != MsgAnswer::Yes)
    return;
  db::Database* db = ctx_.dataDb();
  {
    const WriteDoor door(*this, {});
    // Deletes the item the card was opened on, whatever code has been typed into the box since.
    const LogisticDeletion outcome = db ? deleteLogisticItem(*db, opening_.item.trimmed()) : LogisticDeletion::Failed;
    // An item no longer there ends the deletion without a message, and the card stays open.
    if (outcome == LogisticDeletion::NotFound) return;
    if (outcome != LogisticDeletion::Deleted) {
      door.failed(WriteAction::Delete, db, items::kMsgItemMoved);
      return;
    }
    // What the card showed went with the item.
    showRecord([this] {
      azzera();
      DBCombo1->setCurrentIndex(-1);
      desarw->clear();
    });
  }
  FormRegistry& registry = forms();
  close();
  // The list comes to the front; what it lists it reads as the deletion is
  // told.
  if (registry.has(e128b_detail::kItemList)) registry.show(e128b_detail::kItemList);
}

// Leaving asks only while the card holds what was typed and not saved
// (the closing's own question), whatever mode another window left.
void e128b::esci() { close(); }

}  // namespace orva::items
