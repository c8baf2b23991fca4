#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <map>
#include <set>

#include "app/FormCatalog.h"
#include "app/MainMenuEntries.h"
#include "app/company/LayoutPrintForms.h"
#include "app/forms/DaysSaleOpening.h"
#include "app/forms/RangePrintOpening.h"
#include "app/forms/prtscr.h"
#include "documentforms/DocumentEntryForm.h"
#include "documentforms/DocumentPick.h"
#include "documentforms/NotePrintForm.h"
#include "documents/SingleDocumentPrint.h"
#include "exchange/charts/ChartForms.h"
#include "exchange/charts/DueDateChart.h"
#include "form_opener_scan.h"
#include "items/barcodes/ean01.h"
#include "items/barcodes/ean02.h"
#include "items/card/art20.h"
#include "items/linesearch/art07o.h"
#include "items/logistic/e128b.h"
#include "items/pickgrids/ListPickGrid.h"
#include "items/pickgrids/OrderListPicks.h"
#include "items/pickgrids/PickedDocument.h"
#include "items/pickgrids/art07i.h"
#include "items/pickgrids/art11.h"
#include "items/pricelists/itemrows/art13.h"
#include "items/pricelists/itemrows/lis04.h"
#include "items/pricelists/itemrows/lis05.h"
#include "master/agents/age04.h"
#include "master/carriers/tra01.h"
#include "master/codes/pag01a.h"
#include "master/commissions/CommissionRowsForm.h"
#include "master/commissions/ListCommissionForm.h"
#include "master/commissions/PriceListLookup.h"
#include "master/customers/CustomerColumnsOpening.h"
#include "master/customers/cli05.h"
#include "master/lookup/LookupCaller.h"
#include "master/pricelists/ListCatalogueForm.h"
#include "master/pricelists/PriceListOpening.h"
#include "master/sites/sed01.h"
#include "master/sites/sed02.h"
#include "master/sites/sed03.h"
#include "master/suppliers/for01.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "print/prt08.h"
#include "print/prt14.h"
#include "purchase/counterinvoices/Ord01c.h"
#include "purchase/counterinvoices/ord04b.h"
#include "purchase/counterinvoices/ord05a.h"
#include "purchase/counterinvoices/ord11.h"
#include "purchase/lists/SupplierListForm.h"
#include "purchase/lists/SupplierOrderEntry.h"
#include "purchase/notes/ReceivedLineEditor.h"
#include "purchase/notes/ord02b.h"
#include "purchase/orders/CustomerOrderSupplyOpening.h"
#include "purchase/orders/Ord01d.h"
#include "purchase/orders/SupplierOrderOpening.h"
#include "purchase/orders/SupplierOrderPrintOpening.h"
#include "purchase/returns/bol02b.h"
#include "purchase/returns/fat07.h"
#include "sales/counter/CounterListForms.h"
#include "sales/counter/ven07.h"
#include "sales/counter/ven07e.h"
#include "sales/deferred/DeferredPrintForm.h"
#include "sales/deferred/bol07.h"
#include "sales/deliverynotes/bol01.h"
#include "sales/deliverynotes/bol01a.h"
#include "sales/deliverynotes/bol10.h"
#include "sales/invoices/InvoiceDialog.h"
#include "sales/invoices/InvoicePrintForm.h"
#include "sales/invoices/bol02a.h"
#include "sales/lists/CheckListForm.h"
#include "sales/lists/fat01.h"
#include "sales/lists/fil03.h"
#include "sales/orders/ven06.h"
#include "sales/routes/creacar.h"
#include "sales/routes/gir01.h"
#include "sales/routes/gir03.h"
#include "sales/routes/prt16.h"
#include "sales/sheets/SheetEntryBase.h"
#include "sales/sheets/SheetEntryForm.h"
#include "sales/sheets/bol02c.h"
#include "sales/sheets/ddc01.h"
#include "stats/AbcListForms.h"
#include "stats/AgentStatsForms.h"
#include "stats/AgentTurnoverForms.h"
#include "stats/SupplierStatsForms.h"
#include "stats/TurnoverForms.h"
#include "stock/InventoryConfirmationForm.h"
#include "stock/InventoryControlListForm.h"
#include "stock/InventoryEntryForm.h"
#include "stock/InventoryGroupForm.h"
#include "stock/InventoryKinds.h"
#include "stock/InventoryListForm.h"
#include "stock/ItemSelectionForm.h"
#include "stock/StockCheckGridForm.h"
#include "stock/StockControlListForm.h"
#include "support/AppFixture.h"

