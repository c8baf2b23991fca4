#include <gtest/gtest.h>

#include <functional>

#include "data/Schemas.h"
#include "exchange/ExportStaging.h"
#include "exchange/archive_exports_fixture.h"
#include "exchange/chains/ChainInvoiceFile.h"
#include "exchange/chains/CodedChainFile.h"
#include "platform/format/ItalianDate.h"

namespace orva::exchange {
namespace {

// The retail-chain files while another user works in the same archive:
// two invoices of La Capitale's customer (also FILCONAD's file 1) and two
// of CIPAC's, each line from a delivery note of a known site.
class ChainExportsTwoUsersTest : public test::ArchiveExportsFixture {
 protected:
  void SetUp() override {
    addCustomer(5, QStringLiteral("LA CAPITALE"), QStringLiteral("1"));
    addCustomer(6, QStringLiteral("CIPAC"), QStringLiteral("S"));
    addSite(5, 2, 4455);
    addRow("articoli", {{"codart", "A"}, {"desart", "ARTICOLO A"}, {"codartcli", "CAP-A"}});
    addNote(12, 2012, 5, 2);
    addNote(13, 2012, 6, 0);
    for (int32_t invoice : {41, 42, 43, 44}) {
      const int32_t customer = invoice < 43 ? 5 : 6;
      addInvoice(invoice, "FA", QDate(2012, 3, 31), customer);
      addLine(invoice, "FA", 2012, 1, "A", 2, 1.5, customer == 5 ? 12 : 13, QDate(2012, 3, 15));
    }
  }
};

// Another user's write meets a run still reading what it exports (here the
// other user exports a file of their own after each invoice the run
// reads): the run writes its file all the same, as it would alone, rather
// than failing as if the archive could not be updated.
TEST_F(ChainExportsTwoUsersTest, AnotherUsersWritesDuringTheRunDoNotFailIt) {
  const int32_t from = dayNumber(QDate(2012, 1, 1)), to = dayNumber(QDate(2012, 12, 31));
  const auto chain = [&](ChainFileKind kind) {
    return [=, this](const QString& path, const RunStepReport& progress) -> ExportResult {
      ChainRequest r;
      r.kind = kind;
      r.company = kCompany;
      r.companyName = QStringLiteral("ORVA DEMO S.R.L.");
      r.from = from;
      r.to = to;
      r.fileNumber = 1;
      return writeChainInvoiceFile(data, r, path, progress);
    };
  };
  const auto coded = [&](CodedChain which) {
    return [=, this](const QString& path, const RunStepReport& progress) -> ExportResult {
      CodedChainRequest r;
      r.chain = which;
      r.company = kCompany;
      r.companyName = QStringLiteral("ORVA DEMO S.R.L.");
      r.from = from;
      r.to = to;
      return writeCodedChainFile(data, r, path, progress);
    };
  };
  const struct {
    const char* what;
    std::function<ExportResult(const QString&, const RunStepReport&)> run;
  } runs[] = {
      {"FILCONAD", chain(ChainFileKind::Filconad)},
      {"TODIS", chain(ChainFileKind::Todis)},
      {"La Capitale", coded(CodedChain::Capitale)},
      {"CIPAC", coded(CodedChain::Cipac)},
  };
  auto other = db::Database::open(data.path(), data::dataSchema());
  ASSERT_TRUE(other);
  const QString path = app.root() + QStringLiteral("/catena.txt");
  const QString othersFile = app.root() + QStringLiteral("/altro.txt");
  for (const auto& r : runs) {
    SCOPED_TRACE(r.what);
    ASSERT_EQ(r.run(path, {}).outcome, ExportOutcome::Written);
    const QByteArray alone = bytesOf(path);
    oldFile(path);
    int othersRuns = 0;
    const auto otherUserExports = [&](int, int, const QString&) {
      ExportStaging staging(*other);
      if (StagedFile* file = staging.open(othersFile)) file->writeLine(QByteArray::number(++othersRuns));
      EXPECT_EQ(staging.replace(), ExportOutcome::Written);
      return true;
    };
    const ExportResult result = r.run(path, otherUserExports);
    EXPECT_EQ(result.outcome, ExportOutcome::Written) << result.refusal.toStdString();
    EXPECT_EQ(bytesOf(path), alone);
    EXPECT_EQ(othersRuns, 4);
    EXPECT_EQ(data.scalar("SELECT COUNT(*) FROM trxsost").toInt(), 0);
  }
}

}  // namespace
}  // namespace orva::exchange
