/*
 * Drives five listing forms from one class: a constant kind holds the labels, the query and the
 * layout, and each subclass only pairs a form name with its kind. The constructor builds the
 * window from the kind. The print button runs stampa, which reads the rows, adds payment words
 * when the kind asks for them and hands the document to printListing.
 */
#include "print/listings/MasterListingForm.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/forms/FormButtons.h"
#include "print/ListingDocument.h"
#include "print/layouts/MasterListLayouts.h"
#include "print/listings/MasterListingRows.h"

namespace orva::print {

// Keeps a reference to `kind`, not a copy, so the kind must outlive the form; the namespace
// constants below do.
MasterListingForm::MasterListingForm(Context& ctx, const QString& name, const MasterListingKind& kind)
    : Form(ctx, name), ctx_(ctx), kind_(kind) {
  const auto label = [this](const char* name, const char* text) {
    auto* l = make<QLabel>(QString::fromLatin1(name));
    // The texts can hold accented letters ("Modalità") and are read as UTF-8; the names are plain
    // ASCII, so Latin-1 is enough for them.
    l->setText(QString::fromUtf8(text));
    return l;
  };
  Label1 = titleLabel(*this, QStringLiteral("Label1"), QString::fromUtf8(kind.heading));
  Label5 = label("Label5", kind.line1);
  Label2 = label("Label2", kind.line2);
  Label3 = label("Label3", "Ritorna al  Menù principale");
  Command2 = commandButton(*this, "Command2", QStringLiteral("Stampa"));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Uscita"));
  auto* layout = new QVBoxLayout(this);
  for (QLabel* l : {Label1, Label5, Label2, Label3}) layout->addWidget(l);
  layout->addLayout(buttonRow({Command2}, Command6));
  // The result of stampa isn't looked at here: the form closes after an empty or failed print too.
  connect(Command2, &QPushButton::clicked, this, [this] {
    stampa();
    close();
  });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
  setWindowTitle(QString::fromUtf8(kind.caption));
}

bool MasterListingForm::stampa() {
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  QList<StoredRow> rows = masterRows(*data, QString::fromUtf8(kind_.query));
  // withPaymentWords reads `codpagamento`, so `payments` belongs only to kinds whose table has
  // that column; the others skip the extra query on `tabsca`.
  if (kind_.payments) rows = withPaymentWords(*data, rows);
  return printListing(ctx_, kind_.layout(), masterListing(ctx_, *data, rows));
}

namespace {

// line1 and line2 land in labels one above the other and read as one sentence, so a new text has
// to be split the same way. `payments` left out stays false.
const MasterListingKind kCompanies{"Stampe", "Stampa Dati Utenti", "Stampa dati Utenti  in ordine", "alfabetico.",
                                   "SELECT * FROM utenti ORDER BY dscutente", companyListLayout};
const MasterListingKind kTerms{"Stampe", "Stampa Dati Pagamenti", "Stampa Pagamenti", "in ordine alfabetico.",
                               "SELECT * FROM tabsca ORDER BY tdsc", paymentTermListLayout};
const MasterListingKind kModes{"Stampe", "Stampa Dati Modalità Pagamenti", "Stampa Modalità Pagamenti",
                               "in ordine alfabetico.", "SELECT * FROM pagamenti ORDER BY dscpagamento",
                               paymentModeListLayout};
const MasterListingKind kCategories{"Stampe", "Stampa Dati Categorie", "Stampa Dati Categorie",
                                    "in ordine alfabetico.", "SELECT * FROM categorie ORDER BY dsccategoria",
                                    categoryListLayout};
// The only kind with `payments` set: its rows gain the field `pagamento`, looked up from the
// supplier's `codpagamento`.
const MasterListingKind kSuppliers{"Gestione Scadenze", "Stampa Dati Fornitori", "Stampa dati Fornitori in ordine",
                                   "alfabetico.", "SELECT * FROM fornitori ORDER BY dscfornitore",
                                   supplierDataListLayout, true};

}  // namespace

prt02::prt02(Context& ctx) : MasterListingForm(ctx, QStringLiteral("prt02"), kCompanies) {}
prt03::prt03(Context& ctx) : MasterListingForm(ctx, QStringLiteral("prt03"), kTerms) {}
prt04::prt04(Context& ctx) : MasterListingForm(ctx, QStringLiteral("prt04"), kModes) {}
prt05::prt05(Context& ctx) : MasterListingForm(ctx, QStringLiteral("prt05"), kCategories) {}
prt01::prt01(Context& ctx) : MasterListingForm(ctx, QStringLiteral("prt01"), kSuppliers) {}

}  // namespace orva::print