// No form opened by another ends the program: every form name an opener
// hands a typed opening to (FormRegistry::show<F>, open<F>, load<F>,
// showFor<F>, openFor<F>) names, in the catalogue, a form that is an F,
// which the registry would otherwise refuse with std::logic_error as the
// opener acts. The openers are read from the sources: a name written in the
// call (or assigned just before it, or a constant of the file) is checked
// as it stands; a name the opener takes at run time (a layout's form, a
// catalogue's setup, a parameter) is walked over what the program's own
// tables and functions give for it, and every such opener must be named in
// the walks below, so none is forgotten.

namespace orva {
namespace form_opener_types_test {

using namespace test::opener_scan;

// Whether a form is of the type an opener asks, by the type as the opener
// spells it, without its namespaces.
using TypeCheck = std::function<bool(const Form&)>;

template <class F>
TypeCheck is() {
  return [](const Form& form) { return dynamic_cast<const F*>(&form) != nullptr; };
}

const std::map<std::string, TypeCheck>& typeChecks() {
  static const std::map<std::string, TypeCheck> checks{
      {"AgentStatsResult", is<stats::AgentStatsResult>()},
      {"AgentTurnoverForm", is<stats::AgentTurnoverForm>()},
      {"CheckListForm", is<sales::CheckListForm>()},
      {"CommissionRowsForm", is<CommissionRowsForm>()},
      {"CounterListForm", is<sales::CounterListForm>()},
      {"CustomerColumnsTarget", is<master::CustomerColumnsTarget>()},
      {"CustomerOrderSupplyTarget", is<purchase::CustomerOrderSupplyTarget>()},
      {"DaysSaleTarget", is<app::DaysSaleTarget>()},
      {"DocumentEntryForm", is<DocumentEntryForm>()},
      {"InventoryEntryForm", is<stock::InventoryEntryForm>()},
      {"ItemLookupTarget", is<ItemLookupTarget>()},
      {"ListItemLookupTarget", is<ListItemLookupTarget>()},
      {"ListPickGrid", is<items::ListPickGrid>()},
      {"LookupTarget", is<LookupTarget>()},
      {"OpenedOn<ChartSelection>", is<OpenedOn<exchange::ChartSelection>>()},
      {"Ord01c", is<purchase::Ord01c>()},
      {"Ord01d", is<purchase::Ord01d>()},
      {"OrderListPickTarget", is<items::OrderListPickTarget>()},
      {"OrderReceiptTarget", is<purchase::OrderReceiptTarget>()},
      {"PartyLookupTarget", is<PartyLookupTarget>()},
      {"PickGridOpened", is<items::PickGridOpened>()},
      {"PickedDocumentEntry", is<items::PickedDocumentEntry>()},
      {"PriceListLookup", is<PriceListLookup>()},
      {"PriceListTarget", is<PriceListTarget>()},
      {"RangePrintTarget", is<app::RangePrintTarget>()},
      {"ReceivedLineEditor", is<purchase::ReceivedLineEditor>()},
      {"RouteCustomerLookupTarget", is<RouteCustomerLookupTarget>()},
      {"SheetEntryBase", is<sales::SheetEntryBase>()},
      {"SingleDocumentPrint", is<documents::SingleDocumentPrint>()},
      {"SupplierListForm", is<purchase::SupplierListForm>()},
      {"SupplierOrderEntryTarget", is<purchase::SupplierOrderEntryTarget>()},
      {"age04", is<age04>()},
      {"art07i", is<items::art07i>()},
      {"art07o", is<art07o>()},
      {"art09", is<stock::art09>()},
      {"art09b", is<stock::art09b>()},
      {"art11", is<items::art11>()},
      {"art13", is<art13>()},
      {"art18", is<stock::art18>()},
      {"art20", is<art20>()},
      {"bol01", is<sales::bol01>()},
      {"bol01a", is<sales::bol01a>()},
      {"bol02", is<sales::bol02>()},
      {"bol02a", is<sales::bol02a>()},
      {"bol02b", is<purchase::bol02b>()},
      {"bol02c", is<sales::bol02c>()},
      {"bol02d", is<sales::bol02d>()},
      {"bol07", is<sales::bol07>()},
      {"bol10", is<sales::bol10>()},
      {"cli05", is<cli05>()},
      {"creacar", is<sales::creacar>()},
      {"ddc01", is<sales::ddc01>()},
      {"e128b", is<items::e128b>()},
      {"ean01", is<items::ean01>()},
      {"ean02", is<items::ean02>()},
      {"fat01", is<sales::fat01>()},
      {"fat07", is<purchase::fat07>()},
      {"for01", is<for01>()},
      {"gir01", is<sales::gir01>()},
      {"gir03", is<sales::gir03>()},
      {"gru01", is<stock::gru01>()},
      {"inv01", is<stock::inv01>()},
      {"inv04", is<stock::inv04>()},
      {"lis04", is<lis04>()},
      {"lis05", is<lis05>()},
      {"ord02b", is<purchase::ord02b>()},
      {"ord04b", is<purchase::ord04b>()},
      {"ord05a", is<purchase::ord05a>()},
      {"ord11", is<purchase::ord11>()},
      {"pag01a", is<pag01a>()},
      {"prt08", is<print::prt08>()},
      {"prt14", is<print::prt14>()},
      {"prt16", is<sales::prt16>()},
      {"prtscr", is<prtscr>()},
      {"sed01", is<sed01>()},
      {"sed02", is<sed02>()},
      {"sed03", is<sed03>()},
      {"sta02", is<stats::sta02>()},
      {"sta03w", is<stats::sta03w>()},
      {"sta04", is<stats::sta04>()},
      {"sta12", is<stats::sta12>()},
      {"tra01", is<tra01>()},
      {"ven06", is<sales::ven06>()},
      {"ven07", is<sales::ven07>()},
      {"ven07e", is<sales::ven07e>()},
  };
  return checks;
}

// The type as the opener spells it, without namespaces: "app::RangePrintTarget"
// is "RangePrintTarget".
std::string unqualified(const std::string& type) {
  static const std::regex kScope(R"(\b\w+::)");
  return std::regex_replace(type, kScope, "");
}

// The company print layouts a name may be chosen by: blank, digits, letters.
QStringList layouts() {
  QStringList all{QStringLiteral(" ")};
  for (char c = '0'; c <= '9'; ++c) all << QString(QChar(c));
  for (char c = 'A'; c <= 'Z'; ++c) all << QString(QChar(c));
  return all;
}

// Each form of a catalogue, built alone (neither loaded nor shown) once.
class BuiltForms {
 public:
  explicit BuiltForms(Context& ctx) : ctx_(ctx) {}
  Context& ctx() { return ctx_; }
  // The form registered as `name`; null when none is.
  const Form* of(const QString& name) {
    auto it = built_.find(name);
    if (it == built_.end()) it = built_.emplace(name, ctx_.forms().buildAlone(name)).first;
    return it->second.get();
  }

