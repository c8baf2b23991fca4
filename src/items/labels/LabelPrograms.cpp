/*
 * Builds the label programs as plain lists of EPL2 lines, with no access to printer or database.
 * Each program opens with "N", which clears the image buffer, and closes with "P1", which prints
 * one label, so programs can be chained without one label's content showing on the next. Values
 * pass through epl2Line() for quoting, and those with a fixed width are first cut or padded by
 * labelFieldAtWidth().
 */
#include "items/labels/LabelPrograms.h"

namespace orva::items {

namespace {

// A working-state value at its width: cut, or padded with blanks. A value
// never assigned holds NULs, which a printer must not get: they print as
// blanks, as they showed on screen.
QString labelFieldAtWidth(const QString& value, int width) {
  // Width is applied before quoting, so it counts the characters of the value and not the added
  // backslashes; cutting afterwards could split a backslash from the character it protects. A unit
  // "K" at width 2 becomes "K ".
  QString text = value.left(width).leftJustified(width, u' ');
  text.replace(QChar(u'\0'), QChar(u' '));
  return text;
}

QString epl2Line(const char* command, const QString& data) {
  return QLatin1String(command) + u'"' + epl2Quoted(data) + u'"';
}

const QStringList& epl2LabelHeader() {
  static const QStringList kHeader = {QStringLiteral("N"), QStringLiteral("Q216,24"), QStringLiteral("OD"),
                                      QStringLiteral("D10")};
  return kHeader;
}

}  // namespace

QString epl2Quoted(const QString& data) {
  QString quoted;
  quoted.reserve(data.size() + 2);
  for (QChar c : data) {
    // The backslash needs its own escape too: left bare at the end of the data, it would escape
    // the closing quote. The text 3" is sent as 3\".
    if (c == u'"' || c == u'\\') quoted += u'\\';
    // A line break would end the command in the middle of its data.
    quoted += (c == u'\r' || c == u'\n') ? QChar(u' ') : c;
  }
  return quoted;
}

QStringList largeLabelProgram(const LargeLabel& label) {
  // This is a copy of the shared static header; appending to it leaves the original four lines
  // intact for the next label.
  QStringList lines = epl2LabelHeader();
  lines << epl2Line("A100,20,0,2,1,1,N,", labelFieldAtWidth(label.company, 30))
        << epl2Line("A600,20,0,2,1,1,N,", label.date)
        << epl2Line("B280,80,0,E30,2,2,80,B,", labelFieldAtWidth(label.barcode, 13))
        << epl2Line("A90,140,0,2,1,2,N,", labelFieldAtWidth(label.unit, 2))
        << epl2Line("A150,220,0,2,1,2,N,", labelFieldAtWidth(label.itemCode, 15))
        << epl2Line("A230,220,0,2,1,2,N,", labelFieldAtWidth(label.description, 35)) << QStringLiteral("P1");
  return lines;
}

QStringList smallLabelProgram(const SmallLabel& label) {
  QStringList lines = epl2LabelHeader();
  lines << epl2Line("B530,10,0,E30,2,2,80,B,", labelFieldAtWidth(label.barcode, 13))
        << epl2Line("A520,120,0,2,1,1,N,", labelFieldAtWidth(label.description, 35)) << QStringLiteral("P1");
  return lines;
}

QStringList traceabilityLabelProgram(const TraceabilityLabel& label) {
  // These six lines, like the lot, weight and dates, are written at whatever length they have;
  // only the barcode is brought to a fixed width.
  const auto& l = label.lines;
  return {
      QStringLiteral("N"),
      QStringLiteral("Q216,24"),
      QStringLiteral("OD"),
      QStringLiteral("JF"),
      QStringLiteral("D10"),
      epl2Line("A700,350,2,2,1,2,N,", l[0]),
      epl2Line("A800,300,2,3,2,3,N,", l[1]),
      epl2Line("A270,350,2,2,1,2,N,", QStringLiteral("Lotto")),
      epl2Line("A170,350,2,2,1,2,N,", label.lot),
      epl2Line("A700,230,2,2,1,1,N,", l[2]),
      epl2Line("A700,210,2,2,1,1,N,", l[3]),
      epl2Line("A700,190,2,2,1,1,N,", l[4]),
      epl2Line("A800,170,2,2,1,2,N,", l[5]),
      epl2Line("A250,170,2,2,1,2,N,", QStringLiteral("Peso KG")),
      epl2Line("A150,170,2,2,1,2,N,", label.weight),
      epl2Line("A800,110,2,2,1,1,N,", QStringLiteral("Data Confezion.")),
      epl2Line("A800,80,2,2,1,2,N,", label.packingDate),
      epl2Line("B600,130,2,E30,2,2,80,B,", labelFieldAtWidth(label.barcode, 13)),
      epl2Line("A300,110,2,2,1,1,N,", QStringLiteral("Data Scadenza")),
      epl2Line("A300,80,2,2,1,2,N,", label.expiryDate),
      QStringLiteral("P1"),
  };
}

QStringList repeatedProgram(const QStringList& program, int count) {
  QStringList lines;
  for (int i = 0; i < count; ++i) lines += program;
  return lines;
}

}  // namespace orva::items
