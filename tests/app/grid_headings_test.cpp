#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTableView>

#include "app/forms/main.h"
#include "platform/forms/Form.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"

namespace orva {
namespace {

// The visible headings of the grids of `form`.
QStringList visibleHeadings(const Form& form) {
  QStringList out;
  for (const QTableView* grid : form.findChildren<QTableView*>()) {
    if (!grid->model()) continue;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
      if (!grid->isColumnHidden(c)) out << grid->model()->headerData(c, Qt::Horizontal).toString();
  }
  return out;
}

// Grids whose query selects a field by its bare name head that column with
// the caption the neighbouring grids give it, not with the field's name,
// as the demo opens them.
// The forms that show nothing without a record to show (the site list
// closes itself without a customer) are opened on one of the demo's.
void openOnADemoRecord(test::AppFixture& fx, const QString& form) {
  if (form == QStringLiteral("sed02")) {
    fx.ws().clisel = 5;  // the hotel, with two delivery sites
    fx.ws().dclisel = "HOTEL BELVEDERE";
  }
}

TEST(GridHeadingsTest, BareFieldNamesAreHeadedWithTheirCaptions) {
  test::AppFixture fx;
  QString error;
  ASSERT_NE(test::logInToDemo(fx, &error), nullptr) << error.toStdString();
  struct Case {
    const char* form;
    const char* field;
    const char* caption;
  };
  const Case cases[] = {
      {"Art15", "desgru", "Gruppo"},  {"art06", "desgru", "Gruppo"},  {"art12", "desgru", "Gruppo"},
      {"art12", "codlis", "Listino"}, {"ord12", "desgru", "Gruppo"},  {"ord12", "codlis", "Listino"},
      {"ddc02", "lotto", "Lotto"},    {"Art15", "cofart", "Costo Finito"}, {"ali01", "perce", "Aliquota"},
      {"tra04", "citta", "Città"},    {"tra04", "cap", "CAP"},            {"num01", "ultnum", "Ultimo Numero"},
      {"sed02", "codcliente", "Cliente"},
      // The stock lists' counters, under the words of their totals.
      {"art09", "Q_Inv", "Inventario"}, {"art09", "Q_acq", "Acquisti"}, {"art09", "Q_res", "Resi"},
      {"art09", "Q_ven", "Vendite"},    {"art09", "Q_gia", "Giacenze"}, {"art18", "Q_gia", "Giacenze"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " " + c.field);
    openOnADemoRecord(fx, QString::fromLatin1(c.form));
    Form* form = fx.ctx().forms().load(QString::fromLatin1(c.form));
    ASSERT_NE(form, nullptr);
    const QStringList headings = visibleHeadings(*form);
    EXPECT_FALSE(headings.contains(QString::fromLatin1(c.field))) << headings.join(u'|').toStdString();
    EXPECT_TRUE(headings.contains(QString::fromUtf8(c.caption))) << headings.join(u'|').toStdString();
    fx.ctx().forms().close(QString::fromLatin1(c.form));
  }
}

// Every form the demo opens heads each visible column of its grids with a
// caption a clerk reads, never with the bare lower-case name of the field
// behind it.
TEST(GridHeadingsTest, NoRegisteredFormHeadsAColumnWithARawFieldName) {
  test::AppFixture fx;
  QString error;
  ASSERT_NE(test::logInToDemo(fx, &error), nullptr) << error.toStdString();
  const QRegularExpression rawFieldName(QStringLiteral("^[a-z][a-z0-9_]*$"));
  int headings = 0;
  for (const QString& name : fx.ctx().forms().names()) {
    fx.msgs().clear();
    openOnADemoRecord(fx, name);
    Form* form = fx.ctx().forms().load(name);
    if (!form) continue;
    for (const QTableView* grid : form->findChildren<QTableView*>()) {
      if (!grid->model()) continue;
      for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        ++headings;
        const QString heading = grid->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_FALSE(rawFieldName.match(heading).hasMatch())
            << name.toStdString() << "." << grid->objectName().toStdString() << " column " << c << ": "
            << heading.toStdString();
      }
    }
    if (name != QStringLiteral("main") && name != QStringLiteral("com02")) fx.ctx().forms().close(name);
  }
  EXPECT_GT(headings, 100);
}

}  // namespace
}  // namespace orva