 private:
  Context& ctx_;
  std::map<QString, std::unique_ptr<Form>> built_;
};

// A form name and the type it must be; an empty type is the opener's own.
struct Named {
  QString form;
  std::string type;
};
using Walk = std::function<std::vector<Named>(BuiltForms& forms, std::vector<std::string>& unwalked)>;

Walk names(std::function<QStringList(Context&)> of) {
  return [of](BuiltForms& forms, std::vector<std::string>&) {
    std::vector<Named> out;
    for (const QString& form : of(forms.ctx())) out.push_back({form, {}});
    return out;
  };
}

Walk overLayouts(std::function<QStringList(Context&, const QString& layout)> of) {
  return names([of](Context& ctx) {
    QStringList all;
    for (const QString& layout : layouts()) all << of(ctx, layout);
    return all;
  });
}

// The names the callers of `function` pass as argument `index`.
Walk passedTo(const std::string& function, std::size_t index, const std::string& folder = {}) {
  return [=](BuiltForms&, std::vector<std::string>& unwalked) {
    std::vector<Named> out;
    for (const std::string& form : namesPassedTo(function, index, &unwalked, folder))
      out.push_back({QString::fromStdString(form), {}});
    return out;
  };
}

// Every registered form that is an F, built alone, with what `of` reads of it.
template <class F>
Walk ofEvery(std::function<QStringList(const F&)> of) {
  return [of](BuiltForms& forms, std::vector<std::string>&) {
    std::vector<Named> out;
    for (const QString& name : forms.ctx().forms().names())
      if (const auto* typed = dynamic_cast<const F*>(forms.of(name)))
        for (const QString& form : of(*typed)) out.push_back({form, {}});
    return out;
  };
}

// The look-ups: each name a caller passes to the look-up openers, with the
// type its opening asks; a look-up opened with no opening of its own takes
// the type the register's dispatch shows it through.
std::string lookupTypeOfOpening(const std::string& text, std::size_t at, const std::string& opening) {
  static const std::vector<std::pair<std::string, std::string>> kOpenings{
      {"PartyLookupOpening", "PartyLookupTarget"},
      {"ItemLookupOpening", "ItemLookupTarget"},
      {"SiteLookupOpening", "sed03"},
      {"LookupOpening", "LookupTarget"}};
  std::string spelled = opening;
  static const std::regex kIdentifier(R"(^\w+$)");
  if (std::regex_match(opening, kIdentifier)) {
    // A variable or parameter: its declared type, the nearest before (a
    // word ending in "LookupOpening", then the name before any of ";{}()").
    static const std::string kOpening = "LookupOpening";
    spelled.clear();
    for (std::size_t p = text.find(kOpening); p != std::string::npos && p + kOpening.size() <= at;
         p = text.find(kOpening, p + 1)) {
      const std::size_t end = p + kOpening.size();
      if (end < at && wordChar(text[end])) continue;
      std::size_t start = p;
      while (start > 0 && wordChar(text[start - 1])) --start;
      const std::size_t stop = std::min(at, text.find_first_of(";{}()", end));
      if (wholeWord(text, opening, end, stop) != std::string::npos) spelled = text.substr(start, end - start);
    }
  }
  for (const auto& [openingType, target] : kOpenings)
    if (spelled.find(openingType) != std::string::npos) return target;
  return {};
}

// The look-ups the register's dispatch shows by name, each with its type:
// in the dispatch, each `form == u"..."` comparison names the look-up the
// typed `showLookup<F>` after it shows.
std::map<std::string, std::string> dispatchedLookups() {
  const auto file = std::find_if(sourceTexts().begin(), sourceTexts().end(),
                                 [](const auto& f) { return f.first == "src/master/lookup/CallerRegister.cpp"; });
  if (file == sourceTexts().end()) return {};
  const std::string& text = file->second;
  static const std::regex kStep(R"re(form == u"(\w+)"|showLookup<(\w+)>|forms\.show\(form\))re");
  std::map<std::string, std::string> types;
  std::vector<std::string> pending;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kStep); it != std::sregex_iterator(); ++it) {
    if ((*it)[1].matched) {
      pending.push_back((*it)[1].str());
    } else {
      for (const std::string& form : pending) types[form] = (*it)[2].matched ? (*it)[2].str() : std::string();
      pending.clear();
    }
  }
  return types;
}

