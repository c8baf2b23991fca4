#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableView>

#include "items/listlookup/Art16.h"
#include "items/listlookup/ListItemQuery.h"
#include "master/agents/Ute04.h"
#include "platform/forms/QueryGrid.h"
#include "master/supplieragents/Ute04a.h"
#include "linesearch_fixture.h"

namespace orva::test {
namespace {

using items::ListItemQuery;

// The working sale list "01" and supplier list "01" with their rows, and a
// sale list "02" holding an item of the same code.
class ListLookupTest : public ItemFormsTest {
 protected:
  void SetUp() override {
    ItemFormsTest::SetUp();
    addSaleRow("01", "ACQUA", "ACQUA MINERALE");
    addSaleRow("01", "BIRRA", "BIRRA CHIARA");
    addSaleRow("01", "OLIO", "L'OLIO EXTRA");
    addSaleRow("02", "ACQUA", "ACQUA DEL LISTINO 02");
    addSaleRow("02", "CAFFE", "CAFFE MACINATO");
    addRow(*data, "listi02", {{"codlis", "01"}, {"codart", "VINO"}, {"desart", "VINO ROSSO FORNITORE"}});
    addRow(*data, "listi02", {{"codlis", "01"}, {"codart", "ZUCCHERO"}, {"desart", "ZUCCHERO FORNITORE"}});
    fx.ws().lisatt = "01";
    fx.ws().dlisatt = "BEVANDE";
  }

  // The look-up opened by no commission form, on the sale list "01".
  Art16* showOnList(const QString& typed) {
    ListItemLookupOpening opening;
    opening.list = "01";
    opening.typedCode = typed;
    return fx.ctx().forms().show<Art16>(QStringLiteral("Art16"), opening);
  }

  void addSaleRow(const QString& list, const QString& item, const QString& description) {
    addRow(*data, "listi01", {{"codlis", list}, {"codart", item}, {"desart", description}});
  }

  Art16* lookup() { return fx.ctx().forms().findAs<Art16>("Art16"); }

  static QStringList column(const Art16* form, const char* name) {
    QStringList values;
    const GridModel& m = form->model();
    for (int r = 0; r < m.rowCount(); ++r) values << gridValue(m, r, QString::fromLatin1(name)).toString().trimmed();
    return values;
  }

  void enterOn(Art16* form, int row) {
    form->flex1->setCurrentIndex(form->model().index(row, 0));
    form->pressKey(form->flex1, Qt::Key_Return);
  }

  // The commission form `name` open on agent 3 and the list "01", as the
  // per-list form opens it, its item box holding `typed`, and F3 pressed
  // there.
  template <class F>
  F* lookUpFrom(const QString& name, const QString& typed) {
    CommissionOpening opening;
    opening.agent = 3;
    opening.list = "01";
    opening.listDescription = "BEVANDE";
    F* form = fx.ctx().forms().show<F>(name, opening);
    EXPECT_NE(form, nullptr);
    if (!form) return nullptr;
    form->codarw->setText(typed);
    form->pressKey(form->codarw, Qt::Key_F3);
    return form;
  }
};

TEST_F(ListLookupTest, OpensOnTheWorkingListFromTheHandedOverCode) {
  Art16* form = showOnList(QString(15, u' '));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Gestione  Articolo");
  EXPECT_EQ(form->codarw->text(), "");
  // The whole working list by code; list 02's rows never show.
  EXPECT_EQ(column(form, "Codice"), QStringList({"ACQUA", "BIRRA", "OLIO"}));
  EXPECT_EQ(column(form, "codlis"), QStringList({"01", "01", "01"}));
  QStringList headings;
  for (int c = 0; c < form->model().columnCount(); ++c)
    headings << form->model().headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(headings, QStringList({"Codice", "Descrizione", "Listino"}));

  form->close();
  form = showOnList("b");
  EXPECT_EQ(form->codarw->text(), "b");
  EXPECT_EQ(column(form, "Codice"), QStringList({"BIRRA", "OLIO"}));
}

TEST_F(ListLookupTest, EachBoxSearchesOnItsOwn) {
  Art16* form = showOnList("");
  const struct {
    QLineEdit* box;
    const char* typed;
    QStringList descriptions;
  } cases[] = {
      {form->codarw, "BIRRA", {"BIRRA CHIARA", "L'OLIO EXTRA"}},
      {form->codarw, "CAFFE", {"L'OLIO EXTRA"}},
      {form->codarw, "", {"ACQUA MINERALE", "BIRRA CHIARA", "L'OLIO EXTRA"}},
      // The description search does not keep the code typed before it.
      {form->desarw, "l'olio", {"L'OLIO EXTRA"}},
      {form->desarw, "BIRRA D", {"L'OLIO EXTRA"}},
      {form->desarw, "ZZ", {}},
  };
  form->codarw->setText("OLIO");
  for (const auto& c : cases) {
    c.box->setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(column(form, "Descrizione"), c.descriptions) << c.typed;
  }
  // Enter in the description box moves to the grid without a search.
  form->desarw->setText("BIRRA");
  form->pressKey(form->desarw, Qt::Key_Return);
  EXPECT_EQ(form->focusWidget(), form->flex1);
  EXPECT_EQ(column(form, "Descrizione"), QStringList({"BIRRA CHIARA", "L'OLIO EXTRA"}));
  form->desarw->setFocus();
  ASSERT_EQ(form->focusWidget(), form->desarw);
  form->pressKey(form->desarw, Qt::Key_Down);
  EXPECT_EQ(form->focusWidget(), form->flex1);
}

TEST_F(ListLookupTest, TheChoiceFillsTheSalesAgentsFormAndMovesOnToTheMinimumPrice) {
  Ute04* commissions = lookUpFrom<Ute04>("Ute04", "OL");
  Art16* form = lookup();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->opener(), "Ute04");
  EXPECT_EQ(form->codarw->text().trimmed(), "OL");
  EXPECT_EQ(column(form, "Codice"), QStringList({"OLIO"}));
  enterOn(form, 0);

