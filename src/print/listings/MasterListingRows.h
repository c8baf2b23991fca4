#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include "print/PrintedDocument.h"

namespace orva {
class Context;
namespace db {
class Database;
}
}  // namespace orva

namespace orva::print {

// The rows of a master table as its listing prints them, in the query's
// order, every value bound.
QList<StoredRow> masterRows(db::Database& data, const QString& sql, const QVariantList& params = {});

// The same rows each with `pagamento`: the words of its payment term
// (`codpagamento` in `tabsca`), or "**********" when it has none or the
// term is not there.
QList<StoredRow> withPaymentWords(db::Database& data, QList<StoredRow> rows);
inline constexpr const char* kPaymentWordsFields[] = {"pagamento"};

// The agent's code and name a customer listing's header holds when an agent
// was chosen.
inline constexpr const char* kAgentBlockFields[] = {"agesel", "dagesel"};

// The listing of `rows` under the current company's name, printed today.
PrintedDocument masterListing(Context& ctx, db::Database& data, const QList<StoredRow>& rows);

}  // namespace orva::print