std::vector<Named> lookupNames(BuiltForms&, std::vector<std::string>& unwalked) {
  struct Opener {
    std::string function;
    std::size_t name;
    std::size_t opening;  // the argument holding the opening
    std::string folder;
  };
  // The look-up openers, and the forms' own wrappers of them (an item
  // look-up of the supplier rows always hands an item opening).
  static const std::vector<Opener> kOpeners{{"openLookupFor", 3, 4, {}},
                                            {"showLookupFor", 2, 3, {}},
                                            {"openLookup", 0, 1, {}},
                                            {"openItemLookup", 0, 99, "items/supplierrows"}};
  const std::map<std::string, std::string> dispatched = dispatchedLookups();
  std::vector<Named> out;
  for (const Opener& opener : kOpeners) {
    for (const auto& [file, text] : sourceTexts()) {
      if (!under(file, opener.folder) || text.find(opener.function) == std::string::npos) continue;
      for (const WordBefore& call : wordsBefore(text, opener.function, '(')) {
        const std::size_t open = call.next;
        const std::vector<std::string> args = callArguments(text, open);
        // A definition, or the register's own calls of its dispatch.
        static const std::regex kNoName(R"(\bconst\b|&\s*\w+$|^forms$|forms\(\)$)");
        if (args.size() <= opener.name || args[opener.name].empty() || std::regex_search(args[opener.name], kNoName))
          continue;
        const std::string where = file + ":" + std::to_string(lineAt(text, open));
        Names n = resolveName(text, open, args[opener.name]);
        // A name read from a look-up kind's table of setups.
        if (!n.known && args[opener.name].find("partyLookUp") != std::string::npos) {
          static const std::vector<std::string> kSetups = [] {
            static const std::regex kSetup(R"re(\.partyLookUp\s*=\s*"(\w+)")re");
            std::vector<std::string> all;
            for (const auto& source : sourceTexts()) {
              const std::string& setups = source.second;
              if (setups.find(".partyLookUp") == std::string::npos) continue;
              for (auto s = std::sregex_iterator(setups.begin(), setups.end(), kSetup); s != std::sregex_iterator(); ++s)
                all.push_back((*s)[1].str());
            }
            return all;
          }();
          n = Names{};
          n.forms = kSetups;
        }
        if (!n.known) {
          // A wrapper's own parameter: its callers are walked as openers.
          if (args[opener.name] != "form") unwalked.push_back(where + " " + args[opener.name]);
          continue;
        }
        std::string type = opener.function == "openItemLookup" ? "ItemLookupTarget" : std::string();
        if (type.empty() && args.size() > opener.opening) type = lookupTypeOfOpening(text, open, args[opener.opening]);
        for (const std::string& form : n.forms) {
          std::string asked = type;
          if (asked.empty()) {
            const auto d = dispatched.find(form);
            // Not in the dispatch, or in its last branch: shown by name alone.
            if (d == dispatched.end() || d->second.empty()) continue;
            asked = d->second;
          }
          out.push_back({QString::fromStdString(form), asked});
        }
      }
    }
  }
  return out;
}

