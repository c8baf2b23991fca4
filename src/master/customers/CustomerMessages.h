#pragma once

#include <QString>
#include <cstdint>

#include "app/RecordTexts.h"
#include "master/blocks/PartySubAccount.h"
#include "app/SharedMessages.h"

namespace orva::master {

// The customer card's messages.
inline const QString kMsgCustomerMissing = QStringLiteral("ATTENZIONE !!!. Codice Cliente  non esiste !!!");
inline const QString kMsgCodeInvalid = QStringLiteral("ATTENZIONE !!!. Il Codice Cliente deve essere un numero maggiore di zero !!!");
inline const QString kMsgNoArchive = QStringLiteral("ATTENZIONE !!!. Archivio dati non disponibile. Cliente non registrato !!!");
inline const QString kMsgSaveFailed = notSavedText(QStringLiteral("Cliente"));
inline const QString kMsgDiscountNotNumber = QStringLiteral("Il campo Sconto deve essere un numero !!!");
inline const QString kMsgStampNotNumber = QStringLiteral("Il campo Importo Bolli deve essere un numero !!!");
inline const QString kMsgCreditNotNumber = QStringLiteral("Il campo Fido deve essere un numero !!!");
inline const QString kMsgDateInvalid = QStringLiteral("Il campo Data Attiv. non contiene una data valida !!!");

// The customers list's (cli03); choosing a customer first is said in
// app/SharedMessages.h.
inline const QString kAskDeleteCustomer = askDeleteText(QStringLiteral("Cliente"));
inline const QString kMsgCustomerNotDeleted = notDeletableText(QStringLiteral("Cliente"));
// What else holds a customer back from its deletion: the rows that name it.
inline const QString kMsgCustomerHasNotes =
    QStringLiteral("Questo Cliente non può essere eliminato perchè ha delle bolle ...");
inline const QString kMsgCustomerHasInvoices =
    QStringLiteral("Questo Cliente non può essere eliminato perchè ha delle fatture ...");
inline const QString kMsgCustomerHasOrders =
    QStringLiteral("Questo Cliente non può essere eliminato perchè ha degli ordini ...");
inline const QString kMsgCustomerHasSheets =
    QStringLiteral("Questo Cliente non può essere eliminato perchè ha dei documenti di consegna ...");
inline const QString kMsgCustomerHasSupplierOrders =
    QStringLiteral("Questo Cliente non può essere eliminato perchè ha degli ordini a fornitori ...");
inline const QString kMsgCustomerHasCounterSales =
    QStringLiteral("Questo Cliente non può essere eliminato perchè ha delle vendite al banco ...");
inline const QString kMsgCustomerOnRoute =
    QStringLiteral("Questo Cliente non può essere eliminato perchè è in un giro di consegna ...");
inline const QString kMsgCustomerInvoicedForOthers =
    QStringLiteral("Questo Cliente non può essere eliminato perchè altri clienti sono fatturati a lui ...");

// The sentence of a customer that the rows of `place` (a table naming
// customers) hold back; due dates, and any place not named here, say the
// list's own sentence.
inline const QString& customerHeldMessage(const QString& place) {
  const QString table = place.toLower();
  if (table == u"bolte") return kMsgCustomerHasNotes;
  if (table == u"fatte") return kMsgCustomerHasInvoices;
  if (table == u"testa") return kMsgCustomerHasOrders;
  if (table == u"ddctes") return kMsgCustomerHasSheets;
  if (table == u"testao") return kMsgCustomerHasSupplierOrders;
  if (table == u"vente" || table == u"ventet") return kMsgCustomerHasCounterSales;
  if (table == u"sgiro") return kMsgCustomerOnRoute;
  if (table == u"clienti") return kMsgCustomerInvoicedForOthers;
  return kMsgCustomerNotDeleted;
}

// The code typed on the card belongs to another customer.
inline QString codeTakenMessage(int32_t code, const QString& owner) {
  return QStringLiteral("ATTENZIONE !!!. Il Codice Cliente %1 è già assegnato a %2. Cliente non registrato !!!")
      .arg(code)
      .arg(owner.trimmed());
}

// The customer's sub-account numbers belong to another account of the chart.
inline QString subAccountTakenMessage(const SubAccountPlace& place, int32_t code) {
  return subAccountTakenMessage(place, PartyKind::Customer, code);
}

}  // namespace orva::master
