/*
 * Draws a document on a surface by running a layout's blocks, and lists the names a layout reads
 * without drawing it. The blocks share one PageContext: they read values through its scopes and
 * use the print position and row count in its PageState. A row that fills the page only marks a
 * new page as owed; the page is started when something else comes to be drawn. The row, notice and
 * closing steps of printDocument all depend on that mark and on the row count being current.
 */
#include <algorithm>

#include "platform/print/PrintSurface.h"
#include "print/DocumentLayout.h"
#include "print/PrintedDocument.h"
#include "print/blocks/TextFit.h"

namespace orva::print {

namespace document_print {

// The scopes a layout's texts read, for the whole of one document.
struct DocumentScopes {
  // The scopes are given the addresses of the document's rows and of this object's own, so both
  // must stay alive and in place while the scopes are used. Only the VAT totals are worked out
  // here, once for the whole print.
  explicit DocumentScopes(const PrintedDocument& doc, const PrintChoices& choices) : vatTotals(doc.vat.totals()) {
    if (choices.valued) options.set(QLatin1String(kValuedChoice.field), QStringLiteral("V"));
    values.set(QStringLiteral("doc"), &doc.header);
    values.set(QStringLiteral("company"), &doc.company);
    values.set(QStringLiteral("type"), &doc.type);
    values.set(QStringLiteral("party"), &doc.party);
    values.set(QStringLiteral("terms"), &doc.terms);
    values.set(QStringLiteral("totals"), &doc.totals);
    values.set(QStringLiteral("vat"), &vatTotals);
    values.set(QLatin1String(kPageNumber.scope), &page);
    values.set(QLatin1String(kValuedChoice.scope), &options);
    // These three scopes exist only when the document has the row.
    if (doc.site) values.set(QStringLiteral("site"), &*doc.site);
    if (doc.carrier) values.set(QStringLiteral("carrier"), &*doc.carrier);
    if (doc.customer) values.set(QStringLiteral("customer"), &*doc.customer);
  }

