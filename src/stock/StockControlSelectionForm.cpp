/*
 * Collects the conditions for a stock list: the options of the base form, a supplier code and a
 * range of item codes. Enter on the supplier runs anagr, which puts the supplier in the shared
 * working state and fills the read-only boxes; F3 opens the item or supplier look-up on what is
 * typed. selection() reads the supplier again through shownSupplier instead of taking it from the
 * working state, and openList passes the result to art09.
 */
#include "stock/StockControlSelectionForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "stock/StockControlListForm.h"

namespace orva::stock {

lis02::lis02(Context& ctx, StockList list)
    : ItemSelectionForm(ctx, list == StockList::Stock ? kStockControlSelection : kBelowMinimumSelection),
      list_(list) {
  addOptions();
  auto* supplier = new QGroupBox(QStringLiteral("Selezione Fornitore"), this);
  auto* fl = new QGridLayout(supplier);
  codforw = make<QLineEdit>(QStringLiteral("codforw"));
  desforw = make<QLineEdit>(QStringLiteral("desforw"));
  indirw = make<QLineEdit>(QStringLiteral("indirw"));
  capw = make<QLineEdit>(QStringLiteral("capw"));
  localiw = make<QLineEdit>(QStringLiteral("localiw"));
  for (QLineEdit* box : {desforw, indirw, capw, localiw}) {
    box->setMaxLength(45);
    box->setReadOnly(true);
  }
  fl->addWidget(codforw, 0, 0);
  fl->addWidget(desforw, 0, 1);
  fl->addWidget(indirw, 1, 1);
  fl->addWidget(capw, 2, 0);
  fl->addWidget(localiw, 2, 1);

  auto* items = new QGroupBox(QStringLiteral("Articoli"), this);
  auto* il = new QGridLayout(items);
  codar1w = make<QLineEdit>(QStringLiteral("codar1w"));
  desar1w = make<QLineEdit>(QStringLiteral("desar1w"));
  codar2w = make<QLineEdit>(QStringLiteral("codar2w"));
  desar2w = make<QLineEdit>(QStringLiteral("desar2w"));
  // The same length as the padding in selection(), so no code typed here is cut there.
  codar1w->setMaxLength(15);
  codar2w->setMaxLength(15);
  il->addWidget(new QLabel(QStringLiteral("Dall'Articolo"), items), 0, 0);
  il->addWidget(codar1w, 0, 1);
  il->addWidget(new QLabel(QStringLiteral("Descrizione"), items), 0, 2);
  il->addWidget(desar1w, 0, 3);
  il->addWidget(new QLabel(QStringLiteral("All'Articolo"), items), 1, 0);
  il->addWidget(codar2w, 1, 1);
  il->addWidget(new QLabel(QStringLiteral("Descrizione"), items), 1, 2);
  il->addWidget(desar2w, 1, 3);
  belowOptions()->addWidget(supplier);
  belowOptions()->addWidget(items);
  addButtons();
  setEntryOrder({codforw, codar1w, codar2w});
}

void lis02::onLoad() {
  ItemSelectionForm::onLoad();
  // The supplier chosen here, by its code or through the look-up.
  ctx_.ws().forsel = 0;
  registerCaller(ctx_.ws(), callerEntry::lis02);
}

bool lis02::enterPressed(QWidget* field) {
  // Enter goes from the lower end of the range to the upper one. On the supplier it skips the
  // range and goes to Command1, once anagr has read the code.
  if (field == codar1w) {
    codar2w->setFocus();
    return false;
  }
  if (field == codforw) {
    anagr();
    Command1->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

// F3: the item look-ups of the range's two ends, the supplier look-up.
bool lis02::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == codar1w || field == codar2w) {
    // Both ends pass the same caller entry, so only the names Art14 and Art14b tell the lower end
    // from the upper one.
    openLookupFor(*this, ws, callerEntry::lis02, field == codar1w ? QStringLiteral("Art14") : QStringLiteral("Art14b"),
                  ItemLookupOpening{static_cast<QLineEdit*>(field)->text(), QString(), QString()});
  } else if (field == codforw) {
    // The range is checked while the number is still a double, since converting one outside
    // int32_t is undefined. 12 opens the look-up on 12; 3000000000, or a text that is no number,
    // opens it on 0.
    const double typed = parseNumber(codforw->text().trimmed()).value_or(0);
    openLookupFor(*this, ws, callerEntry::lis02, QStringLiteral("for04"),
                  PartyLookupOpening{typed >= 1 && typed <= 2147483647.0 ? int32_t(typed) : 0, QString()});
  } else {
    return false;
  }
  return true;
}

std::optional<lis02::ChosenSupplier> lis02::shownSupplier() const {
  bool ok = false;
  const int code = codforw->text().trimmed().toInt(&ok);
  db::Database* data = ctx_.dataDb();
  // A blank, non-numeric or zero code ends here without a query, and so does a number too large
  // for an int, on which toInt fails.
  if (!ok || code == 0 || !data) return std::nullopt;
  auto rs = db::Recordset::query(*data,
                                 QStringLiteral("SELECT codfornitore, dscfornitore, indirizzo, cap, citta, stato "
                                                "FROM fornitori WHERE codfornitore = ?"),
                                 {code});
  // A code that is not a supplier, or a suspended one, sets no filter.
  if (rs.eof() || rs.text(QStringLiteral("stato")).trimmed() == u"S") return std::nullopt;
  return ChosenSupplier{code, rs.text(QStringLiteral("dscfornitore")), rs.text(QStringLiteral("indirizzo")),
                        rs.text(QStringLiteral("cap")), rs.text(QStringLiteral("citta"))};
}

void lis02::anagr() {
  WorkingState& ws = ctx_.ws();
  // A blank box is made to show 0, which shownSupplier takes as no supplier, so forsel becomes 0
  // too.
  if (codforw->text().trimmed().isEmpty()) codforw->setText(QStringLiteral("0"));
  const std::optional<ChosenSupplier> supplier = shownSupplier();
  ws.forsel = supplier ? supplier->code : 0;
  if (!supplier) return;
  ws.dforsel = supplier->name;
  // Written back from the number, so "0042" shows as 42.
  codforw->setText(QString::number(supplier->code));
  desforw->setText(supplier->name);
  indirw->setText(supplier->address);
  capw->setText(supplier->postCode);
  localiw->setText(supplier->town);
}

StockSelection lis02::selection() const {
  // The supplier the form's box shows, whatever supplier another window
  // took in hand since.
  const std::optional<ChosenSupplier> supplier = shownSupplier();
  // The item codes are padded or cut to 15 characters: "AB" gets 13 spaces, which StockListQuery
  // trims off again. A blank upper box becomes 15 spaces, and the leading space tells
  // StockListQuery to set no upper end. Stock "4" lets every row through in passesStockChoice.
  return {.position = chosenKind(),
          // The items below their minimum, whatever stock they hold.
          .stock = list_ == StockList::BelowMinimum ? QStringLiteral("4") : chosenStock(),
          .supplier = supplier ? supplier->code : 0,
          .supplierName = supplier ? supplier->name : QString(),
          .firstItem = codar1w->text().leftJustified(15, u' ', true),
          .lastItem = codar2w->text().leftJustified(15, u' ', true)};
}

void lis02::openList(FormRegistry& forms, const QString& list) {
  forms.show<art09>(list, selection());
}

}  // namespace orva::stock
