#pragma once

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <optional>

#include "print/blocks/LayoutNames.h"
#include "print/blocks/LegalNotice.h"
#include "print/blocks/LineRows.h"
#include "print/blocks/PageBlock.h"

namespace orva {
class PrintSurface;
}

namespace orva::print {

struct PrintedDocument;

// A printed layout of a document, stated as its blocks: what every page
// starts with, where the rows then begin, the rows and their page break,
// the legal notice under them, and what the last page closes with. Every
// layout is one such description (src/print/layouts/); the blocks draw.
struct DocumentLayout {
  QString name;                     // the print job's name, before the number
  QList<const PageBlock*> pageHeader;
  // The page's `riga` once the header is drawn: a fixed Y, or (none) the Y
  // where the header left the print position.
  std::optional<double> rowsTop;
  LineRows rows;
  std::optional<LegalNotice> notice;  // none: the layout prints no notice
  QList<const PageBlock*> closing;
  // The logical page: 520 x 680 for the documents on sheets and continuous
  // forms, 450 x 650 for the portrait orders and listings.
  double pageWidth = 520;
  double pageHeight = 680;
  // Set: the closing blocks stand from this Y down, so a last page whose
  // boxed rows reach below it puts them on a page of their own, under the
  // page header, rather than over the rows.
  std::optional<double> closingTop = std::nullopt;
  // Set: the sheet the layout is drawn for (a form of its own size), asked
  // of the surface for the job and given back as found after it.
  std::optional<QPageSize> paper = std::nullopt;
  // Set: the first page's rows start here instead (a first page whose
  // header leaves more room than the later ones').
  std::optional<double> firstRowsTop = std::nullopt;
  // Closing texts that stand higher, inside the rows' frame, when their
  // condition holds (a batch summary, a notice): a last page whose rows
  // reach down to `top` puts the closing blocks on a page of their own,
  // under the page header, rather than over the rows.
  struct ClosingReach {
    double top;
    const char* when;
  };
  QList<ClosingReach> closingReaches = {};
  // Set: the page turned this way for this job only (a listing drawn
  // across a landscape page), given back as found after it.
  std::optional<QPageLayout::Orientation> orientation = std::nullopt;
};

// The user's choices for one print.
struct PrintChoices {
  bool valued = false;  // prices, amounts and totals ("opt.valued")
  bool notice = true;   // the legal notice, when the layout has one
  int copies = 1;
  // The document drawn this many times in the one job, each time from a
  // new page (a copy on each page, for printers and files alike).
  int drawnCopies = 1;
};

// Prints `doc` in `layout` as one job on `surface`: the page set to the
// layout's logical page, the header on every page, a row per line with the
// page broken at the layout's count (the notice's lines counted too) or where
// a boxed row reaches the layout's page bottom, the closing blocks on the
// last page; the whole again on a new page for each further drawn copy.
// False when the surface could not print it (its errorString() says why).
bool printDocument(PrintSurface& surface, const DocumentLayout& layout, const PrintedDocument& doc,
                   const PrintChoices& choices);

// A value printDocument gives every layout besides the document's own
// scopes (PrintedDocument): `scope`.`field`.
struct PrintValue {
  const char* scope;
  const char* field;
};
// The number of the page being drawn, from 1 ("{page.npag:n}").
inline constexpr PrintValue kPageNumber{"page", "npag"};
// "V" on a valued print (PrintChoices::valued), none otherwise ("opt.valued").
inline constexpr PrintValue kValuedChoice{"opt", "valued"};

// Every value and scope `layout` names, block by block (its page header,
// its rows, its closing blocks), without drawing it: the placeholders of
// its texts, the terms of its conditions, the fields its number columns
// and pictures read, the line fields its bold reference lines and
// discount columns read.
QList<NamedValue> layoutNames(const DocumentLayout& layout);

}  // namespace orva::print
