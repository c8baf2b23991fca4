#include "print/InvoiceNoteReferences.h"

namespace orva::print {

QList<StoredRow> withNoteReferences(const QList<StoredRow>& lines) {
  QList<StoredRow> out;
  out.reserve(lines.size() * 2);
  // Delivery-note numbers are 32-bit; the remembered one starts at 0.
  qint64 remembered = 0;
  for (const StoredRow& line : lines) {
    const QVariant note = line.value(QStringLiteral("numbo"));
    if (note.isValid() && !line.str(QStringLiteral("numbo")).trimmed().isEmpty() && note.toLongLong() != remembered) {
      remembered = note.toLongLong();
      // The invoicing runs write a reference line of their own before each
      // note's lines: it names the note already, a second one would repeat it.
      if (isReferenceLine(line)) {
        out << line;
        continue;
      }
      StoredRow reference;
      reference.set(QLatin1String(kNoteReferenceFields[0]), QStringLiteral("S"));
      reference.set(QStringLiteral("numbo"), remembered);
      reference.set(QStringLiteral("databo"), line.value(QStringLiteral("databo")));
      out << reference;
    }
    out << line;
  }
  return out;
}

}  // namespace orva::print
