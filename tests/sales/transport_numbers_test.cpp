#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "documentforms/DocumentOpening.h"
#include "documents/DocumentTables.h"
#include "documents/DocumentTypes.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "purchase/returns/bol02b.h"
#include "sales/deliverynotes/bol01.h"
#include "sales/deliverynotes/bol01a.h"
#include "sales/invoices/InvoiceDialog.h"
#include "sales/invoices/bol02a.h"
#include "sales/sheets/bol02c.h"
#include "support/DemoMenuTest.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// A transport dialog opened on a document of the demo of 2012, as its
// window hands it over.
struct TransportDialogCase {
  const char* form;
  std::function<NoteTransportDialog*(Context&)> open;
  bool emptyRefused;  // the dialog needs the three numbers given
};

template <class Dialog, class Opening>
std::function<NoteTransportDialog*(Context&)> opener(const char* form, Opening opening) {
  return [form, opening](Context& ctx) -> NoteTransportDialog* {
    return ctx.forms().show<Dialog>(QString::fromLatin1(form), opening);
  };
}

const std::vector<TransportDialogCase>& transportDialogs() {
  using documents::DocumentKey;
  namespace doc = documents::doccode;
  static const std::vector<TransportDialogCase> all = {
      {"bol02", opener<sales::bol02>("bol02", sales::InvoiceFromOrderOpening{{1, 2012, 1, {}}, doc::kFattImm, 2, {}}),
       false},
      {"bol02d",
       opener<sales::bol02d>("bol02d", sales::InvoiceFromSaleOpening{{true, 1, 2012, 1},
                                                                     doc::kFattImm, 2, {}, Currency::fromInt(10)}),
       false},
      {"bol02c",
       opener<sales::bol02c>("bol02c", sales::SheetInvoiceOpening{{1, 2012, 1, QStringLiteral("DC")}, 8, {},
                                                                  doc::kFattDiff}),
       false},
      {"bol02e",
       opener<sales::bol02c>("bol02e", sales::SheetInvoiceOpening{{1, 2012, 1, QStringLiteral("DC")}, 8, {},
                                                                  doc::kFattDiff}),
       false},
      {"bol02a", opener<sales::bol02a>("bol02a", DocumentOpening{{1, 2012, 1, {}}, doc::kFattImm}), false},
      {"bol02b", opener<purchase::bol02b>("bol02b", DocumentOpening{{1, 2012, 1, {}}, doc::kDdtResFor}), true},
      {"bol01", opener<sales::bol01>("bol01", sales::NoteFromOrderOpening{{1, 2012, 1, {}}, doc::kDdtVen, 2, {}}),
       false},
      {"bol01a", opener<sales::bol01a>("bol01a", DocumentOpening{{1, 2012, 1, {}}, doc::kDdtVen}), false},
  };
  return all;
}

class TransportNumbersTest : public DemoMenuTest {
 protected:
  // What the dialogs write or number: every header of the documents they
  // make or finish, as the archive holds it, how many lines each kind has,
  // and the counters.
  QStringList archive() {
    QStringList all;
    db::Database& data = *fx.ctx().dataDb();
    for (const documents::DocumentTables* t : {&documents::kInvoices, &documents::kDeliveryNotes,
                                               &documents::kSupplierReturns, &documents::kCustomerOrders,
                                               &documents::kDeliverySheets, &documents::kDayCounterSales}) {
      for (auto rs = db::Recordset::query(data, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(t->header), {});
           !rs.eof(); rs.moveNext()) {
        QStringList fields;
        for (int i = 0; i < rs.fieldCount(); ++i) fields << rs.field(rs.fieldName(i)).toString();
        all << fields.join(u'|');
      }
      all << data.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t->lines)).toString();
    }
    all << data.scalar(QStringLiteral("SELECT group_concat(tipo || anno || ':' || ultnum) FROM numeri")).toString();
    return all;
  }
};

// The packages, the weight and the expenses of every transport dialog are
// refused naming their box, for letters and for more whole digits than an
// amount holds (said as too large), and left empty where the dialog needs
// them: the box takes the focus and the highlight, nothing is written and
// the dialog stays open, the clerk's confirmation pressed with Enter.
TEST_F(TransportNumbersTest, EveryNumberBoxRefusedNamesItselfAndWritesNothing) {
  const std::pair<const char*, QString> boxes[] = {
      {"colliw", QStringLiteral("Nr.Colli")}, {"pesow", QStringLiteral("Peso(Kg)")},
      {"spesew", QStringLiteral("Spese Trasporto")}};
  const QStringList before = archive();
  for (const TransportDialogCase& d : transportDialogs()) {
    for (const auto& [name, caption] : boxes) {
      const QString notNumber = QStringLiteral("Il campo %1 non contiene dati numerici validi !!!").arg(caption);
      const QString tooLarge = QStringLiteral(
          "ATTENZIONE !!!! Campo %1: il numero immesso ha più cifre di quante ne possa contenere (al massimo 11 "
          "cifre intere e 4 decimali) ...").arg(caption);
      std::vector<std::pair<QString, QString>> typed = {{QStringLiteral("abc"), notNumber},
                                                        {QStringLiteral("99999999999999"), tooLarge}};
      if (d.emptyRefused) typed.emplace_back(QString(), notNumber);
      for (const auto& [text, said] : typed) {
        SCOPED_TRACE(QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(d.form), QString::fromLatin1(name), text)
                         .toStdString());
        NoteTransportDialog* dialog = d.open(fx.ctx());
        ASSERT_NE(dialog, nullptr);
        QApplication::setActiveWindow(dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        // The others as a clerk who gives them fills them.
        for (QLineEdit* box : {dialog->colliw, dialog->pesow, dialog->spesew}) box->setText(QStringLiteral("1"));
        auto* refused = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
        typeKeys(refused, text);
        if (text.isEmpty()) QTest::keyClick(refused, Qt::Key_Backspace);
        fx.msgs().clear();
        dialog->Command2->setFocus();
        keyAsUser(dialog->Command2, Qt::Key_Return);
        EXPECT_EQ(fx.msgs().texts(), QStringList{said});
        EXPECT_EQ(QApplication::focusWidget(), refused);
        EXPECT_EQ(Form::fieldColour(refused), dialog->highlightColour());
        EXPECT_TRUE(fx.ctx().forms().isOpen(QString::fromLatin1(d.form)));
        EXPECT_EQ(archive(), before);
        EXPECT_TRUE(closeLettingGo(*dialog, fx.msgs()));
      }
    }
  }
}

}  // namespace
}  // namespace orva::test