// The openers that take their form's name at run time, each with the walk
// of the names it can be given: by file, the type asked ("*" any, when the
// walk gives each name its own) and the name as written.
struct RunTimeOpener {
  std::string file;
  std::string type;
  std::string name;
  Walk walk;
  bool opens(const OpenerCall& call) const {
    return file == call.file && (type == "*" || type == unqualified(call.type)) && name == call.name;
  }
};

const std::vector<RunTimeOpener>& runTimeOpeners() {
  using stock::InventoryKindRules;
  static const std::vector<RunTimeOpener> openers{
      // The main menu's print entries, and the counter's toolbar key.
      {"src/app/MainMenuEntries.cpp", "RangePrintTarget", "form", overLayouts([](Context& ctx, const QString& layout) {
         ctx.ws().prgfat = layout;
         QStringList forms;
         for (const MenuEntry& entry : mainMenuEntries())
           if (menuEntryPrintsRange(ctx, entry.control)) forms << menuEntryForm(ctx, entry.control);
         return forms;
       })},
      {"src/app/MainMenuEntries.cpp", "DaysSaleTarget", "form", overLayouts([](Context& ctx, const QString& layout) {
         ctx.ws().prgfat = layout;
         return QStringList{toolbarForm(ctx, QStringLiteral("cont"))};
       })},
      // A document picked in a list opens in its kind's entry.
      {"src/documentforms/DocumentPick.cpp", "*", "form", names([](Context&) {
         QStringList forms;
         for (const DocumentKind kind : {DocumentKind::DeliveryNote, DocumentKind::Invoice, DocumentKind::CreditNote})
           forms << entryFormOf(kind);
         return forms;
       })},
      {"src/documentforms/NoteTransportDialog.cpp", "*", "print", overLayouts([](Context&, const QString& layout) {
         QStringList forms;
         for (const QString& type : {QString(), QString(app::doccode::kDdtVen), QString(app::doccode::kDdtVen4)})
           forms << notePrintForm(layout, type);
         return forms;
       })},
      {"src/exchange/charts/ChartForms.cpp", "*", "chart", names([](Context&) {
         QStringList forms;
         for (const exchange::DueDateParty party : {exchange::DueDateParty::Supplier, exchange::DueDateParty::Customer})
           for (const bool pie : {true, false}) forms << exchange::dueDateChart(party, pie);
         return forms;
       })},
      // The check selections' lists.
      {"src/sales/lists/CheckSelectionForm.cpp", "CheckListForm", "list_",
       names([](Context&) { return QStringList{QStringLiteral("fil03a"), QStringLiteral("fil03")}; })},
      // The agents' commissions: the per-item form, the list look-up.
      {"src/master/commissions/CommissionRowsForm.cpp", "*", "name", passedTo("openCommissions", 1)},
      {"src/master/commissions/ListCommissionForm.cpp", "*", "setup_.listLookup",
       ofEvery<ListCommissionForm>([](const ListCommissionForm& f) { return QStringList{f.setup().listLookup}; })},
      {"src/master/commissions/ListCommissionForm.cpp", "*", "setup_.itemForm",
       ofEvery<ListCommissionForm>([](const ListCommissionForm& f) { return QStringList{f.setup().itemForm}; })},
      // The look-ups.
      {"src/master/lookup/CallerRegister.cpp", "*", "form", lookupNames},
      // The price-list catalogues' buttons.
      {"src/master/pricelists/ListCatalogueForm.cpp", "*", "form", ofEvery<ListCatalogueForm>([](const ListCatalogueForm& f) {
         const ListCatalogueSetup& s = f.setup();
         return QStringList{s.headerForm, s.newForm, s.printForm, s.itemsForm};
       })},
      // The supplier documents' selections and lists.
      {"src/purchase/lists/SupplierListForm.cpp", "*", "name", passedTo("showSupplierList", 1)},
      {"src/purchase/lists/SupplierSelectionForm.cpp", "*", "list", passedTo("leaveForList", 0)},
      {"src/purchase/lists/ord03.cpp", "*", "entry", overLayouts([](Context&, const QString& layout) {
         return QStringList{purchase::supplierOrderForm(layout, purchase::OrderOpening::Button),
                            purchase::supplierOrderForm(layout, purchase::OrderOpening::Grid)};
       })},
      {"src/purchase/lists/ord05.cpp", "*", "form", overLayouts([](Context&, const QString& layout) {
         return QStringList{purchase::supplierOrderForm(layout, purchase::OrderOpening::Button),
                            purchase::supplierOrderForm(layout, purchase::OrderOpening::Grid)};
       })},
      {"src/purchase/notes/ReceivedLineEditor.cpp", "*", "editor", passedTo("receivedLineSearch", 2)},
      {"src/purchase/orders/SupplierOrderForm.cpp", "*", "form", passedTo("bolla", 0, "purchase/orders")},
      {"src/purchase/orders/SupplierOrderPrintOpening.cpp", "*", "form", overLayouts([](Context&, const QString& layout) {
         QStringList forms;
         for (const auto caller : {purchase::OrderPrintCaller::Order, purchase::OrderPrintCaller::OrderWithCustomer,
                                   purchase::OrderPrintCaller::List})
           forms << purchase::supplierOrderPrintForm(layout, caller);
         return forms;
       })},
      {"src/sales/counter/CounterListForms.cpp", "*", "name", passedTo("showCounterList", 1)},
      // The invoice and note runs' print forms, by the company's layout.
      {"src/sales/deferred/bol03.cpp", "*", "print",
       overLayouts([](Context&, const QString& layout) { return QStringList{sales::deferredInvoicePrintForm(layout)}; })},
      {"src/sales/invoices/InvoiceDialog.cpp", "*", "print", overLayouts([](Context&, const QString& layout) {
         FixedText<1> code(layout);
         return QStringList{sales::layoutPrintForm(code), sales::counterSaleInvoicePrintForm(layout)};
       })},
      {"src/sales/invoices/bol02a.cpp", "*", "print", overLayouts([](Context&, const QString& layout) {
         FixedText<1> code(layout);
         return QStringList{sales::layoutPrintForm(code)};
       })},
      {"src/sales/lists/fat01.cpp", "*", "form", overLayouts([](Context& ctx, const QString& layout) {
         return QStringList{sales::invoiceReprintForm(ctx.forms(), layout)};
       })},
      {"src/sales/lists/fil03.cpp", "*", "form", names([](Context&) {
         QStringList forms;
         for (char a = 'A'; a <= 'Z'; ++a)
           for (char b = 'A'; b <= 'Z'; ++b) forms << sales::batchReprintForm(QString(QChar(a)) + QChar(b));
         return forms;
       })},
      {"src/sales/orders/ven02.cpp", "*", "form", passedTo("pickGrid", 0, "sales/orders")},
      // The delivery sheets: their entry by layout, their invoice dialog.
      {"src/sales/sheets/SheetEntryBase.cpp", "*", "invoiceForm_",
       ofEvery<sales::SheetEntryBase>([](const sales::SheetEntryBase& f) { return QStringList{f.invoiceForm()}; })},
      {"src/sales/sheets/bol02c.cpp", "*", "print",
       overLayouts([](Context&, const QString& layout) { return QStringList{app::invoicePrintForm(layout)}; })},
      {"src/sales/sheets/ddc01.cpp", "*", "sheetEntryForm(ws.prgfat.str())",
       overLayouts([](Context&, const QString& layout) { return QStringList{sales::sheetEntryForm(layout)}; })},
      {"src/sales/sheets/ddc03.cpp", "*", "entry",
       overLayouts([](Context&, const QString& layout) { return QStringList{sales::sheetEntryForm(layout)}; })},
      // The stock selections' lists.
      {"src/stock/InventoryControlSelectionForm.cpp", "*", "list",
       names([](Context&) { return QStringList{stock::kInventoryControlSelection.list}; })},
      {"src/stock/StockCheckSelectionForm.cpp", "*", "list",
       names([](Context&) { return QStringList{stock::kStockCheckSelection.list}; })},
      {"src/stock/StockControlSelectionForm.cpp", "*", "list", names([](Context&) {
         return QStringList{stock::kStockControlSelection.list, stock::kBelowMinimumSelection.list};
       })},
      // An inventory opens in its kind's entry.
      {"src/stock/InventoryForms.cpp", "*", "opening.kind->form", names([](Context&) {
         return QStringList{stock::kSingleItemsInventory.form, stock::kWholeInventory.form};
       })},
      {"src/stock/InventoryFrontForm.cpp", "*", "kind->form", names([](Context&) {
         return QStringList{stock::kSingleItemsInventory.form, stock::kWholeInventory.form};
       })},
  };
  return openers;
}

