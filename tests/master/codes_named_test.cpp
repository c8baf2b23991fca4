/*
 * Runs one set of tests over two pairs of forms, categories and models, and then one test on what
 * the model forms leave in the workspace. A Pair names the forms, the table and its columns;
 * NamedCodesTest builds its SQL from it and takes the expected messages from categoryForms() or
 * modelForms(). Within a form, the code held since the last choice decides which row a save or a
 * deletion works on.
 */
#include <QLineEdit>
#include <QPushButton>

#include "codes_fixture.h"
#include "master/codes/NamedCodeForms.h"
#include "master/codes/NamedCodes.h"

namespace orva {
namespace {

// The category pair and the model pair are built the same way: every test
// runs on both.
struct Pair {
  // The first two are form names for open() and isOpen(). The other three are spliced into SQL
  // text as identifiers, so they must stay plain constants.
  const char* manager;
  const char* insert;
  const char* table;
  const char* key;
  const char* name;
};

const Pair kCategories{"cat01", "cat01a", "categorie", "codcategoria", "dsccategoria"};
const Pair kModels{"col01", "col01a", "colori", "codcol", "dsccolore"};

// CodesTest is already the base, so the parameter comes in through WithParamInterface rather than
// TestWithParam.
class NamedCodesTest : public test::CodesTest, public ::testing::WithParamInterface<Pair> {
 protected:
  // Compared by content, since the names are plain char pointers. Anything but "cat01" gets the
  // model texts, so a third pair would need its own branch here.
  const NamedCodeForms& texts() const {
    return QLatin1String(GetParam().manager) == u"cat01" ? categoryForms() : modelForms();
  }
  void add(int code, const QString& name) {
    ASSERT_TRUE(data->exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                               .arg(GetParam().table, GetParam().key, GetParam().name),
                           {code, name}));
  }
  // Gives a null value once the row is gone, which the deletion test relies on.
  QVariant nameOf(int code) {
    return cell(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(GetParam().name, GetParam().table, GetParam().key),
                {code});
  }
  // Hands back an open manager with its present state and opens one only if there is none. After a
  // save this is the fresh form, so callers must take the pointer again.
  NamedCodeManager* manager() {
    auto* f = fx.ctx().forms().findAs<NamedCodeManager>(GetParam().manager);
    return f ? f : open<NamedCodeManager>(GetParam().manager);
  }
  NamedCodeInsert* insertForm() {
    manager()->nuova();
    EXPECT_FALSE(isOpen(GetParam().manager));
    return fx.ctx().forms().findAs<NamedCodeInsert>(GetParam().insert);
  }
  NamedCodeManager* chosen(const QString& name) {
    NamedCodeManager* m = manager();
    pick(m, m->DBCombo1, name, &NamedCodeManager::entryChosen);
    return m;
  }
};

TEST_P(NamedCodesTest, NewNamesTakeTheHighestCodePlusOne) {
  NamedCodeInsert* entry = insertForm();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->code(), 1);
  entry->descaw->setText("PRIMO");
  ASSERT_TRUE(entry->conferma());
  EXPECT_FALSE(isOpen(GetParam().insert));
  EXPECT_TRUE(isOpen(GetParam().manager));
  EXPECT_EQ(nameOf(1).toString(), "PRIMO");
  // The manager that comes back after the insert already lists the new entry.
  EXPECT_GE(manager()->DBCombo1->findText("PRIMO"), 0);

  add(2, "SECONDO");
  add(5, "QUINTO");
  // The highest code is now 5, so the next is 5 + 1 = 6, although 3 and 4 are free.
  fx.ctx().forms().close(GetParam().manager);
  entry = insertForm();
  EXPECT_EQ(entry->code(), 6);
  EXPECT_EQ(entry->descaw->maxLength(), texts().nameLength);
}

TEST_P(NamedCodesTest, AnEmptyNameIsRefusedInBothForms) {
  add(1, "PRIMO");
  NamedCodeManager* m = manager();
  // Nothing is chosen and the box is empty: the name is checked first, so the user gets a message
  // instead of a silent return.
  m->conferma();
  EXPECT_EQ(fx.msgs().lastText(), texts().msgEmptyInManager);
  EXPECT_EQ(lastMessage().icon, MsgIcon::Critical);
  EXPECT_TRUE(yellow(m->DBCombo1));

  // nuova() closes the manager, so finding it open further down shows that the refusal brought it
  // back.
  NamedCodeInsert* entry = insertForm();
  entry->conferma();
  EXPECT_EQ(fx.msgs().lastText(), texts().msgEmptyInInsert);
  EXPECT_TRUE(yellow(entry->descaw));
  // Both forms are open: the insert form with its text, the management form
  // in front.
  EXPECT_TRUE(isOpen(GetParam().insert));
  EXPECT_TRUE(isOpen(GetParam().manager));
  EXPECT_EQ(count(GetParam().table), 1);

  entry->uscita();
  EXPECT_FALSE(isOpen(GetParam().insert));
  EXPECT_TRUE(isOpen(GetParam().manager));
}

