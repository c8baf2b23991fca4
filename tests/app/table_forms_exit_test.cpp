#include <gtest/gtest.h>

#include <QPushButton>

#include "app/FormCatalog.h"
#include "app/company/GridForm.h"
#include "app/company/num02.h"
#include "platform/db/Database.h"
#include "support/AppFixture.h"
#include "support/UserKeys.h"

// The tables edited in place in a grid (VAT codes, document types,
// counters, series, the sheets' column table) close by one exit button, as
// the program's other table forms do: Enter on it closes the window, and
// the series form's creation button stands before it in the Tab order.

namespace orva {
namespace {

class TableFormsExitTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    fx.withDataDb();
    fx.ws().codsoc = 1;
    fx.ws().dessoc = "ORVA SRL";
    registerForms(fx.ctx());
  }

  static QList<QPushButton*> exits(const QWidget& form) {
    QList<QPushButton*> out;
    for (QPushButton* b : form.findChildren<QPushButton*>())
      if (b->toolTip() == u"Uscita programma") out << b;
    return out;
  }

  test::AppFixture fx;
};

TEST_P(TableFormsExitTest, OneExitButtonAndEnterOnItCloses) {
  const QString name = QString::fromLatin1(GetParam());
  auto* form = dynamic_cast<GridForm*>(fx.ctx().forms().show(name));
  ASSERT_NE(form, nullptr) << GetParam();
  const QList<QPushButton*> buttons = exits(*form);
  ASSERT_EQ(buttons.size(), 1) << GetParam();
  EXPECT_EQ(buttons.first(), form->Command2);
  EXPECT_TRUE(form->Command2->isVisible());
  test::keyAsUser(form->Command2, Qt::Key_Return);
  EXPECT_FALSE(fx.ctx().forms().isOpen(name)) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Forms, TableFormsExitTest, ::testing::Values("ali01", "ali04", "num01", "num03", "ddc04"));

TEST_F(TableFormsExitTest, TheSeriesRunKeepsItsCreationButtonBeforeTheExit) {
  auto* form = dynamic_cast<num02*>(fx.ctx().forms().show(QStringLiteral("num02")));
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(exits(*form).size(), 1);
  EXPECT_EQ(exits(*form).first(), form->Command2);
  EXPECT_NE(form->Command1->toolTip(), form->Command2->toolTip());
  EXPECT_LT(form->Command1->x(), form->Command2->x());
  test::keyAsUser(form->Command1, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Command2);
  test::keyAsUser(form->Command2, Qt::Key_Return);
  EXPECT_FALSE(fx.ctx().forms().isOpen(QStringLiteral("num02")));
}

}  // namespace
}  // namespace orva
