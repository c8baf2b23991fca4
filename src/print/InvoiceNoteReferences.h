#pragma once

#include <QList>

#include "print/PrintValues.h"

namespace orva::print {

// The field a line made by withNoteReferences carries ("S"): the row names
// the delivery note the lines under it came from.
inline constexpr const char* kNoteReferenceFields[] = {"rifddt"};

// An invoice's lines with a reference row ("Rif.DDT N° ... Del ...") before
// each line whose delivery note (`numbo`) differs from the note of the last
// reference row made: the rule compares with the previous reference only,
// so notes 7, 7, 9, 7 give rows before the first, third and fourth line.
// A line without a note (`numbo` empty) never starts one, and notes
// numbered 0 at the start start none. A stored reference line ("Rif...",
// as the invoicing runs write one before each note's lines) stands for the
// row of its note: none is added before it. Each reference row keeps the
// note's `numbo` and `databo`.
QList<StoredRow> withNoteReferences(const QList<StoredRow>& lines);

}  // namespace orva::print