TEST_P(NamedCodesTest, ConfermaRenamesTheChosenEntryUnderItsCode) {
  add(1, "PRIMO");
  add(2, "SECONDO");
  NamedCodeManager* m = chosen("SECONDO");
  EXPECT_EQ(m->heldCode(), 2);
  // Only the text changes; the held code stays 2, and that is the row the new name goes to.
  m->DBCombo1->setEditText("SECONDO BIS");
  m->conferma();
  EXPECT_EQ(nameOf(2).toString(), "SECONDO BIS");
  EXPECT_EQ(nameOf(1).toString(), "PRIMO");
  m = manager();  // started afresh, nothing chosen
  EXPECT_EQ(m->heldCode(), 0);
  EXPECT_EQ(m->DBCombo1->currentText(), "");

  // Nothing chosen: a typed name renames nothing and adds nothing.
  m->DBCombo1->setEditText("TERZO");
  m->conferma();
  EXPECT_EQ(count(GetParam().table), 2);
}

TEST_P(NamedCodesTest, DeletionAsksAndIsRefusedWhileSomethingNamesTheCode) {
  addDueDates();
  add(1, "PRIMO");
  add(2, "SECONDO");
  // Categories are named by due dates, models by items.
  if (QLatin1String(GetParam().table) == u"categorie")
    ASSERT_TRUE(data->exec("INSERT INTO scadenze (codscadenza, codcategoria) VALUES (1, 1)"));
  else
    ASSERT_TRUE(data->exec("INSERT INTO articoli (codart, desart, colore) VALUES ('A1', 'ART', 1)"));

  // Code 1 is the one named by the row just planted, code 2 is free. A No must leave the table
  // alone before any check for use matters.
  NamedCodeManager* m = chosen("PRIMO");
  fx.msgs().answer(MsgAnswer::No);
  m->elimina();
  EXPECT_EQ(lastMessage().text, texts().askDelete);
  EXPECT_EQ(lastMessage().icon, MsgIcon::None);
  EXPECT_EQ(count(GetParam().table), 2);

  fx.msgs().answer(MsgAnswer::Yes);
  m->elimina();
  EXPECT_EQ(fx.msgs().lastText(), texts().msgInUse);
  EXPECT_EQ(lastMessage().icon, MsgIcon::Critical);
  EXPECT_EQ(count(GetParam().table), 2);
  // After the refusal the box is emptied but the manager stays open.
  EXPECT_EQ(m->DBCombo1->currentText(), "");
  EXPECT_TRUE(isOpen(GetParam().manager));

  m = chosen("SECONDO");
  fx.msgs().answer(MsgAnswer::Yes);
  m->elimina();
  EXPECT_TRUE(nameOf(2).isNull());
  // The same form object has dropped the entry from its list, with no reopening needed.
  EXPECT_EQ(m->DBCombo1->findText("SECONDO"), -1);
  EXPECT_EQ(m->DBCombo1->currentText(), "");
  EXPECT_TRUE(isOpen(GetParam().manager));
}

// The manager name becomes the test suffix, cat01 or col01. Suffixes must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(CategoriesAndModels, NamedCodesTest, ::testing::Values(kCategories, kModels),
                         [](const auto& info) { return std::string(info.param.manager); });

using CategoriesAndModelsTest = test::CodesTest;

TEST_F(CategoriesAndModelsTest, TheChoiceIsLeftForTheFormsThatUseIt) {
  ASSERT_TRUE(data->exec("INSERT INTO categorie (codcategoria, dsccategoria) VALUES (3, 'FORNITORI ESTERI DI LUNGO CORSO')"));
  auto* categories = open<cat01>("cat01");
  // F is spelled out because the form pointer and the member pointer would otherwise have to
  // deduce the same class.
  pick<NamedCodeManager>(categories, categories->DBCombo1, "FORNITORI ESTERI DI LUNGO CORSO", &NamedCodeManager::entryChosen);

  ASSERT_TRUE(data->exec("INSERT INTO colori (codcol, dsccolore) VALUES (4, 'ROSSO')"));
  auto* models = open<col01>("col01");
  pick<NamedCodeManager>(models, models->DBCombo1, "ROSSO", &NamedCodeManager::entryChosen);
  // Choosing a model leaves its code in the workspace.
  EXPECT_EQ(fx.ws().colatt, 4);
  models->nuova();
  auto* entry = fx.ctx().forms().findAs<col01a>("col01a");
  ASSERT_NE(entry, nullptr);
  entry->descaw->setText("VERDE");
  ASSERT_TRUE(entry->conferma());
  // Saving a new model does the same with the new code, 4 + 1 = 5, so the entry just made becomes
  // the current one.
  EXPECT_EQ(fx.ws().colatt, 5);
}

}  // namespace
}  // namespace orva