  StoredRow vatTotals;
  StoredRow page;
  StoredRow options;
  PrintScopes values;
};

}  // namespace document_print

bool printDocument(PrintSurface& surface, const DocumentLayout& layout, const PrintedDocument& doc,
                   const PrintChoices& choices) {
  document_print::DocumentScopes scopes(doc, choices);
  PageState state;
  PageContext page{surface, scopes.values, state, doc.vat};

  // A document number of 0 leaves the job with the layout's name alone; number 12 adds a blank and
  // "12".
  surface.setDocumentName(doc.key.number != 0 ? layout.name + u' ' + QString::number(doc.key.number) : layout.name);
  surface.setCopies(choices.copies);
  // A layout drawn for a sheet of its own asks for it for this job only.
  const std::optional<QPageLayout::Orientation> foundOrientation = surface.orientation();
  // Read before the layout changes anything, so that the end of the job can give it back.
  const std::optional<QPageSize> foundPaper = surface.paperSize();
  if (layout.paper) surface.setPaperSize(*layout.paper);
  if (layout.orientation) surface.setOrientation(*layout.orientation);
  surface.scale(layout.pageWidth, layout.pageHeight);

  // The page number is set before the blocks draw, so they can print it. The first row's position
  // is set after them, because a layout without a fixed one starts where the header left off. The
  // row count returns to 0, which later tests read as a page still without rows.
  const auto pageHeader = [&] {
    ++state.page;
    state.rows = 0;
    scopes.page.set(QLatin1String(kPageNumber.field), state.page);
    for (const PageBlock* block : layout.pageHeader) block->draw(page);
    if (state.page == 1 && layout.firstRowsTop) state.riga = *layout.firstRowsTop;
    else state.riga = layout.rowsTop ? *layout.rowsTop : roundedY(surface);
  };
  // A page filled by a row is started only when something comes to draw on
  // it, so no job ends on a page that holds the header alone.
  bool pageOwed = false;
  const auto startOwedPage = [&] {
    if (!pageOwed) return;
    pageOwed = false;
    surface.newPage();
    pageHeader();
  };
  // Used for the notice, and called before a line is drawn: with a limit of 40 and 39 rows
  // counted, the next line opens a new page and is drawn there.
  const auto countRow = [&](int rowsPerPage) {
    startOwedPage();
    if (++state.rows != rowsPerPage) return;
    surface.newPage();
    pageHeader();
  };
  // A row of several lines counts each; the page breaks once the count
  // reaches the limit.
  const auto countRows = [&](int rowsPerPage, int lines) {
    // Called after a row is drawn: with a limit of 40 the 40th row stays on its page and only the
    // next one moves. A limit of 0 or less sets no break by count.
    state.rows += lines;
    if (rowsPerPage <= 0 || state.rows < rowsPerPage) return;
    pageOwed = true;
  };

  const LineRows& rows = layout.rows;
  for (int copy = 0; copy < std::max(1, choices.drawnCopies); ++copy) {
    if (copy > 0) surface.newPage();
    // Each drawn copy numbers its pages from 1 and starts from the same pen and font, whatever the
    // closing blocks of the copy before left set.
    state = PageState();
    surface.setForeColor(Qt::black);
    surface.setDrawWidth(1);
    surface.setFontName(QStringLiteral("times new roman"));
    surface.setFontSize(15);
    surface.setFontBold(false);
    pageHeader();
    for (qsizetype n = 0; n < doc.lines.size(); ++n) {
      const StoredRow& line = doc.lines.at(n);
      // Keeps a row and those that continue it on one page: with a limit of 40, 38 rows counted
      // and a group of 3, 41 is too many and the group moves on whole. A group longer than a page
      // is not moved, as it would not fit on the next one either.
      if (rows.continues && rows.rowsPerPage > 0 && state.rows > 0 && !pageOwed) {
        const QString continues = QString::fromUtf8(rows.continues);
        qsizetype group = 1;
        for (; n + group < doc.lines.size(); ++group) {
          scopes.values.set(QStringLiteral("line"), &doc.lines.at(n + group));
          if (!scopes.values.holds(continues)) break;
        }
        // The look-ahead left the scope on another line, and the condition must now be tested on
        // this one.
        scopes.values.set(QStringLiteral("line"), &line);
        const bool continuation = scopes.values.holds(continues);
        if (!continuation && group <= rows.rowsPerPage && state.rows + group > rows.rowsPerPage) pageOwed = true;
      }
      scopes.values.set(QStringLiteral("line"), &line);
      // A row of several lines (a long description) that the page cannot
      // hold, by its count or its frame, starts the next page whole.
      if (!pageOwed && state.rows > 0 && !rows.boxes && rows.mayTakeLines()) {
        // Measured before drawing, while the row can still be moved. The test for rows already on
        // the page keeps a row too tall for any page from leaving an empty one behind it.
        const RowExtent extent = rows.measure(page);
        if (extent.lines > 1 && ((rows.rowsPerPage > 0 && state.rows + extent.lines > rows.rowsPerPage) ||
                                 (rows.bottom && extent.bottom > *rows.bottom)))
          pageOwed = true;
      }
      // A group's title that would stand too low goes to the next page.
      if (!pageOwed && state.rows > 0 && rows.title) {
        const RowExtent extent = rows.measure(page);
        if (extent.titled && extent.top >= rows.title->limit) pageOwed = true;
      }
      startOwedPage();
      scopes.values.set(QStringLiteral("line"), &line);
      // Taken after an owed page has started, since the new header moves the position and would
      // spoil the depth measured below.
      const double before = state.riga;
      const int lines = rows.draw(page);
      if (!rows.boxes || !rows.boxes->pageBottom) {
        // The average depth of the row's lines: a move from 200 to 224 over two lines gives 12.
        // With a frame bottom of 245, 224 + 24 passes it, so the next row goes to a new page.
        const double depth = std::max(0.0, state.riga - before) / std::max(1, lines);
        countRows(rows.rowsPerPage, lines);
        // A row as deep as this one's lines would pass the frame: the next
        // row goes to a new page, unless the count already owes one.
        if (rows.bottom && !pageOwed && state.rows != 0 && state.riga + 2 * depth > *rows.bottom) pageOwed = true;
      } else if (++state.rows, state.riga + rows.boxes->height >= *rows.boxes->pageBottom) {
        // Boxed rows with a page bottom break on height, and touching it is enough: a position of
        // 600 and a box of 20 owe a page at a bottom of 620.
        pageOwed = true;
      }
    }
    // The notice and the closing blocks belong to no line, so they must not read the last row's
    // fields.
    scopes.values.remove(QStringLiteral("line"));

    if (layout.notice && choices.notice && (!layout.notice->underLinesOnly || !doc.lines.isEmpty())) {
      const LegalNotice& notice = *layout.notice;
      const auto noticeFont = [&] {
        surface.setFontName(QString::fromUtf8(layout.rows.face));
        surface.setFontSize(notice.size);
        surface.setFontBold(false);
      };
      bool first = true;
      for (int blank = 0; blank < notice.blankRows; ++blank) {
        countRow(notice.rowsPerPage);
        // The first pitch is used once, by the first blank row or, without blank rows, by the
        // first line of text.
        state.riga += first && notice.firstPitch > 0 ? notice.firstPitch : notice.pitch;
        first = false;
      }
      for (const QString& text : notice.lines) {
        // Set before wrapping, which measures the text on the surface.
        noticeFont();
        const double room = notice.right - notice.x;
        for (const QString& line : wrapToWidth(surface, text, room, room)) {
          countRow(notice.rowsPerPage);  // a page header drawn meanwhile sets fonts of its own
          state.riga += first && notice.firstPitch > 0 ? notice.firstPitch : notice.pitch;
          first = false;
          noticeFont();
          surface.moveTo(notice.x, state.riga);
          surface.print(line);
        }
      }
    }
    if (!layout.closing.isEmpty()) startOwedPage();
    // Without closing blocks the owed page is dropped, so the job does not end on a bare header
    // and the next copy does not inherit the mark.
    pageOwed = false;
    // A boxed row reaches below its position by the box's height: 500 and a box of 20 end at 520,
    // past a closing top of 510. A page without rows is never left for another.
    const double lastRowBottom = state.riga + (rows.boxes ? rows.boxes->height : 0);
    bool ownPage = layout.closingTop && state.rows > 0 && lastRowBottom > *layout.closingTop;
    for (const DocumentLayout::ClosingReach& reach : layout.closingReaches)
      ownPage = ownPage || (state.rows > 0 && scopes.values.holds(QString::fromUtf8(reach.when)) &&
                            std::max(state.riga, surface.currentY()) > reach.top);
    if (ownPage) {
      surface.newPage();
      pageHeader();
    }
    for (const PageBlock* block : layout.closing) block->draw(page);
  }
  const bool sent = surface.endDoc();
  // Runs whether or not the job was sent, so a failed print also gives the page setup back.
  if (layout.paper || layout.orientation) surface.restorePageSetup(foundOrientation, foundPaper);
  return sent;
}

QList<NamedValue> layoutNames(const DocumentLayout& layout) {
  LayoutNames names;
  for (qsizetype b = 0; b < layout.pageHeader.size(); ++b)
    layout.pageHeader.at(b)->listNames(names, QStringLiteral("page header %1").arg(b + 1));
  layout.rows.listNames(names, QStringLiteral("line rows"));
  for (const DocumentLayout::ClosingReach& reach : layout.closingReaches)
    names.condition(reach.when, QStringLiteral("closing reach"));
  for (qsizetype b = 0; b < layout.closing.size(); ++b)
    layout.closing.at(b)->listNames(names, QStringLiteral("closing %1").arg(b + 1));
  return names.names();
}

}  // namespace orva::print