// Whether `form`, when registered, builds a form of `type`: a failure
// message otherwise. A name not registered opens nothing (the openers ask
// the registry first, or get null).
std::string mismatch(BuiltForms& forms, const QString& form, const std::string& type, const std::string& where,
                     int* checked = nullptr) {
  if (form.trimmed().isEmpty() || !forms.ctx().forms().has(form)) return {};
  const auto check = typeChecks().find(unqualified(type));
  if (check == typeChecks().end()) return where + ": the test knows no type " + type + " (add it to typeChecks)";
  if (checked) ++*checked;
  const Form* built = forms.of(form);
  if (!built) return where + ": " + form.toStdString() + " builds no form";
  if (!check->second(*built)) return where + ": " + form.toStdString() + " is opened as a " + type + " and is none";
  return {};
}

// The whole catalogue, and its forms built once for the tests that walk it.
class FormOpenerTypesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fx_ = new test::AppFixture;
    registerForms(fx_->ctx());
    forms_ = new BuiltForms(fx_->ctx());
  }
  static void TearDownTestSuite() {
    delete forms_;
    delete fx_;
  }
  static BuiltForms& forms() { return *forms_; }

  int checked = 0;

 private:
  static inline test::AppFixture* fx_ = nullptr;
  static inline BuiltForms* forms_ = nullptr;
};

