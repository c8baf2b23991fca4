#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/FormCatalog.h"
#include "sales/deliverynotes/NoteHeaderSave.h"
#include "sales/deliverynotes/NoteLineWrite.h"
#include "sales/notes_fixture.h"
#include "support/DocumentEntryStandIn.h"
#include "support/StandInForm.h"
#include "support/StandInPrintForm.h"

namespace orva::test {

// A form of another part of the program that the delivery-note forms open
// or close by name (the entry form, the order form, the print forms): it
// keeps what the working state held when it opened.

// The notes fixture with the company logged in, the transport code tables
// filled and the delivery-note dialogs registered.
class NoteDialogsFixture : public NotesFixture {
 protected:
  void SetUp() override {
    NotesFixture::SetUp();
    WorkingState& ws = app.ws();
    ws.codsoc = kCompany;
    ws.annolav = kYear;
    ws.dessoc = "ORVA DEMO S.R.L.";
    ws.prgfat = "1";
    app.clock().set(QDateTime(QDate(2012, 4, 30), QTime(8, 15)));
    addRow("aspetto", {{"codasp", 1}, {"dscaspetto", "A VISTA"}});
    addRow("aspetto", {{"codasp", 2}, {"dscaspetto", "CARTONI"}});
    addRow("porto", {{"codpor", 1}, {"dscporto", "FRANCO"}});
    addRow("porto", {{"codpor", 2}, {"dscporto", "ASSEGNATO"}});
    addRow("acura", {{"codcur", 1}, {"dsccura", "MITTENTE"}});
    addRow("acura", {{"codcur", 2}, {"dsccura", "DESTINATARIO"}});
    addRow("causave", {{"codcau", 1}, {"dsccausale", "VENDITA"}, {"gestio", "B"}});
    addRow("causave", {{"codcau", 2}, {"dsccausale", "C/VISIONE"}, {"gestio", "C"}});
    sales::registerNoteDialogForms(app.ctx());
  }

  // Registers a stand-in for the form `name`.
  void standIn(const QString& name) {
    app.ctx().forms().registerForm(name, [this, name] { return new StandInForm(app.ctx(), name); });
  }
  StandInForm* standInOpen(const QString& name) { return app.ctx().forms().findAs<StandInForm>(name); }
  // Registers a stand-in for the range print form `name`, which keeps the
  // range it is handed.
  void printStandIn(const QString& name) {
    app.ctx().forms().registerForm(name, [this, name] { return new StandInPrintForm(app.ctx(), name); });
  }
  StandInPrintForm* printOpen(const QString& name) { return app.ctx().forms().findAs<StandInPrintForm>(name); }
  // Registers a stand-in for the document entry `name`, which keeps what it
  // is opened on.
  void entryStandIn(const QString& name) {
    app.ctx().forms().registerForm(name, [this, name] { return new DocumentEntryStandIn(app.ctx(), name); });
  }
  DocumentEntryStandIn* entryOpen(const QString& name) {
    return app.ctx().forms().findAs<DocumentEntryStandIn>(name);
  }
  // The field's window made the active one and the focus put on the field,
  // as a user's click does.
  void focusAsUser(QWidget* field) {
    QWidget* window = field->window();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    field->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
  }
  bool isOpen(const QString& name) { return app.ctx().forms().isOpen(name); }
  template <class F>
  F* open(const QString& name) {
    return dynamic_cast<F*>(app.ctx().forms().show(name));
  }

  // A note of customer 5 as the entry form writes it: its header, then
  // one line of `quantity` pasta.
  void addNote(int32_t number, const QDate& date, const QString& quantity = QStringLiteral("2")) {
    sales::NoteLineRequest r;
    r.header.key = note(number);
    r.header.state = QStringLiteral("B");
    r.header.fields.set(QStringLiteral("dataor"), date)
        .set(QStringLiteral("cliente"), 5)
        .set(QStringLiteral("dsccliente"), QString("ROSSI SNC").leftJustified(45))
        .set(QStringLiteral("tipodoc"), QString("DDTVEN").leftJustified(13))
        .set(QStringLiteral("codtipdoc"), kSeries);
    r.entry.item = QStringLiteral("A");
    r.entry.ean = QStringLiteral("8000000000017");
    r.entry.description = QStringLiteral("PASTA");
    r.entry.quantity = quantity;
    r.entry.price = QStringLiteral("1");
    r.entry.vat = QStringLiteral("04");
    r.customer = 5;
    r.dateText = date.toString(QStringLiteral("dd/MM/yyyy"));
    r.stockSwitch = QStringLiteral("SI");
    const sales::NoteLineResult written = sales::writeNoteLine(data, r);
    ASSERT_TRUE(written.written()) << sales::noteLineRefusal(written).message.toStdString();
  }
  QVariant noteField(int32_t number, const QString& field) {
    return value(QStringLiteral("SELECT %1 FROM bolte WHERE numero = ?").arg(field), {number});
  }
};

}  // namespace orva::test
