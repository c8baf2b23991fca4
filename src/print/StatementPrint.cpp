/*
 * Prints a text file line by line on a surface whose page setup it changes for the job and puts
 * back afterwards.
 */
#include "print/StatementPrint.h"

#include "platform/files/AnsiTextFile.h"
#include "platform/print/PrintSurface.h"

namespace orva::print {

StatementOutcome printStatementFile(PrintSurface& surface, const QString& path) {
  AnsiTextReader reader(path);
  if (!reader.isOpen()) return StatementOutcome::Missing;
  constexpr int kLineWidth = 198;
  constexpr int kPitch = 10;
  const auto orientation = surface.orientation();
  const auto paper = surface.paperSize();
  surface.setOrientation(QPageLayout::Landscape);
  surface.setPaperSize(QPageSize::A3);
  surface.setFontName(QStringLiteral("courier"));
  surface.setFontSize(10);
  surface.setFontBold(false);
  surface.scale(0, 0, 900, 650);
  int row = 0;
  while (const std::optional<QString> line = reader.readLine()) {
    // With every line exactly 198 long, columns 187 to 189 exist even when the file's line is
    // short or empty.
    const QString buffer = line->leftJustified(kLineWidth, u' ', true);
    row += kPitch;
    // The first line stands at row 10, so a "Pag" there ejects no blank page; after a break the
    // "Pag" line itself prints at row 10 and the next one at 20.
    if (row > kPitch && QStringView(buffer).mid(186, 3) == u"Pag") {
      surface.newPage();
      row = kPitch;
    }
    surface.moveTo(1, row);
    surface.printInline(buffer);
  }
  const bool sent = surface.endDoc();
  // Put back whether or not the job went out, and only once the document is closed.
  surface.restorePageSetup(orientation, paper);
  return sent ? StatementOutcome::Printed : StatementOutcome::Failed;
}

}  // namespace orva::print
