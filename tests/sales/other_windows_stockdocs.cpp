/*
 * Builds three table rows, for the delivery sheet, the supplier return and the inventory, each
 * made of a title and three closures: start the document from the menu and enter its first line,
 * enter one more line, read its stored header back. The closures of a row share one heap-held
 * opening, which the starting closure fills with the new document's key, so the other two depend
 * on it having run. Before typing, the line helpers look for the form on that key and show it
 * again if another window has loaded something else into it. Success is judged by counting rows in
 * the database, not by what the form displays.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "app/Context.h"
#include "app/MainMenuEntries.h"
#include "documentforms/DocumentOpening.h"
#include "documents/DocumentTypes.h"
#include "platform/db/Database.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/InPlaceGrid.h"
#include "purchase/lists/CounterSelectionForms.h"
#include "purchase/returns/fat07.h"
#include "sales/other_windows_rows.h"
#include "support/UserKeys.h"
#include "sales/sheets/SheetEntryBase.h"
#include "sales/sheets/ddc02.h"
#include "sales/sheets/ddc03.h"
#include "stock/InventoryEntryForm.h"
#include "stock/InventoryFrontForm.h"

// The delivery sheet, the return to a supplier and the inventory, each
// entered as a clerk enters it on the demo while the other windows open.

namespace orva::test {

namespace {

// Gives -1 when there is no database. In addsOneLine both counts are then -1, and -1 is not -1 +
// 1, so a missing database cannot pass for a line added.
int storedCount(Context& ctx, const QString& sql, const QVariantList& params) {
  db::Database* data = ctx.dataDb();
  return data ? data->scalar(sql, params).toInt() : -1;
}

// Whether `typed` added one line to document `key` of the lines table `lines`.
bool addsOneLine(Context& ctx, const char* lines, const documents::DocumentKey& key,
                 const std::function<void()>& typed) {
  // The table name is put into the text because SQL placeholders bind values, not names; the
  // document's key is bound as parameters.
  const QString count = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE codute = ? AND bannoc = ? AND bnumer = ?")
                            .arg(QString::fromLatin1(lines));
  const QVariantList params{key.company, key.year, key.number};
  const int before = storedCount(ctx, count, params);
  typed();
  // Exactly one more: with 2 lines before, 3 passes, while 2 (nothing written) and 4 (written
  // twice) both fail.
  return storedCount(ctx, count, params) == before + 1;
}

// --- the delivery sheet -----------------------------------------------------

// The sheet the clerk started, as the list opens it again.
struct HeldSheet {
  // Filled once the sheet has its number. Its key decides whether the open form still shows this
  // sheet, and show takes it whole to load the sheet again.
  sales::SheetOpening opening;
  int days = 0;  // the day rows given a quantity so far
};

// The form may be open on another window's sheet, so being open is not enough: its key must equal
// the held one, or the quantity would go to the wrong document.
sales::ddc02* sheetEntryOn(Context& ctx, HeldSheet& held) {
  auto* entry = ctx.forms().findAs<sales::ddc02>(QStringLiteral("ddc02"));
  if (entry && entry->sheetKey() == held.opening.key()) return entry;
  return ctx.forms().show<sales::ddc02>(QStringLiteral("ddc02"), held.opening);
}

// One more day of the month given a quantity, then a divisor confirmed: the
// header written again from the sheet's own boxes.
bool sheetNextDay(Context& ctx, HeldSheet& held) {
  sales::ddc02* entry = sheetEntryOn(ctx, held);
  if (!entry) return false;
  InPlaceTableModel* days = entry->dayRows();
  // The counter serves twice: its old value is the row to fill and its new value is the number of
  // rows expected at the end. The first call fills row 0 and leaves days at 1.
  const int row = held.days++;
  const QModelIndex at = days->index(row, days->fieldIndex(QStringLiteral("qta01")));
  entry->DBGrid1->setCurrentIndex(at);
  if (!days->setData(at, QStringLiteral("3"))) return false;
  // The cell's edit is ended before the divisor is confirmed, because that confirmation writes the
  // header and the quantity has to be settled by then.
  entry->DBGrid1->finishEditing();
  enterText(entry->divw[0], QStringLiteral("1"));
  const documents::DocumentKey key = entry->sheetKey();
  // Counts the quantities of the earlier calls too: after the second call rows 0 and 1 must both
  // hold 3, so a day lost while the sheet was closed or loaded again makes the step fail.
  return storedCount(ctx,
                     QStringLiteral("SELECT COUNT(*) FROM ddcmov WHERE codute = ? AND bannoc = ? AND bnumer = ? AND "
                                    "qta01 = 3"),
                     {key.company, key.year, key.number}) == held.days;
}

}  // namespace

// The closures capture the shared_ptr by value, so the held sheet outlives this function and what
// the first closure stores is seen by the other two.
FirstWindow deliverySheetWindow() {
  auto held = std::make_shared<HeldSheet>();
  return {
      "a delivery sheet, customer 8, carrier 2",
      [held](Context& ctx) {
        runMenuEntry(ctx, QStringLiteral("gesddc"));
        auto* selection = ctx.forms().findAs<sales::ddc03>(QStringLiteral("ddc03"));
        if (!selection) return false;
        const int month = ctx.clock().today().month();
        // The combo's index starts at 0 and the month at 1: March, month 3, is index 2.
        selection->DBCombo2->setCurrentIndex(month - 1);
        // Setting the index in code does not emit Qt's activated signal, which is kept for a
        // user's choice, so the form is told of the month explicitly before the sheet is created.
        selection->monthChosen(month - 1);
        selection->creaDdc();
        auto* entry = ctx.forms().findAs<sales::ddc02>(QStringLiteral("ddc02"));
        if (!entry) return false;
        enterText(entry->codtraw, QStringLiteral("2"));
        enterText(entry->codcliw, QStringLiteral("8"));
        // Without a number there is no sheet to come back to, and the held opening would lead
        // nowhere.
        if (entry->sheetKey().number == 0) return false;
        // The opening is put together anew with isNew false and no month, so that showing it loads
        // the numbered sheet and does not start another one.
        held->opening = sales::SheetOpening{.company = entry->sheetKey().company,
                                            .year = entry->sheetKey().year,
                                            .number = entry->sheetKey().number,
                                            .series = entry->sheetKey().series,
                                            .isNew = false,
                                            .month = 0,
                                            .monthName = QString(),
                                            .documentType = documents::doccode::kDdc,
                                            .list = {}};
        return sheetNextDay(ctx, *held);
      },
      [held](Context& ctx) { return sheetNextDay(ctx, *held); },
      [held](Context& ctx) {
        const documents::DocumentKey key = held->opening.key();
        return storedColumns(ctx, QStringLiteral("ddctes"),
                             {"cliente", "dsccliente", "codsede", "codlis", "agente", "codpagamento", "codtra"},
                             QStringLiteral("codutente = ? AND anno = ? AND numero = ?"),
                             {key.company, key.year, key.number});
      },
  };
}

namespace {

// --- the return to a supplier -------------------------------------------------

purchase::fat07* returnEntryOn(Context& ctx, const DocumentOpening& held) {
  // A form already on the held return's number is used as it stands; otherwise show loads the held
  // return, so the next line does not land on a document another window left there.
  auto* entry = ctx.forms().findAs<purchase::fat07>(QStringLiteral("fat07"));
  if (entry && entry->returnKey().number == held.key.number) return entry;
  return ctx.forms().show<purchase::fat07>(QStringLiteral("fat07"), held);
}

// Two pieces of item 3 taken from the supplier's list and confirmed in the
// VAT box.
bool returnNextLine(Context& ctx, const DocumentOpening& held) {
  purchase::fat07* entry = returnEntryOn(ctx, held);
  if (!entry) return false;
  // addsOneLine runs this closure before it returns, between its two counts, so capturing the
  // plain form pointer is enough.
  return addsOneLine(ctx, "resmo", entry->returnKey(), [entry] {
    enterText(entry->codarw, QStringLiteral("3"));
    entry->quanw->setText(QStringLiteral("2"));
    // The box is given back its own text: the VAT code already proposed stays as it is and the
    // entry serves to confirm the line.
    enterText(entry->ivaw, entry->ivaw->text());
  });
}

}  // namespace

FirstWindow supplierReturnWindow() {
  auto held = std::make_shared<DocumentOpening>();
  return {
      "a return to supplier 1",
      [held](Context& ctx) {
        runMenuEntry(ctx, QStringLiteral("mresfor"));
        auto* front = ctx.forms().findAs<purchase::fat05>(QStringLiteral("fat05"));
        if (!front) return false;
        front->nuovo();
        auto* entry = ctx.forms().findAs<purchase::fat07>(QStringLiteral("fat07"));
        if (!entry) return false;
        enterText(entry->codforw, QStringLiteral("1"));
        // The supplier's entry is what gives the return its number; while it is 0 there is no key
        // to hold or to count lines under.
        if (entry->returnKey().number == 0) return false;
        *held = DocumentOpening{entry->returnKey(), documents::doccode::kDdtResFor};
        return returnNextLine(ctx, *held);
      },
      [held](Context& ctx) { return returnNextLine(ctx, *held); },
      [held](Context& ctx) {
        return storedColumns(ctx, QStringLiteral("reste"), {"cliente", "dsccliente", "codsede", "codlis", "agente"},
                             QStringLiteral("codutente = ? AND anno = ? AND numero = ?"),
                             {held->key.company, held->key.year, held->key.number});
      },
  };
}

namespace {

// --- the inventory --------------------------------------------------------------

stock::InventoryEntryForm* inventoryEntryOn(Context& ctx, const stock::InventoryOpening& held) {
  // The form itself judges whether it is on the held inventory; when it is not, show brings that
  // inventory back before anything is typed.
  auto* entry = ctx.forms().findAs<stock::InventoryEntryForm>(QStringLiteral("inv02"));
  if (entry && entry->isOn(held)) return entry;
  return ctx.forms().show<stock::InventoryEntryForm>(QStringLiteral("inv02"), held);
}

// Item 1 counted, 4 pieces at its cost, written with Enter in the cost.
bool inventoryNextLine(Context& ctx, const stock::InventoryOpening& held) {
  stock::InventoryEntryForm* entry = inventoryEntryOn(ctx, held);
  if (!entry) return false;
  return addsOneLine(ctx, "invmo", entry->inventoryKey(), [entry] {
    enterText(entry->codarw, QStringLiteral("1"));
    entry->quanw->setText(QStringLiteral("4"));
    // The cost is entered unchanged, so the line keeps the item's proposed cost and the
    // confirmation is what writes it.
    enterText(entry->prezzow, entry->prezzow->text());
  });
}

}  // namespace

FirstWindow inventoryWindow() {
  auto held = std::make_shared<stock::InventoryOpening>();
  return {
      "an inventory of single items, carrier 1",
      [held](Context& ctx) {
        runMenuEntry(ctx, QStringLiteral("gesinv"));
        auto* front = ctx.forms().findAs<stock::inv03>(QStringLiteral("inv03"));
        if (!front) return false;
        // The kind is chosen before nuovo, which opens the entry form.
        front->sin->setChecked(true);
        front->nuovo();
        auto* entry = ctx.forms().findAs<stock::InventoryEntryForm>(QStringLiteral("inv02"));
        if (!entry) return false;
        enterText(entry->codtraw, QStringLiteral("1"));
        // The key is read after the carrier's entry and is not tested here; whether the inventory
        // really takes lines shows in the row count made by inventoryNextLine.
        held->key = entry->inventoryKey();
        held->type = documents::doccode::kInventario;
        return inventoryNextLine(ctx, *held);
      },
      [held](Context& ctx) { return inventoryNextLine(ctx, *held); },
      [held](Context& ctx) {
        return storedColumns(ctx, QStringLiteral("invte"), {"cliente", "dsccliente", "codtra", "agente", "tipodoc"},
                             QStringLiteral("codutente = ? AND anno = ? AND numero = ?"),
                             {held->key.company, held->key.year, held->key.number});
      },
  };
}

}  // namespace orva::test
