/*
 * Logs in to the demo and walks the rows of seven master-data tables, putting each VAT number and
 * fiscal code through the program's own checks and each pair of bank codes through a plain digit
 * test. Login must succeed first, since the data database is taken from the session's context
 * afterwards.
 */
#include <gtest/gtest.h>

#include "app/forms/main.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/TaxCodes.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"

namespace orva {
namespace {

// Blank text passes because the loop then has nothing to look at. Outer blanks are trimmed, so "
// 01234 " passes while "01 234" fails.
bool digitsOrEmpty(const QString& text) {
  for (QChar c : text.trimmed())
    if (!c.isDigit()) return false;
  return true;
}

// The demo's firms and people carry numbers their cards would take without
// a question, so that the invoices it prints show numbers that can be right.
TEST(DemoTaxNumbersTest, EveryCardOfTheDemoHoldsNumbersWithTheirRightCheckCharacter) {
  test::AppFixture fx;
  QString error;
  ASSERT_NE(test::logInToDemo(fx, &error), nullptr) << error.toStdString();
  db::Database* data = fx.ctx().dataDb();
  ASSERT_NE(data, nullptr);
  int numbers = 0;
  for (const char* table : {"clienti", "fornitori", "agenti", "agentif", "trasportatori", "banche", "utenti"}) {
    for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT * FROM %1").arg(QString::fromLatin1(table)));
         !rs.eof(); rs.moveNext()) {
      const QString vat = rs.text(QStringLiteral("piva"));
      const QString fiscal = rs.text(QStringLiteral("codfis"));
      SCOPED_TRACE(std::string(table) + " " + vat.toStdString() + " " + fiscal.toStdString());
      const TaxCodeCheck vatCheck = checkPartitaIva(vat);
      const TaxCodeCheck fiscalCheck = checkCodiceFiscale(fiscal);
      EXPECT_TRUE(vatCheck == TaxCodeCheck::Valid || vatCheck == TaxCodeCheck::Empty || vatCheck == TaxCodeCheck::Foreign);
      EXPECT_TRUE(fiscalCheck == TaxCodeCheck::Valid || fiscalCheck == TaxCodeCheck::Empty);
      EXPECT_TRUE(digitsOrEmpty(rs.text(QStringLiteral("abi"))));
      EXPECT_TRUE(digitsOrEmpty(rs.text(QStringLiteral("cab"))));
      // The comparison adds 1 for a valid number only; empty and foreign ones pass above without
      // counting.
      numbers += vatCheck == TaxCodeCheck::Valid;
    }
  }
  // Empty fields satisfy every check in the loop, so this floor keeps unfilled tables from
  // passing.
  EXPECT_GE(numbers, 10);
}

}  // namespace
}  // namespace orva
