/*
 * Formats a list's three totals, either into its boxes or into a map for the printout.
 */
#include "documentforms/ListAmountTexts.h"

#include <QLineEdit>

#include "platform/format/ItalianNumber.h"

namespace orva {

namespace list_amount_texts {

// The boxes and the printout share these two patterns, so a change here alters both alike.
const QString kSumPattern = QStringLiteral("#,###,###0.00");
const QString kTotalPattern = QStringLiteral("###,##0.00");

}  // namespace list_amount_texts

// All three box pointers must be set; they are used untested.
void showAmountTotals(const AmountBoxes& boxes, Currency taxable, Currency vat, Currency total) {
  using namespace list_amount_texts;
  boxes.taxable->setText(formatNumber(taxable, kSumPattern));
  boxes.vat->setText(formatNumber(vat, kSumPattern));
  boxes.total->setText(formatNumber(total, kTotalPattern));
}

QVariantMap listSums(Currency taxable, Currency vat, Currency total) {
  using namespace list_amount_texts;
  // The keys are the names by which the printout finds each sum, so they must change together with
  // it.
  return {{QStringLiteral("totimp"), formatNumber(taxable, kSumPattern)},
          {QStringLiteral("totiva"), formatNumber(vat, kSumPattern)},
          {QStringLiteral("totale"), formatNumber(total, kTotalPattern)}};
}

}  // namespace orva
