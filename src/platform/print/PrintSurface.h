#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>

#include "platform/print/FontNames.h"

class QPaintDevice;

namespace orva {

class PrintSurface;

// A font whose glyphs are bars (the shelf labels' EAN font, for one): text
// printed in it is drawn by the surface as real bars, from the same string
// the old font took. Register one with PrintSurface::setBarFont().
class BarFont {
 public:
  virtual ~BarFont() = default;
  // Size, in points, that `text` takes at font size `points` (the width is
  // what the position advances by, the height one line of this font).
  virtual QSizeF size(const QString& text, double points) const = 0;
  // Draws `text` into `area` (logical units: the text's cell at the current
  // position, of size()). It draws through drawBars() and, for the human-
  // readable digits, through the surface's text calls; the surface restores
  // its position and font afterwards.
  virtual void draw(PrintSurface& surface, const QString& text, const QRectF& area,
                    double points) const = 0;
};

// Units of a scale given by unit rather than by width and height.
enum class ScaleUnit { Twips, Points, Pixels, Inches, Millimeters, Centimeters };

// The drawing model of the old printer object: a logical page (scale) mapped
// onto the printable area, a current position, a font, text, lines, boxes,
// circles, pictures, new page and end of document. The document starts by
// itself with the first thing drawn; endDoc() sends it.
//
// Positions are logical; fonts keep their size in points whatever the scale.
// The surface maps positions to device pixels itself and never scales the
// painter, so text is neither blown up nor clipped, and textWidth() and
// textHeight() are measured on the device the page goes to.
//
// Back ends: PrinterSurface (a system printer), PdfSurface (a PDF file),
// ImageSurface (pages as images) and PrintRecorder (tests). A surface
// destroyed with a document still open abandons it: only endDoc() sends.
class PrintSurface {
 public:
  PrintSurface();
  virtual ~PrintSurface();
  PrintSurface(const PrintSurface&) = delete;
  PrintSurface& operator=(const PrintSurface&) = delete;

  // The device's name, as the old printer object's DeviceName.
  virtual QString deviceName() const = 0;

  // --- page set-up: applies to the next document, or to the next page when a
  // document is open. Unset, the device's own orientation and paper stay.
  void setOrientation(QPageLayout::Orientation orientation);
  void setPaperSize(QPageSize::PageSizeId paper);
  // A sheet of its own size (a pre-printed form of 210 x 305 mm).
  void setPaperSize(const QPageSize& paper);
  std::optional<QPageLayout::Orientation> orientation() const { return orientation_; }
  std::optional<QPageSize> paperSize() const { return paper_; }
  // Puts back a set-up read with orientation() and paperSize(): a print
  // that changes them for itself leaves the surface as it found it.
  void restorePageSetup(std::optional<QPageLayout::Orientation> orientation,
                        std::optional<QPageSize> paper) {
    orientation_ = orientation;
    paper_ = paper;
  }
  // Copies of the next document; 0 (and anything below 1) means 1.
  void setCopies(int copies);
  int copies() const { return copies_; }
  // Title of the print job / PDF document.
  void setDocumentName(const QString& name) { documentName_ = name; }
  const QString& documentName() const { return documentName_; }

  // --- logical page. scale(520, 680): x from 0 at the left to 520 at the
  // right of the printable area, y from 0 at the top to 680 at the bottom.
  void scale(double width, double height) { scale(0, 0, width, height); }
  void scale(double left, double top, double right, double bottom);
  // A scale in physical units over the printable area, origin top left (the
  // old scale modes; twips until a scale is set).
  void setScaleUnit(ScaleUnit unit);
  void setScaleWidth(double width);
  void setScaleHeight(double height);
  void setScaleLeft(double left);
  void setScaleTop(double top);
  double scaleWidth() const;
  double scaleHeight() const;
  double scaleLeft() const { return left_; }
  double scaleTop() const { return top_; }

  // --- current position (logical).
  double currentX() const { return x_; }
  double currentY() const { return y_; }
  void setCurrentX(double x) { x_ = x; }
  void setCurrentY(double y) { y_ = y; }
  void moveTo(double x, double y) { x_ = x; y_ = y; }

  // --- font.
  void setFontName(const QString& name) { font_.name = name; }
  void setFontSize(double points) { font_.size = points; }
  void setFontBold(bool on) { font_.bold = on; }
  void setFontItalic(bool on) { font_.italic = on; }
  void setFontUnderline(bool on) { font_.underline = on; }
  const QString& fontName() const { return font_.name; }
  double fontSize() const { return font_.size; }
  bool fontBold() const { return font_.bold; }
  bool fontItalic() const { return font_.italic; }
  bool fontUnderline() const { return font_.underline; }
  const PrintFont& font() const { return font_; }
  void setFont(const PrintFont& font) { font_ = font; }

  // --- drawing attributes. The line width is in pixels of a 600 dpi device
  // (1 is a hairline), so a layout's lines weigh the same on every device.
  void setForeColor(const QColor& color) { color_ = color; }
  const QColor& foreColor() const { return color_; }
  void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
  int drawWidth() const { return drawWidth_; }

  // --- text.
  // Draws `text` with its top left at the current position, then moves to the
  // start of the next line: currentX back to the left edge, currentY down by
  // one line of the current font. Line breaks in `text` print further lines.
  void print(const QString& text);
  // The same, staying on the line: currentX advances by the text's width.
  void printInline(const QString& text);
  // Moves to the start of the next line without drawing.
  void newLine();
  // Width and height of `text` in the current font, in logical units
  // (the height is one line per line of text; of an empty text, one line).
  double textWidth(const QString& text) const;
  double textHeight(const QString& text = QString()) const;
  // How far below the top of a line of the current font its baseline
  // stands, in logical units.
  double textAscent() const;

