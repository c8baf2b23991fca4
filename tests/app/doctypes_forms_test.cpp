#include <gtest/gtest.h>

#include <QLabel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "app/FormCatalog.h"
#include "app/company/DocumentTypes.h"
#include "platform/forms/InPlaceGrid.h"
#include "app/company/StandardDocumentTypes.h"
#include "app/company/ali04.h"
#include "platform/db/Database.h"
#include "support/AppFixture.h"
#include "platform/PlatformMessages.h"
#include "support/UserKeys.h"

namespace orva {
namespace {


class Ali04Test : public ::testing::Test {
 protected:
  void SetUp() override {
    db = &fx.withDataDb();
    fx.ws().codsoc = 1;
    fx.ws().dessoc = "ORVA SRL";
    ASSERT_TRUE(app::seedStandardDocumentTypes(*db));
    registerForms(fx.ctx());
    openForm();
  }
  void openForm() {
    form = dynamic_cast<ali04*>(fx.ctx().forms().show(QStringLiteral("ali04")));
    ASSERT_NE(form, nullptr);
    m = form->Data1;
    ASSERT_NE(m, nullptr);
  }
  int rowOf(const char* code) {
    for (int r = 0; r < m->storedRows(); ++r)
      if (m->data(m->index(r, 0)).toString() == QString::fromLatin1(code)) return r;
    return -1;
  }
  int column(const char* field) { return m->fieldIndex(QString::fromLatin1(field)); }
  // Types `text` over a cell's value and confirms it with Enter; the row
  // stays where it is.
  void type(int row, const char* field, const QString& text) {
    const QModelIndex cell = m->index(row, column(field));
    form->DBGrid1->setCurrentIndex(cell);
    form->DBGrid1->edit(cell);
    auto* editor = form->DBGrid1->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    if (text.isEmpty()) QTest::keyClick(editor, Qt::Key_Backspace);  // the selection goes
    else QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the grid commits the edit after the key
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // and drops the editor
  }
  // The cursor moves to another row: the row left is written.
  void leaveRow(int row) { form->DBGrid1->setCurrentIndex(m->index(row == 0 ? 1 : 0, 0)); }
  QVariant stored(const char* field, const char* code) {
    return db->scalar(QStringLiteral("SELECT %1 FROM tipodoc WHERE coddoc = ?").arg(QLatin1String(field)),
                      {QString::fromLatin1(code)});
  }

