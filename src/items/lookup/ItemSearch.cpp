/*
 * Builds the barcode queries of the look-ups and loads their rows into one grid model, from which
 * rowAt() reads the chosen row back. Most searches pass through load(), which picks the columns
 * and the state filter by kind; the supplier search and the empty word search bypass it because
 * they show codes in any state. Typed text is always bound as a parameter and never joined into
 * the SQL.
 */
#include "items/lookup/ItemSearch.h"


#include "platform/forms/QueryGrid.h"
#include "platform/db/WordIndex.h"

namespace orva::items {

namespace item_search {

// The aliases Codice, Descrizione and Ean are also the keys rowAt() uses, so renaming one here
// means renaming it there.
const QString kDocumentsSelect = QStringLiteral(
    "SELECT codare AS Codice, desart AS Descrizione, eanare AS Ean, desfor AS Fornitore FROM codean");
const QString kRangeEndSelect =
    QStringLiteral("SELECT codare AS Codice, desart AS Descrizione, eanare AS Ean FROM codean");

}  // namespace item_search

ItemSearch::ItemSearch(db::Database* db, Kind kind, QObject* modelParent)
    : db_(db), kind_(kind), model_(new GridModel(modelParent)) {
  model_->setObjectName(QStringLiteral("Data1"));
}

void ItemSearch::load(const QString& where, const QString& order, const QVariantList& params) {
  const QString& select = kind_ == Kind::Documents ? item_search::kDocumentsSelect : item_search::kRangeEndSelect;
  // The look-up of the documents offers only the codes in use.
  const QString inUse = kind_ == Kind::Documents ? QStringLiteral("stato = 'B' AND ") : QString();
  // For the documents, fromCode() yields " WHERE stato = 'B' AND codare >= ?". A condition with a
  // top-level OR would need its own brackets, or it would escape the state filter.
  const QString filter = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + inUse + where;
  reloadGrid(*model_, db_, select + filter + QStringLiteral(" ORDER BY ") + order, params);
}

// The comparison is a starting point, not a prefix match: typing "B" lists the codes from "B" to
// the end of the table.
void ItemSearch::fromCode(const QString& text) { load(QStringLiteral("codare >= ?"), QStringLiteral("codare"), {text}); }

void ItemSearch::fromDescription(const QString& text) {
  load(QStringLiteral("desart >= ?"), QStringLiteral("desart"), {text});
}

void ItemSearch::fromEan(const QString& text) { load(QStringLiteral("eanare >= ?"), QStringLiteral("eanare"), {text}); }

void ItemSearch::fromSupplier(const QString& text) {
  // The supplier search shows blocked codes too.
  reloadGrid(*model_, db_, item_search::kDocumentsSelect + QStringLiteral(" WHERE desfor >= ? ORDER BY desfor"),
             {text});
}

void ItemSearch::words(const QString& text) {
  if (text.isEmpty()) {
    // Every code, whatever its state.
    const QString& select =
        kind_ == Kind::Documents ? item_search::kDocumentsSelect : item_search::kRangeEndSelect;
    reloadGrid(*model_, db_, select + QStringLiteral(" ORDER BY desart"));
    return;
  }
  const db::WordCondition holds = db::containsWord(QStringLiteral("codean"), QStringLiteral("desart"), text);
  load(holds.sql, QStringLiteral("desart"), holds.params);
}

int ItemSearch::rowCount() const { return model_->rowCount(); }

std::optional<ItemSearch::Row> ItemSearch::rowAt(int row) const {
  // Rejects -1, the row of an invalid index, as well as rows past the end.
  if (row < 0 || row >= model_->rowCount()) return std::nullopt;
  const auto text = [&](const QString& column) {
    const QVariant v = gridValue(*model_, row, column);
    return v.isNull() ? QString() : v.toString();
  };
  return Row{text(QStringLiteral("Codice")), text(QStringLiteral("Descrizione")), text(QStringLiteral("Ean"))};
}

}  // namespace orva::items
