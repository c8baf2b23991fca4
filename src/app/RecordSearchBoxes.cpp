/*
 * Creates four search fields on a form, keeps their pointers in the caller's block and pairs them
 * with captions. The boxes must be made before their order is asked for, since until then the
 * block holds null pointers.
 */
#include "app/RecordSearchBoxes.h"

#include <QLineEdit>

#include "platform/forms/Form.h"

namespace orva {

QList<SearchBox> makeRecordSearchBoxes(Form& list, RecordSearchBoxes& boxes) {
  boxes.ricw = list.make<QLineEdit>(QStringLiteral("ricw"));
  boxes.pivaw = list.make<QLineEdit>(QStringLiteral("pivaw"));
  boxes.indw = list.make<QLineEdit>(QStringLiteral("indw"));
  boxes.codw = list.make<QLineEdit>(QStringLiteral("codw"));
  // Same sequence as `recordSearchOrder()`; change both together.
  return {{QStringLiteral("Ricerca alfabetica"), boxes.ricw},
          {QStringLiteral("Ricerca per Partita Iva"), boxes.pivaw},
          {QStringLiteral("Ricerca per indirizzo"), boxes.indw},
          {QStringLiteral("Per Codice"), boxes.codw}};
}

QList<QLineEdit*> recordSearchOrder(const RecordSearchBoxes& boxes) {
  return {boxes.ricw, boxes.pivaw, boxes.indw, boxes.codw};
}

}  // namespace orva
