/*
 * Holds the main menu and the toolbar as two fixed tables and turns a chosen control or key into
 * an open form. A choice is looked up, refused when it needs a company and none is in hand,
 * resolved to a form name and shown through the context's form registry. Choices whose form
 * depends on the company's layout (`prgfat`) have an empty form in the tables and are resolved in
 * code. The two range prints also receive a year, numbers and a series to start from, and leave
 * that series in the working state. The run functions return false for the exit choice alone.
 */
#include "app/MainMenuEntries.h"

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "app/company/LayoutPrintForms.h"
#include "app/forms/DaysSaleOpening.h"
#include "app/forms/RangePrintOpening.h"

namespace orva {

namespace {

using C = CompanyCheck;

const QString kFile = QStringLiteral("&File");
const QString kTabelle = QStringLiteral("&Tabelle");
// The part before the slash repeats the text of `kTabelle`, so a change to one has to be made in
// the other. The whole path is not in mainMenus(), which names the top-level menus.
const QString kNumeratori = QStringLiteral("&Tabelle/&Numeratori");
const QString kArticoli = QStringLiteral("&Articoli");
const QString kClienti = QStringLiteral("&Clienti");
const QString kFornitori = QStringLiteral("&Fornitori");
const QString kAgenti = QStringLiteral("&Agenti");
const QString kTrasportatori = QStringLiteral("&Trasportatori");
const QString kVendite = QStringLiteral("&Vendite");
const QString kAcquisti = QStringLiteral("&Acquisti");
const QString kStatistiche = QStringLiteral("&Statistiche");
const QString kStampe = QStringLiteral("&Stampe");
const QString kInventari = QStringLiteral("&Inventari");
const QString kUtilita = QStringLiteral("&Utilità");
// Built like `kNumeratori`: its first part has to stay equal to `kUtilita`.
const QString kEsporta = QStringLiteral("&Utilità/Esporta file");

// Exit has a different name in each table. These two must match the rows "mnuesci" and "usci", or
// the run functions would no longer return false for them.
const QString kExitControl = QStringLiteral("mnuesci");
const QString kExitKey = QStringLiteral("usci");

// The first row with exactly this control wins, case included ("Stacli", "VENDIR"), so a control
// name must stay unique. The pointer goes into a static list and remains valid for the whole run.
const MenuEntry* findEntry(const QString& control) {
  for (const MenuEntry& e : mainMenuEntries())
    if (e.control == control) return &e;
  return nullptr;
}

// Same search for the toolbar's keys, which are separate names from the menu's controls: "lis"
// here opens the form that "mnucoli" opens there.
const ToolbarButton* findButton(const QString& key) {
  for (const ToolbarButton& b : mainToolbar())
    if (b.key == key) return &b;
  return nullptr;
}

// The layouts whose invoice print form "Stampa fatture" opens: every one
// with a form but "A", whose form the delivery-sheet invoices reach.
const QStringList kMenuInvoiceLayouts{"1", "2", "3", "4", "6", "7", "8", "9"};

// The invoice print form of the company's layout that the menu opens.
QString menuInvoicePrintForm(const WorkingState& ws) {
  const QString layout = ws.prgfat.trimmed();
  // Another layout gives an empty name, and runMenuEntry then shows no form. " 2 " is trimmed to
  // "2" and gets the form of layout 2.
  return kMenuInvoiceLayouts.contains(layout) ? app::invoicePrintForm(layout) : QString();
}

// The layouts whose invoice print forms propose the year of the document
// last worked on (`annodoc`) rather than the working year.
const QStringList kDocumentYearLayouts{"2", "3", "4", "6", "7"};

// The document type whose documents a print entry of the menu prints: its
// form prints the series of that type, which the entry hands it (none when
// the entry is no such print).
QString printedDocumentType(const QString& control, const WorkingState& ws) {
  // The invoice type follows the company's layout, while the delivery-note type below is the same
  // for every company.
  if (control == u"mnustafat") return app::newInvoiceType(ws.prgfat.str());
  if (control == u"mnustabol") return app::doccode::kDdtVen;
  return {};
}

// What a print entry hands its form: the range printed or proposed last
// (`nrdal`/`nral`), of the company in hand and of the series `series`, in
// the working year, or for the invoice layouts that propose it the year of
// the document last worked on.
app::RangePrintOpening menuPrintOpening(const WorkingState& ws, const QString& control, const QString& series) {
  // With layout "2", `annodoc` 2023 and `annolav` 2024, the invoice print opens on 2023 and the
  // delivery-note print on 2024. With layout "1" both open on 2024.
  const bool documentYear = control == u"mnustafat" && kDocumentYearLayouts.contains(ws.prgfat.trimmed());
  return app::RangePrintOpening::range({ws.codsoc, documentYear ? ws.annodoc : ws.annolav, ws.nrdal, series.trimmed()},
                                       ws.nral);
}

// True means the choice was refused and the clerk already told why, so a caller just stops. A
// company code of 0 stands for no company chosen. The two required checks refuse alike and differ
// in the message alone.
bool companyRefused(Context& ctx, CompanyCheck check) {
  if (check == CompanyCheck::None || ctx.ws().codsoc != 0) return false;
  ctx.messages().info(check == CompanyCheck::RequiredVariant ? kMsgNoCompanyVariant : kMsgNoCompany);
  return true;
}

// Ampersands are dropped first because one divider row starts with "&_". An empty caption is not a
// divider.
bool isDivider(const QString& caption) {
  QString c = caption;
  c.remove(u'&');
  return !c.isEmpty() && c.count(u'_') == c.size();
}

}  // namespace

const QStringList& mainMenus() {
  // The order of this list is separate from the rows of the entry table. A menu added to one has
  // to be added to the other.
  static const QStringList menus{kFile, kTabelle, kArticoli, kClienti, kFornitori, kAgenti, kTrasportatori,
                                 kVendite, kAcquisti, kStatistiche, kStampe, kInventari, kUtilita};
  return menus;
}

const QList<MenuEntry>& mainMenuEntries() {
  // Each row gives menu, caption, control, company check and form. An empty form marks the exit, a
  // divider, or an entry whose form menuEntryForm works out from the layout. The list is built at
  // the first call and shared afterwards.
  static const QList<MenuEntry> entries{
      {kFile, "&Selezione Archivio", "selfile", C::None, "arc01"},
      {kFile, "&Copia Archivio", "copiarch", C::None, "arc02"},
      {kFile, "&Cancellazione Archivi", "canarc", C::Required, "Uti01"},
      {kFile, "&Esci", "mnuesci", C::None, ""},
      {kTabelle, "&Società", "mnute", C::None, "ute08"},
      {kTabelle, "&Banche e Cassa", "mnubaca", C::None, "ban01"},
      {kTabelle, "&Pagamenti", "mnupag", C::None, "pag03"},
      {kTabelle, "&Modalità di Pagamento", "modpag", C::None, "pag02"},
      {kTabelle, "&Aliquote Iva", "mnuali", C::None, "ali01"},
      {kTabelle, "&Categorie", "mnucat", C::None, "cat01"},
      {kTabelle, "Gruppi e Sottogruppi Merc.", "grusot", C::None, "ali03"},
      {kTabelle, "&Modelli", "mnucol", C::None, "col01"},
      {kNumeratori, "Aggiungi nuova sigla numeratori", "aggnum", C::None, "num03"},
      {kNumeratori, "&Modifica Numeratori", "modnum", C::Required, "num01"},
      {kNumeratori, "&Crea Numeratori Nuovo Anno", "creanum", C::Required, "num02"},
      {kTabelle, "&Documenti abilitati", "tabdoc", C::None, "ali04"},
      {kTabelle, "&Operatori", "mnucomm", C::None, "com01"},
      {kTabelle, "Tabella DdC", "tabddc", C::Required, "ddc04"},
      {kArticoli, "&Gestione Articoli", "mnucoli", C::None, "lis01"},
      {kArticoli, "&Listini", "mnulis", C::None, "lis06"},
      {kArticoli, "Gestione Listini con &Data Validità", "mnulisdat", C::None, "lis08"},
      {kArticoli, "&Giacenze Articoli", "mnugiac", C::None, "lis02"},
      {kArticoli, "Controllo Articoli Scorta Minima", "ctrsm", C::None, "lis02a"},
      {kArticoli, "Gestione etichette Ean 128", "ena128", C::None, "e128a"},
      {kClienti, "&Archivio Clienti", "mnuac", C::None, "cli02"},
      {kClienti, "&Stampa Dati Clienti", "stadacli", C::None, "prt06"},
      {kClienti, "&Stampa Etichette Clienti", "mnustaeti", C::None, "prt07"},
      {kFornitori, "&Archivio Fornitori", "mafor", C::None, "for02"},
      {kFornitori, "&Stampa Dati Fornitori", "stadafor", C::None, "prt01"},
      {kFornitori, "&Agenti Fornitori", "mnuagef", C::None, "ute05"},
      {kFornitori, "Fatturato Agenti Fornitori", "fagefor", C::Required, "age03f"},
      {kFornitori, "&Listini Fornitori", "mlisfor", C::None, "ord06"},
      {kAgenti, "&Anagrafiche Agenti", "anage", C::None, "ute02"},
      {kAgenti, "&Fatturato per Agente", "fatage", C::Required, "age03"},
      {kTrasportatori, "Anagrafica Trasportatori", "anatrasp", C::None, "tra03"},
      {kTrasportatori, "Gestione Magazzini", "gesmagz", C::None, "sta13"},
      {kTrasportatori, "Controllo Documenti per Trasportatore", "ctrdoctra", C::Required, "FIL05"},
      {kVendite, "&Scarico ordini da Terminalino", "mnuacqor", C::None, "ricord"},
      {kVendite, "&Acquisizione ordini", "acqord", C::None, "acqmetex"},
      {kVendite, "Creazione Ordini da Listini Clienti", "crea_ord_dl", C::Required, "creaord"},
      {kVendite, "&Gestione Ordini  ", "mnuven", C::Required, "ven05"},
      {kVendite, "Creazione e Stampa DdC", "creaddcm", C::Required, ""},
      {kVendite, "&Gestione DdC", "gesddc", C::Required, "ddc03"},
      {kVendite, "Stampa DDC", "sta_ddc", C::None, "creaddc3"},
      {kVendite, "Cancellazione Ordini", "cancordi", C::None, "ven09"},
      {kVendite, "________________________________", "sfsfsfsfsf", C::None, ""},
      {kVendite, "&Gestione DDT", "gesbol", C::Required, "bol05"},
      {kVendite, "&Stampa DDT", "mnustabol", C::Required, "prt11"},
      {kVendite, "&Fatturazione differita", "gesfdif", C::None, "bol03"},
      {kVendite, "&Gestione Fatture e Note Credito", "gesfat", C::Required, "fat03"},
      {kVendite, "&Stampa fatture", "mnustafat", C::Required, ""},
      {kVendite, "&Controllo DDT e Fatture", "mnusel", C::Required, "FIL02"},
      {kVendite, "&_______________________________", "mnuctrbo", C::None, ""},
      {kVendite, "VENDITA DIRETTA", "VENDIR", C::Required, "ven08"},
      {kVendite, "CHIUSURA GIORNALIERA", "chiugg", C::None, "ven10"},
      {kVendite, "Selezioni", "cancord", C::Required, "FIL01"},
      {kAcquisti, "&Ordini a Fornitori", "mnuordfor", C::Required, "ord03"},
      {kAcquisti, "&Bolle Fornitori", "mbofor", C::RequiredVariant, "ord14"},
      {kAcquisti, "&ControFatture Fornitori", "fatfor", C::Required, "ord09"},
      {kAcquisti, "&Resi a Fornitori", "mresfor", C::Required, "fat05"},
      {kAcquisti, "Selezioni", "mnusela", C::Required, "FIL04"},
      {kStatistiche, "&Grafici Scadenze Fornitori ", "mnugrafor", C::Required, "gra01"},
      {kStatistiche, "&Grafici Scadenze Clienti", "mnugracli", C::Required, "gra04"},
      {kStatistiche, "&Agenda Scadenze Fornitori", "mnusf", C::Required, "calend"},
      {kStatistiche, "&Agenda Scadenze Clienti", "mnuasc", C::Required, "calendc"},
      {kStatistiche, "&Totale Fatturato per Anno", "totfat", C::None, "sta05"},
      {kStatistiche, "&Statistiche Fornitori", "stafor", C::None, "sta03"},
      {kStatistiche, "&Statistiche Clienti", "Stacli", C::Required, "sta01"},
      {kStatistiche, "&Statistiche Agenti", "staagen", C::Required, "sta07"},
      {kStatistiche, "&Statistiche Articolo", "statart", C::Required, "sta10"},
      {kStatistiche, "&Lista ABC Acquisti", "labc", C::None, "sta11"},
      {kStampe, "&Utenti", "staute", C::None, "prt02"},
      {kStampe, "&Pagamenti", "stapag", C::None, "prt03"},
      {kStampe, "&Modalità di Pagamento", "stamodp", C::None, "prt04"},
      {kStampe, "&Categorie", "stacat", C::None, "prt05"},
      {kInventari, "Acquisizione dati da File EACQ-Eco486", "eacq", C::None, "Trxinvme2"},
      {kInventari, "&Stampa Lista Articoli per Rilevazione dati", "stalisart", C::None, "art17"},
      {kInventari, "Controllo Inventario da Terminalino WI-FI", "ctrWF", C::Required, "lis02b"},
      {kInventari, "&Azzeramento Quantità", "azzqta", C::None, "art19"},
      {kInventari, "&Gestione Inventari", "gesinv", C::Required, "inv03"},
      {kInventari, "&Sistema quantità movimentate", "msismov", C::Required, "sta06"},
      {kUtilita, "Sblocca fatture già trasmesse in C.G.", "sblo_fat", C::None, "uti03"},
      {kUtilita, "&Allineamento Archivi", "mnualli", C::None, "lis03"},
      {kUtilita, "&Trasmissione  Archivi  ai terminalini", "premet", C::None, "trxdat"},
      {kUtilita, "Ricezione dati terminalini", "ricterm", C::None, "ricdat"},
      {kUtilita, "&Elaborazione dati per Commercialista", "traxqem", C::None, "trxqem"},
      {kUtilita, "&Elaborazione dati per CIPAC", "mnucipa", C::None, "trxmov"},
      {kUtilita, "Importa file ", "impfil", C::None, "creart"},
      {kUtilita, "Esporta dati Fatture tipo FILCONAD", "filconad", C::None, "trxmov2"},
      {kEsporta, "Esporta file per la Capitale", "espcap", C::None, "trxmov3"},
      {kEsporta, "Esporta file per Discount TODIS", "todis", C::None, "trxmov4"},
      {kEsporta, "Esporta dati vs. Cont.Prassi", "prassi", C::None, "trxprassi"},
      {kEsporta, "Esporta file vs. Team System", "imppn", C::None, "trxteamsystem"},
  };
  return entries;
}

const QList<ToolbarButton>& mainToolbar() {
  // Each row gives caption, key, company check and form. The form is empty for the exit and for
  // "ven", which toolbarForm resolves. A button may ask for a company where the menu entry with
  // the same form does not, as "cli" does and "mnuac" does not.
  static const QList<ToolbarButton> buttons{
      {" Uscita ", "usci", C::None, ""},
      {"Società", "soc", C::None, "ute08"},
      {"Articoli", "lis", C::None, "lis01"},
      {"Clienti", "cli", C::Required, "cli02"},
      {"Ordini Cli.", "ven", C::Required, ""},
      {"DDT", "ddt", C::Required, "bol05"},
      {"Fatture", "fat", C::Required, "fat03"},
      {"Fornitori", "for", C::None, "for02"},
      {"Ordini For", "orf", C::Required, "ord03"},
      {"Inventari", "inv", C::Required, "inv03"},
      {"Agenti", "age", C::None, "ute02"},
      {"Laser", "las", C::None, "trxdat"},
      {"Utilità", "uti", C::Required, "lis03"},
      {"Vendita", "cont", C::None, "ven07"},
  };
  return buttons;
}

// The name returned need not be registered. It is empty for an unknown control, the exit, a
// divider, and an invoice print whose layout the menu does not serve.
QString menuEntryForm(const Context& ctx, const QString& control) {
  const MenuEntry* e = findEntry(control);
  if (!e) return {};
  if (control == u"mnustafat") return menuInvoicePrintForm(ctx.ws());
  // Layout "A" has its own form for this entry; every other value, an empty one included, gets
  // "creaddc".
  if (control == u"creaddcm") {
    return ctx.ws().prgfat == "A" ? QStringLiteral("creaddc2") : QStringLiteral("creaddc");
  }
  return e->form;
}

QString toolbarForm(const Context& ctx, const QString& key) {
  const ToolbarButton* b = findButton(key);
  if (!b) return {};
  if (key == u"ven") {
    // Layout "8" goes from the orders button to "creaord", while the menu entry "mnuven" opens
    // "ven05" whatever the layout.
    return ctx.ws().prgfat == "8" ? QStringLiteral("creaord") : QStringLiteral("ven05");
  }
  return b->form;
}

// Asks the same function that runMenuEntry uses to choose the range opening, so the two cannot
// disagree about which entries are range prints.
bool menuEntryPrintsRange(const Context& ctx, const QString& control) {
  return !printedDocumentType(control, ctx.ws()).isEmpty();
}

bool runMenuEntry(Context& ctx, const QString& control) {
  const MenuEntry* e = findEntry(control);
  // Unknown controls and dividers do nothing and return true, so they are not mistaken for the
  // exit.
  if (!e || isDivider(e->caption)) return true;
  if (control == kExitControl) return false;
  // Checked before any form name is worked out or the data database is asked for, since both the
  // layout and the series belong to a company.
  if (companyRefused(ctx, e->company)) return true;
  WorkingState& ws = ctx.ws();
  // This entry needs no company, so the name in the working state is the one condition on it. The
  // settings' name is put in the same 30-character type before the two are compared.
  if (control == u"mnucomm") {
    // Only the administrative user may keep the operators.
    if (ws.dcomatt != FixedText<30>(ctx.settings().adminUser)) {
      ctx.messages().info(kMsgNotEnabled);
      return true;
    }
  }
  const QString form = menuEntryForm(ctx, control);
  const QString printed = printedDocumentType(control, ws);
  // Ordinary entries end here. An empty form name is skipped quietly, and the series in hand is
  // left alone.
  if (printed.isEmpty()) {
    if (!form.isEmpty()) ctx.forms().show(form);
    return true;
  }
  // The print form is handed the series of the company's documents of the
  // entry's type (a new invoice's, the delivery notes'), none when the type
  // names none, whatever series another form left in hand, and the range
  // printed last. The series stays the one in hand (`numsel`) for the forms
  // opened later by name, even when the entry's form is not part of the
  // program.
  db::Database* data = ctx.dataDb();
  // When the archive cannot be opened the series is empty, yet the form is still opened with its
  // range.
  const QString series = data ? documents::typeSeries(*data, printed, QString()) : QString();
  // Set before the form is shown, so a form that reads `numsel` while opening finds the new series
  // and not the one of an earlier form.
  ws.numsel = series;
  // The form is shown as a RangePrintTarget so that it receives the opening; a plain show by name
  // would not pass it on.
  if (!form.isEmpty()) ctx.forms().show<app::RangePrintTarget>(form, menuPrintOpening(ws, control, series));
  return true;
}

// Follows the order of runMenuEntry: unknown key, exit, company, form. An unknown key returns true
// and changes nothing.
bool runToolbarKey(Context& ctx, const QString& key) {
  const ToolbarButton* b = findButton(key);
  if (!b) return true;
  if (key == kExitKey) return false;
  if (companyRefused(ctx, b->company)) return true;
  const QString form = toolbarForm(ctx, key);
  // The counter's key sells today; a sale form already open keeps its own.
  if (key == u"cont" && !form.isEmpty() && !ctx.forms().isOpen(form)) {
    // A default opening is handed over when the form is not open yet. If it is, the code falls
    // through to the plain show below, which passes no opening.
    ctx.forms().show<app::DaysSaleTarget>(form, app::DaysSaleOpening{});
    return true;
  }
  // The items' key leaves the item card on the list ("L"), as the items
  // menu's list does: the card reads it whenever it is opened next.
  if (key == u"lis") ctx.ws().modart = "L";
  // Comes after `modart` is set, so the list and anything it opens already see "L".
  if (!form.isEmpty()) ctx.forms().show(form);
  return true;
}

// Tells whether the entry can lead to a registered form, without looking at the company or the
// layout in hand. The company check is left to runMenuEntry, which explains a refusal with a
// message.
bool menuEntryAvailable(Context& ctx, const QString& control) {
  if (control == kExitControl) return true;
  const MenuEntry* e = findEntry(control);
  // An unknown control is unavailable, while a divider counts as available although running it
  // does nothing.
  if (!e || isDivider(e->caption)) return e != nullptr;
  if (control == u"mnustafat") {
    // Available when the print form of some layout it opens is built.
    for (const QString& layout : kMenuInvoiceLayouts)
      if (ctx.forms().has(app::invoicePrintForm(layout))) return true;
    return false;
  }
  // The table holds no form for this entry, so both names that menuEntryForm can return are tried;
  // one of them is enough.
  if (control == u"creaddcm") {
    auto& forms = ctx.forms();
    return forms.has(QStringLiteral("creaddc")) || forms.has(QStringLiteral("creaddc2"));
  }
  return ctx.forms().has(e->form);
}

bool toolbarKeyAvailable(Context& ctx, const QString& key) {
  if (key == kExitKey) return true;
  auto& forms = ctx.forms();
  // Tested apart because its row has an empty form. Either of the two forms toolbarForm can choose
  // makes the button available, whichever layout is in hand.
  if (key == u"ven") return forms.has(QStringLiteral("ven05")) || forms.has(QStringLiteral("creaord"));
  const ToolbarButton* b = findButton(key);
  // An unknown key has no row and is unavailable; the pointer is tested first for that case.
  return b && forms.has(b->form);
}

}  // namespace orva