  // --- graphics (logical units). Lines and boxes leave the position at
  // (x2, y2), circles at their centre; pictures leave it alone.
  void line(double x1, double y1, double x2, double y2);
  void box(double x1, double y1, double x2, double y2);
  void filledBox(double x1, double y1, double x2, double y2);  // in the fore colour
  void filledBox(double x1, double y1, double x2, double y2, const QColor& fill);
  // A circle; the radius is in horizontal units and the circle is round on paper.
  void circle(double x, double y, double radius);
  // A slice of a pie round (x, y), the radius as for circle(): from
  // `startDegrees` (counterclockwise from the 3 o'clock radius) over
  // `spanDegrees` (a negative span runs clockwise), filled with `fill` and
  // outlined, both radii included, in the fore colour. The position is left
  // at the centre.
  void pieSlice(double x, double y, double radius, double startDegrees, double spanDegrees, const QColor& fill);
  // `image` scaled into the rectangle; a width or height <= 0 takes the
  // image's own physical size.
  void picture(const QImage& image, double x, double y, double width = 0, double height = 0);

  // --- barcodes: `modules` left to right, true = dark, all of one width,
  // filling the rectangle; drawn as filled bars on the device's pixel grid.
  void drawBars(const QList<bool>& modules, double x, double y, double width, double height);
  // Modules of a pattern written as element widths, dark first:
  // {2, 1, 1} -> dark, dark, light, dark.
  static QList<bool> barModules(const QList<int>& widths);
  // Text printed in a font of this name (letter case ignored) is drawn by `font`.
  void setBarFont(const QString& name, std::shared_ptr<const BarFont> font);

  // --- document.
  // Ends the current page (starting the document when none is open); the
  // position goes back to the top left.
  void newPage();
  // Ends and sends the document. False when it could not be produced (device
  // missing, file not writable); a document with nothing drawn is nothing.
  bool endDoc();
  // Abandons the open document.
  void killDoc();
  // Page being drawn, from 1; 0 while no document is open.
  int page() const { return page_; }
  // False after a failure, until the next document starts.
  bool ok() const { return error_.isEmpty(); }
  const QString& errorString() const { return error_; }

  // --- physical sizes in logical units of the current scale.
  double logicalWidthOfPoints(double points) const;
  double logicalHeightOfPoints(double points) const;
  // Device pixel position of a logical point, and the other way round.
  QPointF toDevice(QPointF logical) const;
  QPointF fromDevice(QPointF device) const;

 protected:
  // The device: printable area in device pixels for the current set-up, its
  // resolution and a paint device to measure text on (same resolution).
  virtual QSizeF pagePixels() const = 0;
  virtual double dotsPerInch() const = 0;
  virtual const QPaintDevice* metricsDevice() const = 0;

  // Document and page hooks. begin is called before the first drawing of a
  // document, nextPage when a page ends, finish by endDoc with at least one
  // page open, abort by killDoc. Return false (and call fail()) on failure.
  virtual bool beginDocument() = 0;
  virtual bool nextPage() = 0;
  virtual bool finishDocument() = 0;
  virtual void abortDocument() = 0;

  // Drawing hooks in logical units; font, colour and width are the current.
  virtual void drawTextAt(const QString& text, QPointF topLeft) = 0;
  virtual void drawLineAt(QPointF from, QPointF to) = 0;
  virtual void drawBoxAt(QPointF corner1, QPointF corner2, std::optional<QColor> fill) = 0;
  virtual void drawCircleAt(QPointF centre, double radius) = 0;
  virtual void drawPieAt(QPointF centre, double radius, double startDegrees, double spanDegrees,
                         const QColor& fill) = 0;
  virtual void drawPictureAt(const QImage& image, const QRectF& area) = 0;
  virtual void drawBarsAt(const QList<bool>& modules, const QRectF& area) = 0;
  // Text handed to a bar font, before the font draws it (for the recorder).
  virtual void noteBarFontText(const QString& text, QPointF topLeft) {
    Q_UNUSED(text);
    Q_UNUSED(topLeft);
  }

  // The current font, and its metrics on the measuring device; both kept
  // while neither changes (reports measure one font thousands of times).
  const QFont& currentQFont() const;
  const QFontMetricsF& metrics() const;

  // Records a failure; drawing stops until the next document.
  void fail(const QString& why);
  // Device-pixel size of a logical width / height.
  double deviceWidthOf(double logical) const;
  double deviceHeightOf(double logical) const;
  // Logical size of a device-pixel width / height.
  double logicalWidthOfPixels(double pixels) const;
  double logicalHeightOfPixels(double pixels) const;

 private:
  bool ensurePage();
  void printLine(const QString& text, bool keepLine);
  const BarFont* activeBarFont() const;
  double unitsPerInch(ScaleUnit unit) const;
  void freezeScale();

  std::optional<QPageLayout::Orientation> orientation_;
  std::optional<QPageSize> paper_;
  int copies_ = 1;
  QString documentName_;

  std::optional<ScaleUnit> unit_ = ScaleUnit::Twips;
  double left_ = 0, top_ = 0, width_ = 1, height_ = 1;

  double x_ = 0, y_ = 0;
  PrintFont font_;
  QColor color_ = Qt::black;
  int drawWidth_ = 1;

  int page_ = 0;
  bool failed_ = false;
  QString error_;
  QHash<QString, std::shared_ptr<const BarFont>> barFonts_;
  bool inBarFont_ = false;

  mutable QFont qfont_;
  mutable std::optional<QFontMetricsF> metrics_;
  mutable PrintFont metricsFont_;
  mutable int metricsDpi_ = 0;
};

}  // namespace orva
