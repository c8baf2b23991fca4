#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/types/Currency.h"
#include "platform/types/FixedText.h"

namespace orva {

// The chart-of-accounts links of the current company, copied from `utenti`.
struct ContiSoc {
  int grcli = 0, cocli = 0;          // customers' group and account
  int grfor = 0, cofor = 0;          // suppliers' group and account
  // A sub-account number is held as `pconti.sottoco` holds it (a REAL):
  // it is a key matched against that column, not an amount.
  int grban = 0, coban = 0;          // bank
  double soban = 0;                  //   its sub-account number
  int grcas = 0, cocas = 0;          // cash
  double socas = 0;                  //   its sub-account number
  int grarr = 0, coarr = 0;          // roundings on collections
  double soarr = 0;                  //   its sub-account number
  int cauinc = 0, caupag = 0;        // causals of collections and payments
};

// The start-up file's one record, as held in memory (292 characters).
struct RecAvvio {
  FixedText<128> avarch;   // path of the data database
  FixedText<2> avflag;     // never set by the program; written back as read
  FixedText<30> avdes;     // name of the current company
  FixedText<2> avcod;      // code of the current company, left-aligned
  FixedText<1> avst1;
  FixedText<1> avst2;
  FixedText<128> avtesti;  // folder of the texts archive
};

// The variables through which the forms of the program cooperate. One
// instance lives in the application's Context for the whole run; names,
// types and widths are those every form expects. At start every number is 0,
// every text empty and every fixed text holds NUL characters.
struct WorkingState {
  // Log-in and paths
  int codsoc = 0;                 // current company; 0 = none chosen
  FixedText<30> dessoc;           // its name
  int annolav = 0;                // working year
  int annosec = 0;                // second year of the last log-in
  int codoper = 0;                // operator who logged in
  QString desoper;                // his name
  FixedText<1> drvcor;            // current drive letter
  FixedText<128> pathdati;        // data database of the current company
  QString pathavv;                // drvcor + ":\ovdati.txt"

  // Company settings, copied from `utenti` at every main-menu load
  FixedText<2> lisatt;            // working price list
  FixedText<1> prgfat;            // invoice print layout (`psf`)
  FixedText<2> ivabolli;          // VAT code of stamp duty
  FixedText<2> ivatrasp;          // VAT code of transport charges
  FixedText<1> zerisx;            // "S": item codes zero-filled on the left
  int lungcod = 0;                // length of zero-filled item codes
  QString stpscon;                // receipt printer device name
  FixedText<15> telsoc1;          // company phone
  FixedText<15> faxsoc;           // company fax
  ContiSoc contisoc;

  // Printers and copies
  QString stpdef;                 // printer in use at the last main-menu load
  int nstpdef = 0;                // its `stampanti.codice`
  int nstpscon = 0;               // receipt printer's `stampanti.codice`
  int nstpsel = 0;                // printer chosen for the next print
  int ncopie = 0;                 // copies; 0 prints one

  // Clerk
  int comatt = 0;                 // never assigned: documents carry clerk 0
  FixedText<30> dcomatt;          // name compared with the administrative user

  // Current document, party and item
  FixedText<13> docsel;
  FixedText<2> numsel;
  int salvatt = 0;
  int annodoc = 0;
  int32_t clisel = 0;
  FixedText<45> dclisel;
  FixedText<1> statosel;
  int sedsel = 0;
  int32_t agesel = 0;
  int sgirosel = 0;
  FixedText<1> tiposel;
  bool fataperta = false;
  FixedText<1> modart;
  FixedText<1> ape128;

  // Inputs and results of the shared procedures
  FixedText<2> magatt;
  FixedText<15> artsel;
  FixedText<13> eansel;
  FixedText<2> ivasel;
  QString numtxt;
  int grsel = 0, cosel = 0;
  double sosel = 0;               // sub-account number, as `pconti.sottoco` holds it
  RecAvvio recavvio;

  // Documents being entered (delivery notes, invoices, credit notes)
  QDate datadoc;                  // date of the document being worked on
  FixedText<1> selbol;            // "S" while the delivery-note selection was the last document list loaded

  // Invoices being entered
  FixedText<1> dasel;             // "S": the invoice entry was opened by a selection or search form

  // Document dialogs (transport data, print ranges, orders handed on)
  int32_t datini = 0, datfin = 0; // a date range as day numbers
  FixedText<1> calsel;            // "1" once a day was chosen in a due-date agenda; "0" after the runs that reset it
  int32_t datcal = 0;             // the first marked day of that agenda, as a day number: where the next agenda opens
  int32_t nrdal = 0, nral = 0;    // first and last number a print form proposes
  QDate datfat;                   // the invoice date last confirmed in the generic sheet's invoice dialog, proposed
                                  // by its next opening until the program ends; none at start

  // Print forms
  FixedText<1> dafat07;           // "S": the return entry form opened the document print of the
                                  //   returns (directly or through its delivery-note dialog); an A4
                                  //   run closes it and shows the returns front form


  // Caller registers of the look-ups
  std::array<FixedText<1>, 51> chiama;
  std::array<FixedText<1>, 51> chiamap;
  FixedText<1> chiamaord;

  // Agents and their commissions
  int32_t ageatt = 0;             // agent (or supplier agent) being worked on
  FixedText<35> dageatt;          // its name
  FixedText<25> dlisatt;          // description of the working price list `lisatt`
  Currency perlisatt;             // markup percentage of the working price list
  int manlisatt = 0;              // 1: the working price list takes typed prices as they are

  // Supplier price lists
  QDate datvsel;                  // the same date as the supplier-list row editor reads it

  // Items
  FixedText<35> dartlis;          // description of the item chosen in a list or card
  FixedText<35> dartsel;          // description handed over by the item look-ups with `artsel`
  FixedText<35> desric;           // description handed to an item look-up as its first search text
  FixedText<3> tagsel;            // size of the barcode chosen in an item look-up (`codean.tagliare`)
  FixedText<10> afosel;           // the supplier's own code for the item
  FixedText<45> dforsel;          // a supplier's name
  FixedText<15> colsel;           // colour or model of the barcode being entered
  FixedText<1> tipsel;            // item-list filter by `tipart`: "1", "2", blank for all
  FixedText<2> sernum;            // its numbering series
  FixedText<45> dgrusel;          // goods-group description of the item

  // Code tables (the chart-of-accounts look-up works on `grsel`, `cosel`,
  // `sosel` above)
  int32_t colatt = 0;             // model (colour) last chosen or created

  // Carriers and suppliers
  int32_t forsel = 0;             // supplier being worked on (its name is `dforsel`)
  int32_t trasel = 0;             // carrier being worked on; 0 = none
  FixedText<35> dtrasel;          // its name
  FixedText<1> chiamav;           // "S" while the second supplier-order form is the supplier look-up's caller

  // Deferred invoicing
  FixedText<13> docbol;           // delivery-note type chosen in the deferred-invoicing form; emptied by every main-menu load

  // Counter sales (the list bounds travel in `datini`/`datfin`, the chosen
  // sale's date in `datadoc`)
  FixedText<1> vengio;            // "S": the day's sales (`ventet`/`venmot`); else the closed ones
  FixedText<1> daven01, daven01a; // "S" once the counter-sale list by sale / by line has loaded
};

}  // namespace orva