  test::AppFixture fx;
  db::Database* db = nullptr;
  ali04* form = nullptr;
  InPlaceTableModel* m = nullptr;
};

TEST_F(Ali04Test, EveryTypeAndFieldInCodeOrder) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Tabella Documenti Abilitati"));
  EXPECT_EQ(form->Label2->text().trimmed(), QStringLiteral("ORVA SRL"));
  EXPECT_EQ(m->storedRows(), app::standardDocumentTypes().size());
  EXPECT_EQ(m->rowCount(), m->storedRows() + 1);  // the blank line for a new type
  EXPECT_EQ(m->data(m->index(0, 0)).toString(), QStringLiteral("DDC"));
  // Every field of the type, the statistics switch `stati` last, headed as a clerk reads it.
  EXPECT_EQ(m->columnCount(), 12);
  EXPECT_EQ(m->headerData(11, Qt::Horizontal).toString(), QStringLiteral("Statistiche"));
  EXPECT_EQ(m->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Testo Stampa"));
  // Widths by position: code, description, five short codes, title, last-price switch.
  const int twips[] = {1800, 2800, 500, 500, 500, 500, 500, 2000, 500};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(form->DBGrid1->columnWidth(i), twips[i] / 15) << i;
  EXPECT_EQ(m->data(m->index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
  for (QPushButton* b : {form->Command1, form->Command2}) {
    EXPECT_EQ(b->toolTip(), QStringLiteral("Uscita programma"));
  }
  test::click(form->Command2);
  EXPECT_FALSE(fx.ctx().forms().isOpen(QStringLiteral("ali04")));
}

TEST_F(Ali04Test, AChangeIsStoredAndTheNextPickTakesIt) {
  const int row = rowOf("DDTVEN");
  ASSERT_GE(row, 0);
  type(row, "numeratore", QStringLiteral("B2"));
  type(row, "maga", QStringLiteral("NO"));
  EXPECT_EQ(stored("maga", "DDTVEN").toString(), QStringLiteral("SI"));  // still on the row
  leaveRow(row);
  EXPECT_EQ(stored("numeratore", "DDTVEN").toString(), QStringLiteral("B2"));
  EXPECT_EQ(stored("maga", "DDTVEN").toString(), QStringLiteral("NO"));

  WorkingState& ws = fx.ws();
  ASSERT_TRUE(app::pickDocumentType(*db, ws, app::doccode::kDdtVen));
  EXPECT_EQ(ws.numsel, "B2");
  EXPECT_EQ(ws.magatt, "NO");

  // Emptying the series stores Null: picking the type then keeps the series in hand.
  type(row, "numeratore", QString());
  leaveRow(row);
  EXPECT_TRUE(stored("numeratore", "DDTVEN").isNull());
  ws.numsel = "FA";
  ASSERT_TRUE(app::pickDocumentType(*db, ws, app::doccode::kDdtVen));
  EXPECT_EQ(ws.numsel, "FA");
}

TEST_F(Ali04Test, ANewTypeOnTheBlankLine) {
  const int blank = m->storedRows();
  type(blank, "coddoc", QStringLiteral("DDTVENDITA2ABC"));  // 14 characters: cut to 13
  type(blank, "dscdoc", QStringLiteral("Bolla seconda"));
  type(blank, "salvaprezzo", QStringLiteral("1"));
  form->DBGrid1->setCurrentIndex(m->index(0, 0));
  EXPECT_EQ(stored("dscdoc", "DDTVENDITA2AB").toString(), QStringLiteral("Bolla seconda"));
  EXPECT_EQ(stored("salvaprezzo", "DDTVENDITA2AB").toInt(), 1);
  EXPECT_TRUE(stored("segno", "DDTVENDITA2AB").isNull());
  EXPECT_EQ(m->rowCount(), m->storedRows() + 1);
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
}

TEST_F(Ali04Test, RefusalsLeaveTheTableAsItWas) {
  // A code another type has.
  type(m->storedRows(), "coddoc", QStringLiteral("fattimm"));
  leaveRow(m->storedRows() - 1);
  EXPECT_EQ(fx.msgs().lastText(), kMsgGridDuplicateKey);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM tipodoc")).toInt(), app::standardDocumentTypes().size());
  EXPECT_EQ(m->rowCount(), m->storedRows() + 1);

  // Renaming a type onto another's code: the row goes back to what is stored.
  const int row = rowOf("NCREDCLI");
  type(row, "coddoc", QStringLiteral("FATTIMM"));
  leaveRow(row);
  EXPECT_EQ(fx.msgs().lastText(), kMsgGridDuplicateKey);
  EXPECT_EQ(m->data(m->index(row, 0)).toString(), QStringLiteral("NCREDCLI"));
  EXPECT_EQ(stored("dscdoc", "NCREDCLI").toString(), QStringLiteral("Nota di credito a cliente"));

  // A switch that is no number.
  fx.msgs().clear();
  type(row, "salvaprezzo", QStringLiteral("si"));
  EXPECT_EQ(fx.msgs().lastText(), kMsgNotNumeric);
  EXPECT_EQ(stored("salvaprezzo", "NCREDCLI").toInt(), 0);
}

TEST_F(Ali04Test, DeletingSelectedRows) {
  const int first = rowOf("EAN128");
  const int second = rowOf("NUMART");
  form->DBGrid1->selectRow(first);
  form->DBGrid1->selectionModel()->select(m->index(second, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QTest::keyClick(form->DBGrid1, Qt::Key_Delete);
  EXPECT_FALSE(stored("coddoc", "EAN128").isValid());
  EXPECT_FALSE(stored("coddoc", "NUMART").isValid());
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM tipodoc")).toInt(), app::standardDocumentTypes().size() - 2);
  EXPECT_EQ(m->storedRows(), app::standardDocumentTypes().size() - 2);
  EXPECT_EQ(rowOf("EAN128"), -1);
}

TEST_F(Ali04Test, EscapeDropsTheEditsOfTheRow) {
  const int row = rowOf("ORDFOR");
  type(row, "testos", QStringLiteral("ORDINE"));
  const QModelIndex cell = m->index(row, column("dscdoc"));
  form->DBGrid1->setCurrentIndex(cell);
  form->DBGrid1->edit(cell);
  auto* editor = form->DBGrid1->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, QStringLiteral("XYZ"));
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(m->data(m->index(row, column("testos"))).toString(), QStringLiteral("ORDINE A FORNITORE"));
  form->close();
  EXPECT_EQ(stored("testos", "ORDFOR").toString(), QStringLiteral("ORDINE A FORNITORE"));
  EXPECT_EQ(stored("dscdoc", "ORDFOR").toString(), QStringLiteral("Ordine a fornitore"));
}

TEST_F(Ali04Test, ClosingTheFormWritesTheRowBeingEdited) {
  const int row = rowOf("ORDFOR");
  type(row, "testos", QStringLiteral("ORDINE"));
  EXPECT_EQ(stored("testos", "ORDFOR").toString(), QStringLiteral("ORDINE A FORNITORE"));
  test::click(form->Command1);
  EXPECT_EQ(stored("testos", "ORDFOR").toString(), QStringLiteral("ORDINE"));
}

// A type a stored delivery sheet, return or inventory keeps is not typed
// over, as the VAT table keeps its codes: the closing that writes the row
// says the code is in use and the type stays; a type nothing keeps is
// renamed by the same steps.
TEST_F(Ali04Test, ATypeADocumentKeepsIsNotTypedOverWhenTheFormCloses) {
  const struct {
    const char* table;
    const char* code;
  } documents[] = {{"ddctes", "DDC"}, {"reste", "DDTRESFOR"}, {"invte", "INVENTARIO"}};
  for (const auto& d : documents) {
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO %1 (codutente, anno, numero, tipodoc) VALUES (1, 2026, 1, ?)")
                             .arg(QLatin1String(d.table)),
                         {QString::fromLatin1(d.code).leftJustified(13)}));
  }
  // "7" typed over the code in the grid's first cell, then the window closed.
  const auto renameAndClose = [this](const char* code) {
    if (!fx.ctx().forms().isOpen(QStringLiteral("ali04"))) openForm();
    ASSERT_NE(form, nullptr);
    fx.msgs().clear();
    type(rowOf(code), "coddoc", QStringLiteral("7"));
    form->close();
  };
  for (const auto& d : documents) {
    renameAndClose(d.code);
    EXPECT_EQ(fx.msgs().lastText(), kMsgGridKeyInUse) << d.table;
    EXPECT_TRUE(stored("dscdoc", d.code).isValid()) << d.table;
    EXPECT_FALSE(stored("dscdoc", "7").isValid()) << d.table;
  }
  renameAndClose("ORDFOR");
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().lastText().toStdString();
  EXPECT_EQ(stored("dscdoc", "7").toString(), QStringLiteral("Ordine a fornitore"));
}

}  // namespace
}  // namespace orva