  EXPECT_EQ(lookup(), nullptr);
  EXPECT_EQ(commissions->codarw->text(), QStringLiteral("OLIO") + QString(11, u' '));
  EXPECT_EQ(commissions->desarw->text(), "L'OLIO EXTRA");
  EXPECT_EQ(commissions->focusWidget(), commissions->premiw);
}

// The look-up works on the list its opener handed it: another form
// choosing another working list meanwhile moves neither its rows nor the
// description handed back.
TEST_F(ListLookupTest, AWorkingListChosenElsewhereMeanwhileChangesNothing) {
  Ute04* commissions = lookUpFrom<Ute04>("Ute04", "");
  commissions->desarw->setText("TYPED BEFORE");
  Art16* form = lookup();
  fx.ws().lisatt = "02";
  form->codarw->setText("A");
  EXPECT_EQ(column(form, "codlis"), QStringList({"01", "01", "01"}));
  enterOn(form, 0);
  EXPECT_EQ(lookup(), nullptr);
  EXPECT_EQ(commissions->codarw->text().trimmed(), "ACQUA");
  EXPECT_EQ(commissions->desarw->text(), "ACQUA MINERALE");
  EXPECT_EQ(commissions->focusWidget(), commissions->premiw);
}

TEST_F(ListLookupTest, TheSupplierAgentsFormLooksUpItsSupplierList) {
  CommissionOpening opening;
  opening.agent = 3;
  opening.list = "01";
  Ute04* sales = fx.ctx().forms().show<Ute04>(QStringLiteral("Ute04"), opening);
  // Enter in its empty item box opens the look-up as F3 does.
  auto* supplier = fx.ctx().forms().show<Ute04a>(QStringLiteral("Ute04a"), opening);
  supplier->pressKey(supplier->codarw, Qt::Key_Return);
  Art16* form = lookup();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->opener(), "Ute04a");
  EXPECT_EQ(form->query().table(), ListItemQuery::kSupplierRows);
  EXPECT_EQ(column(form, "Codice"), QStringList({"VINO", "ZUCCHERO"}));
  form->desarw->setText("ZUCC");
  enterOn(form, 0);
  EXPECT_EQ(supplier->codarw->text().trimmed(), "ZUCCHERO");
  EXPECT_EQ(supplier->desarw->text(), "ZUCCHERO FORNITORE");
  EXPECT_EQ(supplier->focusWidget(), supplier->premiw);
  EXPECT_EQ(sales->codarw->text(), "");
  EXPECT_EQ(sales->desarw->text(), "");
}

TEST_F(ListLookupTest, EnterOnAnEmptyGridAndEscapeChooseNothing) {
  Ute04* commissions = lookUpFrom<Ute04>("Ute04", "ZZZ");
  Art16* form = lookup();
  ASSERT_EQ(form->model().rowCount(), 0);
  form->pressKey(form->flex1, Qt::Key_Return);
  EXPECT_EQ(lookup(), form);

  form->codarw->setText("A");
  ASSERT_GT(form->model().rowCount(), 0);
  form->pressKey(form->flex1, Qt::Key_Escape);
  EXPECT_EQ(lookup(), nullptr);
  EXPECT_EQ(commissions->codarw->text(), "ZZZ");
  EXPECT_EQ(commissions->desarw->text(), "");
}

TEST_F(ListLookupTest, ShownAgainWhileOpenItSearchesWhatItIsHanded) {
  lookUpFrom<Ute04>("Ute04", "B");
  Art16* form = lookup();
  form->desarw->setText("L'");
  auto* commissions = fx.ctx().forms().findAs<Ute04>("Ute04");
  // F3 again on the code it was opened on: the search typed is kept.
  commissions->pressKey(commissions->codarw, Qt::Key_F3);
  EXPECT_EQ(lookup(), form);
  EXPECT_EQ(column(form, "Codice"), QStringList({"OLIO"}));
  // On another code: the look-up opens on that one.
  commissions->codarw->setText("ACQUA");
  commissions->pressKey(commissions->codarw, Qt::Key_F3);
  ASSERT_NE(lookup(), nullptr);
  EXPECT_EQ(lookup()->codarw->text().trimmed(), "ACQUA");
}

// Both searches of both kinds of list walk an index led by the list code.
TEST_F(ListLookupTest, TheSearchesWalkAnIndex) {
  for (const QString& table : {ListItemQuery::kSaleRows, ListItemQuery::kSupplierRows}) {
    for (bool byCode : {true, false}) {
      ListItemQuery q;
      q.setTable(table);
      if (byCode) q.codeFrom("AB", "01");
      else q.descriptionFrom("AB", "01");
      expectIndexWalk(*data, q.sql(), q.params(), table + (byCode ? " by code" : " by description"));
    }
  }
}

}  // namespace
}  // namespace orva::test
