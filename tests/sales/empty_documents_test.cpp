#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "app/Context.h"
#include "documentforms/DocumentOpening.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/FieldValues.h"
#include "documents/Numbering.h"
#include "platform/db/Database.h"
#include "platform/forms/FormRegistry.h"
#include "documents/DocumentMessages.h"
#include "platform/db/Recordset.h"
#include "purchase/counterinvoices/ord04b.h"
#include "purchase/counterinvoices/ord11.h"
#include "purchase/returns/fat07.h"
#include "sales/deliverynotes/bol04.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/invoices/fat02.h"
#include "sales/lists/fat01.h"
#include "sales/sheets/SheetMessages.h"
#include "sales/sheets/bol02c.h"
#include "sales/sheets/ddc02.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/NewDocuments.h"
#include "support/UserKeys.h"

// A new document whose party the clerk confirmed (its header written, its
// number taken) and that he leaves with no line is no document: however
// its window is left, its header goes and its number comes back, unless
// another clerk took a later number meanwhile (the number then stays a
// gap). A line written meanwhile by another clerk keeps it, as a document
// the clerk gave a line keeps it. On a fresh demo, with the clerk's keys.

namespace orva::test {

namespace empty_documents_test {

constexpr int kCompany = 1;
constexpr int kYear = 2012;

// One kind of new document: how the clerk starts one, the box its party is
// confirmed in, where it keeps its header and lines, the document its
// window holds, the registry handing the window another one, and its exit.
struct Kind {
  const char* what;
  const char* form;
  std::function<void(Context&)> start;
  const char* partyBox;
  QList<const char*> thenEnterIn;  // the boxes after it whose Enter the header waits for
  const documents::DocumentTables* tables;
  std::function<documents::DocumentKey(Form&)> held;
  std::function<void(Context&, const documents::DocumentKey&)> openOther;
  const char* exitButton;
  // Writes something the document holds, as its entry would, under `key`.
  std::function<bool(db::Database&, const documents::DocumentKey&)> fill;
  // The header's state as a clerk or a run takes the document further
  // without a line (blocked, registered as paid, confirmed, invoiced); none:
  // the kind keeps no such state.
  const char* furtherField = nullptr;
  const char* furtherState = nullptr;
};

// A text line, as the entries store one.
bool addNoteLine(db::Database& data, const documents::DocumentTables& tables, const documents::DocumentKey& key) {
  return documents::DocumentStore(data, tables)
      .saveLine(key, 1, documents::FieldValues()
                            .set(QStringLiteral("tipmov"), QStringLiteral("NO"))
                            .set(QStringLiteral("descrizione"), QStringLiteral("NOTA DELL'ALTRO COMMESSO")));
}

QList<Kind> kinds() {
  using documents::DocumentKey;
  const auto entryOn = [](const char* form, const QString& type) {
    return [form, type](Context& ctx, const DocumentKey& key) {
      ctx.forms().show<DocumentEntryForm>(QString::fromLatin1(form), DocumentOpening{key, type});
    };
  };
  const auto textLineInto = [](const documents::DocumentTables& tables) {
    return [&tables](db::Database& data, const DocumentKey& key) { return addNoteLine(data, tables, key); };
  };
  return {
      {"delivery note", "bol04",
       &startNewNote,
       "codcliw", {"descliw", "codsedw"}, &documents::kDeliveryNotes,
       [](Form& f) {
         auto& note = static_cast<sales::bol04&>(f);
         return DocumentKey{kCompany, kYear, note.numerw->text().toInt(), note.tipnumw->text()};
       },
       entryOn("bol04", documents::doccode::kDdtVen), "Command2", textLineInto(documents::kDeliveryNotes), "flagfa",
       "C"},
      {"invoice", "fat02",
       &startNewInvoice,
       "codcliw", {}, &documents::kInvoices, [](Form& f) { return static_cast<sales::fat02&>(f).invoiceKey(); },
       entryOn("fat02", documents::doccode::kFattImm), "Command2", textLineInto(documents::kInvoices)},
      {"return to a supplier", "fat07",
       &startNewReturn,
       "codforw", {}, &documents::kSupplierReturns, [](Form& f) { return static_cast<purchase::fat07&>(f).returnKey(); },
       [](Context& ctx, const DocumentKey& key) {
         ctx.forms().show<purchase::fat07>(QStringLiteral("fat07"), DocumentOpening{key, documents::doccode::kDdtResFor});
       },
       "Command2", textLineInto(documents::kSupplierReturns), "regis", "R"},
      {"counter-invoice", "ord11",
       &startNewCounterInvoice,
       "codforw", {}, &documents::kCounterInvoices, [](Form& f) { return static_cast<purchase::ord11&>(f).invoice(); },
       [](Context& ctx, const DocumentKey& key) {
         ctx.forms().show<purchase::ord11>(
             QStringLiteral("ord11"),
             purchase::counterInvoiceOfType(ctx.dataDb(), key.company, key.year, key.number,
                                            documents::doccode::kFattAcqImm));
       },
       "Command2", textLineInto(documents::kCounterInvoices), "fl1ts", "E"},
      {"delivery sheet", "ddc02",
       &startNewSheet,
       "codcliw", {}, &documents::kDeliverySheets, [](Form& f) { return static_cast<sales::ddc02&>(f).sheetKey(); },
       [](Context& ctx, const DocumentKey& key) {
         ctx.forms().show<sales::ddc02>(
             QStringLiteral("ddc02"),
             sales::SheetOpening{.company = key.company, .year = key.year, .number = key.number, .series = key.series,
                                 .isNew = false, .month = 0, .monthName = QString(),
                                 .documentType = documents::doccode::kDdc, .list = {}});
       },
       "Command9",
       // A day's quantity typed into its row, made with the header.
       [](db::Database& data, const DocumentKey& key) {
         return documents::DocumentStore(data, documents::kDeliverySheets)
             .saveLine(key, 1, documents::FieldValues().set(QStringLiteral("qta01"), 30));
       },
       "flagfa", "F"},
  };
}

// The ways the clerk leaves the window.
enum class Leaving {
  ExitButton,         // its own exit
  Closed,             // its X
  ReopenedElsewhere,  // the registry hands it another document
};

const char* nameOf(Leaving way) {
  switch (way) {
    case Leaving::ExitButton: return "its exit";
    case Leaving::Closed: return "closed";
    case Leaving::ReopenedElsewhere: return "reopened on another document";
  }
  return "";
}

// What another clerk does while the document is open, before it is left.
enum class Meanwhile {
  Nothing,
  LaterNumberTaken,  // a document of the same series numbered after it
  LineWritten,       // a line of his into this document
  TakenFurther,      // the header set to a state beyond the one it was made in
};

struct Left {
  int headers = 0;         // the header's rows after the leaving
  int32_t counter = 0;     // the series' last number after it
  int32_t made = 0;        // the number the document took
  int32_t counterMade = 0;  // the series' last number once the document was made
};

// A new document of `kind` begun on the demo `fx` is logged in to, its
// party 1 typed and confirmed with Enter (and the boxes after it the header
// waits for): its window, null when a step is missing; `key` the document
// it holds, made with its header.
Form* beginNewDocument(AppFixture& fx, const Kind& kind, documents::DocumentKey* key) {
  Context& ctx = fx.ctx();
  kind.start(ctx);
  QCoreApplication::processEvents();
  Form* form = ctx.forms().find(QString::fromLatin1(kind.form));
  if (!form) {
    ADD_FAILURE() << "no " << kind.form;
    return nullptr;
  }
  auto* party = form->findChild<QLineEdit*>(QString::fromLatin1(kind.partyBox));
  if (!party) {
    ADD_FAILURE() << "no " << kind.partyBox;
    return nullptr;
  }
  typeKeys(party, QStringLiteral("1"));
  keyAsUser(party, Qt::Key_Return);
  for (const char* name : kind.thenEnterIn)
    if (auto* box = form->findChild<QLineEdit*>(QString::fromLatin1(name))) keyAsUser(box, Qt::Key_Return);
  *key = kind.held(*form);
  EXPECT_NE(key->number, 0) << fx.msgs().texts().join(u'|').toStdString();
  EXPECT_TRUE(documents::DocumentStore(*ctx.dataDb(), *kind.tables).headerExists(*key));
  return form;
}

bool headerKept(Context& ctx, const Kind& kind, const documents::DocumentKey& key) {
  return documents::DocumentStore(*ctx.dataDb(), *kind.tables).headerExists(key);
}

int32_t counterOf(Context& ctx, const documents::DocumentKey& key) {
  return documents::Numbering(*ctx.dataDb()).lastNumber(key.counter()).value_or(-1);
}

// A new document of `kind` started on a fresh demo (beginNewDocument),
// `meanwhile` done by another clerk, then left `way`.
Left leaveNewDocument(const Kind& kind, Leaving way, Meanwhile meanwhile) {
  Left left;
  AppFixture fx;
  QString error;
  EXPECT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
  Context& ctx = fx.ctx();
  documents::DocumentKey key;
  QPointer<Form> form = beginNewDocument(fx, kind, &key);
  if (!form) return left;
  const auto headers = [&] { return headerKept(ctx, kind, key) ? 1 : 0; };
  const auto counter = [&] { return counterOf(ctx, key); };
  left.made = key.number;
  left.counterMade = counter();

  db::Database& other = fx.otherClerk();
  switch (meanwhile) {
    case Meanwhile::Nothing: break;
    case Meanwhile::LaterNumberTaken: EXPECT_TRUE(documents::Numbering(other).takeNext(key.counter())); break;
    case Meanwhile::LineWritten: EXPECT_TRUE(kind.fill(other, key)); break;
    case Meanwhile::TakenFurther:
      EXPECT_TRUE(documents::DocumentStore(other, *kind.tables)
                      .saveHeader(key, documents::FieldValues().set(QString::fromLatin1(kind.furtherField),
                                                                    QString::fromLatin1(kind.furtherState))));
      break;
  }

  switch (way) {
    case Leaving::ExitButton:
      if (auto* exit = form->findChild<QPushButton*>(QString::fromLatin1(kind.exitButton))) test::click(exit);
      break;
    case Leaving::Closed: form->close(); break;
    case Leaving::ReopenedElsewhere: {
      documents::DocumentKey another = key;
      another.number = 901;
      kind.openOther(ctx, another);
      break;
    }
  }
  EXPECT_TRUE(form.isNull() || ctx.forms().find(QString::fromLatin1(kind.form)) != form.data())
      << fx.msgs().texts().join(u'|').toStdString();
  left.headers = headers();
  left.counter = counter();
  ctx.forms().closeAll();
  return left;
}

}  // namespace empty_documents_test

using empty_documents_test::Leaving;
using empty_documents_test::Meanwhile;

// Left every way with nothing in it, each kind gives back its header and
// its number: the next document of the series takes that number again.
TEST(EmptyDocumentsTest, ANewDocumentLeftWithoutALineGivesBackItsHeaderAndNumber) {
  for (const empty_documents_test::Kind& kind : empty_documents_test::kinds()) {
    for (Leaving way : {Leaving::ExitButton, Leaving::Closed, Leaving::ReopenedElsewhere}) {
      SCOPED_TRACE(std::string(kind.what) + ", " + empty_documents_test::nameOf(way));
      const empty_documents_test::Left left = leaveNewDocument(kind, way, Meanwhile::Nothing);
      EXPECT_EQ(left.counterMade, left.made);
      EXPECT_EQ(left.headers, 0);
      EXPECT_EQ(left.counter, left.made - 1);
    }
  }
}

// Another clerk numbered a document after it meanwhile: the empty header
// still goes, and the counter stays where he left it, the number a gap
// rather than a number given twice.
TEST(EmptyDocumentsTest, ANumberTakenAfterItMeanwhileStaysAGap) {
  for (const empty_documents_test::Kind& kind : empty_documents_test::kinds()) {
    SCOPED_TRACE(kind.what);
    const empty_documents_test::Left left = leaveNewDocument(kind, Leaving::Closed, Meanwhile::LaterNumberTaken);
    EXPECT_EQ(left.headers, 0);
    EXPECT_EQ(left.counter, left.made + 1);
  }
}

// A line another clerk wrote into it meanwhile makes it a document: read
// when it is left, it keeps its header and its number.
TEST(EmptyDocumentsTest, ALineWrittenMeanwhileKeepsTheDocument) {
  for (const empty_documents_test::Kind& kind : empty_documents_test::kinds()) {
    SCOPED_TRACE(kind.what);
    const empty_documents_test::Left left = leaveNewDocument(kind, Leaving::ExitButton, Meanwhile::LineWritten);
    EXPECT_EQ(left.headers, 1);
    EXPECT_EQ(left.counter, left.made);
  }
}

// A document blocked, registered as paid, confirmed or invoiced meanwhile
// is the clerk's, with no line: it keeps its header and its number.
TEST(EmptyDocumentsTest, ADocumentTakenFurtherMeanwhileStays) {
  for (const empty_documents_test::Kind& kind : empty_documents_test::kinds()) {
    if (!kind.furtherField) continue;
    SCOPED_TRACE(kind.what);
    const empty_documents_test::Left left = leaveNewDocument(kind, Leaving::Closed, Meanwhile::TakenFurther);
    EXPECT_EQ(left.headers, 1);
    EXPECT_EQ(left.counter, left.made);
  }
}

}  // namespace orva::test

