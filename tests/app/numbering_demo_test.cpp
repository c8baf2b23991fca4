#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "app/FormCatalog.h"
#include "app/company/DocumentTypes.h"
#include "platform/forms/InPlaceGrid.h"
#include "app/company/StandardDocumentTypes.h"
#include "app/company/YearCounters.h"
#include "app/company/ali04.h"
#include "app/company/num01.h"
#include "app/company/num02.h"
#include "platform/db/Database.h"
#include "platform/PlatformMessages.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"

namespace orva {
namespace {

// The demo installation as a newcomer logs into it: company 1, this year.
class NumberingDemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    ASSERT_TRUE(test::makeDemoAt(fx.root(), &error)) << qPrintable(error);
    fx.ws().pathdati = "C:\\DATI\\dati.mdb";
    fx.ws().codsoc = 1;
    fx.ws().annolav = 2012;
    fx.ws().dessoc = "ORVA DEMO S.R.L.";
    ASSERT_NE(fx.ctx().dataDb(), nullptr);
    registerForms(fx.ctx());
  }
  test::AppFixture fx;
};

TEST_F(NumberingDemoTest, EveryTypesSeriesIsOpenInTheDemoYears) {
  db::Database& db = *fx.ctx().dataDb();
  documents::Numbering numbering(db);
  for (const app::StandardDocumentType& t : app::standardDocumentTypes()) {
    ASSERT_TRUE(app::pickDocumentType(db, fx.ws(), t.code)) << qPrintable(t.code);
    for (int year : {2010, 2011, 2012, 2013}) {
      // The demo items, delivery notes, the van's load notes (the demo
      // numbers them in the series "B4" the van stock reads), invoices,
      // credit note, delivery sheet, supplier orders and the counter-invoice
      // made from an order, the returns to suppliers and the inventories of
      // the working year took their codes and numbers from their counters.
      const bool itemCodes = (t.code == u"NUMART" || t.code == u"DDTVEN" || t.code == u"DDTVEN4" ||
                              t.series == u"FA" || t.series == u"NC" || t.series == u"DC" || t.series == u"OF" ||
                              t.series == u"AF" || t.series == u"BR" || t.series == u"IV") &&
                             year == 2012;
      const auto proposed = numbering.proposeNext({fx.ws().codsoc, fx.ws().numsel.trimmed(), year});
      if (itemCodes) EXPECT_GT(proposed.value_or(0), 1) << qPrintable(t.code);
      else EXPECT_EQ(proposed, 1) << qPrintable(t.code) << " " << year;
    }
  }
  auto* counters = dynamic_cast<num01*>(fx.ctx().forms().show(QStringLiteral("num01")));
  ASSERT_NE(counters, nullptr);
  // The standard series, the vans' load series among them.
  EXPECT_EQ(counters->Data1->storedRows(), app::standardSeries().size());
  auto* types = dynamic_cast<ali04*>(fx.ctx().forms().show(QStringLiteral("ali04")));
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(types->Data1->storedRows(), app::standardDocumentTypes().size());
}

TEST_F(NumberingDemoTest, TheNewYearsRunOpensTheNextYear) {
  fx.ws().annolav = 2014;
  auto* form = dynamic_cast<num02*>(fx.ctx().forms().show(QStringLiteral("num02")));
  ASSERT_NE(form, nullptr);
  form->creaNumeratori();
  EXPECT_TRUE(form->Label3->isVisible());
  db::Database& db = *fx.ctx().dataDb();
  EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM numeri WHERE codutente = 1 AND anno = 2014")).toInt(),
            app::standardSeries().size());
  // The demo years are open already: a run there adds nothing.
  EXPECT_EQ(app::createYearCounters(db, 1, 2012), 0);
}

// The demo's delivery sheet, return to a supplier and inventory keep their
// types, as its notes and invoices keep theirs: typed over in the grid or
// deleted there, each type stays with the grid's sentence.
TEST_F(NumberingDemoTest, TheTypesTheDemoDocumentsKeepStayInTheirTable) {
  auto* types = dynamic_cast<ali04*>(fx.ctx().forms().show(QStringLiteral("ali04")));
  ASSERT_NE(types, nullptr);
  InPlaceTableModel* m = types->Data1;
  db::Database& db = *fx.ctx().dataDb();
  const auto rowOf = [m](const char* code) {
    for (int r = 0; r < m->storedRows(); ++r)
      if (m->text(r, QStringLiteral("coddoc")).trimmed() == QLatin1String(code)) return r;
    return -1;
  };
  for (const char* code : {"DDC", "DDTRESFOR", "INVENTARIO", "DDTVEN", "FATTIMM"}) {
    const int row = rowOf(code);
    ASSERT_GE(row, 0) << code;
    fx.msgs().clear();
    ASSERT_TRUE(m->setData(m->index(row, m->fieldIndex(QStringLiteral("coddoc"))), QStringLiteral("7")));
    EXPECT_FALSE(m->writePendingRow()) << code;
    EXPECT_EQ(fx.msgs().lastText(), kMsgGridKeyInUse) << code;
    types->DBGrid1->selectRow(rowOf(code));
    QTest::keyClick(types->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(fx.msgs().lastText(), kMsgGridRowInUse) << code;
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tipodoc WHERE coddoc = ?"), {QLatin1String(code)}).toInt(), 1)
        << code;
  }
  EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tipodoc WHERE coddoc = '7'")).toInt(), 0);
}

}  // namespace
}  // namespace orva