// The names written at the call, a constant or a variable set just before.
TEST_F(FormOpenerTypesTest, EveryNameWrittenAtAnOpenerBuildsTheFormItOpens) {
  const std::vector<OpenerCall> calls = openerCalls();
  ASSERT_GT(calls.size(), 150u) << "the openers are read from " << ORVA_SOURCE_DIR;
  for (const OpenerCall& call : calls)
    for (const std::string& form : call.names.forms) {
      const std::string fault = mismatch(forms(), QString::fromStdString(form), call.type, call.where(), &checked);
      EXPECT_TRUE(fault.empty()) << fault;
    }
  EXPECT_GT(checked, 130);
}

// The names an opener takes at run time, walked over the program's own
// tables; an opener not walked here fails, and so does a walk whose opener
// has gone.
TEST_F(FormOpenerTypesTest, EveryNameAnOpenerTakesAtRunTimeBuildsTheFormItOpens) {
  std::set<const RunTimeOpener*> walked;
  for (const OpenerCall& call : openerCalls()) {
    if (call.names.known || call.names.own) continue;
    const auto listed = std::find_if(runTimeOpeners().begin(), runTimeOpeners().end(),
                                     [&](const RunTimeOpener& o) { return o.opens(call); });
    EXPECT_NE(listed, runTimeOpeners().end())
        << call.where() << " opens a " << call.type << " named by " << call.name
        << " at run time: walk the names it can take in runTimeOpeners()";
    if (listed == runTimeOpeners().end()) continue;
    walked.insert(&*listed);
    std::vector<std::string> unwalked;
    const std::vector<Named> named = listed->walk(forms(), unwalked);
    for (const std::string& u : unwalked) ADD_FAILURE() << call.where() << ": a name its walk cannot follow, " << u;
    EXPECT_FALSE(named.empty()) << call.where() << ": its walk gives no name";
    for (const Named& n : named) {
      const std::string fault = mismatch(forms(), n.form, n.type.empty() ? call.type : n.type, call.where(), &checked);
      EXPECT_TRUE(fault.empty()) << fault;
    }
  }
  for (const RunTimeOpener& o : runTimeOpeners())
    EXPECT_TRUE(walked.count(&o)) << o.file << " " << o.name << ": no such opener any more";
  EXPECT_GT(checked, 500);
}

