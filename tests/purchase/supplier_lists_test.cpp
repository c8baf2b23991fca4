#include <QBrush>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "platform/format/ItalianDate.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "print/ListingDocument.h"
#include "purchase/counterinvoices/ord11.h"
#include "purchase/lists/CounterSelectionForms.h"
#include "purchase/lists/ord03.h"
#include "purchase/lists/ord05.h"
#include "purchase/lists/ord10.h"
#include "purchase/lists/ord14.h"
#include "purchase/lists/ord15.h"
#include "purchase/notes/ord02b.h"
#include "purchase/supplier_lists_fixture.h"
#include "support/UserKeys.h"

namespace orva::purchase {
namespace {

// The lists of supplier documents: what they show, total, print and open.
class SupplierListTest : public test::SupplierListsFixture {
 protected:
  // The order list after "Gestione" of the order selection, every state.
  ord05* orderList(const char* from = nullptr, const char* to = nullptr) {
    // The selection stays open behind the list, so a test that opens the list repeatedly closes
    // both. A bound passed as null leaves its box as the form filled it. Null comes back if the
    // selection does not open, hence the check in each test.
    ord03* selection = open<ord03>("ord03");
    if (!selection) return nullptr;
    test::click(selection->tut);
    if (from) selection->data1w->setText(QString::fromLatin1(from));
    if (to) selection->data2w->setText(QString::fromLatin1(to));
    test::click(selection->Command1);
    return find<ord05>("ord05");
  }
  ord15* noteList() {
    ord14* selection = open<ord14>("ord14");
    if (!selection) return nullptr;
    test::click(selection->Command1);
    return find<ord15>("ord15");
  }
  // The counter-invoice list as its selection hands it on: the type, no bounds.
  ord10* counterInvoiceList(const QString& type) {
    // Only company, year and type are set; the other parts of the filter keep their defaults.
    SupplierListFilter filter;
    filter.company = kCompany;
    filter.year = kYear;
    filter.type = type;
    return app.ctx().forms().show<ord10>(QStringLiteral("ord10"), filter);
  }
  // The type is padded with blanks to 13 characters, so FATTACQIMM is stored with three behind it,
  // and a list asked for the bare code still has to find it. The supplier's own number is 900 plus
  // the document number, which keeps the two apart: document 3 has 903.
  void addCounterInvoice(int32_t number, const QString& type, const QDate& supplierDate) {
    addRow("testaof", {{"codutente", kCompany}, {"anno", kYear}, {"numero", number}, {"tipodoc", type.leftJustified(13)},
                       {"dataor", QDate(2012, 4, 1)}, {"datafa", supplierDate}, {"numfa", 900 + number},
                       {"codfor", 10}, {"dscfornitore", "MOLINO ROSSI SPA"}, {"totimp", 10.0}, {"totiva", 2.2},
                       {"totale", 12.2}, {"fl1ts", "E"}});
  }
};

// In layouts 1 and 4 the button and the grid lead to the same form. Layout 5 splits them: the
// button opens vindo03, while Enter or a double click in the grid opens ord02.
TEST_F(SupplierListTest, AnOrderOpensInTheLayoutsFormByThePathTaken) {
  addOrder({7, QDate(2012, 3, 8)});
  struct Case {
    const char* layout;
    const char* byButton;
    const char* byGrid;
  } cases[] = {{"1", "ord02", "ord02"}, {"4", "vindo03", "vindo03"}, {"5", "vindo03", "ord02"}};
  for (const Case& c : cases) {
    app.ws().prgfat = c.layout;
    ord05* list = orderList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->windowTitle(), "Gestione Ordini a Fornitori");
    // Another year left in the working state changes nothing: the order
    // opens on the list's own year.
    test::click(list->Command4);
    test::OrderEntryStandIn* entry = orderEntryOpen(c.byButton);
    ASSERT_TRUE(entry) << c.layout;
    const WorkingState& seen = entry->seen;
    EXPECT_EQ(entry->handed.order.company, kCompany);
    EXPECT_EQ(entry->handed.order.number, 7);
    EXPECT_EQ(entry->handed.order.year, kYear);
    // The order form shows the list again when it closes.
    EXPECT_EQ(entry->handed.back, SupplierOrderBack::List);
    EXPECT_EQ(seen.datadoc, QDate(2012, 3, 8));
    // The number range in the working state holds this one order, from 7 to 7.
    EXPECT_EQ(seen.nrdal, 7);
    EXPECT_EQ(seen.nral, 7);
    // Closed before the next way of opening is tried; otherwise the lookup below could find this
    // form again and prove nothing.
    entry->close();
    EXPECT_TRUE(isOpen("ord05"));

    list->pressKey(list->flex1, Qt::Key_Return);
    ASSERT_TRUE(orderEntryOpen(c.byGrid)) << c.layout;
    EXPECT_EQ(orderEntryOpen(c.byGrid)->handed.order.number, 7);
    orderEntryOpen(c.byGrid)->close();
    // Mouse events of a table go to its viewport, and visualRect() gives the cell in viewport
    // coordinates.
    const QRect first = list->flex1->visualRect(list->flex1->model()->index(0, 1));
    QTest::mouseClick(list->flex1->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(list->flex1->viewport(), Qt::LeftButton, {}, first.center());
    ASSERT_TRUE(orderEntryOpen(c.byGrid)) << c.layout;
    orderEntryOpen(c.byGrid)->close();
    EXPECT_TRUE(app.msgs().texts().isEmpty());
    // List and selection both go, so the next round opens them anew under its own layout.
    list->close();
    find<ord03>("ord03")->close();
  }
}

TEST_F(SupplierListTest, TheListPrintsTheChosenOrderInTheBasePrintWhateverTheLayout) {
  addOrder({7, QDate(2012, 3, 8)});
  // Under layout 5 the order would open in vindo03 or ord02, yet its print is still prt15.
  app.ws().prgfat = "5";
  ord05* list = orderList();
  ASSERT_TRUE(list);
  ASSERT_TRUE(list->Command1->isEnabled());
  list->flex1->setCurrentIndex(list->flex1->model()->index(0, 1));
  test::click(list->Command1);
  test::StandInPrintForm* print = printStandInOpen("prt15");
  ASSERT_TRUE(print);
  // First and last are the same number, so exactly the chosen order is printed.
  EXPECT_EQ(print->handed.first.number, 7);
  EXPECT_EQ(print->handed.last.number, 7);
  EXPECT_EQ(print->handed.first.year, kYear);
}

TEST_F(SupplierListTest, AListWithoutTheChosenDocumentSaysSoAndOpensNothing) {
  ord05* orders = orderList();
  ASSERT_TRUE(orders);
  // The button stays enabled on an empty list, so the refusal has to come from the click itself.
  EXPECT_TRUE(orders->Command4->isEnabled());
  test::click(orders->Command4);
  test::click(orders->Command1);  // the order's print
  // Opening and printing each give the same message, therefore two equal entries.
  EXPECT_EQ(app.msgs().texts(), QStringList(2, QStringLiteral("Attenzione!    Devi prima selezionere un Ordine")));
  EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::None);
  EXPECT_FALSE(isOpen("ord02"));
  EXPECT_FALSE(isOpen("prt15"));

