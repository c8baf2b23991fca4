#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/procedures/Ean.h"
#include "documentforms/DocumentOpening.h"
#include "documentforms/TypedDocumentKey.h"
#include "documents/CustomerOrders.h"
#include "documents/DocumentTables.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "sales/counter/ven07.h"
#include "sales/invoices/InvoiceDialog.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/orders/ven02.h"
#include "sales/sheets/SheetEntryBase.h"
#include "sales/sheets/bol02c.h"
#include "support/DemoMenuTest.h"
#include "support/DocumentCopy.h"
#include "support/Money.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// The demo of 2012 with its order 1 (customer 2), its sheet 1 (customer 8)
// and a counter sale 1 rung up at the till, each beside a document of the same number of 2013, another
// customer's, with other quantities. The invoices of 2013 have their
// counter, at 0.
class InvoiceDialogYearFixture : public DemoMenuTest {
 public:
  using DemoMenuTest::fx;
  static constexpr int kShown = 2012;
  static constexpr int kOther = 2013;
  static constexpr int32_t kOtherCustomer = 4;

  db::Database& data() { return *fx.ctx().dataDb(); }
  int company() { return fx.ws().codsoc; }
  template <class F>
  F* form(const char* name) {
    return fx.ctx().forms().findAs<F>(QString::fromLatin1(name));
  }
  // Every row a query gives, its fields as text.
  QStringList rows(const QString& sql) {
    QStringList out;
    for (auto rs = db::Recordset::query(data(), sql, {}); !rs.eof(); rs.moveNext()) {
      QStringList fields;
      for (int i = 0; i < rs.fieldCount(); ++i) fields << rs.field(rs.fieldName(i)).toString();
      out << fields.join(u'|');
    }
    return out;
  }
  QVariant value(const QString& sql) { return data().scalar(sql); }
  // What a run writes or moves: invoices, counters, last prices, stock and
  // the documents invoiced.
  QStringList archive() {
    QStringList all;
    for (const char* table : {"fatte", "fatmo", "numeri", "ultprezzo", "articoli", "testa", "movimenti", "ventet",
                              "venmot", "ddctes", "ddcmov"})
      all << rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QString::fromLatin1(table)));
    return all;
  }
  // Day sale 1, three pieces of two items scanned, its customer then let
  // have invoices.
  void ringUpSale() {
    auto* sale = fx.ctx().forms().show<sales::ven07>(QStringLiteral("ven07"), sales::CounterSaleOpening{});
    ASSERT_NE(sale, nullptr);
    for (const char* item : {"1", "5", "5"}) enterText(sale->Eanw, caleanCode(QString::fromLatin1(item)));
    ASSERT_GT(value(QStringLiteral("SELECT COUNT(*) FROM venmot WHERE bannoc = 2012 AND bnumer = 1")).toInt(), 0);
    sale->close();
    ASSERT_TRUE(data().exec(QStringLiteral(
        "UPDATE clienti SET bofa = 'F' WHERE codcliente = (SELECT cliente FROM ventet WHERE anno = 2012 AND numero = 1)")));
  }
};

using F = InvoiceDialogYearFixture;

// Rows as a failure prints them.
std::string shownRows(const QStringList& rows) { return rows.join(u'\n').toStdString(); }

// One invoice dialog over the document its window shows.
struct InvoiceDialogCase {
  const char* name;
  const documents::DocumentTables* tables;
  const char* series;  // the document's, where its kind has one
  std::function<void(F&)> prepare;
  // The document's window opened on its document of 2012 and its invoice
  // button pressed; the dialog it shows.
  std::function<NoteTransportDialog*(F&)> open;
  // The document's window opened on the document of `year`.
  std::function<Form*(F&, int year)> window;
  // The window stays open once its document is invoiced (the sale's), or
  // goes (the order's and the sheet's).
  bool windowStays;
  // The sum of the quantities of the shown document's lines, which its
  // invoice copies; none where the invoice counts its own lines.
  const char* linesQuantity = nullptr;
};

