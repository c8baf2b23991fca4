#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>

#include "card_fixture.h"
#include "items/linesearch/LineEditorCallers.h"
#include "items/linesearch/art07o.h"
#include "master/lookup/CallerRegister.h"
#include "platform/forms/QueryGrid.h"

namespace orva::test {

// A line editor of a later part of the program, as the item search sees
// one: the boxes it fills, its own entry of the caller register set when it
// loads (none for Ord01 and Ord01b), and the item-loading procedures, which
// only record what they were given. Every load and call lands in `log`.
class LineEditorStandIn : public Form, public items::LineItemLoader {
 public:
  LineEditorStandIn(Context& ctx, const QString& name, int entry, QStringList& log)
      : Form(ctx, name), ctx_(ctx), entry_(entry), log_(log) {
    for (const char* box : {"codarw", "desarw", "Eanw", "costobw"}) addText(QString::fromLatin1(box));
  }
  QString text(const char* box) const { return findChild<QLineEdit*>(QString::fromLatin1(box))->text(); }
  QLineEdit* box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

  void artico() override { record("artico"); }
  void vedo_car() override { record("vedo_car"); }
  void vedo_lisf() override { record("vedo_lisf"); }
  void vedo_lisv() override { record("vedo_lisv"); }

 protected:
  void onLoad() override {
    if (entry_ > 0) registerCaller(ctx_.ws(), entry_);
    log_ << formName() + " load";
  }

 private:
  // What the procedure would load: the item code it reads from `artsel`,
  // and the code already in the line.
  void record(const char* step) {
    log_ << formName() + " " + QString::fromLatin1(step) + " " + ctx_.ws().artsel.trimmed() + "/" +
                text("codarw").trimmed();
  }
  Context& ctx_;
  int entry_;
  QStringList& log_;
};

// The data database with a few barcodes, every form registered, and the five
// line editors stood in.
class LineSearchTest : public ItemFormsTest {
 protected:
  void SetUp() override {
    ItemFormsTest::SetUp();
    namespace e = callerEntry;
    for (const auto& [name, entry] : {std::pair{"Ord01", 0}, std::pair{"Ord01b", 0}, std::pair{"Ord13", e::Ord13},
                                      std::pair{"Ord01c", e::Ord01c}, std::pair{"Ord01d", e::Ord01d}}) {
      const QString form = QString::fromLatin1(name);
      const int own = entry;
      fx.ctx().forms().registerForm(form, [this, form, own] { return new LineEditorStandIn(fx.ctx(), form, own, log); });
    }
  }

  // One barcode row of `codean`.
  void addEan(const QString& ean, const QString& item, const QString& description, const QString& supplier = {},
              const QString& supplierCode = {}, double bought = 0, double sold = 0, double onHand = 0) {
    addRow(*data, "codean",
           {{"eanare", ean}, {"codare", item}, {"desart", description}, {"desfor", supplier},
            {"codafo", supplierCode}, {"eacq", bought}, {"even", sold}, {"egia", onHand}, {"stato", "B"}});
  }

  // The usual barcodes: an item with two codes, apostrophes, quotes and
  // wildcard characters in the texts.
  void addBarcodes() {
    addEan("8001111111116", "ACQUA", "ACQUA MINERALE 1,5 L", "FONTI SPA", "F-10", 100, 40, 60);
    addEan("8001111111123", "ACQUA", "ACQUA MINERALE 1,5 L", "FONTI SPA", "F-10");
    addEan("8002222222222", "BIRRA", "BIRRA CHIARA 33 CL", "BIRRIFICIO D'ORO", "B_33");
    addEan("8003333333333", "OLIO", "L'OLIO 50% EXTRA", "OLEIFICIO \"SOLE\"", "O'1");
    addEan("8004444444444", "PANE", "PANE \"CASERECCIO\"", "FORNO ROSSI", "P-1");
  }

  art07o* openSearch() { return show<art07o>("art07o"); }

  // An editor opened by the user: it loads (registering itself where it
  // does) and stays open.
  LineEditorStandIn* openEditor(const QString& name) { return show<LineEditorStandIn>(name); }
  LineEditorStandIn* editor(const QString& name) { return fx.ctx().forms().findAs<LineEditorStandIn>(name); }

  // One column of the search grid, top to bottom.
  static QStringList column(const art07o* form, const char* name) {
    QStringList values;
    const GridModel& m = form->model();
    for (int r = 0; r < m.rowCount(); ++r) values << gridValue(m, r, QString::fromLatin1(name)).toString().trimmed();
    return values;
  }

  QStringList log;
};

}  // namespace orva::test
