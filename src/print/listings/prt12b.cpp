/*
 * Builds the confirmation form for a supplier price list and turns its radio buttons into one
 * listing job. The list arrives through openOn, which has to come before onLoad, because the load
 * paints its name into Label2; stampa2 later reads the same opening_ for the query and for the
 * page header. The sort order comes from two places: the live state of gru, and byDescription_,
 * which the click handlers keep.
 */
#include "print/listings/prt12b.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/forms/FormButtons.h"
#include "print/ListingDocument.h"
#include "print/layouts/MasterListLayouts.h"
#include "print/listings/MasterListingRows.h"
#include "print/listings/SupplierListPrint.h"

namespace orva::print {

prt12b::prt12b(Context& ctx) : Form(ctx, QStringLiteral("prt12b")), ctx_(ctx) {
  Label1 = titleLabel(*this, QStringLiteral("Label1"), QStringLiteral("Conferma Stampa Listino"));
  Label2 = make<QLabel>(QStringLiteral("Label2"));
  // Each call puts its buttons in a group box of their own, so Qt's auto-exclusion works per
  // frame: picking sel2 does not clear Option1. The new buttons are handed back through the
  // addresses of the members.
  const auto frame = [this](const char* title, const QList<std::pair<QRadioButton**, std::pair<const char*, const char*>>>& options) {
    auto* box = new QGroupBox(QString::fromUtf8(title), this);
    auto* l = new QVBoxLayout(box);
    for (const auto& [out, texts] : options) {
      *out = make<QRadioButton>(QString::fromLatin1(texts.first), box);
      (*out)->setText(QString::fromUtf8(texts.second));
      l->addWidget(*out);
    }
    return box;
  };
  auto* order = frame("Ordine di Stampa", {{&Option1, {"Option1", "Per codice"}},
                                           {&Option2, {"Option2", "Per descrizione"}},
                                           {&gru, {"gru", "Per gruppo merc."}},
                                           {&gimp, {"gimp", "Per importanza"}}});
  auto* selection = frame("Selezione", {{&sel1, {"sel1", "Tutti"}}, {&sel2, {"sel2", "Solo tentata vendita"}}});
  auto* kind = frame("Tipo Listino", {{&cli, {"cli", "Clienti"}}, {&usoi, {"usoi", "Uso interno"}}});
  Command2 = commandButton(*this, "Command2", QStringLiteral("Stampa"));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Uscita"));
  auto* frames = new QHBoxLayout;
  frames->addWidget(order);
  frames->addWidget(selection);
  frames->addWidget(kind);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Label2);
  layout->addLayout(frames);
  layout->addLayout(buttonRow({Command2}, Command6));
  // The other two order buttons have no handler, so a click on them leaves the flag as it was.
  connect(Option1, &QRadioButton::clicked, this, [this] { byDescription_ = false; });
  connect(Option2, &QRadioButton::clicked, this, [this] { byDescription_ = true; });
  connect(Command2, &QPushButton::clicked, this, [this] {
    // The result is dropped: the form closes even when no job was sent.
    stampa2();
    close();
  });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
  setWindowTitle(QStringLiteral("Listini Fornitori"));
}

void prt12b::onLoad() {
  // setChecked does not emit clicked, so the flag must be reset by hand; otherwise a second load
  // could show "Per codice" and still sort by description.
  byDescription_ = false;
  Option1->setChecked(true);
  sel1->setChecked(true);
  usoi->setChecked(true);
  Label2->setText(QStringLiteral("Listino : ") + opening_.list.shown() + QStringLiteral("  ") +
                  opening_.description.shown());
}

bool prt12b::stampa2() {
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  // gru is tested first and outweighs the flag. "Per descrizione" followed by "Per importanza"
  // still gives ByDescription; followed by "Per gruppo merc." it gives ByGroup.
  const SupplierListOrder order = gru->isChecked() ? SupplierListOrder::ByGroup
                                  : byDescription_ ? SupplierListOrder::ByDescription
                                                   : SupplierListOrder::ByCode;
  const QList<StoredRow> rows =
      supplierListRows(*data, supplierListQuery(opening_.list.trimmed(), sel2->isChecked(), order));
  PrintedDocument doc = masterListing(ctx_, *data, rows);
  doc.header.set(QLatin1String(kSupplierListHeaderFields[0]), opening_.list.trimmed());
  doc.header.set(QLatin1String(kSupplierListHeaderFields[1]), opening_.description.trimmed());
  // Group titles go only with rows that were queried in group order.
  return printListing(ctx_, supplierPriceListLayout(order == SupplierListOrder::ByGroup ? GroupTitles::EachGroup
                                                                                        : GroupTitles::None),
                      doc);
}

}  // namespace orva::print
