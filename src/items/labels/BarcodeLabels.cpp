/*
 * Prints barcode labels by running every request through one template, which reads the item,
 * builds its EPL2 program, repeats it and delivers it. The three public calls differ only in the
 * two lambdas they hand over: one turns the item into program lines, the other sends them. Large
 * and small labels go through the configured label printer, while traceability labels are encoded
 * by the same printer class but sent to a queue picked from the printer list. The outcome carries
 * the item back to the caller even when the delivery fails.
 */
#include "items/labels/BarcodeLabels.h"

#include "app/Context.h"
#include "items/labels/LabelMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/devices/LabelPrinter.h"
#include "platform/devices/RawPrinterQueue.h"
#include "platform/format/ItalianDate.h"

namespace orva::items {

namespace {

void reportLabelFailure(Context& ctx, const QString& why) {
  ctx.messages().critical(kMsgLabelsNotPrinted.arg(why));
}

// Reads the item; with it and a count above 0, sends `count` copies of
// `program(item)` through `send` and tells what happened.
template <typename Program, typename Send>
LabelPrintOutcome printBarcodeLabels(Context& ctx, const QString& itemCode, int count, Program program, Send send) {
  LabelPrintOutcome outcome;
  db::Database* data = ctx.dataDb();
  if (!data) return outcome;
  outcome.item = readLabelItem(*data, itemCode);
  // The item is stored before the count is tested, so a count of 0 returns it with `printed` and
  // `failed` both false and no message shown.
  if (!outcome.item || count <= 0) return outcome;
  QString error;
  // All copies go out in one call: 3 copies of the 11-line large program are one list of 33 lines,
  // and success or failure holds for the whole list.
  if (send(repeatedProgram(program(*outcome.item), count), error)) {
    outcome.printed = true;
  } else {
    outcome.failed = true;
    reportLabelFailure(ctx, error);
  }
  return outcome;
}

bool sendToLabelPrinter(Context& ctx, const QStringList& lines, QString& error) {
  LabelPrinter printer(ctx.settings().labelPrinter, ctx.settings().lpCommand);
  if (printer.send(lines)) return true;
  error = printer.errorString();
  return false;
}

}  // namespace

std::optional<LabelItem> readLabelItem(db::Database& data, const QString& itemCode) {
  auto rs = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
  if (!rs.seek(itemCode)) return std::nullopt;
  return LabelItem{rs.text(QStringLiteral("desart")), rs.text(QStringLiteral("umart"))};
}

LabelPrintOutcome printLargeLabels(Context& ctx, const QString& itemCode, const QString& barcode, int count) {
  const auto program = [&](const LabelItem& item) {
    return largeLabelProgram({ctx.ws().dessoc.str(), formatDate(ctx.clock().today()), barcode, item.unit, itemCode,
                              item.description});
  };
  const auto send = [&](const QStringList& lines, QString& error) { return sendToLabelPrinter(ctx, lines, error); };
  return printBarcodeLabels(ctx, itemCode, count, program, send);
}

LabelPrintOutcome printSmallLabels(Context& ctx, const QString& itemCode, const QString& barcode, int count) {
  const auto program = [&](const LabelItem& item) { return smallLabelProgram({barcode, item.description}); };
  const auto send = [&](const QStringList& lines, QString& error) { return sendToLabelPrinter(ctx, lines, error); };
  return printBarcodeLabels(ctx, itemCode, count, program, send);
}

LabelPrintOutcome printTraceabilityLabels(Context& ctx, const QString& itemCode, const TraceabilityLabel& label,
                                          int count) {
  // The label is filled from `label` alone, but the item must still exist: the template sends
  // nothing when the lookup finds none.
  const auto program = [&](const LabelItem&) { return traceabilityLabelProgram(label); };
  const auto send = [&](const QStringList& lines, QString& error) {
    // Position 0 is also where a receipt printer missing from the list
    // leaves it: the labels then go to the first printer.
    const QStringList printers = ctx.printers().printers();
    const int position = ctx.ws().nstpscon;
    // The position is checked against the list just read, since indexing past its end is
    // undefined: with two printers, 0 and 1 pass and 2 is refused. The error text set here reaches
    // the user through reportLabelFailure().
    if (position < 0 || position >= printers.size()) {
      error = QStringLiteral("stampante scontrini non trovata");
      return false;
    }
    RawPrinterQueue queue(ctx.settings().lpCommand);
    if (queue.send(printers[position], LabelPrinter::encode(lines))) return true;
    error = queue.errorString();
    return false;
  };
  return printBarcodeLabels(ctx, itemCode, count, program, send);
}

}  // namespace orva::items
