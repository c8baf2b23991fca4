/*
 * Drives the agent turnover forms from the main menu against the demo archive, one round for a
 * sales agent and one for a supplier agent. Each round triggers a menu entry, picks the agent in
 * the selection form, runs the list, prints it and opens its first document. Forms are found by
 * name among the open ones, so a round ends by closing them all.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/Context.h"
#include "app/forms/main.h"
#include "platform/db/Database.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "stats/AgentTurnoverForms.h"
#include "stats/AgentTurnoverPrint.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/UserKeys.h"

namespace orva::stats {
namespace {

// The agent of the demo's documents, chosen in the selection's list.
void chooseDemoAgent(AgentTurnoverSelectionForm& f, int agent) {
  const int row = f.DBCombo1->findData(qlonglong(agent));
  ASSERT_GE(row, 0) << agent;
  // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is raised by
  // hand to let the form react.
  f.DBCombo1->setCurrentIndex(row);
  emit f.DBCombo1->activated(row);
}

// A clerk lists each kind of agent's turnover of the demo year from the
// main menu, opens a document and prints it with the commissions.
TEST(AgentTurnoverDemoTest, BothKindsOfAgentListTheirDemoDocumentsAndPrintTheirCommissions) {
  test::AppFixture fx;
  QString error;
  main* menu = test::logInToDemo(fx, &error);
  ASSERT_NE(menu, nullptr) << qPrintable(error);
  db::Database* data = fx.ctx().dataDb();
  ASSERT_NE(data, nullptr);
  // The invoice must carry a list code as well as an agent: a document with a blank list earns no
  // commission, and the total checked below has to be above zero. With no such invoice the value
  // turns into 0 and the next assertion stops the test.
  const int salesAgent = data->scalar(QStringLiteral("SELECT agente FROM fatte WHERE agente > 0 AND codlis <> '' "
                                                     "ORDER BY numero LIMIT 1"))
                             .toInt();
  ASSERT_GT(salesAgent, 0);

  struct Road {
    const char* entry;
    const char* selection;
    const char* result;
    int agent;
    QStringList opened;  // where a listed document may open
  } roads[] = {{"fatage", "age03", "age01", salesAgent, {"fat02", "fat04"}},
               {"fagefor", "age03f", "age01f", 1, {"ord11"}}};
  for (const Road& r : roads) {
    QAction* entry = menu->entry(QString::fromLatin1(r.entry));
    ASSERT_NE(entry, nullptr) << r.entry;
    ASSERT_TRUE(entry->isEnabled()) << r.entry;
    entry->trigger();
    auto* f = fx.ctx().forms().findAs<AgentTurnoverSelectionForm>(QString::fromLatin1(r.selection));
    ASSERT_NE(f, nullptr) << r.entry;
    chooseDemoAgent(*f, r.agent);
    test::click(f->Command1);
    auto* t = fx.ctx().forms().findAs<AgentTurnoverForm>(QString::fromLatin1(r.result));
    ASSERT_NE(t, nullptr) << r.result;
    ASSERT_GT(t->rows().rowCount(), 0) << r.result << fx.msgs().lastText().toStdString();
    EXPECT_FALSE(t->timpw->text().isEmpty());
    const AgentTurnoverCommissions c = agentTurnoverCommissions(*data, t->selection());
    EXPECT_GT(c.total, Currency()) << r.result;

    // Emptied first, so that the recorder read below comes from this round's print.
    fx.prints().clear();
    test::click(t->Command2);
    const auto printed = fx.prints().lastRecorder();
    ASSERT_NE(printed, nullptr) << r.result;
    EXPECT_TRUE(printed->texts(1).contains(QStringLiteral(" FATTURATO AGENTE ")));

    t->openRow(0);
    bool opened = false;
    // One open form out of the names given is enough, as a sales document may land in either of
    // two.
    for (const QString& form : r.opened) opened = opened || fx.ctx().forms().isOpen(form);
    EXPECT_TRUE(opened) << r.result << fx.msgs().lastText().toStdString();
    fx.ctx().forms().closeAll();
  }
}

}  // namespace
}  // namespace orva::stats
