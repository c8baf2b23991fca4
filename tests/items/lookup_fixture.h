/*
 * Lets item look-up tests run without the real forms that call them. A BoxCaller takes the
 * caller's place: it is shown and registered under an entry number, the look-up is then opened on
 * a search text, and choosing a row hands values back through receive(). Tests compare those
 * values, or the codes in the grid, with rows they inserted through the add helpers. Database and
 * context come from the base LookupTest.
 */
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QList>
#include <QPair>
#include "platform/forms/QueryGrid.h"
#include <QSqlRecord>
#include <QTableView>

#include "items/lookup/Art14.h"
#include "items/lookup/Art14b.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/LookupCaller.h"
#include "master/lookup_fixture.h"

namespace orva::test {

// A calling form with text boxes of the given names that also records every
// value handed to it, in order.
class BoxCaller : public Form, public LookupCaller {
 public:
  // The boxes are made from the names given, so one class can stand for callers with quite
  // different fields.
  BoxCaller(FormHost& host, const QString& name, const QStringList& boxes) : Form(host, name) {
    for (const QString& b : boxes) addText(b);
  }
  // The value is recorded even when no box has that name, so a test also sees what a real caller
  // would have no place for. Handing 8 to codarw adds "codarw=8".
  void receive(const QString& field, const QString& value) override {
    received.append(field + u'=' + value);
    if (QLineEdit* b = box(field)) b->setText(value);
  }
  QLineEdit* box(const QString& name) const { return findChild<QLineEdit*>(name); }
  QString text(const QString& name) const {
    QLineEdit* b = box(name);
    // The marker keeps a missing box apart from one that is merely empty.
    return b ? b->text() : QStringLiteral("<no box>");
  }
  QStringList received;
};

inline const QStringList kDocumentBoxes{"Eanw", "codarw", "descrw", "prezzow", "scow",  "ivaw",
                                        "umw",  "giacw",  "Statow", "Lottow",  "quanw", "colliw"};
inline const QStringList kRangeBoxes{"codar1w", "desar1w", "codar2w", "desar2w"};

// An item code as the look-ups hand it over: blank-padded to 15.
inline QString padded(const QString& code) { return code.leftJustified(15); }

// The data database of company 1 with the item tables, and every form
// registered; the item look-ups' callers are stood in by BoxCallers.
class ItemLookupTest : public LookupTest {
 protected:
  // The base set-up has to run first, as it provides the context and database used from here on.
  // The working state then gets a known start: company 1, year 2012 and blank selections.
  void SetUp() override {
    LookupTest::SetUp();
    fx.ws().codsoc = 1;
    fx.ws().annolav = 2012;
    fx.ws().lisatt = "  ";
    fx.ws().salvatt = 0;
    fx.ws().ape128 = " ";
    // The slots are counted from 1; element 0 is not used here.
    for (int k = 1; k <= 50; ++k) fx.ws().chiama[k] = " ";
  }
  void TearDown() override { fx.ctx().forms().closeAll(); }

  void exec(const QString& sql, const QVariantList& params = {}) {
    ASSERT_TRUE(data->exec(sql, params)) << data->lastError().toStdString() << " in " << sql.toStdString();
  }

  void addBarcode(const QString& ean, const QString& item, const QString& description, const QString& supplier = {},
                  const QString& state = QStringLiteral("B"), const QString& colour = {}, const QString& size = {}) {
    exec("INSERT INTO codean (eanare, codare, desart, desfor, stato, colare, tagliare) VALUES (?, ?, ?, ?, ?, ?, ?)",
         {ean, item, description, supplier, state, colour, size});
  }
  // Stock left out is stored as NULL rather than 0, while the cost defaults to 0.
  void addItem(const QString& code, const QString& description, const QString& vat, const QString& unit,
               const QVariant& onHand = QVariant(), const QVariant& cost = 0) {
    exec("INSERT INTO articoli (codart, desart, ivart, umart, qgia, cofart) VALUES (?, ?, ?, ?, ?, ?)",
         {code, description, vat, unit, onHand, cost});
  }
  void addListRow(const QString& list, const QString& item, const QString& description, const QVariant& price,
                  const QVariant& promotion, const QString& vat, const QString& unit) {
    exec("INSERT INTO listi01 (codlis, codart, desart, przart, scopro, ivart, umart) VALUES (?, ?, ?, ?, ?, ?, ?)",
         {list, item, description, price, promotion, vat, unit});
  }
  // The item code is padded to 15 characters here, unlike in addItem: code 8 is stored as 8 and
  // fourteen blanks.
  void addLastPrice(int company, int customer, const QString& item, const QVariant& price,
                    const QVariant& discount) {
    exec("INSERT INTO ultprezzo (codute, codcli, articoli, prezzo, sconto) VALUES (?, ?, ?, ?, ?)",
         {company, customer, padded(item), price, discount});
  }

  BoxCaller* openCaller(const QString& name, int entry, const QStringList& boxes) {
    // The factory runs later, when the form is shown, so it holds its own copies of the name and
    // the boxes.
    fx.ctx().forms().registerForm(name, [this, name, boxes] { return new BoxCaller(fx.ctx(), name, boxes); });
    // The cast relies on the factory registered just above, which makes a BoxCaller under this
    // name.
    auto* caller = static_cast<BoxCaller*>(fx.ctx().forms().show(name));
    // Entry 0 opens the form without registering it as a caller.
    if (entry > 0) registerCaller(fx.ws(), entry);
    return caller;
  }

  template <class F>
  F* openLookup(const QString& name, const QString& artsel) {
    // The search text must be in place before the form is shown, so that it is there while the
    // look-up loads.
    fx.ws().artsel = artsel;
    return open<F>(name);
  }

  // The codes the grid shows, top down.
  static QStringList column(items::ItemLookupForm* f, const QString& name) {
    QStringList out;
    auto* m = static_cast<GridModel*>(f->flex1->model());
    while (m->canFetchMore()) m->fetchMore();
    // The model loads rows in portions, and rowCount() covers only those loaded; without the loop
    // above, a long result would be cut short.
    for (int r = 0; r < m->rowCount(); ++r) {
      const QVariant v = m->record(r).value(name);
      // NULL and blank both come out as an empty string, and padded codes lose their blanks, so
      // tests can compare with plain codes.
      out << (v.isNull() ? QString() : v.toString().trimmed());
    }
    return out;
  }
  static QStringList codes(items::ItemLookupForm* f) { return column(f, "Codice"); }
  static QStringList eans(items::ItemLookupForm* f) { return column(f, "Ean"); }

  // Makes the row of `ean` the grid's current row and presses Enter on it.
  void chooseEan(items::ItemLookupForm* f, const QString& ean) {
    // Reading the column also loads all the rows, so the position found is valid in the model. If
    // a barcode is listed twice, the first row is taken.
    const QStringList shown = eans(f);
    const int row = int(shown.indexOf(ean));
    ASSERT_GE(row, 0) << ean.toStdString();
    f->flex1->setCurrentIndex(f->flex1->model()->index(row, 0));
    key(f->flex1, Qt::Key_Return);
  }
};

}  // namespace orva::test
