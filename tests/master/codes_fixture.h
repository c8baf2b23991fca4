#pragma once

#include <QColor>
#include <QComboBox>
#include <QTest>

#include "lookup_fixture.h"
#include "platform/forms/Form.h"

namespace orva::test {

// The code-table forms over a fresh data database, every form registered.
class CodesTest : public LookupTest {
 protected:
  QVariant cell(const QString& sql, const QVariantList& params = {}) { return data->scalar(sql, params); }
  int count(const QString& table) { return cell(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt(); }

  // A click as the user makes it: the code-table forms paint the clicked
  // box, not the focused one.
  static void click(QWidget* w) {
    QWidget* target = w;
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) target = combo->lineEdit();
    QTest::mouseClick(target, Qt::LeftButton);
  }
  static bool yellow(const QWidget* w) { return Form::fieldColour(w) == QColor(255, 255, 0); }

  const MessageRequest& lastMessage() { return fx.msgs().shown().last(); }
  int messageCount() { return int(fx.msgs().shown().size()); }

  // Picks the list row showing `text` and runs what a click on it runs.
  template <class F>
  static void pick(F* form, QComboBox* list, const QString& text, void (F::*chosen)()) {
    const int row = list->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    list->setCurrentIndex(row);
    (form->*chosen)();
  }

  // The due-date and first-note tables as another part of the program keeps
  // them: only the columns that name the code tables.
  void addDueDates() {
    ASSERT_TRUE(data->exec("CREATE TABLE IF NOT EXISTS scadenze (codscadenza INTEGER, codpagamento INTEGER, "
                           "codcategoria INTEGER, tipopagamento INTEGER)"));
    ASSERT_TRUE(data->exec("CREATE TABLE IF NOT EXISTS pnota (codpnota INTEGER, codclifor INTEGER, codpagamento INTEGER, "
                           "codcategoria INTEGER, tipopagamento INTEGER, dscbanca TEXT)"));
  }
};

}  // namespace orva::test
