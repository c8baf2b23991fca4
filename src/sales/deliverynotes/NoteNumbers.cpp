/*
 * Works out note numbers for a series from its counter and from the notes stored in `bolte`.
 */
#include "sales/deliverynotes/NoteNumbers.h"

#include "platform/db/Database.h"

namespace orva::sales {

NoteSeriesNumbers noteSeriesNumbers(db::Database& data, const documents::CounterKey& series) {
  NoteSeriesNumbers out;
  out.proposed = documents::Numbering(data).proposeNext(series);
  // MAX over no notes is Null, which toInt turns into 0.
  out.last = data.scalar(QStringLiteral("SELECT MAX(numero) FROM bolte WHERE codutente = ? AND anno = ? AND codtipdoc = ?"),
                         {series.company, series.year, series.series})
                 .toInt();
  return out;
}

int32_t newNoteNumber(db::Database& data, const documents::CounterKey& series) {
  const std::optional<int32_t> last = documents::Numbering(data).lastNumber(series);
  // A last number of 41 gives 42.
  return last ? *last + 1 : 1;
}

}  // namespace orva::sales