  ord10* invoices = counterInvoiceList(QStringLiteral("FATTACQIMM"));
  ASSERT_TRUE(invoices);
  test::click(invoices->Command4);
  EXPECT_EQ(app.msgs().lastText(), "Attenzione!    Devi prima selezionere una Fattura");
  EXPECT_FALSE(isOpen("ord11"));

  // A delivery note of the list without the supplier's number is none.
  addOrder({8, QDate(2012, 3, 8), "B", "N", 10, 1.0, 0.2, 1.2, kYear, kCompany, "E", QDate(2012, 3, 9), "   "});
  ord15* notes = noteList();
  ASSERT_TRUE(notes);
  // The note is listed although its number is only blanks; what is refused is opening it.
  ASSERT_EQ(listed(notes), QList<int>{8});
  test::click(notes->Command4);
  EXPECT_EQ(app.msgs().lastText(), "Attenzione!    Devi prima selezionere una Bolla");
  EXPECT_FALSE(isOpen("ord02b"));
}

TEST_F(SupplierListTest, TheDeliveryNoteAndTheCounterInvoiceOpenByTheirOwnKeys) {
  app.ctx().forms().registerForm(QStringLiteral("ord02b"), [this] { return new ord02b(app.ctx()); });
  app.ctx().forms().registerForm(QStringLiteral("ord11"), [this] { return new ord11(app.ctx()); });
  addOrder({8, QDate(2012, 3, 8), "B", "N", 10, 1.0, 0.2, 1.2, kYear, kCompany, "E", QDate(2012, 3, 21), "B-17"});
  ord15* notes = noteList();
  ASSERT_TRUE(notes);
  EXPECT_EQ(notes->windowTitle(), "Gestione Bolle Fornitori");
  EXPECT_FALSE(notes->Command1->isVisibleTo(notes));  // no document print here
  // Another note's number and year left in the working state change
  // nothing: the note opens on the row's key.
  notes->pressKey(notes->flex1, Qt::Key_Return);
  ord02b* note = find<ord02b>("ord02b");
  ASSERT_TRUE(note);
  // Number and date are those of the supplier's note, 21 March, not the order's 8 March. The order
  // behind the note travels along as number 8.
  EXPECT_EQ(note->opening().number, "B-17");
  EXPECT_EQ(note->opening().date, QDate(2012, 3, 21));
  EXPECT_EQ(note->order().number, 8);
  EXPECT_EQ(note->order().year, kYear);
  EXPECT_EQ(note->numbolw->text(), "B-17");
  EXPECT_EQ(note->datbolw->text(), "21/03/2012");
  note->close();
  // Escape closes the list and leaves its selection open.
  notes->pressKey(notes->flex1, Qt::Key_Escape);
  EXPECT_FALSE(isOpen("ord15"));
  EXPECT_TRUE(isOpen("ord14"));

  // A type code with an apostrophe is a value like any other.
  const QString type = QStringLiteral("FATT'ACQ");
  addRow("tipodoc", {{"coddoc", type}, {"dscdoc", "Fattura d'acquisto"}, {"numeratore", "AF"}, {"posi", "A"}});
  addCounterInvoice(3, type, QDate(2012, 3, 30));
  // A second document of another type, so that a list ignoring the type would show both 3 and 4.
  addCounterInvoice(4, QStringLiteral("FATTACQIMM"), QDate(2012, 3, 30));
  ord10* invoices = counterInvoiceList(type);
  ASSERT_TRUE(invoices);
  EXPECT_EQ(invoices->windowTitle(), "Gestione Controffature Fornitori");
  ASSERT_EQ(listed(invoices), QList<int>{3});
  // The working state now names the other type, but the invoice has to open with the type its list
  // was made for.
  app.ws().docsel = QStringLiteral("FATTACQIMM");
  test::click(invoices->Command4);
  ord11* invoice = find<ord11>("ord11");
  ASSERT_TRUE(invoice);
  EXPECT_EQ(invoice->invoice().number, 3);
  EXPECT_EQ(invoice->invoice().year, kYear);
  // AF comes from the numeratore column of the type row added above.
  EXPECT_EQ(invoice->invoice().series, "AF");  // its type's
  EXPECT_EQ(invoice->desdocw->text(), "Fattura d'acquisto");
  // The document's own date; the supplier's invoice date is 30 March.
  EXPECT_EQ(invoice->dataw->text(), "01/04/2012");
}

// What another form leaves in the working state after the choice (a search
// blanking the type, a supplier list its state, new bounds) changes
// nothing of what the selection hands its list, nor of the list read again.
TEST_F(SupplierListTest, AListWorksOnWhatItsSelectionChoseWhateverTheWorkingStateSaysSince) {
  addOrder({1, QDate(2012, 3, 1)});
  // Delivered, unlike order 1, so the choice of delivered orders must leave exactly this one.
  addOrder({2, QDate(2012, 3, 5), "B", "N", 10, 1.0, 0.2, 1.2, kYear, kCompany, "E", QDate(2012, 3, 20), "B-17"});
  ord03* orders = open<ord03>("ord03");
  ASSERT_TRUE(orders);
  test::click(orders->Option2);  // "Bollettati"
  // Set after the option was clicked and before the list opens: a list reading it would show order
  // 1 as well.
  app.ws().tiposel = order_choice::kAll;
  test::click(orders->Command1);
  ord05* list = find<ord05>("ord05");
  ASSERT_TRUE(list);
  EXPECT_EQ(listed(list), QList<int>{2});
  WorkingState& ws = app.ws();
  // The start date lies after both orders and the supplier set next has none of them, so either
  // value would empty the list if refresh() took it up.
  ws.datini = dayNumber(QDate(2013, 1, 1));
  ws.forsel = 11;
  list->refresh();
  EXPECT_EQ(listed(list), QList<int>{2});
  list->close();
  if (auto* selection = find<ord03>("ord03")) selection->close();

  addRow("tipodoc", {{"coddoc", "FATTACQDIFF"}, {"dscdoc", "Fattura differita fornitore"}, {"numeratore", "AF"},
                     {"posi", "A"}});
  addCounterInvoice(3, QStringLiteral("FATTACQIMM"), QDate(2012, 3, 30));
  addCounterInvoice(4, QStringLiteral("FATTACQDIFF"), QDate(2012, 3, 30));
  ord09* invoices = open<ord09>("ord09");
  ASSERT_TRUE(invoices);
  const int deferred = invoices->DBCombo1->findData(QStringLiteral("FATTACQDIFF"));
  ASSERT_GE(deferred, 0);
  invoices->DBCombo1->setCurrentIndex(deferred);
  // Changing the index from code does not send Qt's signal for a user's choice, so the form's
  // handler is called directly.
  invoices->typeChosen(deferred);
  // Points back to the type that was not chosen; if the list followed it, invoice 3 would appear
  // instead of 4.
  ws.docsel = QStringLiteral("FATTACQIMM");
  test::click(invoices->Command1);
  ord10* invoiceList = find<ord10>("ord10");
  ASSERT_TRUE(invoiceList);
  EXPECT_EQ(listed(invoiceList), QList<int>{4});
}

// The taxable amounts give 1000,50 + 0,25 + 1000,00 = 2000,75. Order 3 has no taxable amount, so
// its 9,00 of VAT and total stay out; with them the VAT would read 229,16 instead of 220,16.
TEST_F(SupplierListTest, CalcolaTotaliSumsTheListedAmountsAndLeavesOutAnOrderWithoutTaxable) {
  addOrder({1, QDate(2012, 3, 1), "O", "N", 10, 1000.5, 220.11, 1220.61});
  addOrder({2, QDate(2012, 3, 2), "O", "N", 10, 0.25, 0.05, 0.3});
  // No taxable amount: nothing of it is added, whatever else it holds.
  addOrder({3, QDate(2012, 3, 3), "O", "N", 10, QVariant(), 9.0, 9.0});
  // A taxable amount alone adds just that.
  addOrder({4, QDate(2012, 3, 4), "O", "N", 10, 1000.0, QVariant(), QVariant()});
  ord05* list = orderList();
  ASSERT_TRUE(list);
  // The totals and their labels stay hidden until Command5 is clicked.
  for (QWidget* w : std::initializer_list<QWidget*>{list->timpw, list->tivaw, list->totaw, list->Label1,
                                                    list->Label2, list->Label3})
    EXPECT_FALSE(w->isVisibleTo(list));
  test::click(list->Command5);
  EXPECT_EQ(list->timpw->text(), "2.000,75");
  EXPECT_EQ(list->tivaw->text(), "220,16");
  EXPECT_EQ(list->totaw->text(), "1.220,91");
  EXPECT_EQ(list->Label2->text(), " Imponibile");
  EXPECT_EQ(list->Label1->text(), " Iva");
  EXPECT_EQ(list->Label3->text(), "Totale");
  for (QWidget* w : std::initializer_list<QWidget*>{list->timpw, list->tivaw, list->totaw, list->Label1,
                                                    list->Label2, list->Label3})
    EXPECT_TRUE(w->isVisibleTo(list));
  list->close();

  // An empty list shows its boxes as they were.
  ord05* empty = orderList("01/01/2012", "02/01/2012");
  ASSERT_TRUE(empty);
  test::click(empty->Command5);
  EXPECT_TRUE(empty->totaw->isVisibleTo(empty));
  // With no rows the boxes appear but remain blank; they do not show 0,00.
  EXPECT_EQ(empty->totaw->text(), "");
}

// The rows follow the order numbers: the open order is plain, the delivered one is red, and the
// one with fulfilment state C is green.
TEST_F(SupplierListTest, AnOrderFulfilledOrCheckedStandsOutInBold) {
  addOrder({1, QDate(2012, 3, 1)});
  addOrder({2, QDate(2012, 3, 2), "B", "N", 10, 1.0, 0.2, 1.2, kYear, kCompany, "E", QDate(2012, 3, 3), "5"});
  addOrder({3, QDate(2012, 3, 3), "O", "N", 10, 1.0, 0.2, 1.2, kYear, kCompany, "C"});
  ord05* list = orderList();
  ASSERT_TRUE(list);
  const QAbstractItemModel* m = list->flex1->model();
  struct Case {
    int row;
    QVariant background;
    bool bold;
  } cases[] = {{0, QVariant(), false}, {1, QBrush(QColor(255, 0, 0)), true}, {2, QBrush(QColor(128, 255, 128)), true}};
  for (const Case& c : cases) {
    // Colour and weight must hold across the entire row, so each column is checked.
    for (int column = 0; column < m->columnCount(); ++column) {
      const QModelIndex at = m->index(c.row, column);
      EXPECT_EQ(m->data(at, Qt::BackgroundRole), c.background) << c.row << "," << column;
      EXPECT_EQ(m->data(at, Qt::FontRole).value<QFont>().bold(), c.bold) << c.row << "," << column;
    }
  }
}

// Every list shows its documents' amounts to the cent and its dates whole:
// each column as wide as its widest text.
TEST_F(SupplierListTest, AmountsShowTwoDecimalsAndDatesWhole) {
  addOrder({2, QDate(2012, 3, 2), "B", "N", 10, 251.8, 27.1, 278.9, kYear, kCompany, "E", QDate(2012, 3, 23), "5"});
  addCounterInvoice(4, QStringLiteral("FATTACQIMM"), QDate(2012, 3, 28));
  // The helper writes fixed amounts. Giving the invoice the same figures as the order lets one set
  // of expected texts serve both lists.
  ASSERT_TRUE(data.exec("UPDATE testaof SET totimp = 251.8, totiva = 27.1, totale = 278.9"));
  ord05* orders = orderList();
  ASSERT_TRUE(orders);
  ord10* invoices = counterInvoiceList(QStringLiteral("FATTACQIMM"));
  ASSERT_TRUE(invoices);
  // Both lists are handled through their common base class, and the trace names the form in a
  // failure message.
  for (SupplierListForm* list : std::initializer_list<SupplierListForm*>{orders, invoices}) {
    SCOPED_TRACE(list->objectName().toStdString());
    QTableView* grid = list->flex1;
    const QAbstractItemModel* m = grid->model();
    ASSERT_EQ(m->rowCount(), 1);
    QStringList shown;
    for (int column = 0; column < m->columnCount(); ++column) {
      const QModelIndex at = m->index(0, column);
      const QString text = m->data(at, Qt::DisplayRole).toString();
      shown << text;
      const int needed = grid->fontMetrics().horizontalAdvance(text);
      // Only cells whose text parses as a date are measured; for the others the width is not
      // checked.
      if (QDate::fromString(text, QStringLiteral("dd/MM/yyyy")).isValid())
        EXPECT_GE(grid->columnWidth(column), needed) << text.toStdString();
    }
    // Whole cell texts are compared, so 251,8 without its second decimal would not pass.
    for (const char* amount : {"251,80", "27,10", "278,90"})
      EXPECT_TRUE(shown.contains(QString::fromLatin1(amount))) << amount << ": " << shown.join(u'|').toStdString();
  }
}

TEST_F(SupplierListTest, TheListPrintTotalsTheRowsItPrintsWithAnOpenDateEmpty) {
  addOrder({1, QDate(2012, 3, 1), "O", "N", 10, 100.0, 22.0, 122.0});
  addOrder({2, QDate(2012, 3, 2), "O", "N", 11, 1234.5, 271.59, 1506.09});
  // Only the upper bound is typed, which leaves the lower one open for the print heading checked
  // below.
  ord05* list = orderList(nullptr, "31/03/2012");
  ASSERT_TRUE(list);
  test::click(list->Command5);
  ASSERT_EQ(list->timpw->text(), "1.334,50");
  // Written by another form after the totals were counted: the print reads
  // the orders afresh and totals what it prints.
  addOrder({3, QDate(2012, 3, 3), "O", "N", 10, 0.5, 0.11, 0.61});
  test::click(list->Command2);
  ASSERT_EQ(app.prints().requests().size(), 1);
  const auto r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->documents(), 1);
  EXPECT_NE(r->find("ELENCO ORDINI FORNITORI"), nullptr);
  EXPECT_NE(r->find("Dal                    Al          31/03/2012"), nullptr);
  // Day zero of OLE dates falls in 1899, so that year would betray an open bound printed as a date
  // instead of blanks.
  EXPECT_EQ(r->findContaining("1899"), nullptr);
  EXPECT_NE(r->find(" 3 "), nullptr);
  EXPECT_NE(r->find("CARTIERA D'ANGELO             "), nullptr);
  // Gives -1 for a text that was not printed, so a missing total fails the comparison instead of
  // dereferencing null.
  const auto xOf = [&](const char* text) {
    const PrintItem* item = r->find(QString::fromLatin1(text), true);
    return item ? item->x() : -1.0;
  };
  // The printed totals include order 3: 1334,50 + 0,50 = 1335,00 taxable, 293,59 + 0,11 = 293,70
  // VAT and 1628,09 + 0,61 = 1628,70 in all. Each stands at the position of its own column.
  EXPECT_EQ(xOf("1.335,00"), 190);
  EXPECT_EQ(xOf("293,70"), 290);
  EXPECT_EQ(xOf("1.628,70"), 390);
  EXPECT_EQ(r->find("ORDFOR", true), nullptr);  // the orders' list prints no type
  EXPECT_EQ(list->timpw->text(), "1.334,50");   // the boxes keep what was counted
  EXPECT_TRUE(app.msgs().texts().isEmpty());

