#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace orva {
class Context;
namespace test {

class AppFixture;

// What a clerk opens in another window while a document is being entered,
// done as the clerk does it: a toolbar key or a menu entry of the demo's
// main menu, then the buttons of the form it opens.
struct OtherWindow {
  const char* what;
  std::function<void(Context&)> open;
};

// The windows the clerks open beside a document: a new invoice and its
// credit note, a new customer order, the toolbar's counter sale, the
// deferred invoicing opened and left unrun, a delivery note started for
// customer 1 (and one merely opened), the menu's invoice print, a new
// supplier order, a new counter-invoice started for supplier 3.
QList<OtherWindow> otherWindows();

// A window entering a document (a row of the table of the other-windows
// test): how it starts its document as a clerk starts it (opened as its
// opener opens it, the party and terms typed, a first line written), how
// it writes one more line (opened again on its document first when another
// window took its place), and the columns of its stored header that its own
// boxes decide, read as one text.
struct FirstWindow {
  const char* what;
  std::function<bool(Context&)> start;
  std::function<bool(Context&)> nextLine;
  std::function<QString(Context&)> storedHeader;
};

// For one window: a fresh demo installation with the demo operator logged
// in, its document started, then every other window opened in turn, each
// followed by a line of the first window; after each, the first window's
// stored header must read as it did after its first line. Fails the test
// through gtest, naming the window opened meanwhile.
void expectHeaderKeptWhileOthersOpen(const FirstWindow& first);

// The stored header's `columns` of the row `where` (bound `params`) of
// `table`, joined "column=value|..."; "<no row>" when there is none.
QString storedColumns(Context& ctx, const QString& table, const QStringList& columns, const QString& where,
                      const QVariantList& params);

}  // namespace test
}  // namespace orva
