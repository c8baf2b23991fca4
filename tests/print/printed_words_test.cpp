#include <QRegularExpression>


#include "documents/CustomerOrders.h"
#include "print/InvoiceNoteReferences.h"
#include "print/NoteSaleTaxable.h"
#include "print/OpenBalance.h"
#include "print/OrderDocument.h"
#include "print/WithholdingFigures.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/layouts/InvoicePrintLayouts.h"
#include "print/layouts/Layout89Layouts.h"
#include "print/layouts/NoteLayouts.h"
#include "print/layouts/OrderLayouts.h"
#include "print_fixture.h"

namespace orva::test {
namespace {

// Every printed invoice, credit note and delivery note says what was sold:
// a description prints whole (going on in lines below within its column,
// never cut, never over another text), both discounts of a line print, and
// no text of a page prints over another, whatever the values hold.

enum class Source { Invoice, Note, Order };

// A layout as its form prints it.
struct WordsLayout {
  const char* name;
  const print::DocumentLayout& (*layout)();
  Source source;
  print::PrintChoices choices;
  const print::NoteVatRule* vat;
  // What the form adds to the document before it prints it.
  void (*complete)(db::Database&, print::PrintedDocument&);
  bool discounts;  // the layout prints a line's discounts
};

void noCompletion(db::Database&, print::PrintedDocument&) {}
void withOpenBalance(db::Database& data, print::PrintedDocument& doc) { print::addOpenBalance(data, doc); }
void withBalanceAndTaxable(db::Database& data, print::PrintedDocument& doc) {
  print::addOpenBalance(data, doc);
  print::addNoteSaleTaxable(doc);
}
void withWithholding(db::Database&, print::PrintedDocument& doc) { print::addWithholdingFigures(doc); }
void withReferences(db::Database&, print::PrintedDocument& doc) { doc.lines = print::withNoteReferences(doc.lines); }

const print::PrintChoices kValued{true, true, 1};
const print::PrintChoices kPlain{false, true, 1};

const WordsLayout kWordsLayouts[] = {
    {"prt10 A4", &print::invoiceSheetLayout, Source::Invoice, kValued, nullptr, &noCompletion, true},
    {"prt10 continuous", &print::invoiceContinuousLayout, Source::Invoice, kValued, nullptr, &noCompletion, true},
    {"prt10a A4", &print::invoiceReprintSheetLayout, Source::Invoice, kValued, nullptr, &noCompletion, true},
    {"prt10a continuous", &print::invoiceReprintContinuousLayout, Source::Invoice, kValued, nullptr, &noCompletion,
     true},
    {"prt10b A4", &print::layout3SheetLayout, Source::Invoice, kValued, nullptr, &noCompletion, true},
    {"prt10b continuous", &print::layout3ContinuousLayout, Source::Invoice, kValued, nullptr, &noCompletion, true},
    {"tosk01", &print::layout7SheetLayout, Source::Invoice, kValued, nullptr, &noCompletion, true},
    {"vindo01", &print::layout4SheetLayout, Source::Invoice, kValued, nullptr, &noCompletion, true},
    {"brix01", &print::layout6SheetLayout, Source::Invoice, kValued, nullptr, &noCompletion, true},
    {"ddc05 A4", &print::layout2SheetLayout, Source::Invoice, kValued, nullptr, &noCompletion, true},
    {"ddc05 continuous", &print::layout2ContinuousLayout, Source::Invoice, kValued, nullptr, &noCompletion, true},
    {"ddc05a", &print::layoutASheetLayout, Source::Invoice, kValued, nullptr, &noCompletion, true},
    {"prt10r", &print::withholdingInvoiceLayout, Source::Invoice, kValued, nullptr, &withWithholding, false},
    {"prt10c/prt10e A4", &print::layout89InvoiceSheetLayout, Source::Invoice, kValued, nullptr, &withOpenBalance,
     true},
    {"prt10c continuous", &print::layout8InvoiceContinuousLayout, Source::Invoice, kValued, nullptr,
     &withOpenBalance, true},
    {"prt10e continuous", &print::layout9InvoiceContinuousLayout, Source::Invoice, kValued, nullptr,
     &withOpenBalance, true},
    // The invoice print by range has no discount column.
    {"prt09 A4", &print::invoicePrintSheetLayout, Source::Invoice, kValued, nullptr, &withReferences, false},
    {"prt09 continuous", &print::invoicePrintContinuousLayout, Source::Invoice, kValued, nullptr, &withReferences,
     false},
    {"prt11 A4", &print::noteSheetLayout, Source::Note, kPlain, nullptr, &noCompletion, false},
    {"prt11 A4 valued", &print::valuedNoteSheetLayout, Source::Note, kValued, &print::kValuedSheetNoteVat,
     &noCompletion, true},
    {"prt11 continuous", &print::noteContinuousLayout, Source::Note, kPlain, nullptr, &noCompletion, false},
    {"prt11 continuous valued", &print::noteContinuousLayout, Source::Note, kValued, &print::kContinuousNoteVat,
     &noCompletion, true},
    {"prt11b A4", &print::loadingNoteSheetLayout, Source::Note, {false, false, 1}, nullptr, &noCompletion, false},
    {"prt11b continuous valued", &print::loadingNoteContinuousLayout, Source::Note, {true, false, 1},
     &print::kContinuousNoteVat, &noCompletion, false},
    {"prt11c/prt11e A4", &print::layout89NoteSheetLayout, Source::Note, kValued, &print::kValuedSheetNoteVat,
     &noCompletion, true},
    {"prt11c continuous", &print::layout8NoteContinuousLayout, Source::Note, kValued, nullptr, &noCompletion, true},
    {"prt11e continuous", &print::layout9NoteContinuousLayout, Source::Note, kValued, &print::kContinuousNoteVat,
     &withBalanceAndTaxable, true},
    {"prt08", &print::orderNoteLayout, Source::Order, kValued, nullptr, &noCompletion, false},
};

// The longest descriptions a line stores (50 characters): words of the
// widest letters, a real one, and one word that fills the whole box.
const QStringList kLongDescriptions{
    QStringLiteral("WWWWWWWWW WWWWWWWWW WWWWWWWWW WWWWWWWWW WWWWWWWWWW"),
    QStringLiteral("MOZZARELLA DI BUFALA CAMPANA DOP CONF. FAMIGLIA XL"),
    QString(50, u'M'),
};
// The lines the A4 sheets print across their item table's columns: the
// Art. 62 notice under the rows and the summary of the lots delivered.
const QStringList kAcrossTheGrid = print::art62Lines() + QStringList{QStringLiteral("Riepilogo lotti")};

// How far apart two texts stand at least, so that they do not read as one.
constexpr double kApart = 1.5;

// Seven VAT codes, one a slot.
const QStringList kSevenCodes{"22", "10", "04", "05", "08", "20", "50"};

class PrintedWordsTest : public PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    for (const QString& code : {"05", "08", "20", "50"})
      addRow("aliquote", {{"codali", code}, {"perce", code == "50" ? 0.0 : code.toDouble()},
                          {"dscaliquo", "ALIQUOTA " + code}, {"dscbreve", "IVA " + code}});
    // A customer whose name and address take all their room.
    ASSERT_TRUE(data.exec("UPDATE clienti SET dsccliente = ?, indirizzo = ?, citta = ? WHERE codcliente = 123",
                          {QStringLiteral("SUPERMERCATO ROSSI S.N.C. DI ROSSI MARIO & C."),
                           QStringLiteral("VIA GIUSEPPE GARIBALDI 128 INTERNO 4 SCALA B"),
                           QStringLiteral("SAN GIOVANNI IN CROCE")}));
  }

