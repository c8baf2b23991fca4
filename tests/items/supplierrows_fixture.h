#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableView>

#include "card_fixture.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Recordset.h"
#include "support/UserKeys.h"

namespace orva::test {

// A supplier list header.
inline void addSupplierList(db::Database& data, const QString& code, const QString& description,
                            const QDate& valid = QDate(2012, 3, 1)) {
  addRow(data, QStringLiteral("fistini"),
         {{QStringLiteral("codlis"), code}, {QStringLiteral("dsclistino"), description},
          {QStringLiteral("datval"), valid}, {QStringLiteral("sel"), QStringLiteral("Si")}});
}

// A row of a supplier list as the editor leaves it: the item code padded.
inline void addSupplierRow(db::Database& data, const QString& list, const QString& item, QVariantMap fields = {}) {
  fields.insert(QStringLiteral("codlis"), list);
  fields.insert(QStringLiteral("codart"), item.leftJustified(15, u' '));
  addRow(data, QStringLiteral("listi02"), fields);
}

// The items and supplier lists most tests start from: list "F1" holds
// three items of two suppliers, list "F2" one item of the first supplier.
class SupplierRowsTest : public ItemFormsTest {
 protected:
  void SetUp() override {
    ItemFormsTest::SetUp();
    addVat(*data, "22", "IVA 22%");
    addVat(*data, "04", "IVA 4%");
    addVat(*data, "10", "IVA 10%");
    addItem(*data, "ACQ1", {{"desart", "ACQUA NATURALE 1,5 L"}, {"desfor", "FONTI ALPINE SPA"}, {"codafo", "FA-10"},
                            {"umart", "PZ"}, {"umvrt", "CF"}, {"ivart", "22"}, {"cobart", 0.2}, {"sc1art", 5},
                            {"sc2art", 0}, {"sc3art", 0}, {"scomag", "10+1"}, {"conai", 0.01}, {"cofart", 0.18},
                            {"desgru", "BEVANDE"}, {"imbart", 6}, {"tipges", "M"}, {"tv", "S"}});
    addItem(*data, "BIR2", {{"desart", "BIRRA CHIARA 33 CL"}, {"desfor", "BIRRIFICIO NORD"}, {"codafo", "BN-7"},
                            {"umart", "PZ"}, {"umvrt", "PZ"}, {"ivart", "22"}, {"cobart", 0.55}, {"cofart", 0.55},
                            {"desgru", "BEVANDE"}, {"imbart", 24}, {"tipges", "M"}});
    addItem(*data, "OLI3", {{"desart", "OLIO D'OLIVA 1 L"}, {"desfor", "FONTI ALPINE SPA"}, {"codafo", "FA-22"},
                            {"umart", "LT"}, {"umvrt", "PZ"}, {"ivart", "04"}, {"cobart", 1234.5}, {"sc1art", 10},
                            {"cofart", 1111.05}, {"desgru", "ALIMENTARI"}, {"imbart", 12}, {"tipges", "D"}});
    addItem(*data, "VIN4", {{"desart", "VINO ROSSO 0,75 L"}, {"desfor", "CANTINE SUD"}, {"codafo", "CS-1"},
                            {"umart", "PZ"}, {"ivart", "22"}, {"cobart", 3.9}, {"cofart", 3.9}});
    addSupplierList(*data, "F1", "LISTINO FONTI");
    addSupplierList(*data, "F2", "LISTINO ESTIVO", QDate(2012, 6, 1));
    addSupplierRow(*data, "F1", "ACQ1", {{"desart", "ACQUA NATURALE 1,5 L"}, {"desfor", "FONTI ALPINE SPA"},
                                         {"codafo", "FA-10"}, {"cobart", 0.2}, {"cofart", 0.19}, {"ivart", "22"}});
    addSupplierRow(*data, "F1", "BIR2", {{"desart", "BIRRA CHIARA 33 CL"}, {"desfor", "BIRRIFICIO NORD"},
                                         {"codafo", "BN-7"}, {"cobart", 0.55}, {"cofart", 0.55}, {"ivart", "22"}});
    addSupplierRow(*data, "F1", "OLI3", {{"desart", "OLIO D'OLIVA 1 L"}, {"desfor", "FONTI ALPINE SPA"},
                                         {"codafo", "FA-22"}, {"cobart", 1234.5}, {"cofart", 1111.05}, {"ivart", "04"}});
    addSupplierRow(*data, "F2", "VIN4", {{"desart", "VINO ROSSO 0,75 L"}, {"desfor", "FONTI ALPINE SPA"},
                                         {"codafo", "CS-1"}, {"ivart", "22"}});
  }

  // The working list as the headers form leaves it.
  void chooseList(const QString& code, const QString& description, const QDate& valid = QDate(2012, 3, 1)) {
    fx.ws().lisatt = code;
    fx.ws().dlisatt = description;
    fx.ws().datvsel = valid;
  }

  QVariant rowField(const QString& list, const QString& item, const QString& field) {
    auto rs = db::Recordset::query(*data, QStringLiteral("SELECT * FROM listi02 WHERE codlis = ? AND codart = ?"),
                                   {list, item});
    return rs.eof() ? QVariant(QStringLiteral("<no row>")) : rs.field(field);
  }

  int rowsOf(const QString& list) {
    return data->scalar(QStringLiteral("SELECT COUNT(*) FROM listi02 WHERE codlis = ?"), {list}).toInt();
  }

  // The texts of one column of a grid, top to bottom.
  static QStringList column(QTableView* grid, int col) {
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r) out << grid->model()->index(r, col).data().toString();
    return out;
  }
  static QStringList codes(QTableView* grid) {
    QStringList out;
    for (const QString& c : column(grid, 0)) out << c.trimmed();
    return out;
  }

  // A key through the same path as a real key press, in the form of `field`.
  static void press(QWidget* field, int k) {
    auto* form = dynamic_cast<Form*>(field->window());
    ASSERT_NE(form, nullptr);
    form->pressKey(field, k);
  }

  // The icon of the last message; None when there was none.
  MsgIcon lastIcon() { return fx.msgs().shown().isEmpty() ? MsgIcon::None : fx.msgs().shown().last().icon; }

  static void key(QWidget* field, int k) { keyAsUser(field, k); }

  // Types `text` into a box and presses Enter there.
  static void enter(QLineEdit* box, const QString& text) {
    box->setText(text);
    press(box, Qt::Key_Return);
  }
};

// A calling form that has only boxes: the stand-in for the forms the
// look-up serves that are built elsewhere.
class BoxesForm : public Form {
 public:
  BoxesForm(FormHost& host, const QString& name, const QStringList& boxes) : Form(host, name) {
    for (const QString& b : boxes) addText(b);
  }
  QLineEdit* box(const QString& name) const { return findChild<QLineEdit*>(name); }
  QString text(const QString& name) const {
    const QLineEdit* b = box(name);
    return b ? b->text() : QStringLiteral("<no box>");
  }
};

}  // namespace orva::test