namespace orva::test {

namespace empty_documents_test {

const Kind& kindOf(const char* form) {
  static const QList<Kind> all = kinds();
  for (const Kind& kind : all)
    if (QString::fromLatin1(kind.form) == QString::fromLatin1(form)) return kind;
  ADD_FAILURE() << "no kind " << form;
  return all.first();
}

// A button of an entry that hands its document to another window, and the
// window it opens (none: it prints the document on the current printer).
struct HandingOn {
  const char* form;
  const char* button;
  QString refusal;
  const char* opens;
};

}  // namespace empty_documents_test

// The buttons that hand a new document to its invoice, its finishing or
// its print refuse one that has no line yet, which leaving the entry gives
// back (closing the entry for the window opened, or later under it): said,
// the entry kept as it is, no window opened and nothing printed; left
// afterwards, it still gives back its header and number. Once it holds a
// line, the same button goes on.
TEST(EmptyDocumentsTest, ANewDocumentWithoutALineIsNotHandedToItsInvoiceFinishingOrPrint) {
  using empty_documents_test::HandingOn;
  const HandingOn cases[] = {
      {"bol04", "Command1", sales::kMsgInvoiceRunNothing, "bol02a"},        // "Fattura"
      {"bol04", "Command4", documents::kMsgDocumentNothingToPrint, "bol01a"},  // "Stampa"
      {"fat02", "Command9", sales::kMsgInvoiceRunNothing, "bol02a"},        // the finishing and print
      {"fat02", "Command5", sales::kMsgInvoiceRunNothing, "prt10r"},        // "Pagamento con Assegno"
      {"fat07", "Command4", documents::kMsgDocumentNothingToPrint, "bol02b"},  // the print, through the DDT
      {"ord11", "Command4", documents::kMsgDocumentNothingToPrint, nullptr},   // "Stampa"
      {"ddc02", "Command4", documents::kMsgDocumentNothingToPrint, nullptr},   // "Stampa"
  };
  for (const HandingOn& c : cases) {
    for (const bool withLine : {false, true}) {
      SCOPED_TRACE(std::string(c.form) + " " + c.button + (withLine ? ", with a line" : ", empty"));
      const empty_documents_test::Kind& kind = empty_documents_test::kindOf(c.form);
      AppFixture fx;
      QString error;
      ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
      Context& ctx = fx.ctx();
      documents::DocumentKey key;
      QPointer<Form> form = empty_documents_test::beginNewDocument(fx, kind, &key);
      ASSERT_TRUE(form);
      if (withLine) ASSERT_TRUE(kind.fill(fx.otherClerk(), key));
      auto* button = form->findChild<QPushButton*>(QString::fromLatin1(c.button));
      ASSERT_TRUE(button);
      fx.msgs().clear();
      fx.prints().clear();
      test::click(button);
      QCoreApplication::processEvents();
      const auto handedOn = [&] {
        return c.opens ? ctx.forms().isOpen(QString::fromLatin1(c.opens)) : !fx.prints().requests().isEmpty();
      };
      if (withLine) {
        EXPECT_TRUE(handedOn()) << fx.msgs().texts().join(u'|').toStdString();
        EXPECT_FALSE(fx.msgs().texts().contains(c.refusal));
        EXPECT_TRUE(empty_documents_test::headerKept(ctx, kind, key));
        closeAllLettingGo(ctx.forms(), fx.msgs());
        continue;
      }
      EXPECT_EQ(fx.msgs().texts(), QStringList{c.refusal});
      EXPECT_FALSE(handedOn());
      if (!form || ctx.forms().find(QString::fromLatin1(c.form)) != form.data()) {
        ADD_FAILURE() << "the entry closed";
        ctx.forms().closeAll();
        continue;
      }
      EXPECT_TRUE(empty_documents_test::headerKept(ctx, kind, key));
      EXPECT_EQ(empty_documents_test::counterOf(ctx, key), key.number);
      // The clerk leaves it after all: nothing of it stays.
      EXPECT_TRUE(form->close());
      EXPECT_FALSE(empty_documents_test::headerKept(ctx, kind, key));
      EXPECT_EQ(empty_documents_test::counterOf(ctx, key), key.number - 1);
      ctx.forms().closeAll();
    }
  }
}

// The other buttons that close an entry for another window on its
// document, pressed on a new one without a line, break nothing: the note
// blocked is the clerk's and stays, listed nowhere it should not be; the
// invoice's list shows the invoices without the one given back; the
// counter-invoice confirmed stays; the sheet's invoice dialog refuses a
// sheet with nothing to invoice and makes no invoice.
TEST(EmptyDocumentsTest, TheOtherButtonsThatTakeAnEmptyNewDocumentOnBreakNothing) {
  const auto begin = [](AppFixture& fx, const char* form, documents::DocumentKey* key) -> Form* {
    QString error;
    if (!logInToDemo(fx, &error)) {
      ADD_FAILURE() << error.toStdString();
      return nullptr;
    }
    return empty_documents_test::beginNewDocument(fx, empty_documents_test::kindOf(form), key);
  };
  const auto field = [](AppFixture& fx, const empty_documents_test::Kind& kind, const documents::DocumentKey& key,
                        const char* name) {
    const std::optional<db::Recordset> header = documents::DocumentStore(*fx.ctx().dataDb(), *kind.tables).header(key);
    return header ? header->text(QString::fromLatin1(name)).trimmed() : QStringLiteral("<none>");
  };
  {
    SCOPED_TRACE("the note's B/S");
    AppFixture fx;
    documents::DocumentKey key;
    auto* note = dynamic_cast<sales::bol04*>(begin(fx, "bol04", &key));
    ASSERT_TRUE(note);
    fx.msgs().answer(MsgAnswer::Yes);
    test::click(note->Command5);
    EXPECT_FALSE(fx.ctx().forms().isOpen(QStringLiteral("bol04")));
    EXPECT_EQ(field(fx, empty_documents_test::kindOf("bol04"), key, "flagfa"), "C");
    EXPECT_EQ(empty_documents_test::counterOf(fx.ctx(), key), key.number);
    fx.ctx().forms().closeAll();
  }
  {
    SCOPED_TRACE("F12 in the invoice's item code");
    AppFixture fx;
    documents::DocumentKey key;
    auto* invoice = dynamic_cast<sales::fat02*>(begin(fx, "fat02", &key));
    ASSERT_TRUE(invoice);
    keyAsUser(invoice->codarw, Qt::Key_F12);
    EXPECT_FALSE(fx.ctx().forms().isOpen(QStringLiteral("fat02")));
    auto* list = fx.ctx().forms().findAs<sales::fat01>(QStringLiteral("fat01"));
    ASSERT_TRUE(list);
    EXPECT_FALSE(empty_documents_test::headerKept(fx.ctx(), empty_documents_test::kindOf("fat02"), key));
    EXPECT_EQ(empty_documents_test::counterOf(fx.ctx(), key), key.number - 1);
    const QAbstractItemModel* rows = list->flex1->model();
    QStringList numbers;
    for (int c = 0; c < rows->columnCount(); ++c)
      if (rows->headerData(c, Qt::Horizontal).toString() == u"Numero")
        for (int r = 0; r < rows->rowCount(); ++r) numbers << rows->index(r, c).data().toString();
    ASSERT_FALSE(numbers.isEmpty());
    EXPECT_FALSE(numbers.contains(QString::number(key.number))) << numbers.join(u',').toStdString();
    fx.ctx().forms().closeAll();
  }
  {
    SCOPED_TRACE("the counter-invoice's Conferma");
    AppFixture fx;
    documents::DocumentKey key;
    auto* entry = dynamic_cast<purchase::ord11*>(begin(fx, "ord11", &key));
    ASSERT_TRUE(entry);
    test::click(entry->Command3);
    auto* confirmation = fx.ctx().forms().findAs<purchase::ord04b>(QStringLiteral("ord04b"));
    ASSERT_TRUE(confirmation);
    confirmation->numbow->setText(QStringLiteral("77"));
    confirmation->datbolw->setText(QStringLiteral("30/04/2012"));
    test::click(confirmation->Command2);
    EXPECT_FALSE(fx.ctx().forms().isOpen(QStringLiteral("ord11")));
    EXPECT_EQ(field(fx, empty_documents_test::kindOf("ord11"), key, "fl1ts"), "E")
        << fx.msgs().texts().join(u'|').toStdString();
    EXPECT_EQ(empty_documents_test::counterOf(fx.ctx(), key), key.number);
    fx.ctx().forms().closeAll();
  }
  {
    SCOPED_TRACE("the sheet's FATTURA");
    AppFixture fx;
    QString error;
    ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
    // A customer invoiced from his sheets, not served with notes.
    ASSERT_TRUE(fx.ctx().dataDb()->exec(QStringLiteral("UPDATE clienti SET bofa = 'F' WHERE codcliente = 1")));
    documents::DocumentKey key;
    auto* sheet = dynamic_cast<sales::ddc02*>(
        empty_documents_test::beginNewDocument(fx, empty_documents_test::kindOf("ddc02"), &key));
    ASSERT_TRUE(sheet);
    const int invoices = fx.ctx().dataDb()->scalar(QStringLiteral("SELECT count(*) FROM fatte")).toInt();
    test::click(sheet->Command2);
    auto* dialog = fx.ctx().forms().findAs<sales::bol02c>(QStringLiteral("bol02c"));
    ASSERT_TRUE(dialog) << fx.msgs().texts().join(u'|').toStdString();
    fx.msgs().clear();
    test::click(dialog->Command2);
    EXPECT_TRUE(fx.msgs().texts().contains(sales::kMsgSheetInvoiceNothing)) << fx.msgs().texts().join(u'|').toStdString();
    EXPECT_EQ(fx.ctx().dataDb()->scalar(QStringLiteral("SELECT count(*) FROM fatte")).toInt(), invoices);
    EXPECT_TRUE(fx.ctx().forms().isOpen(QStringLiteral("ddc02")));
    EXPECT_TRUE(empty_documents_test::headerKept(fx.ctx(), empty_documents_test::kindOf("ddc02"), key));
    dialog->close();
    EXPECT_TRUE(sheet->close());
    EXPECT_FALSE(empty_documents_test::headerKept(fx.ctx(), empty_documents_test::kindOf("ddc02"), key));
    fx.ctx().forms().closeAll();
  }
}

}  // namespace orva::test
