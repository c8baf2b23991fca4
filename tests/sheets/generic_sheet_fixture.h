#pragma once

#include "sales/sheets/GenericSheet.h"
#include "sheets/sheets_fixture.h"

namespace orva::test {

// The sheets' company in the layout "A": customer 5 has its own columns,
// A over the first quantity, B over the second and C over the third, each
// with its lot column, and nothing over the fourth.
class GenericSheetFixture : public SheetsFixture {
 protected:
  void SetUp() override {
    SheetsFixture::SetUp();
    app.ws().prgfat = "A";
    addColumn(5, 1, "A", "UOVA", "GRANDI", "CAT. A");
    addColumn(5, 2, {}, "LOTTO");
    addColumn(5, 3, "B", "UOVA", "MEDIE");
    addColumn(5, 4, {}, "LOTTO");
    addColumn(5, 5, "C", "UOVA", "PICCOLE");
    addColumn(5, 6, {}, "LOTTO");
  }

  void addColumn(int32_t customer, int column, const QVariant& item, const QVariant& des1 = {},
                 const QVariant& des2 = {}, const QVariant& des3 = {}) {
    addRow("ddctabcli", {{"codcli", customer}, {"colonna", column}, {"articolo", item}, {"des1", des1},
                         {"des2", des2}, {"des3", des3}});
  }
  // Product `product` (1 to 4) of day `day`: its quantity and lot.
  void setProduct(int32_t sheet, int day, int product, const QVariant& quantity, const QVariant& lot = {}) {
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE ddcmov SET qta%1 = ?, lo%2 = ? WHERE codute = ? AND bannoc = ? "
                                         "AND bnumer = ? AND bns = ?")
                              .arg(product, 2, 10, QChar(u'0'))
                              .arg(product),
                          {quantity, lot, kCompany, kYear, sheet, day}));
  }
  QVariant dayField(int32_t sheet, int day, const char* field) {
    return value(QStringLiteral("SELECT %1 FROM ddcmov WHERE codute = ? AND bannoc = ? AND bnumer = ? AND bns = ?")
                     .arg(QString::fromLatin1(field)),
                 {kCompany, kYear, sheet, day});
  }
  // A sheet of customer 5 for `month` of 2012.
  int32_t genericSheet(int month = 3) {
    sales::SheetHeader h = header();
    h.month = month;
    h.monthName = sales::sheetMonthName(month);
    h.date = QDate(kYear, month, 1);
    return newSheet(h);
  }
};

}  // namespace orva::test
