#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/FormCatalog.h"
#include "master/lookup/CallerRegister.h"
#include "sales/deliverynotes/NoteLineWrite.h"
#include "sales/deliverynotes/bol04.h"
#include "sales/deliverynotes/bol05.h"
#include "sales/notes_fixture.h"
#include "support/UserKeys.h"
#include "platform/forms/QueryGrid.h"
#include "support/StandInForm.h"

namespace orva::test {

// A form of a later part of the program that the entry form opens.

// The delivery-note entry of company 1, year 2012, with every form
// registered, opened as the selection form (a new note) or a list (an
// existing note) would open it.
class NoteEntryTest : public NotesFixture {
 protected:
  using bol04 = sales::bol04;

  void SetUp() override {
    NotesFixture::SetUp();
    WorkingState& ws = app.ws();
    ws.codsoc = kCompany;
    ws.dessoc = "ORVA DEMO SRL";
    ws.annolav = kYear;
    // The note type records no last price unless a test says so.
    ASSERT_TRUE(data.exec("UPDATE tipodoc SET salvaprezzo = 0 WHERE coddoc = 'DDTVEN'"));
    ws.statosel = " ";
    ws.selbol = " ";
    for (int k = 1; k <= 50; ++k) ws.chiama[k] = " ";
    registerForms(app.ctx());
    setLastNumber(6);
  }
  void TearDown() override { app.ctx().forms().closeAll(); }

  // A new note of the working year, as the selection's "Nuovo" starts it.
  bol04* openNew() {
    auto* selection = dynamic_cast<sales::bol05*>(app.ctx().forms().show(QStringLiteral("bol05")));
    if (!selection) return nullptr;
    selection->nuovo();
    return app.ctx().forms().findAs<bol04>(QStringLiteral("bol04"));
  }
  // What the lists hand for an existing note.
  bol04* openExisting(int32_t number) {
    return app.ctx().forms().show<bol04>(QStringLiteral("bol04"), DocumentOpening{note(number), "DDTVEN"});
  }
  bool isOpen(const char* form) { return app.ctx().forms().isOpen(QString::fromLatin1(form)); }

  template <class F = StandInForm>
  void standIn(const QString& name) {
    app.ctx().forms().registerForm(name, [this, name] { return new F(app.ctx(), name); });
  }

  // A note written as the entry writes it: a header for customer 5 and a
  // line of item A per quantity.
  void writeNote(int32_t number, const QStringList& quantities, const QString& state = QStringLiteral("B")) {
    int32_t held = 0;
    for (const QString& quantity : quantities) {
      sales::NoteLineRequest r;
      r.header.key = note(number);
      r.header.heldNumber = held;
      r.header.state = QStringLiteral("B");
      r.header.fields.set(QStringLiteral("cliente"), 5)
          .set(QStringLiteral("dataor"), QDate(2012, 3, 10))
          .set(QStringLiteral("codlis"), QStringLiteral("01"))
          .set(QStringLiteral("tipodoc"), QStringLiteral("DDTVEN       "));
      r.entry = {QStringLiteral("A"), QStringLiteral("8000000000017"), QStringLiteral("PASTA"), QStringLiteral("PZ"),
                 QString(), QString(), quantity, QStringLiteral("2"), QString(), QStringLiteral("04"), QString()};
      r.customer = 5;
      r.dateText = QStringLiteral("10/03/2012");
      r.stockSwitch = QStringLiteral("SI");
      const sales::NoteLineResult result = sales::writeNoteLine(data, r);
      ASSERT_TRUE(result.written()) << sales::noteLineRefusal(result).message.toStdString();
      held = number;
    }
    if (state != QStringLiteral("B"))
      ASSERT_TRUE(data.exec("UPDATE bolte SET flagfa = ? WHERE numero = ?", {state, number}));
  }

  // The user's keys.
  static void press(QWidget* field, int key) { pressInForm(field, key); }
  static void enter(QLineEdit* box, const QString& text) { enterText(box, text); }
  // A line typed as users type it: item, lot, parcels, quantity, price.
  static void typeLine(bol04* f, const QString& item, const QString& quantity, const QString& price = {}) {
    enter(f->codarw, item);
    enter(f->Lottow, QString());
    enter(f->colliw, QString());
    enter(f->quanw, quantity);
    if (!price.isNull()) f->prezzow->setText(price);
    press(f->prezzow, Qt::Key_Return);
  }
  // A customer confirmed in the customer box (typed, not looked up).
  static void typeCustomer(bol04* f, const QString& code) { enter(f->codcliw, code); }

  // The row of a grid whose `column` holds `value`; -1 when none.
  static int rowOf(QTableView* grid, const QString& column, const QVariant& value) {
    auto* m = static_cast<GridModel*>(grid->model());
    while (m->canFetchMore()) m->fetchMore();
    for (int r = 0; r < m->rowCount(); ++r)
      if (gridValue(*m, r, column).toString().trimmed() == value.toString()) return r;
    return -1;
  }
  // The texts of a grid column, top to bottom.
  static QStringList column(QTableView* grid, const QString& name) {
    auto* m = static_cast<GridModel*>(grid->model());
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, m->columnIndex(name)).data().toString().trimmed();
    return out;
  }
  static QStringList totals(bol04* f) {
    return {f->quantiw->text(), f->imporw->text(), f->totscw->text(), f->impnew->text()};
  }

  QStringList texts() { return app.msgs().texts(); }
  MsgIcon lastIcon() { return app.msgs().shown().isEmpty() ? MsgIcon::None : app.msgs().shown().last().icon; }
  QVariant headerField(int32_t number, const QString& field) {
    return value(QStringLiteral("SELECT %1 FROM bolte WHERE numero = ?").arg(field), {number});
  }
  QVariant lineField(int32_t number, int bns, const QString& field) {
    return value(QStringLiteral("SELECT %1 FROM bolmo WHERE bnumer = ? AND bns = ?").arg(field), {number, bns});
  }
};

}  // namespace orva::test
