#include "print/layouts/InvoiceLayouts.h"
#include "print/layouts/NoteLayouts.h"
#include "print_fixture.h"

namespace orva::test {
namespace {

// What the printed documents promise whatever the values: no text prints
// over another, every figure and every VAT slot stays legible.

// The texts of `page` from Y `top` to `bottom`.
QList<PrintItem> textsBetween(const PrintRecorder& r, int page, double top, double bottom) {
  QList<PrintItem> out;
  for (const PrintItem& i : r.itemsOnPage(page))
    if (i.kind == PrintItem::Kind::Text && i.y() >= top && i.y() <= bottom) out << i;
  return out;
}

// A layout of the print forms, printed as its form prints it.
struct PrintedLayout {
  const char* name;
  const print::DocumentLayout& (*layout)();
  bool invoice;
  print::PrintChoices choices;
  const print::NoteVatRule* vat;
};

const PrintedLayout kLayouts[] = {
    {"prt10 A4 and PDF", &print::invoiceSheetLayout, true, {true, true, 1}, nullptr},
    {"prt10 continuous", &print::invoiceContinuousLayout, true, {true, true, 1}, nullptr},
    {"prt11 A4", &print::noteSheetLayout, false, {false, true, 1}, nullptr},
    {"prt11 A4 valued", &print::valuedNoteSheetLayout, false, {true, true, 1}, &print::kValuedSheetNoteVat},
    {"prt11 continuous", &print::noteContinuousLayout, false, {false, true, 1}, nullptr},
    {"prt11 continuous valued", &print::noteContinuousLayout, false, {true, true, 1}, &print::kContinuousNoteVat},
    {"prt11b A4", &print::loadingNoteSheetLayout, false, {false, false, 1}, nullptr},
    {"prt11b continuous", &print::loadingNoteContinuousLayout, false, {false, false, 1}, nullptr},
    {"prt11b continuous valued", &print::loadingNoteContinuousLayout, false, {true, false, 1},
     &print::kContinuousNoteVat},
};

const QString kCode = QString(15, u'W');
const QString kDescription = QString(50, u'W');
const QString kLot = QString(15, u'W');
// A reference line as long as a description goes, naming note 7.
const QString kReference = QStringLiteral("Rif. DDT N. 99999/BA  Del  31/12/2012 ORDINE 12345");
// The name of that note's delivery site, as long as a site's name goes.
const QString kSite = QStringLiteral("PUNTO VENDITA CENTRO COMMERCIALE 12");

class LayoutColumnsTest : public PrintFixture {
 protected:
  // The lines every layout prints: each box filled with the longest value
  // it takes, two discounts, a goods discount, free goods, a lot without
  // packages, a reference line, and a last line that ends the rows.
  void addLongestLines(bool invoice, int32_t number) {
    const QVariantMap full{{"articoli", kCode}, {"descrizione", kDescription}, {"lotto", kLot}, {"unitam", "WW"},
                           {"colli", 9999.0}, {"quantita", 999999.99}, {"prezzo", 99999.999}, {"sconto", 99.99},
                           {"sconto2", 99.99}, {"totrig", 9999999.99}, {"iva", "22"}};
    QList<QVariantMap> lines{full, full, full, full, full, {}};
    lines[1].insert({{"bflag1", "S"}, {"sconto", 0.0}, {"sconto2", 0.0}});
    lines[2].insert({{"bflag1", "O"}, {"sconto", 0.0}, {"sconto2", 0.0}, {"totrig", 0.0}});
    lines[3].insert({{"colli", QVariant()}});
    lines[4].insert({{"descrizione", kReference}, {"quantita", 0.0}, {"prezzo", 0.0}, {"totrig", 0.0}});
    lines[5].insert({{"articoli", "FINE"}, {"descrizione", "FINE"}});
    if (invoice) lines[4].insert({{"numbo", 7}, {"annobo", kYear}, {"codtipdocbo", kSeries}});
    for (int k = 0; k < lines.size(); ++k) {
      if (invoice) addInvoiceLine(number, k + 1, lines.at(k));
      else addLine(number, k + 1, lines.at(k));
    }
  }

