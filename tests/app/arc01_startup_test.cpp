#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/FormCatalog.h"
#include "app/StartupFile.h"
#include "app/forms/arc01.h"
#include "app/forms/arc01b.h"
#include "support/AppFixture.h"
#include "support/FileBytes.h"
#include "support/UserKeys.h"

namespace orva {
namespace {

TEST(StartupRecordTest, LayoutIsByteExact) {
  RecAvvio rec;
  rec.avarch = "C:\\DATI\\dati.mdb";
  rec.avflag = "";
  rec.avdes = "Società Agricola";
  rec.avcod = "12";
  rec.avst1 = " ";
  rec.avst2 = " ";
  rec.avtesti = "C:\\testi";
  const QByteArray bytes = encodeStartupRecord(rec);
  // The fields add up as 128 + 2 + 30 + 2 + 2 + 128 = 292. Each starts at a fixed offset, so
  // changing one width moves everything after it.
  ASSERT_EQ(bytes.size(), 292);
  EXPECT_EQ(bytes.mid(0, 16), "C:\\DATI\\dati.mdb");
  EXPECT_EQ(bytes.mid(16, 112), QByteArray(112, ' '));
  EXPECT_EQ(bytes.mid(128, 2), "  ");
  // The accented letter takes one byte, 0xE0, so the name is 16 bytes long; in UTF-8 it would take
  // 17 and shift the padding.
  EXPECT_EQ(bytes.mid(130, 16), QByteArray("Societ\xe0 Agricola"));
  EXPECT_EQ(bytes.mid(160, 2), "12");
  EXPECT_EQ(bytes.mid(162, 2), "  ");
  EXPECT_EQ(bytes.mid(164, 8), "C:\\testi");
  EXPECT_EQ(bytes.right(120), QByteArray(120, ' '));

  const RecAvvio back = decodeStartupRecord(bytes);
  EXPECT_EQ(back.avdes.trimmed(), "Società Agricola");
  // Compared without trimming because "12" fills its two-byte field exactly.
  EXPECT_EQ(back.avcod, "12");
  EXPECT_EQ(back.avtesti.trimmed(), "C:\\testi");
}

class Arc01Test : public ::testing::Test {
 protected:
  void SetUp() override {
    registerForms(fx.ctx());
    fx.ws().pathavv = "C:\\ovdati.txt";
  }
  arc01* open() { return static_cast<arc01*>(fx.ctx().forms().show("arc01")); }
  test::AppFixture fx;
};

TEST_F(Arc01Test, MissingFileIsCreatedAndConfirmWritesRecordOne) {
  arc01* form = open();
  EXPECT_TRUE(QFile::exists(fx.root() + "/ovdati.txt"));
  EXPECT_EQ(form->lineaw->text(), "");
  EXPECT_EQ(form->dispew->text(), "");
  form->lineaw->setText("C:\\DATI\\dati.mdb");
  // Twelve characters more than the field holds: written uncut, they would make the record 304
  // bytes long.
  form->dispew->setText(QString(140, u'x'));
  form->conferma();
  const QByteArray bytes = test::fileBytes(fx.root() + "/ovdati.txt");
  ASSERT_EQ(bytes.size(), 292);
  EXPECT_EQ(bytes.left(16), "C:\\DATI\\dati.mdb");
  EXPECT_EQ(bytes.mid(164), QByteArray(128, 'x'));  // cut to 128
  EXPECT_TRUE(fx.ctx().forms().isOpen("main"));      // the main menu loads anew
}

TEST_F(Arc01Test, ConfirmKeepsCompanyFieldsWrittenElsewhere) {
  fx.ws().pathavv = "C:\\ovdati.txt";
  fx.ws().recavvio.avarch = "C:\\VECCHIO\\DATI.MDB";
  fx.ws().recavvio.avflag = "XY";
  fx.ws().recavvio.avdes = "ORVA SRL";
  fx.ws().recavvio.avcod = "3";
  fx.ws().recavvio.avst1 = " ";
  fx.ws().recavvio.avst2 = " ";
  fx.ws().recavvio.avtesti = "";
  ASSERT_TRUE(writeStartupFile(fx.ctx()));
  // Empties the record in memory, so the old path and company fields seen below can only come from
  // the file.
  fx.ws().recavvio = RecAvvio();

  arc01* form = open();
  EXPECT_EQ(form->lineaw->text(), "C:\\VECCHIO\\DATI.MDB");
  form->lineaw->setText("C:\\NUOVO\\DATI.MDB");
  form->conferma();
  const QByteArray bytes = test::fileBytes(fx.root() + "/ovdati.txt");
  EXPECT_EQ(bytes.mid(128, 2), "XY");
  EXPECT_EQ(bytes.mid(130, 8), "ORVA SRL");
  EXPECT_EQ(bytes.mid(160, 2), "3 ");
  EXPECT_EQ(bytes.left(17), "C:\\NUOVO\\DATI.MDB");
}

TEST_F(Arc01Test, BrowserFillsTheBoxItWasOpenedFor) {
  QDir(fx.root()).mkpath("DATI");
  QFile(fx.root() + "/DATI/Ditta.MDB").open(QIODevice::WriteOnly);
  QFile(fx.root() + "/DATI/note.txt").open(QIODevice::WriteOnly);
  arc01* form = open();
  // The form has two browse buttons sharing one browser form, so the checks look at both boxes:
  // the chosen path must land in dispew and leave lineaw empty.
  test::click(form->Command3);  // texts frame
  auto* browser = fx.ctx().forms().findAs<arc01b>("arc01b");
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->folder(), "C:\\");
  browser->enterFolder("DATI");
  ASSERT_EQ(browser->File1->count(), 1);  // only the database files
  browser->fileChosen("Ditta.MDB");
  browser->conferma();
  EXPECT_EQ(form->dispew->text(), "C:\\DATI\\Ditta.MDB");
  EXPECT_EQ(form->lineaw->text(), "");

  // Closing the browser without confirming changes neither box.
  test::click(form->Command7);
  // Looked up again, since the pointer from the first opening need not outlive its confirm.
  browser = fx.ctx().forms().findAs<arc01b>("arc01b");
  browser->enterFolder("DATI");
  browser->fileChosen("Ditta.MDB");
  test::click(browser->Command2);
  EXPECT_EQ(form->lineaw->text(), "");
}

}  // namespace
}  // namespace orva