  // A document of `source` with `lines`; an invoice stores seven VAT slots.
  void addDocument(Source source, int32_t number, const QList<QVariantMap>& lines) {
    if (source == Source::Invoice) {
      QVariantMap header{{"totimp", 9999.99}, {"totiva", 999.99}, {"totale", 10999.98}};
      for (int k = 1; k <= 7; ++k) {
        header.insert(QStringLiteral("imp0%1").arg(k), 1000.0 + k);
        header.insert(QStringLiteral("ims0%1").arg(k), 100.0 + k);
        header.insert(QStringLiteral("iva0%1").arg(k), kSevenCodes.at(k - 1));
      }
      addInvoice(number, header);
    } else if (source == Source::Note) {
      addNote(number);
    } else {
      addRow("testa", {{"codutente", kCompany}, {"anno", kYear}, {"numero", number}, {"cliente", 123},
                       {"dsccliente", "BAR SPORT"}, {"codsede", 2}, {"dataor", QDate(2012, 4, 20)}});
    }
    for (int k = 0; k < lines.size(); ++k) {
      QVariantMap line = lines.at(k);
      if (!line.contains("iva")) line.insert("iva", kSevenCodes.at(k % 7));
      if (source == Source::Invoice) {
        addInvoiceLine(number, k + 1, line);
      } else if (source == Source::Note) {
        addLine(number, k + 1, line);
      } else {
        line.insert({{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", number}, {"bns", k + 1}, {"tipmov", "AR"}});
        if (!line.contains("articoli")) line.insert("articoli", QString("ART%1").arg(k + 1));
        if (!line.contains("quantita")) line.insert({{"quantita", 2.0}, {"prezzo", 1.5}, {"totrig", 3.0}});
        line.insert("bflag1", line.value("bflag1", "V"));
        addRow("movimenti", line);
      }
    }
  }

  std::shared_ptr<PrintRecorder> printIn(const WordsLayout& l, int32_t number) {
    const auto company = print::readCompanyRow(data, kCompany);
    print::DocumentRead read;
    if (l.source == Source::Order)
      read = print::readCheckedOrder(data, documents::orderKey(kCompany, kYear, number, QString()),
                                     QDateTime(QDate(2012, 4, 21), QTime(9, 0)));
    else
      read = print::readPrintedDocument(data, l.source == Source::Invoice ? documents::kInvoices
                                                                          : documents::kDeliveryNotes,
                                        l.source == Source::Invoice ? invoiceKey(number) : noteKey(number),
                                        company.value_or(print::StoredRow()));
    EXPECT_EQ(read.problem, print::DocumentProblem::None) << l.name;
    print::PrintedDocument doc = read.document.value_or(print::PrintedDocument());
    if (l.source == Source::Invoice) doc.vat = print::invoiceVatFigures(data, doc);
    else if (l.vat) doc.vat = print::noteVatFigures(app.ctx(), doc, *l.vat);
    l.complete(data, doc);
    auto recorder = std::make_shared<PrintRecorder>();
    EXPECT_TRUE(print::printDocument(*recorder, l.layout(), doc, l.choices)) << l.name;
    return recorder;
  }
};

// The cases every layout prints: the longest descriptions with two
// discounts, one discount and free goods; the same after lines that fill
// the page, so that the long description comes where the page breaks.
struct WordsCase {
  const char* name;
  int shortLines;  // plain lines before the long ones
};
const WordsCase kWordsCases[] = {{"at the top of the page", 0}, {"where the page breaks", 21}};

TEST_F(PrintedWordsTest, EveryDescriptionAndDiscountPrintsWholeAndNoTextOverAnother) {
  static const QRegularExpression bothDiscounts(QStringLiteral("^10(,0+)?( \\+ |\\+)5(,0+)?$"));
  int32_t number = 100;
  for (const WordsCase& c : kWordsCases) {
    QList<QVariantMap> lines;
    for (int k = 0; k < c.shortLines; ++k) lines << QVariantMap{{"descrizione", QString("ARTICOLO %1").arg(k + 1)}};
    for (const QString& description : kLongDescriptions)
      lines << QVariantMap{{"articoli", QString(15, u'W')}, {"descrizione", description}, {"quantita", 999.0},
                           {"prezzo", 12.345}, {"sconto", 10.0}, {"sconto2", 5.0}, {"totrig", 9492.53}};
    // Two discounts before an amount of a few figures, which leaves them little room.
    lines << QVariantMap{{"descrizione", QStringLiteral("OLIO EXTRAVERGINE DI OLIVA 1 L")}, {"quantita", 12.0},
                         {"prezzo", 10.0}, {"sconto", 10.0}, {"sconto2", 5.0}, {"totrig", 102.6}};
    lines << QVariantMap{{"descrizione", kLongDescriptions.at(1)}, {"sconto", 12.5}, {"totrig", 2.63}}
          << QVariantMap{{"descrizione", kLongDescriptions.at(0)}, {"bflag1", "O"}, {"totrig", 0.0}};
    for (const WordsLayout& l : kWordsLayouts) {
      ++number;
      addDocument(l.source, number, lines);
      const auto r = printIn(l, number);
      const std::string where = std::string(l.name) + ", " + c.name;
      ASSERT_GE(r->pageCount(), 1) << where;

      const double width = l.layout().pageWidth, height = l.layout().pageHeight;
      QStringList pages;
      int bothFound = 0;
      for (int page = 1; page <= r->pageCount(); ++page) {
        QList<PrintItem> texts;
        QString joined;
        for (const PrintItem& i : r->itemsOnPage(page)) {
          if (i.kind != PrintItem::Kind::Text) continue;
          texts << i;
          joined += i.text;
          if (bothDiscounts.match(i.text.trimmed()).hasMatch()) ++bothFound;
          EXPECT_LE(inkOf(i, width, height).right(), width + 0.01) << where << ": " << i.text.toStdString();
        }
        EXPECT_EQ(textsOverTexts(texts, width, height, kApart), QStringList()) << where << ", page " << page;
        EXPECT_EQ(textsOutOfTheirBoxes(*r, page, width, height, kAcrossTheGrid), QStringList())
            << where << ", page " << page;
        pages << joined.remove(u' ');
      }
      // Each description whole, on one page.
      for (const QString& description : kLongDescriptions) {
        const QString word = QString(description).remove(u' ');
        EXPECT_TRUE(std::any_of(pages.cbegin(), pages.cend(), [&](const QString& p) { return p.contains(word); }))
            << where << ": " << description.toStdString();
      }
      if (l.discounts) EXPECT_EQ(bothFound, kLongDescriptions.size() + 1) << where;
    }
  }
}

// A row after a description of several lines stands as far under that
// description's last line as a row under a row of one line (to the whole
// unit the rows' places are rounded to).
TEST_F(PrintedWordsTest, ARowAfterALongDescriptionKeepsTheRowsPitch) {
  const QString longest = QStringLiteral("WWWWWWWWW WWWWWWWWW WWWWWWWWW WWWWWWWWW WWWWWWWWQ");
  const QList<QVariantMap> lines{{{"descrizione", QStringLiteral("ARTICOLO UNO")}},
                                 {{"descrizione", QStringLiteral("ARTICOLO DUE")}},
                                 {{"descrizione", longest}},
                                 {{"descrizione", QStringLiteral("ARTICOLO TRE")}}};
  int32_t number = 300;
  for (const WordsLayout& l : kWordsLayouts) {
    addDocument(l.source, ++number, lines);
    const auto r = printIn(l, number);
    const auto yOf = [&](const QString& text) {
      const auto item = textAt(*r, 1, text);
      return item ? item->y() : -1.0;
    };
    double lastLine = -1;
    for (const PrintItem& i : r->itemsOnPage(1))
      if (i.kind == PrintItem::Kind::Text && i.text.trimmed().endsWith(u'Q')) lastLine = i.y();
    ASSERT_GT(lastLine, yOf("ARTICOLO DUE")) << l.name;
    EXPECT_NEAR(yOf("ARTICOLO TRE") - lastLine, yOf("ARTICOLO DUE") - yOf("ARTICOLO UNO"), 1) << l.name;
  }
}

}  // namespace
}  // namespace orva::test
