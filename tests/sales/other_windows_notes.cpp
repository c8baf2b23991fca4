#include <QLineEdit>
#include <memory>

#include "app/Context.h"
#include "app/MainMenuEntries.h"
#include "documentforms/DocumentOpening.h"
#include "platform/db/Database.h"
#include "platform/forms/FormRegistry.h"
#include "sales/deliverynotes/bol04.h"
#include "sales/deliverynotes/bol05.h"
#include "sales/other_windows_rows.h"
#include "support/UserKeys.h"

namespace orva::test {

namespace other_windows_notes {

// The demo's company, working year and delivery-note series.
constexpr int kCompany = 1;
constexpr int kYear = 2012;
const QString kSeries = QStringLiteral("BA");

int linesOf(Context& ctx, int32_t number) {
  db::Database* data = ctx.dataDb();
  if (!data) return -1;
  return data
      ->scalar(QStringLiteral("SELECT COUNT(*) FROM bolmo WHERE codute = ? AND bannoc = ? AND bnumer = ? AND codtipdoc = ?"),
               {kCompany, kYear, number, kSeries})
      .toInt();
}

// One line of item 1 as the clerk types it (item, lot, parcels, quantity,
// price), written by the Enter in the price: true when the note has one
// line more.
bool typeLine(Context& ctx, sales::bol04& note, int32_t number) {
  const int before = number != 0 ? linesOf(ctx, number) : 0;
  enterText(note.codarw, QStringLiteral("1"));
  enterText(note.Lottow, QString());
  enterText(note.colliw, QString());
  enterText(note.quanw, QStringLiteral("2"));
  enterText(note.prezzow, QStringLiteral("1,50"));
  const int32_t written = int32_t(note.numerw->text().toInt());
  return written != 0 && linesOf(ctx, written) == before + 1;
}

}  // namespace other_windows_notes

// A new delivery note started from the menu's selection ("Nuovo"), for
// customer 4 with carrier 2, a line typed; the next line typed in the same
// window, opened again on the note as its list opens it when another window
// took its place.
FirstWindow deliveryNoteWindow() {
  using namespace other_windows_notes;
  auto number = std::make_shared<int32_t>(0);
  return {
      "a delivery note for customer 4 with carrier 2",
      [number](Context& ctx) {
        runToolbarKey(ctx, QStringLiteral("ddt"));
        auto* selection = ctx.forms().findAs<sales::bol05>(QStringLiteral("bol05"));
        if (!selection) return false;
        selection->nuovo();
        auto* note = ctx.forms().findAs<sales::bol04>(QStringLiteral("bol04"));
        if (!note) return false;
        enterText(note->codtraw, QStringLiteral("2"));
        enterText(note->codcliw, QStringLiteral("4"));
        if (!typeLine(ctx, *note, 0)) return false;
        *number = int32_t(note->numerw->text().toInt());
        // What the boxes show is what the first line stored.
        return storedColumns(ctx, QStringLiteral("bolte"), {"cliente", "codtra"},
                             QStringLiteral("codutente = ? AND anno = ? AND numero = ? AND codtipdoc = ?"),
                             {kCompany, kYear, *number, kSeries}) == QStringLiteral("cliente=4|codtra=2");
      },
      [number](Context& ctx) {
        auto* note = ctx.forms().findAs<sales::bol04>(QStringLiteral("bol04"));
        if (!note || note->numerw->text().toInt() != *number)
          note = ctx.forms().show<sales::bol04>(
              QStringLiteral("bol04"), DocumentOpening{{kCompany, kYear, *number, kSeries}, QStringLiteral("DDTVEN")});
        return note && typeLine(ctx, *note, *number);
      },
      [number](Context& ctx) {
        return storedColumns(ctx, QStringLiteral("bolte"),
                             {"cliente", "dsccliente", "agente", "codtra", "codlis", "codsede", "codpagamento", "flagfa"},
                             QStringLiteral("codutente = ? AND anno = ? AND numero = ? AND codtipdoc = ?"),
                             {kCompany, kYear, *number, kSeries});
      },
  };
}

}  // namespace orva::test