void PrintTo(const InvoiceDialogCase& c, std::ostream* os) { *os << c.name; }

// The document's window opened on its document of `year`.
Form* orderWindow(F& t, int year) {
  return t.fx.ctx().forms().show<sales::ven02>(
      QStringLiteral("ven02"), DocumentOpening{{t.company(), year, 1, {}}, documents::doccode::kOrdCli});
}
Form* saleWindow(F& t, int year) {
  return t.fx.ctx().forms().show<sales::ven07>(QStringLiteral("ven07"), sales::CounterSaleOpening{year, 1, {}});
}
Form* sheetWindow(F& t, int year) {
  sales::SheetOpening opening;
  opening.company = t.company();
  opening.year = year;
  opening.number = 1;
  opening.series = QStringLiteral("DC");
  return t.fx.ctx().forms().open<sales::SheetEntryBase>(QStringLiteral("ddc02"), opening);
}

NoteTransportDialog* openOrder(F& t) {
  auto* order = dynamic_cast<sales::ven02*>(orderWindow(t, F::kShown));
  if (!order) return nullptr;
  test::click(order->Command2);
  return t.form<sales::bol02>("bol02");
}

NoteTransportDialog* openSale(F& t) {
  auto* sale = dynamic_cast<sales::ven07*>(saleWindow(t, F::kShown));
  if (!sale) return nullptr;
  test::click(sale->Command5);
  return t.form<sales::bol02d>("bol02d");
}

NoteTransportDialog* openSheet(F& t) {
  auto* sheet = dynamic_cast<sales::SheetEntryBase*>(sheetWindow(t, F::kShown));
  if (!sheet) return nullptr;
  test::click(sheet->Command2);
  return t.form<sales::bol02c>("bol02c");
}

const InvoiceDialogCase kDialogs[] = {
    {"FromAnOrder", &documents::kCustomerOrders, nullptr, [](F&) {}, openOrder, orderWindow, false,
     "SELECT SUM(quantita) FROM movimenti WHERE bannoc = 2012 AND bnumer = 1"},
    {"FromACounterSale", &documents::kDayCounterSales, nullptr, [](F& t) { t.ringUpSale(); }, openSale, saleWindow, true,
     "SELECT SUM(quantita) FROM venmot WHERE bannoc = 2012 AND bnumer = 1"},
    {"FromADeliverySheet", &documents::kDeliverySheets, nullptr, [](F&) {}, openSheet, sheetWindow, false},
};

class InvoiceDialogYearTest : public InvoiceDialogYearFixture, public ::testing::WithParamInterface<InvoiceDialogCase> {
 protected:
  void SetUp() override {
    InvoiceDialogYearFixture::SetUp();
    const InvoiceDialogCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(c.prepare(*this));
    const QString series = c.series ? QString::fromLatin1(c.series) : QString();
    // The next year's document of the same number: another customer's, every line of 7.
    copyDocumentToYear(data(), *c.tables, company(), kShown, 1, series, kOther, {{"cliente", kOtherCustomer}},
                       c.tables == &documents::kDeliverySheets ? QVariantMap{{"qta01", 7}} : QVariantMap{{"quantita", 7}});
    if (HasFatalFailure()) return;
    other = otherDocument();
    dialog = c.open(*this);
    ASSERT_NE(dialog, nullptr) << fx.msgs().texts().join(" | ").toStdString();
    fx.msgs().clear();
  }
  // The next year's document, header and lines, as the archive holds it.
  QStringList otherDocument() {
    const documents::DocumentTables& t = *GetParam().tables;
    return rows(QStringLiteral("SELECT * FROM %1 WHERE %2 = %3")
                    .arg(QString::fromLatin1(t.header), QString::fromLatin1(t.year))
                    .arg(kOther)) +
           rows(QStringLiteral("SELECT * FROM %1 WHERE %2 = %3 ORDER BY %4")
                    .arg(QString::fromLatin1(t.lines), QString::fromLatin1(t.lineYear))
                    .arg(kOther)
                    .arg(QString::fromLatin1(t.lineNo)));
  }
  // A field of the header of the document shown.
  QVariant shown(const char* field) {
    const documents::DocumentTables& t = *GetParam().tables;
    return value(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4 AND %5 = 1")
                     .arg(QString::fromLatin1(field), QString::fromLatin1(t.header), QString::fromLatin1(t.year))
                     .arg(kShown)
                     .arg(QString::fromLatin1(t.number)));
  }
  // The year and number typed key by key, then "Crea Fattura" pressed by
  // Enter on it, as the clerk does; a question of the numbering answered Yes.
  void createInvoice(const QString& year, const QString& number) {
    typeKeys(dialog->annobow, year);
    typeKeys(dialog->numbow, number);
    fx.msgs().answer(MsgAnswer::Yes);
    keyAsUser(dialog->Command2, Qt::Key_Return);
  }
  QVariant invoiceOf2013(const char* field) {
    return value(QStringLiteral("SELECT %1 FROM fatte WHERE anno = 2013 AND numero = 1 AND codtipdoc = 'FA'")
                     .arg(QString::fromLatin1(field)));
  }

