#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "card_fixture.h"
#include "items/logistic/e128b.h"
#include "items/pricelists/itemrows/art13.h"
#include "items/pricelists/rows/art12.h"
#include "items/supplierrows/ord12.h"
#include "master/pricelists/PriceListOpening.h"

// The master editors where a VAT code is typed or chosen outside the
// document entries keep only the codes of `aliquote`, as the item card and
// the document lines do: a code the rates lack is refused with the document
// lines' sentence, the focus goes to the editor's VAT box and the archive is
// left exactly as it was; a code on file is stored as the table writes it. Beside each refusal a
// known code through the same steps, so a row can only fail because of the
// code.

namespace orva::test {
namespace vat_code_refusals {

enum class Editor {
  SaleListRow,      // art12: Enter in the VAT box, then in the public price
  SupplierListRow,  // ord12: Enter in the VAT box, then in the date
  LogisticCard,     // e128b: saving a row that holds the code
  ListRowCard,      // art13: saving a list row that holds the code
};

struct VatCase {
  const char* name;
  Editor editor;
  const char* code;
  bool refused;
  const char* focus;  // the box the refusal puts the focus on
  const char* stored = nullptr;  // the code stored, when not the one typed
};

void PrintTo(const VatCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kUnknownVat = "ATTENZIONE !!!! Il Codice Iva inserito non esiste in tabella ...";

const VatCase kCases[] = {
    {"sale_row_77", Editor::SaleListRow, "77", true, "ivaw"},
    {"sale_row_blank", Editor::SaleListRow, "", true, "ivaw"},
    {"sale_row_04", Editor::SaleListRow, "04", false, ""},
    // A code of digits is read by its number and stored as the table writes it.
    {"sale_row_4", Editor::SaleListRow, "4", false, "", "04"},
    {"supplier_row_77", Editor::SupplierListRow, "77", true, "ivaw"},
    {"supplier_row_4", Editor::SupplierListRow, "4", false, "", "04"},
    {"supplier_row_04", Editor::SupplierListRow, "04", false, ""},
    {"logistic_card_77", Editor::LogisticCard, "77", true, "DBCombo4"},
    {"logistic_card_04", Editor::LogisticCard, "04", false, ""},
    {"list_row_card_77", Editor::ListRowCard, "77", true, "DBCombo4"},
    {"list_row_card_04", Editor::ListRowCard, "04", false, ""},
};

// Where each editor stores the code, and the row it stores it in.
struct Place {
  const char* table;
  const char* where;
};

Place placeOf(Editor e) {
  switch (e) {
    case Editor::SaleListRow: return {"listi01", "codlis = '01' AND codart = 'A1'"};
    case Editor::SupplierListRow: return {"listi02", "codlis = 'F1' AND TRIM(codart) = 'A1'"};
    case Editor::LogisticCard: return {"ean128", "codart = '100'"};
    case Editor::ListRowCard: return {"listi01", "codlis = '02' AND codart = 'A1'"};
  }
  return {};
}

class VatCodeRefusalTest : public ItemFormsTest, public ::testing::WithParamInterface<VatCase> {
 protected:
  void SetUp() override {
    ItemFormsTest::SetUp();
    addRow(*data, "aliquote", {{"codali", "20"}, {"dscaliquo", "IVA 20%"}, {"perce", 20}});
    addRow(*data, "aliquote", {{"codali", "04"}, {"dscaliquo", "IVA 4%"}, {"perce", 4}});
    addUnit(*data, "PZ", "PEZZI");
    ensureSuppliers(*data);
    addItem(*data, "A1", {{"desart", "PANE COMUNE"}, {"umart", "PZ"}, {"ivart", "20"}, {"cobart", 1},
                          {"cofart", 1}});
    addRow(*data, "listini", {{"codlis", "01"}, {"dsclistino", "LISTINO BASE"}});
    addRow(*data, "listini", {{"codlis", "02"}, {"dsclistino", "INGROSSO"}});
    // The public price 1,56 is the price 1,30 with 20%.
    addRow(*data, "listi01", {{"codlis", "01"}, {"codart", "A1"}, {"desart", "PANE COMUNE"}, {"umart", "PZ"},
                              {"ivart", "20"}, {"cofart", 1}, {"ricart", 30}, {"przart", 1.3}, {"scopro", 0},
                              {"przpub", 1.56}, {"datval", QDate(2012, 1, 1)}});
    addRow(*data, "fistini", {{"codlis", "F1"}, {"dsclistino", "LISTINO FORNITORE"}, {"datval", QDate(2012, 1, 1)}});
    addRow(*data, "listi02", {{"codlis", "F1"}, {"codart", QStringLiteral("A1").leftJustified(15)},
                              {"desart", "PANE COMUNE"}, {"ivart", "20"}, {"cobart", 1}, {"cofart", 1}});
  }

  // Every row of the table the editor writes, as stored.
  QStringList rowsOf(const char* table) {
    QStringList out;
    auto rs = db::Recordset::query(*data, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
    for (; !rs.eof(); rs.moveNext()) {
      QStringList fields;
      for (int i = 0; i < rs.fieldCount(); ++i) fields << rs.field(i).toString();
      out << fields.join(u'|');
    }
    return out;
  }

  QString storedCode(Editor e) {
    const Place p = placeOf(e);
    return data->scalar(QStringLiteral("SELECT ivart FROM %1 WHERE %2").arg(p.table, p.where)).toString().trimmed();
  }

  // Opens the editor on its row and brings the code to its VAT box; the
  // rows of its table are taken as they stand just before the code is
  // entered.
  Form* open(const VatCase& c, QStringList* before) {
    const QString code = QString::fromLatin1(c.code);
    switch (c.editor) {
      case Editor::SaleListRow: {
        auto* f = fx.ctx().forms().show<items::pricerows::art12>(
            QStringLiteral("art12"), PriceListOpening{"01", "LISTINO BASE", Currency()});
        if (!f) return nullptr;
        // Enter on the grid's row copies it into the entry line.
        f->flex1->setCurrentIndex(f->flex1->model()->index(0, 0));
        f->pressKey(f->flex1, Qt::Key_Return);
        EXPECT_EQ(f->codarw->text().trimmed(), "A1");
        *before = rowsOf("listi01");
        shownPublicPrice_ = f->przpubw->text();
        f->ivaw->setText(code);
        return f;
      }
      case Editor::SupplierListRow: {
        fx.ws().lisatt = "F1";
        fx.ws().dlisatt = "LISTINO FORNITORE";
        auto* f = show<ord12>(QStringLiteral("ord12"));
        if (!f) return nullptr;
        f->codarw->setText("A1");
        f->pressKey(f->codarw, Qt::Key_Return);
        *before = rowsOf("listi02");
        f->ivaw->setText(code);
        return f;
      }
      case Editor::LogisticCard: {
        // A row stored before its code went, or the code an item look-up
        // left: the card holds it without offering it.
        addRow(*data, "ean128", {{"codart", "100"}, {"desart", "PASSATA"}, {"umart", "PZ"}, {"ivart", code},
                                 {"datsca", QDate(2013, 1, 31)}, {"lotto", "L1"}});
        *before = rowsOf("ean128");
        return fx.ctx().forms().show<items::e128b>(QStringLiteral("e128b"), items::LogisticCardOpening{"100"});
      }
      case Editor::ListRowCard: {
        addRow(*data, "listi01", {{"codlis", "02"}, {"codart", "A1"}, {"desart", "PANE COMUNE"}, {"umart", "PZ"},
                                  {"ivart", code}, {"cofart", 1}, {"ricart", 30}, {"przart", 1.3}});
        *before = rowsOf("listi01");
        return fx.ctx().forms().show<art13>(QStringLiteral("art13"), ListRowCardOpening{"A1", "02", "LISTI01"});
      }
    }
    return nullptr;
  }

  // What the clerk does to store the row with the code in its box.
  void store(const VatCase& c, Form* form) {
    switch (c.editor) {
      case Editor::SaleListRow: {
        auto* f = static_cast<items::pricerows::art12*>(form);
        f->pressKey(f->ivaw, Qt::Key_Return);
        if (c.refused) {
          // Refused where it is typed: the public price is not worked out
          // again at a rate of 0%.
          EXPECT_EQ(fx.msgs().lastText(), kUnknownVat);
          EXPECT_EQ(f->przpubw->text(), shownPublicPrice_);
          EXPECT_EQ(f->focusWidget(), f->ivaw);
        }
        f->pressKey(f->przpubw, Qt::Key_Return);
        return;
      }
      case Editor::SupplierListRow: {
        auto* f = static_cast<ord12*>(form);
        f->pressKey(f->ivaw, Qt::Key_Return);
        if (c.refused) EXPECT_EQ(fx.msgs().lastText(), kUnknownVat);
        f->pressKey(f->datavw, Qt::Key_Return);
        return;
      }
      case Editor::LogisticCard: static_cast<items::e128b*>(form)->creo(); return;
      case Editor::ListRowCard: static_cast<art13*>(form)->salva(); return;
    }
  }

  QString shownPublicPrice_;
};

TEST_P(VatCodeRefusalTest, AnEditorKeepsOnlyTheCodesOfTheRates) {
  const VatCase& c = GetParam();
  QStringList before;
  Form* form = open(c, &before);
  ASSERT_NE(form, nullptr);
  fx.msgs().clear();
  store(c, form);
  const Place place = placeOf(c.editor);
  if (c.refused) {
    EXPECT_EQ(fx.msgs().lastText(), kUnknownVat);
    ASSERT_NE(form->focusWidget(), nullptr);
    EXPECT_EQ(form->focusWidget()->objectName(), QString::fromLatin1(c.focus));
    EXPECT_EQ(rowsOf(place.table), before);
    EXPECT_TRUE(isOpen(form->objectName()));
  } else {
    for (const MessageRequest& m : fx.msgs().shown()) EXPECT_NE(m.text, kUnknownVat);
    EXPECT_EQ(storedCode(c.editor), QString::fromLatin1(c.stored ? c.stored : c.code));
    // The cards close once they have saved; the row editors stay for the
    // next row, the code now stored in place of 20.
    const bool card = c.editor == Editor::LogisticCard || c.editor == Editor::ListRowCard;
    EXPECT_EQ(isOpen(form->objectName()), !card);
  }
}

INSTANTIATE_TEST_SUITE_P(Editors, VatCodeRefusalTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<VatCase>& i) { return std::string(i.param.name); });

}  // namespace vat_code_refusals
}  // namespace orva::test
