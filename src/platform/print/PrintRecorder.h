#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QStringList>
#include <optional>

#include "platform/print/PaperSetup.h"
#include "platform/print/PrintSurface.h"

namespace orva {

// One drawing call kept by the recorder. Positions are logical units of the
// scale in force when it was drawn.
struct PrintItem {
  enum class Kind { Text, Line, Box, FilledBox, Circle, Pie, Picture, Bars };

  Kind kind = Kind::Text;
  int document = 0;  // from 1, counting the recorder's documents
  int page = 0;      // from 1 within its document
  QPointF at;        // text and pictures: top left; lines and boxes: first corner; circles: centre
  QPointF to;        // lines and boxes: second corner; pictures and bars: bottom right
  double radius = 0;
  double startAngle = 0;  // pie slices: degrees counterclockwise from 3 o'clock
  double spanAngle = 0;   //   and the span (negative: clockwise)
  QString text;
  double width = 0;  // text: its measured width
  PrintFont font;    // text: the font as the layout named it
  QColor color;      // text and lines: the fore colour; filled boxes and pie slices: the fill
  int drawWidth = 1;
  QSize pictureSize;
  QList<bool> modules;  // bars

  double x() const { return at.x(); }
  double y() const { return at.y(); }
};

// A surface that draws nothing and keeps every call, for tests. Text is
// measured with the real fonts at 720 dpi on the paper it is set up with
// (A4 portrait, or what the layout asks for), so right alignments and line
// heights come out as on paper.
class PrintRecorder : public PrintSurface {
 public:
  explicit PrintRecorder(const PaperSetup& paper = {});
  ~PrintRecorder() override;

  QString deviceName() const override { return deviceName_; }
  void setDeviceName(const QString& name) { deviceName_ = name; }

  const QList<PrintItem>& items() const { return items_; }
  void clear();

  // Documents finished by endDoc(), and the pages of each.
  int documents() const { return int(finished_.size()); }
  int pageCount(int document = 0) const;  // 0: the last finished document
  // Copies, orientation and paper each finished document was sent with.
  int copiesOf(int document = 0) const;
  QPageLayout::Orientation orientationOf(int document = 0) const;
  QPageSize::PageSizeId paperOf(int document = 0) const;
  // The size of that document's sheet, in millimetres.
  QSizeF paperMmOf(int document = 0) const;

  // Texts of a page (of the last document drawn on, unless told), in order.
  QStringList texts(int page, int document = 0) const;
  QList<PrintItem> itemsOnPage(int page, int document = 0) const;
  // The first text item equal to `text` (after trimming blanks at both ends
  // of the drawn text when `trimmed`), or null.
  const PrintItem* find(const QString& text, bool trimmed = false) const;
  QList<PrintItem> findAll(const QString& text, bool trimmed = false) const;
  const PrintItem* findContaining(const QString& part) const;
  QList<PrintItem> itemsOfKind(PrintItem::Kind kind) const;

 protected:
  QSizeF pagePixels() const override;
  double dotsPerInch() const override { return paper_.dpi; }
  const QPaintDevice* metricsDevice() const override { return &metrics_; }
  bool beginDocument() override;
  bool nextPage() override;
  bool finishDocument() override;
  void abortDocument() override;

  void drawTextAt(const QString& text, QPointF topLeft) override;
  void drawLineAt(QPointF from, QPointF to) override;
  void drawBoxAt(QPointF corner1, QPointF corner2, std::optional<QColor> fill) override;
  void drawCircleAt(QPointF centre, double radius) override;
  void drawPieAt(QPointF centre, double radius, double startDegrees, double spanDegrees,
                 const QColor& fill) override;
  void drawPictureAt(const QImage& image, const QRectF& area) override;
  void drawBarsAt(const QList<bool>& modules, const QRectF& area) override;
  void noteBarFontText(const QString& text, QPointF topLeft) override;

 private:
  struct FinishedDocument {
    int pages;
    int copies;
    QPageLayout::Orientation orientation;
    QPageSize::PageSizeId paper;
    QSizeF paperMm;
  };

  PrintItem newItem(PrintItem::Kind kind) const;
  int resolveDocument(int document) const;
  const FinishedDocument* finished(int document) const;

  PaperSetup paper_;
  QImage metrics_;
  QString deviceName_ = QStringLiteral("Registratore");
  std::optional<QPageLayout> drawnLayout_;
  QList<PrintItem> items_;
  QList<FinishedDocument> finished_;
  int openDocument_ = 0;
  int documentsStarted_ = 0;
};

}  // namespace orva
