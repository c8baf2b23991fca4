#pragma once

#include <QTableView>

#include "app/FormCatalog.h"
#include "documents/SingleDocumentPrint.h"
#include "sales/note_dialogs_fixture.h"

namespace orva::test {

// A layout-8 print form as the batch reprint uses it: it keeps the
// documents it was asked to print and the printer each was handed; with
// `printable` at 0 or more, the documents printed so far stop at that many
// and the next does not print.
class RecordingPrintForm : public StandInForm, public documents::SingleDocumentPrint {
 public:
  RecordingPrintForm(Context& ctx, const QString& name, QList<documents::DocumentKey>* printed,
                     QStringList* printers, const int* printable)
      : StandInForm(ctx, name), printed_(printed), printers_(printers), printable_(printable) {}
  bool printDocument(const documents::DocumentKey& key, const QString& printer) override {
    if (*printable_ >= 0 && printed_->size() >= *printable_) return false;
    printed_->append(key);
    printers_->append(printer);
    return true;
  }

 private:
  QList<documents::DocumentKey>* printed_;
  QStringList* printers_;
  const int* printable_;
};

// The company of the delivery-note dialogs with invoices, credit notes and
// notes to list, the document-list forms registered, and stand-ins for the
// entry forms they open.
class ListsFixture : public NoteDialogsFixture {
 protected:
  QList<documents::DocumentKey> printed;
  QStringList printedOn;  // the printer each of `printed` was handed
  int printable = -1;  // documents the reprint forms print before one does not (-1: every one)

  void SetUp() override {
    NoteDialogsFixture::SetUp();
    sales::registerDocumentListForms(app.ctx());
    for (const char* form : {"fat03", "FIL04", "ord02b", "ord11"}) standIn(QString::fromLatin1(form));
    for (const char* form : {"bol04", "fat02", "fat04"}) entryStandIn(QString::fromLatin1(form));
  }
  // The reprint's print forms, and the system's default printer as the
  // main menu finds it when it loads.
  void withReprintForms() {
    for (const char* form : {"prt10c", "prt11c"}) {
      const QString name = QString::fromLatin1(form);
      app.ctx().forms().registerForm(
          name, [this, name] { return new RecordingPrintForm(app.ctx(), name, &printed, &printedOn, &printable); });
    }
    app.ws().stpdef = app.ctx().printers().current();
  }

  struct Invoice {
    int32_t number;
    QDate date;
    int customer = 5;
    double taxable = 100, vat = 22;
    QString type = QStringLiteral("FATTIMM");
    QString series = QStringLiteral("FA");
    int year = kYear;
    int invoiceTo = 0;
    QString name = QStringLiteral("ROSSI SNC");
    QString lock = QStringLiteral("T");
    int carrier = 0;
  };
  void addInvoice(const Invoice& i) {
    addRow("fatte", {{"codutente", kCompany}, {"anno", i.year}, {"numero", i.number}, {"codtipdoc", i.series},
                     {"tipodoc", i.type.leftJustified(13)}, {"dataor", i.date}, {"cliente", i.customer},
                     {"dsccliente", i.name.leftJustified(45)}, {"codfat", i.invoiceTo}, {"totimp", i.taxable},
                     {"totiva", i.vat}, {"totale", i.taxable + i.vat}, {"fl1ts", i.lock}, {"codtra", i.carrier},
                     {"codlis", "01"}});
  }
  void addInvoiceLine(int32_t number, int bns, const QString& item, double quantity, const QString& kind = "AR",
                      const QString& series = QStringLiteral("FA")) {
    addRow("fatmo", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", number}, {"codtipdoc", series},
                     {"bns", bns}, {"articoli", item.leftJustified(15)}, {"descrizione", "RIGA " + item},
                     {"quantita", quantity}, {"prezzo", 2.0}, {"totrig", 2.0 * quantity}, {"tipmov", kind},
                     {"iva", "22"}, {"unitam", "PZ"}});
  }
  // A delivery note of customer 5 with one line of pasta (see addNote),
  // its state, carrier and customer set as a test needs.
  void addNoteAs(int32_t number, const QDate& date, const char* state = "B", int carrier = 0, int customer = 5) {
    addNote(number, date);
    ASSERT_TRUE(data.exec("UPDATE bolte SET flagfa = ?, codtra = ?, cliente = ? WHERE numero = ?",
                          {state, carrier, customer, number}));
  }

  static QStringList column(const QTableView* grid, int c) {
    QStringList out;
    const QAbstractItemModel* m = grid->model();
    for (int r = 0; r < m->rowCount(); ++r) out << m->data(m->index(r, c)).toString();
    return out;
  }
  StandInForm* opened(const char* name) { return standInOpen(QString::fromLatin1(name)); }
  DocumentEntryStandIn* openedEntry(const char* name) { return entryOpen(QString::fromLatin1(name)); }
};

}  // namespace orva::test
