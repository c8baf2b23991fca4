/*
 * Gives the company a GS1 prefix if it has none, then stores logistic item "2" unless it is there.
 */
#include "demo/LogisticDemo.h"

#include <QDate>

#include "app/procedures/Ean.h"
#include "items/logistic/LogisticItem.h"
#include "items/logistic/SsccCounter.h"
#include "platform/db/Database.h"

namespace orva::admin {

bool addDemoLogisticItems(db::Database& data, int company, int currentYear) {
  using namespace items;
  if (companyGs1Prefix(data, company).isEmpty() &&
      !storeCompanyGs1Prefix(data, company, QStringLiteral("800123456")))
    return false;
  // Checked after the prefix, so a company lacking one gets it even when the item exists.
  if (readLogisticItem(data, QStringLiteral("2"))) return true;
  LogisticItem item;
  item.code = QStringLiteral("2");
  item.description = QStringLiteral("PASSATA DI POMODORO 700 G");
  item.unit = QStringLiteral("PZ");
  item.vat = QStringLiteral("04");
  item.perCase = 12;
  item.bestBefore = QDate(currentYear + 1, 12, 31);
  item.batch = QStringLiteral("L%1").arg(currentYear);
  item.ean13 = caleanCode(QStringLiteral("2"));
  // These figures must agree: 40 times 12 per case makes 480 pieces.
  item.count = 40;
  item.layers = 5;
  item.pieces = 480;
  return saveLogisticItem(data, item) == LogisticSave::Saved;
}

}  // namespace orva::admin
