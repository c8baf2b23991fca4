#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace orva::items {

// The EPL2 programs of the barcode labels: one command per line (the line
// ends are the printer's business, see LabelPrinter), each program printing
// one label with its closing "P1".

// Data between the double quotes of an EPL2 text or barcode command: a double
// quote or a backslash gets a backslash before it; a line break, which would
// cut the command, becomes a blank.
QString epl2Quoted(const QString& data);

// The large label: company, date, EAN-13, unit, item code and description.
// Company, barcode, unit, item code and description are written at their
// working widths (30, 13, 2, 15, 35), blank-padded or cut.
struct LargeLabel {
  QString company;
  QString date;  // as printed, "30/04/2012"
  QString barcode;
  QString unit;
  QString itemCode;
  QString description;
};
QStringList largeLabelProgram(const LargeLabel& label);

// The small label: EAN-13 (13) and description (35).
struct SmallLabel {
  QString barcode;
  QString description;
};
QStringList smallLabelProgram(const SmallLabel& label);

// The traceability label, printed upside down (rotation 180): the six
// composition lines, lot, weight, packing and expiry dates as the form's
// fields hold them, and the EAN-13 (13).
struct TraceabilityLabel {
  std::array<QString, 6> lines;
  QString lot;
  QString weight;
  QString packingDate;
  QString expiryDate;
  QString barcode;
};
QStringList traceabilityLabelProgram(const TraceabilityLabel& label);

// `count` copies of a program one after the other (none for 0 or less):
// each copy prints one label.
QStringList repeatedProgram(const QStringList& program, int count);

}  // namespace orva::items