  QStringList other;
  NoteTransportDialog* dialog = nullptr;
};

// The year typed is the invoice's: the document the window shows is
// invoiced into it, never the document of that year with the same number.
TEST_P(InvoiceDialogYearTest, TheShownDocumentIsInvoicedIntoTheYearTyped) {
  const InvoiceDialogCase& c = GetParam();
  const int customer = shown("cliente").toInt();
  ASSERT_NE(customer, kOtherCustomer);
  const QString shownLines = c.linesQuantity ? value(QString::fromLatin1(c.linesQuantity)).toString() : QString();
  const QStringList invoicesOf2012 = rows(QStringLiteral("SELECT * FROM fatte WHERE anno = 2012 ORDER BY rowid"));
  const QString saleTotal = c.tables == &documents::kDayCounterSales
                                ? dynamic_cast<sales::bol02d*>(dialog)->totalew->text()
                                : QString();
  const Form* owner = fx.ctx().forms().ownerOf(*dialog);
  ASSERT_NE(owner, nullptr);
  const QString window = owner->formName();

  typeKeys(dialog->data1w, QStringLiteral("31/01/2013"));
  createInvoice(QStringLiteral("2013"), QStringLiteral("1"));

  EXPECT_FALSE(form<NoteTransportDialog>(dialog->formName().toLatin1().constData()))
      << fx.msgs().texts().join(" | ").toStdString();
  // A window the invoice closes does not close the dialog halfway through
  // its run: nobody is asked about what it held.
  EXPECT_EQ(fx.ctx().forms().isOpen(window), c.windowStays);
  EXPECT_FALSE(fx.msgs().texts().contains(kMsgConfirmExit)) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_EQ(invoiceOf2013("cliente").toInt(), customer);
  EXPECT_EQ(invoiceOf2013("dataor").toDate(), QDate(2013, 1, 31));
  EXPECT_EQ(shown("flagfa").toString().trimmed(), "F");
  EXPECT_EQ(shownRows(otherDocument()), shownRows(other));
  EXPECT_EQ(shownRows(rows(QStringLiteral("SELECT * FROM fatte WHERE anno = 2012 ORDER BY rowid"))),
            shownRows(invoicesOf2012));
  EXPECT_EQ(value(QStringLiteral("SELECT ultnum FROM numeri WHERE tipo = 'FA' AND anno = 2013")).toInt(), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT ultnum FROM numeri WHERE tipo = 'FA' AND anno = 2012")).toInt(), 3);
  if (c.linesQuantity)
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(quantita) FROM fatmo WHERE bannoc = 2013 AND bnumer = 1 AND "
                                   "codtipdoc = 'FA'"))
                  .toString(),
              shownLines);
  if (!saleTotal.isEmpty()) {
    // The sale's total, which its own lines make up.
    EXPECT_EQ(plainNumber(Currency::fromVariant(invoiceOf2013("totale"))), saleTotal);
    EXPECT_EQ(Currency::fromVariant(invoiceOf2013("totimp")) + Currency::fromVariant(invoiceOf2013("totiva")),
              Currency::fromVariant(invoiceOf2013("totale")));
    EXPECT_TRUE(Currency::fromVariant(invoiceOf2013("totiva")) >= Currency());
  }
}

