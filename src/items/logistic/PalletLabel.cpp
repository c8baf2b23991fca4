/*
 * Reads the company header from `utenti` and draws one label page holding the same pallet data
 * twice. printPalletLabel sets up the page and its boxes, then has drawCopy fill each half from
 * one PalletLabel and a CopyLayout. The layout holds just the horizontal positions; the heights
 * stand in drawCopy, so moving a line there moves it in both copies.
 */
#include "items/logistic/PalletLabel.h"

#include <QPageLayout>

#include "items/barcodes/BarcodeDrawing.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "platform/print/PrintSurface.h"
#include "platform/types/Val.h"

namespace orva::items {

namespace pallet_label_detail {

// Only 0 to 9 count and an empty text is refused, so a sign or an inner blank makes
// palletSerialText return the text unformatted.
bool allDigits(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Sets the whole font on each call, so no text depends on what was drawn before it.
void text(PrintSurface& s, const QString& font, double size, bool bold, double x, double y, const QString& value) {
  s.setFontName(font);
  s.setFontSize(size);
  s.setFontBold(bold);
  s.moveTo(x, y);
  s.print(value);
}

// Where the texts of one copy go: the copies are not one shift apart.
struct CopyLayout {
  double header, serial, caption, item, counts, ssccCaption, sscc;
  double content, bestBefore, batch, count;
  double contentSymbol, contentLine, ssccSymbol, ssccLine;
  bool boldCaptions;  // the right copy prints its data captions bold
};

constexpr CopyLayout kLeftCopy{5, 10, 5, 45, 15, 5, 35, 5, 100, 210, 280, 72, 62, 82, 82, false};
// Most shifts differ from the 320 units between the boxes: the serial moves by 315, the counts by
// 335, the symbols by 300.
constexpr CopyLayout kRightCopy{325, 325, 325, 365, 350, 325, 355, 325, 410, 520, 600, 372, 362, 382, 382, true};

void drawCopy(PrintSurface& s, const PalletLabel& l, const CopyLayout& c) {
  const QString arial = QStringLiteral("Arial");
  const QString arialBlack = QStringLiteral("Arial black");
  text(s, arial, 18, false, c.header, 5, l.company);
  text(s, arial, 18, false, c.header, 20, l.address);
  text(s, arial, 18, false, c.header, 35, l.place);
  text(s, arialBlack, 45, false, c.serial, 75, l.extension + u' ' + palletSerialText(l.serial));
  text(s, arial, 10, false, c.caption, 135, QStringLiteral("Articolo:"));
  text(s, arial, 20, false, c.item, 135, palletItemNumberText(l.itemCode) + u' ' + l.description);
  text(s, arial, 10, false, c.counts, 180,
       QStringLiteral("NUM. PEZZI:  %1  NUM.STRATI:  %2").arg(palletWholeText(l.pieces), palletWholeText(l.layers)));

  const bool b = c.boldCaptions;
  text(s, arial, 10, b, c.ssccCaption, 195, QStringLiteral("SSCC:"));
  // 00 is the GS1 identifier of an SSCC, so 20 digits are printed here.
  text(s, arialBlack, 25, b, c.sscc, 195, QStringLiteral("00") + l.sscc18);
  text(s, arial, 10, b, c.content, 230, QStringLiteral("CONTENT:"));
  text(s, arial, 10, true, c.content, 240, l.content);
  text(s, arial, 10, b, c.bestBefore, 230, QStringLiteral("BEST BEFORE:"));
  text(s, arial, 10, true, c.bestBefore, 240, l.bestBefore);
  text(s, arial, 10, b, c.batch, 230, QStringLiteral("BATCH:"));
  text(s, arial, 10, true, c.batch, 240, l.batch);
  text(s, arial, 10, b, c.count, 230, QStringLiteral("COUNT:"));
  text(s, arial, 10, true, c.count, 240, l.count);

  // GS1-128 symbols, FNC1 included, in the rectangles of 220 x 50 units.
  drawGs1_128(s, l.contentElements, c.contentSymbol, 280, 220, 50);
  // The bars run from 380 to 430 and their text starts at 432; the content symbol above keeps the
  // same gap of two units.
  drawGs1_128(s, {ssccElement(l.sscc18)}, c.ssccSymbol, 380, 220, 50);
  const QString arialLower = QStringLiteral("arial");
  text(s, arialLower, 8, false, c.contentLine, 332, gs1HumanReadable(l.contentElements));
  text(s, arialLower, 8, false, c.ssccLine, 432, gs1HumanReadable({ssccElement(l.sscc18)}));
}

}  // namespace pallet_label_detail

std::optional<PalletCompany> readPalletCompany(db::Database& db, int company) {
  auto rs = db::Recordset::table(db, QStringLiteral("utenti"), QStringLiteral("codutente"));
  if (!rs.seek(company)) return std::nullopt;
  return PalletCompany{rs.text(QStringLiteral("dscutente")), rs.text(QStringLiteral("indirizzo")),
                       rs.text(QStringLiteral("cap")), rs.text(QStringLiteral("località")),
                       rs.text(QStringLiteral("pr"))};
}

QString palletSerialText(const QString& serial) {
  const QString trimmed = serial.trimmed();
  if (!pallet_label_detail::allDigits(trimmed)) return serial;
  // Serial 42 becomes 0000042; one of eight digits or more keeps them all.
  return formatNumber(trimmed.toDouble(), QStringLiteral("0000000"));
}

// Code 00123 prints as 123.
QString palletItemNumberText(const QString& itemCode) { return formatNumber(val(itemCode), QStringLiteral("####")); }

// The closing 0 of the pattern keeps a digit for a zero value, where the item code's pattern
// leaves nothing.
QString palletWholeText(const QString& number) { return formatNumber(val(number), QStringLiteral("###0")); }

bool printPalletLabel(PrintSurface& surface, const PalletLabel& label) {
  using namespace pallet_label_detail;
  surface.setDocumentName(QStringLiteral("Etichetta pallet"));
  surface.setOrientation(QPageLayout::Landscape);
  surface.scale(650, 450);
  surface.setForeColor(Qt::black);
  // The halves span 2 to 322 and 322 to 642, and the boxes in each share their edges from top to
  // bottom.
  for (const double left : {2.0, 322.0}) {
    surface.box(left, 2, left + 320, 70);
    surface.box(left, 70, left + 320, 130);
    surface.box(left, 130, left + 320, 190);
    surface.box(left, 190, left + 320, 260);
    surface.box(left, 260, left + 320, 445);
  }
  drawCopy(surface, label, kLeftCopy);
  drawCopy(surface, label, kRightCopy);
  // The result of endDoc is the one failure reported; the drawing calls before it are not checked.
  return surface.endDoc();
}

}  // namespace orva::items
