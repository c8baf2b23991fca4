/*
 * Reads and writes the one parametri row that remembers the last selection, both through the same
 * key.
 */
#include "sales/deferred/DeferredParameters.h"

#include "platform/db/Recordset.h"
#include "platform/types/Val.h"

namespace orva::sales {

std::optional<LastDeferredSelection> readLastDeferredSelection(db::Database& data) {
  auto rs = db::Recordset::table(data, QStringLiteral("parametri"), QStringLiteral("primary"));
  if (!rs.seek(kDeferredSelectionKey)) return std::nullopt;
  LastDeferredSelection s;
  s.invoiceDate = rs.text(QStringLiteral("datafa"));
  s.from = rs.text(QStringLiteral("data1"));
  s.to = rs.text(QStringLiteral("data2"));
  // Numbers come back as text, so a stored 0 gives "0", not an empty box.
  s.customer = QString::number(rs.number(QStringLiteral("cliente")));
  s.site = QString::number(rs.number(QStringLiteral("sede")));
  return s;
}

bool writeLastDeferredSelection(db::Database& data, const LastDeferredSelection& selection) {
  auto rs = db::Recordset::table(data, QStringLiteral("parametri"), QStringLiteral("primary"));
  if (rs.seek(kDeferredSelectionKey)) {
    rs.edit();
  } else {
    rs.addNew();
    // Set only on a new row: it is the key that later calls seek, which then edit this row instead
    // of adding another.
    rs.setField(QStringLiteral("tipo"), kDeferredSelectionKey);
  }
  rs.setField(QStringLiteral("datafa"), selection.invoiceDate);
  rs.setField(QStringLiteral("data1"), selection.from);
  rs.setField(QStringLiteral("data2"), selection.to);
  // "120" is stored as 120, an empty text as 0.
  rs.setField(QStringLiteral("cliente"), qlonglong(val(selection.customer)));
  rs.setField(QStringLiteral("sede"), qlonglong(val(selection.site)));
  return rs.update();
}

}  // namespace orva::sales