// The dialog belongs to the window of the document it was opened for:
// when that window closes, or is handed another document, the dialog goes
// with it, and nothing is written; the other document's window shows no
// dialog of the first.
TEST_P(InvoiceDialogYearTest, TheDialogGoesWithItsDocumentsWindow) {
  const InvoiceDialogCase& c = GetParam();
  const QString name = dialog->formName();
  Form* window = fx.ctx().forms().ownerOf(*dialog);
  ASSERT_NE(window, nullptr);
  const QString windowName = window->formName();
  typeKeys(dialog->colliw, QStringLiteral("3"));
  const QStringList before = archive();
  for (const bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "the window closed" : "the window handed the other year's document");
    if (!form<NoteTransportDialog>(name.toLatin1().constData())) {
      ASSERT_NE(c.open(*this), nullptr);  // the window on the shown document again, and its dialog
    }
    // Leaving what was typed in the dialog, as the clerk says.
    fx.msgs().answer(MsgAnswer::Yes);
    if (closed) EXPECT_TRUE(fx.ctx().forms().find(windowName)->close());
    else EXPECT_NE(c.window(*this, kOther), nullptr);
    EXPECT_EQ(form<NoteTransportDialog>(name.toLatin1().constData()), nullptr);
    EXPECT_EQ(fx.ctx().forms().isOpen(windowName), !closed);
    EXPECT_TRUE(archive() == before);
  }
}

// A year the invoices cannot be numbered in and a number that is not a
// whole one are refused naming their box, which takes the focus; nothing
// is written and the dialog stays on its document.
TEST_P(InvoiceDialogYearTest, AYearOrANumberThatCannotBeIsRefusedNamingItsBox) {
  const QStringList before = archive();
  const struct {
    const char* year;
    const char* number;
    const QString& said;
    bool yearBox;
  } typed[] = {
      {"1899", "1", sales::kMsgInvoiceYearNotValid, true},
      {"9999", "1", sales::kMsgInvoiceYearNotValid, true},  // a year without the invoices' counter
      // Not the next of that year's last invoice either: the year is refused, no sequence asked about.
      {"9999", "2", sales::kMsgInvoiceYearNotValid, true},
      {"duemila", "1", sales::kMsgInvoiceYearNotValid, true},
      {"", "1", sales::kMsgInvoiceYearNotValid, true},
      {"2013", "4,7", sales::kMsgInvoiceNumberNotWhole, false},
      {"2013", "uno", sales::kMsgInvoiceNumberNotWhole, false},
  };
  for (const auto& t : typed) {
    SCOPED_TRACE(std::string(t.year) + " / " + t.number);
    fx.msgs().clear();
    createInvoice(QString::fromLatin1(t.year), QString::fromLatin1(t.number));
    EXPECT_EQ(fx.msgs().texts().join(" | ").toStdString(), t.said.toStdString());
    EXPECT_EQ(QApplication::focusWidget(), t.yearBox ? dialog->annobow : dialog->numbow);
    EXPECT_TRUE(archive() == before);
    EXPECT_EQ(form<NoteTransportDialog>(dialog->formName().toLatin1().constData()), dialog);
  }
}

// An invoice is dated in the year its number is of: a "Data Doc." of
// another year than the one typed is refused naming both boxes, the focus
// in the date, before any question; nothing is written and the dialog
// stays on its document.
TEST_P(InvoiceDialogYearTest, ADateOfAnotherYearThanTheOneTypedIsRefused) {
  const QStringList before = archive();
  const struct {
    const char* year;
    const char* date;
  } typed[] = {{"2013", "29/12/2012"}, {"2012", "02/01/2013"}};
  for (const auto& t : typed) {
    SCOPED_TRACE(std::string(t.year) + " / " + t.date);
    fx.msgs().clear();
    typeKeys(dialog->data1w, QString::fromLatin1(t.date));
    createInvoice(QString::fromLatin1(t.year), QStringLiteral("1"));
    EXPECT_EQ(fx.msgs().texts().join(" | ").toStdString(), sales::kMsgInvoiceDateOutsideYear.toStdString());
    EXPECT_EQ(QApplication::focusWidget(), dialog->data1w);
    EXPECT_TRUE(archive() == before);
    EXPECT_EQ(form<NoteTransportDialog>(dialog->formName().toLatin1().constData()), dialog);
  }
}

