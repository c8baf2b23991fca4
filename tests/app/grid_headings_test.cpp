#include <gtest/gtest.h>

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
      {"ddc02", "lotto", "Lotto"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " " + c.field);
    Form* form = fx.ctx().forms().load(QString::fromLatin1(c.form));
    ASSERT_NE(form, nullptr);
    const QStringList headings = visibleHeadings(*form);
    EXPECT_FALSE(headings.contains(QString::fromLatin1(c.field))) << headings.join(u'|').toStdString();
    EXPECT_TRUE(headings.contains(QString::fromLatin1(c.caption))) << headings.join(u'|').toStdString();
    fx.ctx().forms().close(QString::fromLatin1(c.form));
  }
}

}  // namespace
}  // namespace orva