// The reading itself, on a small text: what is an opener, and what its name
// comes to.
TEST(FormOpenerScan, ReadsTheOpenersAndTheirNames) {
  const std::string text =
      "void f(const QString& form) {\n"
      "  forms().show<PriceListTarget>(QStringLiteral(\"prt12b\"), opening);\n"     // 2: a literal
      "  const QString list = pie ? QStringLiteral(\"gra02\") : QStringLiteral(\"gra03\");\n"
      "  registry.show<OpenedOn<ChartSelection>>(list, chosen);\n"                 // 4: a conditional before
      "  forms().showFor<art07o>(*this, form, search);\n"                          // 5: a parameter
      "  // forms().show<art20>(QStringLiteral(\"art20\"), card);\n"              // 6: a comment
      "  forms().show(QStringLiteral(\"cli05\"));\n"                              // 7: untyped
      "  if (a < b && c > d) return;\n"                                           // 8: no template
      "  registry.open<DocumentEntryForm>(formName(), other);\n"                  // 9: its own name
      "}\n";
  const std::vector<OpenerCall> calls = openerCallsIn("t.cpp", text);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].line, 2);
  EXPECT_EQ(calls[0].type, "PriceListTarget");
  EXPECT_EQ(calls[0].names.forms, std::vector<std::string>{"prt12b"});
  EXPECT_EQ(calls[1].type, "OpenedOn<ChartSelection>");
  EXPECT_EQ(calls[1].names.forms, (std::vector<std::string>{"gra02", "gra03"}));
  EXPECT_TRUE(calls[1].names.known);
  EXPECT_EQ(calls[2].name, "form");
  EXPECT_FALSE(calls[2].names.known);
  EXPECT_TRUE(calls[3].names.own);
}

// The walk fails on a form that does not take its opening: the supplier
// price-list print registered as a plain form, as it once was.
TEST(FormOpenerTypes, AFormThatDoesNotTakeItsOpeningFails) {
  class PlainForm : public Form {
   public:
    explicit PlainForm(Context& ctx) : Form(ctx, QStringLiteral("prt12b")) {}
  };
  test::AppFixture fx;
  registerForms(fx.ctx());
  fx.ctx().forms().registerForm(QStringLiteral("prt12b"), [&fx] { return new PlainForm(fx.ctx()); });
  BuiltForms forms(fx.ctx());
  const auto catalogue = std::find_if(runTimeOpeners().begin(), runTimeOpeners().end(), [](const RunTimeOpener& o) {
    return o.file == "src/master/pricelists/ListCatalogueForm.cpp";
  });
  ASSERT_NE(catalogue, runTimeOpeners().end());
  std::vector<std::string> unwalked, faults;
  for (const Named& n : catalogue->walk(forms, unwalked)) {
    const std::string fault = mismatch(forms, n.form, "PriceListTarget", "ListCatalogueForm.cpp");
    if (!fault.empty()) faults.push_back(fault);
  }
  EXPECT_EQ(faults, std::vector<std::string>{"ListCatalogueForm.cpp: prt12b is opened as a PriceListTarget and is none"});
}

}  // namespace form_opener_types_test
}  // namespace orva
