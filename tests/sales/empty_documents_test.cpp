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
#include "purchase/counterinvoices/ord11.h"
#include "purchase/returns/fat07.h"
#include "sales/deliverynotes/bol04.h"
#include "sales/invoices/fat02.h"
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

// A new document of `kind` started on a fresh demo, its party 1 typed and
// confirmed with Enter (and the boxes after it the header waits for), `meanwhile` done by another clerk, then left `way`.
Left leaveNewDocument(const Kind& kind, Leaving way, Meanwhile meanwhile) {
  Left left;
  AppFixture fx;
  QString error;
  EXPECT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
  Context& ctx = fx.ctx();
  kind.start(ctx);
  QCoreApplication::processEvents();
  QPointer<Form> form = ctx.forms().find(QString::fromLatin1(kind.form));
  if (!form) {
    ADD_FAILURE() << "no " << kind.form;
    return left;
  }
  auto* party = form->findChild<QLineEdit*>(QString::fromLatin1(kind.partyBox));
  if (!party) {
    ADD_FAILURE() << "no " << kind.partyBox;
    return left;
  }
  typeKeys(party, QStringLiteral("1"));
  keyAsUser(party, Qt::Key_Return);
  for (const char* name : kind.thenEnterIn)
    if (auto* box = form->findChild<QLineEdit*>(QString::fromLatin1(name))) keyAsUser(box, Qt::Key_Return);
  const documents::DocumentKey key = kind.held(*form);
  db::Database& data = *ctx.dataDb();
  const auto headers = [&] { return documents::DocumentStore(data, *kind.tables).headerExists(key) ? 1 : 0; };
  const auto counter = [&] { return documents::Numbering(data).lastNumber(key.counter()).value_or(-1); };
  left.made = key.number;
  left.counterMade = counter();
  EXPECT_NE(key.number, 0) << fx.msgs().texts().join(u'|').toStdString();
  EXPECT_EQ(headers(), 1);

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
      if (auto* exit = form->findChild<QPushButton*>(QString::fromLatin1(kind.exitButton))) exit->click();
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
