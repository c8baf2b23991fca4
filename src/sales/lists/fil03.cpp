#include "sales/lists/fil03.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QTableView>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "documentforms/DocumentPick.h"
#include "documentforms/ListFormParts.h"
#include "documents/DocumentStore.h"
#include "documents/SingleDocumentPrint.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "platform/forms/RunningBar.h"
#include "print/layouts/ListLayouts.h"
#include "sales/lists/DocumentListMessages.h"

namespace orva::sales {

QString batchReprintForm(const QString& series) {
  static const QStringList invoices{"FA", "FB", "FC", "FD", "FE"};
  static const QStringList notes{"BA", "BB", "BC", "BD", "BE"};
  const QString s = series.trimmed().toUpper();
  if (invoices.contains(s)) return QStringLiteral("prt10c");
  if (notes.contains(s)) return QStringLiteral("prt11c");
  return {};
}

fil03::fil03(Context& ctx)
    : CheckListForm(ctx, QStringLiteral("fil03"), QStringLiteral("FIL02"), print::carrierCheckListLayout()) {
  Command1 = commandButton(*this, "Command1", QStringLiteral("Stampa documenti"), QStringLiteral("Stampa Documenti su modulo"));
  Command6 = commandButton(*this, "Command6", QString(), QStringLiteral("Stampa Documenti su modulo"));
  Command6->hide();
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  ProgressBar1->hide();
  stopw = commandButton(*this, "stopw", kCaptionStopRun);
  stopw->hide();
  if (auto* row = qobject_cast<QHBoxLayout*>(buttonRow())) {
    row->insertWidget(0, Command1);
    row->insertWidget(row->count() - 1, ProgressBar1, 1);
    row->insertWidget(row->count() - 1, stopw);
  }
  connect(Command1, &QPushButton::clicked, this, [this] { stampaDocumenti(); });
}

void fil03::onLoad() {
  CheckListForm::onLoad();
  const WorkingState& ws = ctx_.ws();
  // The check's rows are the documents of the company it ran for.
  company_ = ws.codsoc;
  setWindowTitle(QStringLiteral("Controllo Documenti  ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.shown().leftJustified(30) + QStringLiteral("  ") + QString::number(ws.annolav) +
                 QStringLiteral(" Giro: ") + FixedText<35>(opening().route).shown());
  Command1->setEnabled(forms().has(QStringLiteral("prt10c")) || forms().has(QStringLiteral("prt11c")));
}

void fil03::stampaDocumenti() {
  if (messages().show({kAskPrintAllDocuments, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::No}) !=
      MsgAnswer::Yes)
    return;
  // The documents go to the printer in use (the system's default unless a
  // print chose another); with none the clerk chooses the printer of the
  // whole run, and the run starts once it is chosen. Closed without a
  // choice, nothing prints and the list stays open.
  const QString printer = ctx_.printerForPrint();
  if (printer.isEmpty()) return;
  if (!ctx_.printers().printers().contains(printer)) {
    messages().info(printerRefusal(printer));
    return;
  }
  reprint(printer);
}

void fil03::reprint(const QString& printer) {
  db::Database* data = ctx_.dataDb();
  GridModel& list = rows();
  while (list.canFetchMore()) list.fetchMore();
  const int total = list.rowCount();
  QStringList missing;
  QStringList used;
  RunningBar(ProgressBar1, stopw).run([&](const RunStepReport& progress) {
    for (int row = 0; row < total && data && progress(row, total, {}); ++row) {
      const PickedDocument doc = pickedRow(list, row, {"Numero", "anno", "Tipo", "codtipdoc", "Data"});
      const QString form = batchReprintForm(doc.series);
      if (!form.isEmpty() && forms().has(form)) {
        const documents::DocumentKey key{company_, doc.year, doc.number, doc.series};
        const documents::DocumentTables& tables =
            form == u"prt10c" ? documents::kInvoices : documents::kDeliveryNotes;
        if (!documents::DocumentStore(*data, tables).headerExists(key)) {
          missing << doc.series + QLatin1Char(' ') + QString::number(doc.number) + QLatin1Char('/') +
                         QString::number(doc.year);
        } else if (auto* print = forms().load<documents::SingleDocumentPrint>(
                       form, documents::SingleDocumentOpening{key, printer})) {
          if (!used.contains(form)) used << form;
          // A document that did not print was said by its print form; the
          // reprint ends there, as a failed print ends it (a printer gone
          // or none chosen would be said again for every document).
          if (!print->printOpened()) break;
        }
      }
    }
  });
  if (!missing.isEmpty()) messages().critical(kMsgDocumentsNotPrinted + missing.join(QStringLiteral(", ")));
  for (const char* form : {"prt10c", "prt11c"})
    if (used.contains(QString::fromLatin1(form))) forms().close(QString::fromLatin1(form));
  close();
}

}  // namespace orva::sales
