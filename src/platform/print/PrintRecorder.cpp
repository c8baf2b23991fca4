/*
 * Records drawing calls as PrintItem entries instead of painting them, and answers queries about
 * them. Documents are numbered from 1 in the order they finish; openDocument_ is the number
 * stamped on new items. finishDocument() adds the document's page count, copies and paper to
 * finished_, while abortDocument() removes its items. The finders then search items_ by page, kind
 * or text.
 */
#include "platform/print/PrintRecorder.h"

#include <QFontMetricsF>

#include <cmath>

namespace orva {

namespace {

// The single pixel is never drawn on; the image only carries the resolution against which fonts
// are measured. At 720 dpi that is 28346 dots per metre.
QImage recorderMetricsImage(int dpi) {
  QImage image(1, 1, QImage::Format_RGB32);
  const int dotsPerMeter = int(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  return image;
}

}  // namespace

PrintRecorder::PrintRecorder(const PaperSetup& paper) : paper_(paper), metrics_(recorderMetricsImage(paper.dpi)) {}

PrintRecorder::~PrintRecorder() = default;

void PrintRecorder::clear() {
  killDoc();
  items_.clear();
  finished_.clear();
  // With finished_ empty as well, the next document is number 1 again.
  openDocument_ = 0;
}

QSizeF PrintRecorder::pagePixels() const {
  // An open page keeps the layout it started with; otherwise the current requests count. A4
  // portrait with 5 mm margins leaves 200 by 287 mm, about 5669 by 8135 pixels at 720 dpi.
  const QPageLayout layout = drawnLayout_ ? *drawnLayout_ : paper_.layout(orientation(), paperSize());
  return layout.paintRect(QPageLayout::Millimeter).size() * (paper_.dpi / 25.4);
}

// --- document --------------------------------------------------------------

bool PrintRecorder::beginDocument() {
  // The number is the one this document will have once finished: after two finished documents it
  // is 3, which makes its record finished_[2].
  openDocument_ = int(finished_.size()) + 1;
  drawnLayout_ = paper_.layout(orientation(), paperSize());
  return true;
}

bool PrintRecorder::nextPage() {
  // Orientation or paper requested during the last page takes effect here.
  drawnLayout_ = paper_.layout(orientation(), paperSize());
  return true;
}

bool PrintRecorder::finishDocument() {
  // The current page number at the end serves as the page count, and orientation and paper are
  // those of the last page. The size in millimetres is that of the paper itself, so landscape A4
  // still gives 210 by 297. openDocument_ is left as it is and now equals the number of finished
  // documents.
  finished_.append({page(), copies(), drawnLayout_ ? drawnLayout_->orientation() : paper_.orientation,
                    drawnLayout_ ? drawnLayout_->pageSize().id() : paper_.paper,
                    (drawnLayout_ ? drawnLayout_->pageSize() : QPageSize(paper_.paper)).size(QPageSize::Millimeter)});
  drawnLayout_.reset();
  return true;
}

void PrintRecorder::abortDocument() {
  // An abandoned document never reached paper: its calls go too.
  const int abandoned = openDocument_;
  // The next document gets the same number again, so items left here would show up among its own.
  items_.removeIf([abandoned](const PrintItem& item) { return item.document == abandoned; });
  openDocument_ = int(finished_.size());
  drawnLayout_.reset();
}

// --- drawing ---------------------------------------------------------------

PrintItem PrintRecorder::newItem(PrintItem::Kind kind) const {
  // The current state is copied into the item, so a later change of font, colour or draw width
  // does not alter what was recorded.
  PrintItem item;
  item.kind = kind;
  item.document = openDocument_;
  item.page = page();
  item.font = font();
  item.color = foreColor();
  item.drawWidth = drawWidth();
  return item;
}

void PrintRecorder::drawTextAt(const QString& text, QPointF topLeft) {
  PrintItem item = newItem(PrintItem::Kind::Text);
  item.at = topLeft;
  item.text = text;
  item.width = textWidth(text);
  // The end point is the bottom right corner of the text cell: text at (100, 50) that is 200 wide
  // and 40 high ends at (300, 90).
  item.to = QPointF(topLeft.x() + item.width, topLeft.y() + textHeight());
  items_.append(item);
}

void PrintRecorder::noteBarFontText(const QString& text, QPointF topLeft) {
  // Recorded as ordinary text, so the text finders see it too.
  drawTextAt(text, topLeft);
}

void PrintRecorder::drawLineAt(QPointF from, QPointF to) {
  PrintItem item = newItem(PrintItem::Kind::Line);
  item.at = from;
  item.to = to;
  items_.append(item);
}

void PrintRecorder::drawBoxAt(QPointF corner1, QPointF corner2, std::optional<QColor> fill) {
  PrintItem item = newItem(fill ? PrintItem::Kind::FilledBox : PrintItem::Kind::Box);
  // The corners are kept in the order given, not normalized, so at need not be the top left one.
  item.at = corner1;
  item.to = corner2;
  // The fill replaces the drawing colour that newItem() put in the item.
  if (fill) item.color = *fill;
  items_.append(item);
}

void PrintRecorder::drawCircleAt(QPointF centre, double radius) {
  PrintItem item = newItem(PrintItem::Kind::Circle);
  item.at = centre;
  item.radius = radius;
  items_.append(item);
}

void PrintRecorder::drawPieAt(QPointF centre, double radius, double startDegrees, double spanDegrees,
                              const QColor& fill) {
  PrintItem item = newItem(PrintItem::Kind::Pie);
  item.at = centre;
  item.radius = radius;
  item.startAngle = startDegrees;
  item.spanAngle = spanDegrees;
  item.color = fill;
  items_.append(item);
}

void PrintRecorder::drawPictureAt(const QImage& image, const QRectF& area) {
  PrintItem item = newItem(PrintItem::Kind::Picture);
  item.at = area.topLeft();
  item.to = area.bottomRight();
  // The size is that of the source image in pixels, whereas at and to give the area it is drawn
  // on; the pixels themselves are not kept.
  item.pictureSize = image.size();
  items_.append(item);
}

void PrintRecorder::drawBarsAt(const QList<bool>& modules, const QRectF& area) {
  PrintItem item = newItem(PrintItem::Kind::Bars);
  item.at = area.topLeft();
  item.to = area.bottomRight();
  item.modules = modules;
  items_.append(item);
}

// --- finders ---------------------------------------------------------------

int PrintRecorder::resolveDocument(int document) const {
  // A document of zero or less means the current one: the open document, or else the last
  // finished. Unlike finished(), this lets the items of a document still being drawn be found.
  if (document > 0) return document;
  if (openDocument_ > 0) return openDocument_;
  return int(finished_.size());
}

const PrintRecorder::FinishedDocument* PrintRecorder::finished(int document) const {
  // Zero or less means the last finished document, even while another is open. With two finished,
  // 0 gives index 1, and 3 is out of range and gives null. The pointer leads into finished_, so it
  // must not be kept once another document finishes or the list is cleared.
  const int index = (document > 0 ? document : int(finished_.size())) - 1;
  if (index < 0 || index >= finished_.size()) return nullptr;
  return &finished_[index];
}

int PrintRecorder::pageCount(int document) const {
  const FinishedDocument* doc = finished(document);
  return doc ? doc->pages : 0;
}

int PrintRecorder::copiesOf(int document) const {
  const FinishedDocument* doc = finished(document);
  return doc ? doc->copies : 0;
}

QPageLayout::Orientation PrintRecorder::orientationOf(int document) const {
  const FinishedDocument* doc = finished(document);
  // An unknown document gives the default orientation, so this answer does not show that the
  // document exists; pageCount() returns 0 for one that is not finished.
  return doc ? doc->orientation : paper_.orientation;
}

QSizeF PrintRecorder::paperMmOf(int document) const {
  const FinishedDocument* doc = finished(document);
  return doc ? doc->paperMm : QPageSize(paper_.paper).size(QPageSize::Millimeter);
}

QPageSize::PageSizeId PrintRecorder::paperOf(int document) const {
  const FinishedDocument* doc = finished(document);
  return doc ? doc->paper : paper_.paper;
}

QList<PrintItem> PrintRecorder::itemsOnPage(int page, int document) const {
  // The document is resolved once before the loop; page numbers repeat in each document, so both
  // must match.
  const int doc = resolveDocument(document);
  QList<PrintItem> found;
  for (const PrintItem& item : items_)
    if (item.document == doc && item.page == page) found.append(item);
  return found;
}

QStringList PrintRecorder::texts(int page, int document) const {
  QStringList found;
  for (const PrintItem& item : itemsOnPage(page, document))
    if (item.kind == PrintItem::Kind::Text) found.append(item.text);
  return found;
}

const PrintItem* PrintRecorder::find(const QString& text, bool trimmed) const {
  // The search covers the items of all documents and returns the earliest match. With trimmed set,
  // only the recorded text is trimmed, so a search text with outer spaces cannot match. The
  // pointer leads into items_ and may become invalid when more is drawn, an abort removes items or
  // clear() runs.
  for (const PrintItem& item : items_)
    if (item.kind == PrintItem::Kind::Text && (trimmed ? item.text.trimmed() : item.text) == text) return &item;
  return nullptr;
}

QList<PrintItem> PrintRecorder::findAll(const QString& text, bool trimmed) const {
  // The matches are copies in drawing order, so they stay valid when items_ changes.
  QList<PrintItem> found;
  for (const PrintItem& item : items_)
    if (item.kind == PrintItem::Kind::Text && (trimmed ? item.text.trimmed() : item.text) == text)
      found.append(item);
  return found;
}

const PrintItem* PrintRecorder::findContaining(const QString& part) const {
  // The match is case-sensitive, and the pointer is valid only as long as one from find().
  for (const PrintItem& item : items_)
    if (item.kind == PrintItem::Kind::Text && item.text.contains(part)) return &item;
  return nullptr;
}

QList<PrintItem> PrintRecorder::itemsOfKind(PrintItem::Kind kind) const {
  QList<PrintItem> found;
  for (const PrintItem& item : items_)
    if (item.kind == kind) found.append(item);
  return found;
}

}  // namespace orva