  std::shared_ptr<PrintRecorder> printLayout(const PrintedLayout& l, int32_t number) {
    if (l.invoice) return printInvoice(l.layout(), number);
    return printNote(l.layout(), number, l.choices, l.vat);
  }
};

TEST_F(LayoutColumnsTest, NoTextOfTheRowsPrintsOverAnotherWithTheLongestValues) {
  ASSERT_TRUE(data.exec("UPDATE sedi SET desede = ?", {kSite}));
  addNote(7, {{"codsede", 2}});
  addInvoice(45);
  addLongestLines(true, 45);
  addNote(46);
  addLongestLines(false, 46);
  for (const PrintedLayout& l : kLayouts) {
    const auto r = printLayout(l, l.invoice ? 45 : 46);
    ASSERT_EQ(r->pageCount(), 1) << l.name;
    // The rows: from the first line's to the last line's (or the notice's).
    double top = 680, bottom = 0;
    for (const PrintItem& i : r->itemsOnPage(1)) {
      if (i.kind != PrintItem::Kind::Text) continue;
      if (i.text.startsWith(u'W')) top = std::min(top, i.y());
      if (i.text.trimmed() == "FINE" || i.text.contains("n. 27")) bottom = std::max(bottom, i.y());
    }
    const QList<PrintItem> rows = textsBetween(*r, 1, top, bottom);
    ASSERT_GT(rows.size(), 20) << l.name;
    EXPECT_EQ(textsOverTexts(rows, 520, 680), QStringList()) << l.name;

    QStringList texts;
    for (const PrintItem& i : rows) {
      texts << i.text.trimmed();
      EXPECT_LE(inkOf(i, 520, 680).right(), 520.01) << l.name << ": " << i.text.toStdString();
    }
    // A description goes on below its column's edge, never dropped; a figure is never cut.
    EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(),
                            [](const QString& t) { return t.size() > 5 && kDescription.startsWith(t); }))
        << l.name;
    EXPECT_TRUE(texts.contains("999.999,99") || texts.contains("999.999,990")) << l.name;
    if (l.choices.valued) EXPECT_TRUE(texts.contains("9.999.999,99")) << l.name;
    // The reference line wraps within its column: every word of it prints,
    // on the A4 invoice the name of its note's site too.
    const QString printed = texts.join(u' ');
    QStringList words = kReference.split(u' ', Qt::SkipEmptyParts);
    if (l.layout == &print::invoiceSheetLayout) words += kSite.split(u' ');
    for (const QString& word : words) EXPECT_TRUE(printed.contains(word)) << l.name << ": " << word.toStdString();
  }
}

// A legal notice wider than its column wraps there, each of its lines a
// row of the page: the page breaks among them as the count says.
TEST_F(LayoutColumnsTest, ANoticeWiderThanItsColumnWrapsAndCountsEachLine) {
  addNote(45);
  addLines(45, 20);
  print::DocumentLayout narrow = print::noteContinuousLayout();
  narrow.notice->right = 160;
  const auto r = printNote(narrow, 45, {false, true, 1});
  ASSERT_EQ(r->pageCount(), 2);
  QStringList lines;
  QList<PrintItem> noticeLines;
  for (int page : {1, 2}) {
    for (const PrintItem& i : r->itemsOnPage(page)) {
      if (i.kind != PrintItem::Kind::Text || i.x() != 75) continue;
      lines << i.text.trimmed();
      EXPECT_LE(i.x() + i.width, 160.01) << i.text.toStdString();
      EXPECT_EQ(i.font.size, 8);
    }
  }
  EXPECT_GT(lines.size(), 3);
  EXPECT_EQ(lines.join(u' ').simplified(), print::art62Lines().join(u' ').simplified());
  // 20 rows and the notice's first line fill page 1 (22 rows a page); the rest goes on page 2.
  EXPECT_EQ(textsOnPage(*r, 1, lines.first()).size(), 1);
  EXPECT_EQ(textAtPlace(*r, 2, 75, 270), lines.at(1));
}

// An invoice that stores all seven sale slots and all seven free-goods
// slots, stamp duty and expenses: every one of them prints, each figure
// whole, no row of the VAT table over another or over the totals.
TEST_F(LayoutColumnsTest, EveryStoredVatSlotPrintsAndNoneOverAnother) {
  QVariantMap header{{"bolli", 2.0}, {"ivabol", "22"}, {"imsbol", 0.44}, {"spese", 10.0}, {"ivaspe", "22"},
                     {"imspes", 2.2}, {"totimp", 1000.0}, {"totiva", 99.99}, {"totale", 1111.11}};
  QStringList figures;
  for (int k = 1; k <= 7; ++k) {
    const QString n = QString::number(k);
    header.insert("imp0" + n, 100.0 + k);
    header.insert("ims0" + n, 20.0 + k);
    header.insert("iva0" + n, "22");
    header.insert("impom" + n, 10.0 + k);
    header.insert("imsm" + n, 1.0 + k / 10.0);
    header.insert("ivam" + n, "10");
    figures << QString("10%1,00").arg(k) << QString("2%1,00").arg(k) << QString("1%1,00").arg(k)
            << QString("1,%1").arg(k).leftJustified(4, u'0');
  }
  figures << "2,00" << "0,44" << "10,00" << "2,20";  // stamp duty, expenses
  addInvoice(45, header);
  addInvoiceLine(45, 1);
  const struct {
    const char* name;
    const print::DocumentLayout& layout;
    double top, bottom;  // where the VAT table and the totals beside it stand
    double limit;        // the Y no text of theirs passes
  } layouts[] = {
      {"prt10 A4 and PDF", print::invoiceSheetLayout(), 512, 571, 572},
      {"prt10 continuous", print::invoiceContinuousLayout(), 545, 650, 680},
  };
  for (const auto& l : layouts) {
    const auto r = printInvoice(l.layout, 45, false);
    const QList<PrintItem> table = textsBetween(*r, 1, l.top, l.bottom);
    QStringList texts;
    for (const PrintItem& i : table) texts << i.text.trimmed();
    for (const QString& figure : figures) EXPECT_TRUE(texts.contains(figure)) << l.name << ": " << figure.toStdString();
    EXPECT_EQ(textsOverTexts(table, 520, 680), QStringList()) << l.name;
    for (const PrintItem& i : table) EXPECT_LE(inkOf(i, 520, 680).bottom(), l.limit) << l.name << ": " << i.text.toStdString();
  }
}

}  // namespace
}  // namespace orva::test
