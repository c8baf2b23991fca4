#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <map>

#include "documents/LineWrite.h"
#include "documents/TypedAmounts.h"
#include "sales/counter/CounterSelectionForm.h"
#include "sales/counter/ven07.h"
#include "sales/counter/ven07e.h"
#include "sales/creditnotes/fat04.h"
#include "sales/deliverynotes/bol04.h"
#include "sales/deliverynotes/bol05.h"
#include "sales/fat02_fixture.h"
#include "sales/orders/ven02.h"
#include "sales/orders/ven05.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

using documents::AmountBox;
using documents::AmountFault;
using documents::AmountRefusal;

// Every box of the sale document entries whose number makes a line's
// amount, typed by hand: a number the box cannot hold, a discount above
// 100% and a total beyond what an amount holds are refused in the box, with
// the sentence naming it, and the file stays as it was.
class LineAmountBoxesTest : public InvoiceEntryTest {
 protected:
  void SetUp() override {
    InvoiceEntryTest::SetUp();
    // The counter customer and the public price the counter sells at.
    addRow("clienti", {{"codcliente", 1}, {"dsccliente", "CLIENTE BANCO"}, {"codlis", "01"}, {"stato", "A"},
                       {"bofa", "F"}});
    ASSERT_TRUE(data.exec("UPDATE listi01 SET przpub = 3.5 WHERE codart = 'A'"));
  }

  Form* shown(const char* name) { return app.ctx().forms().find(QString::fromLatin1(name)); }
  template <class F>
  F* opened(const char* name) {
    return dynamic_cast<F*>(app.ctx().forms().show(QString::fromLatin1(name)));
  }

  // Each entry opened on a line of item A for customer 5 (the counter's
  // customer 1), every box filled as the form fills it, nothing confirmed.
  Form* openWithLine(const QString& entry) {
    if (entry.startsWith(u"ven07")) {
      opened<sales::ven08>("ven08")->nuovo();
      auto* sale = dynamic_cast<sales::ven07*>(shown("ven07"));
      enter(sale->Eanw, "8000000000017");
      if (entry == u"ven07 overall discount") return sale;
      sale->lineChosen(0);
      return shown("ven07e");
    }
    Form* f = openEntry(entry);
    const auto box = [f](const char* name) { return f->findChild<QLineEdit*>(QString::fromLatin1(name)); };
    enter(box("codcliw"), "5");
    enter(box("codarw"), "A");
    box("quanw")->setText("2");
    // A line on file for the whole-order discount to reach.
    if (entry == u"ven02 order discount") press(box("scow"), Qt::Key_Return);
    return f;
  }
  // A new document of each entry, as its selection opens it.
  Form* openEntry(const QString& entry) {
    WorkingState& ws = app.ws();
    if (entry == u"fat02") return openNew();
    if (entry.startsWith(u"ven02")) {
      opened<sales::ven05>("ven05")->nuovo();
      return shown("ven02");
    }
    if (entry == u"fat04")
      return app.ctx().forms().show<sales::fat04>(
          QStringLiteral("fat04"), DocumentOpening{{ws.codsoc, ws.annolav, 11, kCreditSeries}, QStringLiteral("NCREDCLI")});
    opened<sales::bol05>("bol05")->nuovo();
    return shown("bol04");
  }

  // The key that confirms the line, or the discount, in each entry.
  void confirm(const QString& entry, Form* f) {
    const auto box = [f](const char* name) { return f->findChild<QLineEdit*>(QString::fromLatin1(name)); };
    if (entry == u"fat02" || entry == u"bol04") press(box("prezzow"), Qt::Key_Return);
    else if (entry == u"fat04") press(box("quanw"), Qt::Key_Return);
    else if (entry == u"ven02") press(box("scow"), Qt::Key_Return);
    else if (entry.endsWith(u"discount")) press(box("perscow"), Qt::Key_Return);
    else test::click(f->findChild<QPushButton*>(QStringLiteral("Command2")));
  }

