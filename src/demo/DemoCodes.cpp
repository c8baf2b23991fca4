/*
 * Fills seven code tables from constant arrays: each entry becomes a map of column names and
 * values and goes to addRowUnlessThere with its key. addAll walks the arrays in turn and stops at
 * the first refusal. addDemoCodes puts the whole walk in one transaction and commits only after
 * the last row, so a fill that stops half way is not committed. Payment modes name a bank by its
 * code, and the banks are written before them.
 */
#include "demo/DemoCodes.h"

#include "demo/DemoRows.h"

#include <QVariantMap>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::admin {

namespace demo_codes {


// The code is a narrow string read as Latin-1, while the texts are UTF-16 and pass through
// demoText; the other structs here keep the same split.
struct VatExemption {
  const char* code;
  const char16_t* description;
  const char16_t* shortText;
};

// Beside the rates 04, 05, 10, 22 of the demo installation.
constexpr VatExemption kExemptions[] = {
    {"ES", u"ESENTE ART. 10 DPR 633/72", u"ES. ART. 10"},
    {"NI", u"NON IMPONIBILE ART. 8 C.1 DPR 633/72", u"N.I. ART. 8"},
    {"FC", u"FUORI CAMPO IVA ART. 2 DPR 633/72", u"F.C. ART. 2"},
    {"EC", u"ESCLUSO ART. 15 DPR 633/72", u"ESCL. ART. 15"},
};

struct Term {
  int code;
  const char16_t* description;
  int instalments;
  // One entry for each instalment, the rest 0: term 7 has 3 instalments and 30, 60, 90, term 5 has
  // 1 and 60, 0, 0. A fourth instalment would have no place here nor in the row that addAll
  // builds.
  int days[3];
  const char* endOfMonth;
  const char* kind;
};

// After the terms 1 to 4 that the demo customers name.
constexpr Term kTerms[] = {
    {5, u"RICEVUTA BANCARIA 60 GG F.M.", 1, {60, 0, 0}, "Si", "RB"},
    {6, u"RICEVUTA BANCARIA 90 GG F.M.", 1, {90, 0, 0}, "Si", "RB"},
    {7, u"RICEVUTA BANCARIA 30/60/90 GG F.M.", 3, {30, 60, 90}, "Si", "RB"},
};

struct Bank {
  int code;
  const char16_t* name;
  // The bank codes and the account are text because leading zeros count: as a number, "01234"
  // would become 1234.
  const char* abi;
  const char* cab;
  const char* account;
  const char16_t* town;
};

// The cash is a bank row with empty coordinates, so that a payment mode can point at it like at a
// bank.
constexpr Bank kBanks[] = {
    {1, u"CASSA", "", "", "", u""},
    {2, u"BANCA DEMO - FILIALE DI MILANO", "01234", "01600", "000000123456", u"Milano"},
};

struct Mode {
  int code;
  const char16_t* description;
  int instalments;
  int days;
  // A code from kBanks. addAll does not check it, so a mode for a new bank needs that bank in the
  // array too.
  int bank;
};

constexpr Mode kModes[] = {
    {1, u"CONTANTI", 1, 0, 1},
    {2, u"RICEVUTA BANCARIA", 1, 30, 2},
    {3, u"BONIFICO BANCARIO", 1, 30, 2},
};

struct Named {
  int code;
  const char16_t* name;
};

constexpr Named kCategories[] = {{1, u"CLIENTI"}, {2, u"FORNITORI"}, {3, u"SPESE GENERALI"}};
// These rows go to the table colori, under codcol and dsccolore.
constexpr Named kModels[] = {{1, u"BIANCO"}, {2, u"NERO"}, {3, u"ROSSO"}, {4, u"BLU"}};

struct Unit {
  const char* code;
  const char16_t* name;
};

constexpr Unit kUnits[] = {
    {"PZ", u"PEZZI"},  {"KG", u"CHILOGRAMMI"}, {"LT", u"LITRI"},
    {"CF", u"CONFEZIONI"}, {"CT", u"CARTONI"},  {"MT", u"METRI"},
};

// Returns false at the first refused row and leaves the rows added before it to the caller's
// transaction.
bool addAll(db::Database& data) {
  for (const VatExemption& v : kExemptions) {
    // The percentage is 0 for each of these codes, which is why the struct has no field for it.
    const QVariantMap row{
        {QStringLiteral("codali"), QString::fromLatin1(v.code)}, {QStringLiteral("dscaliquo"), demoText(v.description)},
        {QStringLiteral("dscbreve"), demoText(v.shortText)},         {QStringLiteral("perce"), 0},
    };
    // The key is taken from the row itself, so the value looked up and the value written cannot
    // differ.
    if (!addRowUnlessThere(data, QStringLiteral("aliquote"), QStringLiteral("codali"), {row.value(QStringLiteral("codali"))}, row))
      return false;
  }
  for (const Term& t : kTerms) {
    // The days go out one to a column, so a term with a single instalment writes 0 in tseconda and
    // tterza.
    const QVariantMap row{
        {QStringLiteral("tcod"), t.code},          {QStringLiteral("tdsc"), demoText(t.description)},
        {QStringLiteral("tnrate"), t.instalments}, {QStringLiteral("tprima"), t.days[0]},
        {QStringLiteral("tseconda"), t.days[1]},   {QStringLiteral("tterza"), t.days[2]},
        {QStringLiteral("finemese"), QString::fromLatin1(t.endOfMonth)},
        {QStringLiteral("saldo"), 0},              {QStringLiteral("tiporata"), QString::fromLatin1(t.kind)},
    };
    if (!addRowUnlessThere(data, QStringLiteral("tabsca"), QStringLiteral("tcod"), {t.code}, row)) return false;
  }
  for (const Bank& b : kBanks) {
    const QVariantMap row{
        {QStringLiteral("codbanca"), b.code},  {QStringLiteral("dscbanca"), demoText(b.name)},
        {QStringLiteral("abi"), QString::fromLatin1(b.abi)}, {QStringLiteral("cab"), QString::fromLatin1(b.cab)},
        {QStringLiteral("cc"), QString::fromLatin1(b.account)}, {QStringLiteral("citta"), demoText(b.town)},
        {QStringLiteral("saldo"), 0},
    };
    if (!addRowUnlessThere(data, QStringLiteral("banche"), QStringLiteral("primary"), {b.code}, row)) return false;
  }
  for (const Mode& m : kModes) {
    const QVariantMap row{
        {QStringLiteral("codpagamento"), m.code},    {QStringLiteral("dscpagamento"), demoText(m.description)},
        {QStringLiteral("numrate"), m.instalments},  {QStringLiteral("incgiorni"), m.days},
        {QStringLiteral("codbanca"), m.bank},
    };
    if (!addRowUnlessThere(data, QStringLiteral("pagamenti"), QStringLiteral("codpagamento"), {m.code}, row)) return false;
  }
  for (const Named& c : kCategories) {
    const QVariantMap row{{QStringLiteral("codcategoria"), c.code}, {QStringLiteral("dsccategoria"), demoText(c.name)}};
    if (!addRowUnlessThere(data, QStringLiteral("categorie"), QStringLiteral("codcategoria"), {c.code}, row)) return false;
  }
  for (const Named& m : kModels) {
    const QVariantMap row{{QStringLiteral("codcol"), m.code}, {QStringLiteral("dsccolore"), demoText(m.name)}};
    if (!addRowUnlessThere(data, QStringLiteral("colori"), QStringLiteral("codcol"), {m.code}, row)) return false;
  }
  for (const Unit& u : kUnits) {
    const QVariantMap row{{QStringLiteral("coduni"), QString::fromLatin1(u.code)},
                          {QStringLiteral("dscunita"), demoText(u.name)}};
    if (!addRowUnlessThere(data, QStringLiteral("unitam"), QStringLiteral("coduni"), {row.value(QStringLiteral("coduni"))}, row))
      return false;
  }
  return true;
}

}  // namespace demo_codes

bool addDemoCodes(db::Database& data) {
  db::Transaction tx(data);
  // The && keeps commit from running when addAll has failed; tx then ends uncommitted.
  return demo_codes::addAll(data) && tx.commit();
}

}  // namespace orva::admin
