#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

namespace orva {
namespace {

// The test program runs with the machine's language set to English and the
// program's translations installed, as the program does.
TEST(ItalianMessageBoxTest, StandardButtonsSpeakItalian) {
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
  auto text = [&box](QMessageBox::StandardButton b) { return box.button(b)->text().remove(u'&'); };
  EXPECT_EQ(text(QMessageBox::Yes), "Sì");
  EXPECT_EQ(text(QMessageBox::No), "No");
  EXPECT_EQ(text(QMessageBox::Cancel), "Annulla");
  EXPECT_EQ(text(QMessageBox::Ok), "OK");
}

}  // namespace
}  // namespace orva