  // Every row of the tables a line, its header, its stock or its counter
  // may touch.
  QString snapshot() {
    QString all;
    for (const char* table : {"fatte", "fatmo", "bolte", "bolmo", "testa", "movimenti", "ventet", "venmot",
                              "articoli", "codean", "ultprezzo", "numeri"}) {
      auto rs = db::Recordset::query(data, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
      for (; !rs.eof(); rs.moveNext())
        for (int i = 0; i < rs.fieldCount(); ++i) all += rs.field(rs.fieldName(i)).toString() + u'|';
      all += u'\n';
    }
    return all;
  }
};

TEST_F(LineAmountBoxesTest, EveryMoneyBoxRefusesWhatItsLineCannotHoldAndWritesNothing) {
  struct Typed {
    const char* box;
    const char* text;
    bool enter = false;  // typed with Enter, where Enter only moves on
  };
  struct Case {
    const char* entry;
    std::vector<Typed> typed;
    AmountRefusal refusal;
    const char* focus;
  };
  constexpr auto Q = AmountBox::Quantity, P = AmountBox::Price, D = AmountBox::Discount, D2 = AmountBox::Discount2;
  constexpr auto Digits = AmountFault::TooManyDigits, Above = AmountFault::DiscountAbove100,
                 Range = AmountFault::TotalOutOfRange;
  const Case cases[] = {
      // The invoice: 100000000 x 10000000 stored a negative invoice.
      {"fat02", {{"quanw", "100000000"}, {"prezzow", "10000000"}}, {Q, Range}, "quanw"},
      {"fat02", {{"prezzow", "1,123456"}}, {P, Digits}, "prezzow"},
      {"fat02", {{"scow", "150"}}, {D, Above}, "scow"},
      {"fat02", {{"prezzow", "40000000000"}, {"sco2w", "-30"}}, {D2, Range}, "sco2w"},
      // The credit note, with the customer's discount.
      {"fat04", {{"quanw", "100000000"}, {"prezzow", "10000000"}}, {Q, Range}, "quanw"},
      {"fat04", {{"prezzow", "1.10"}, {"quanw", "2,00001"}}, {Q, Digits}, "quanw"},
      // The delivery note: twenty digits were cut to fifteen and stored.
      {"bol04", {{"quanw", "12345678901234567890", true}}, {Q, Digits}, "quanw"},
      {"bol04", {{"prezzow", "90000000000"}}, {P, Range}, "prezzow"},
      {"bol04", {{"scow", "100,5"}}, {D, Above}, "scow"},
      // The order.
      {"ven02", {{"quanw", "100000000", true}, {"prezzow", "10000000", true}}, {Q, Range}, "quanw"},
      {"ven02", {{"scow", "101"}}, {D, Above}, "scow"},
      {"ven02", {{"sco2w", "200"}}, {D2, Above}, "sco2w"},
      {"ven02 order discount", {{"perscow", "150"}}, {D, Above}, "perscow"},
      // The counter sale's line and its overall discount.
      {"ven07e", {{"quanciw", "100000000"}, {"prezzow", "10000000"}}, {Q, Range}, "quanciw"},
      {"ven07e", {{"prezzow", "3,123456"}}, {P, Digits}, "prezzow"},
      {"ven07e", {{"scow", "150"}}, {D, Above}, "scow"},
      {"ven07 overall discount", {{"perscow", "-99999999999999999"}}, {D, Digits}, "perscow"},
  };
  for (const Case& c : cases) {
    const QString entry = QString::fromLatin1(c.entry);
    SCOPED_TRACE(c.entry + std::string(" ") + c.typed.back().box);
    Form* f = openWithLine(entry);
    ASSERT_NE(f, nullptr);
    const QString before = snapshot();
    const int said = app.msgs().texts().size();
    for (const Typed& t : c.typed) {
      auto* box = f->findChild<QLineEdit*>(QString::fromLatin1(t.box));
      ASSERT_NE(box, nullptr) << t.box;
      if (t.enter) enter(box, QString::fromLatin1(t.text));
      else box->setText(QString::fromLatin1(t.text));
    }
    confirm(entry, f);
    EXPECT_EQ(app.msgs().texts().size(), said + 1) << texts().join(" | ").toStdString();
    EXPECT_EQ(app.msgs().texts().value(said), documents::amountRefusal(c.refusal).message);
    EXPECT_EQ(app.msgs().shown().value(said).icon, MsgIcon::Critical);
    EXPECT_EQ(f->focusWidget(), f->findChild<QLineEdit*>(QString::fromLatin1(c.focus)));
    EXPECT_EQ(snapshot(), before);
    // What was refused stays typed, unwritten: the clerk lets it go.
    app.msgs().answer(MsgAnswer::Yes);
    EXPECT_TRUE(app.ctx().forms().closeAll());
  }
}

// The same paths write a line whose numbers the boxes hold: four decimals
// and a whole discount.
TEST_F(LineAmountBoxesTest, ALineTheBoxesHoldIsWrittenByEachEntry) {
  for (const char* entry : {"fat02", "fat04", "bol04", "ven02", "ven07e"}) {
    SCOPED_TRACE(entry);
    Form* f = openWithLine(QString::fromLatin1(entry));
    f->findChild<QLineEdit*>(QStringLiteral("prezzow"))->setText("1234,5678");
    if (auto* discount = f->findChild<QLineEdit*>(QStringLiteral("scow"))) discount->setText("100");
    const QString before = snapshot();
    confirm(QString::fromLatin1(entry), f);
    EXPECT_TRUE(texts().isEmpty()) << texts().join(" | ").toStdString();
    EXPECT_NE(snapshot(), before);
    app.ctx().forms().closeAll();
  }
}

}  // namespace
}  // namespace orva::test