  // The delivery notes' list prints their type.
  addOrder({4, QDate(2012, 3, 3), "B", "N", 10, 1.0, 0.2, 1.2, kYear, kCompany, "E", QDate(2012, 3, 4), "12"});
  ord15* notes = noteList();
  ASSERT_TRUE(notes);
  test::click(notes->Command2);
  // The recorder keeps all requests of the test, so the orders' print still counts as the first.
  ASSERT_EQ(app.prints().requests().size(), 2);
  EXPECT_NE(app.prints().lastRecorder()->find("DDTACQ", true), nullptr);
  EXPECT_NE(app.prints().lastRecorder()->find("1,20", true), nullptr);
}

// One order more than a page holds. Each has the default taxable amount of 100, so the total is 51
// x 100 = 5.100,00, and it must follow the last row onto page 2.
TEST_F(SupplierListTest, FiftyOrdersFillAPrintedPageAndTheNextStartsAnother) {
  for (int32_t n = 1; n <= 51; ++n) addOrder({n, QDate(2012, 3, 1)});
  ord05* list = orderList();
  ASSERT_TRUE(list);
  test::click(list->Command2);
  const auto r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  ASSERT_EQ(r->pageCount(), 2);
  const auto numbered = [&](int page) {
    int rows = 0;
    // A row is recognised by its number: a text at x 4 that reads as an integer above zero.
    // Headings at the same position convert to 0 and are not counted.
    for (const PrintItem& item : r->itemsOnPage(page)) rows += item.kind == PrintItem::Kind::Text && item.x() == 4 && item.text.trimmed().toInt() > 0;
    return rows;
  };
  EXPECT_EQ(numbered(1), 50);
  EXPECT_EQ(numbered(2), 1);
  ASSERT_NE(r->find(" 51 "), nullptr);
  EXPECT_EQ(r->find(" 51 ")->page, 2);
  ASSERT_NE(r->find("5.100,00", true), nullptr);
  EXPECT_EQ(r->find("5.100,00", true)->page, 2);
}

// The print is refused before any request is made, and the message is the only one shown.
TEST_F(SupplierListTest, AnEmptyListPrintsNothingAndSaysSo) {
  ord05* list = orderList();
  ASSERT_TRUE(list);
  test::click(list->Command2);
  EXPECT_TRUE(app.prints().requests().isEmpty());
  EXPECT_EQ(app.msgs().texts(), QStringList{print::kMsgEmptyListing});
}

}  // namespace
}  // namespace orva::purchase
