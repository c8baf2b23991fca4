#include <gtest/gtest.h>

#include "app/RecordTexts.h"

namespace orva::test {
namespace {

// The lists and cards of every kind of master record say these sentences,
// built in one place: each kind must read exactly as it always has.
TEST(RecordTextsTest, EveryKindOfRecordReadsItsFixedSentences) {
  struct Case {
    QString (*text)(const QString&);
    const char* record;
    QString expected;
  };
  const Case cases[] = {
      {chooseFirstText, "Cliente", QStringLiteral("ATTENZIONE !!!. Selezionare prima un Cliente ...")},
      {chooseFirstText, "Utente", QStringLiteral("ATTENZIONE !!!. Selezionare prima un Utente ...")},
      {askDeleteText, "Fornitore", QStringLiteral("Sei sicuro di voler cancellare questo Fornitore ...")},
      {notDeletableText, "Trasportatore",
       QStringLiteral("Questo Trasportatore non può essere eliminato perchè ha dei movimenti in scadenze ...")},
      {notSavedText, "Cliente",
       QStringLiteral("ATTENZIONE !!!. Registrazione del Cliente non riuscita. Nessun dato è stato modificato !!!")},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text(QString::fromLatin1(c.record)), c.expected) << c.record;
}

TEST(RecordTextsTest, TheTitleNamesTheStateTheListShows) {
  EXPECT_EQ(stateTitle(QStringLiteral("A")), QStringLiteral("           A T T I V I"));
  EXPECT_EQ(stateTitle(QStringLiteral("S ")), QStringLiteral("           S O S P E S I "));
  EXPECT_EQ(stateTitle(QStringLiteral(" ")), QStringLiteral("           T U T T I "));
  EXPECT_EQ(stateTitle(QString()), QStringLiteral("           T U T T I "));
}

}  // namespace
}  // namespace orva::test