// The boxes the clerk types into rest white and turn light green with the
// focus; the boxes the dialog only shows are grey.
TEST_P(InvoiceDialogYearTest, TheTypeableBoxesLookTypeable) {
  const QColor white = QApplication::palette().color(QPalette::Base);
  keyAsUser(dialog->annobow, Qt::Key_End);
  int typeable = 0, shown = 0;
  for (QLineEdit* box : dialog->findChildren<QLineEdit*>()) {
    if (!box->isVisible() || qobject_cast<QComboBox*>(box->parentWidget())) continue;
    SCOPED_TRACE(box->objectName().toStdString());
    if (box->isReadOnly()) {
      ++shown;
      EXPECT_EQ(Form::fieldColour(box), Form::lightGrey());
    } else {
      ++typeable;
      EXPECT_EQ(Form::fieldColour(box), box == dialog->annobow ? Form::lightGreen() : white);
    }
  }
  for (QPlainTextEdit* notes : dialog->findChildren<QPlainTextEdit*>())
    EXPECT_EQ(Form::fieldColour(notes), Form::lightGrey());
  EXPECT_GE(typeable, 8);
  EXPECT_GE(shown, 3);
  // Tab on: the year rests white again, the number is the one lit.
  QTest::keyClick(dialog->annobow, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), dialog->numbow);
  EXPECT_EQ(Form::fieldColour(dialog->annobow), white);
  EXPECT_EQ(Form::fieldColour(dialog->numbow), Form::lightGreen());
}

// A day and month typed alone into the invoice date take the year typed.
TEST_P(InvoiceDialogYearTest, ADayAndMonthTypedAloneTakeTheYearTyped) {
  typeKeys(dialog->annobow, QStringLiteral("2013"));
  typeKeys(dialog->data1w, QStringLiteral("0503"));
  keyAsUser(dialog->data1w, Qt::Key_Return);
  EXPECT_EQ(dialog->data1w->text(), "05/03/2013");
}

// What the boxes "Anno" and "Numero" take: digits alone, a year of four
// digits that a working year can be, a number a document number holds.
TEST(TypedDocumentKeyTest, TheYearAndTheNumberAreDigitsWithinTheirRange) {
  const struct {
    const char* text;
    std::optional<int> year;
    std::optional<int32_t> number;
  } typed[] = {
      {"2013", 2013, 2013},        {" 2013 ", 2013, 2013},     {"1900", 1900, 1900},
      {"9999", 9999, 9999},        {"1899", std::nullopt, 1899}, {"10000", std::nullopt, 10000},
      {"32767", std::nullopt, 32767}, {"32768", std::nullopt, std::nullopt}, {"1", std::nullopt, 1},
      {"0", std::nullopt, std::nullopt}, {"-1", std::nullopt, std::nullopt}, {"+5", std::nullopt, std::nullopt},
      {"4,7", std::nullopt, std::nullopt}, {"4.7", std::nullopt, std::nullopt}, {"1.000", std::nullopt, std::nullopt},
      {"uno", std::nullopt, std::nullopt}, {"20 13", std::nullopt, std::nullopt}, {"", std::nullopt, std::nullopt},
  };
  for (const auto& t : typed) {
    SCOPED_TRACE(t.text);
    EXPECT_EQ(typedDocumentYear(QString::fromLatin1(t.text)), t.year);
    EXPECT_EQ(typedDocumentNumber(QString::fromLatin1(t.text)), t.number);
  }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, InvoiceDialogYearTest, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orva::test
