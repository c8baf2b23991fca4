#include "master/blocks/PartyBoxes.h"

#include <QGroupBox>
#include <QLineEdit>
#include <utility>

#include "app/Context.h"
#include "master/accounts/AccountCallers.h"
#include "master/blocks/PartySubAccount.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/LabelledRows.h"
#include "platform/types/Val.h"

namespace orva::master {

namespace party_boxes {

QLineEdit* shapedBox(Form& card, const char* name, const BoxShape& shape) {
  return entryBox(card, name, shape.limit, shape.align);
}

// Each box beside the field it shows.
template <class Boxes, class Fields>
using BoxOfField = std::pair<QLineEdit* Boxes::*, QString Fields::*>;

constexpr BoxOfField<AddressBoxes, AddressFields> kAddress[] = {
    {&AddressBoxes::indirw, &AddressFields::indirizzo}, {&AddressBoxes::capw, &AddressFields::cap},
    {&AddressBoxes::cittaw, &AddressFields::citta},     {&AddressBoxes::Provw, &AddressFields::provincia},
    {&AddressBoxes::tel1w, &AddressFields::telefono1},  {&AddressBoxes::tel2w, &AddressFields::telefono2},
    {&AddressBoxes::faxw, &AddressFields::fax}};
constexpr BoxOfField<BankBoxes, BankFields> kBank[] = {{&BankBoxes::bancaw, &BankFields::banca},
                                                       {&BankBoxes::abiww, &BankFields::abi},
                                                       {&BankBoxes::cabww, &BankFields::cab},
                                                       {&BankBoxes::ccw, &BankFields::cc}};

template <class Boxes, class Fields, size_t N>
void show(const Boxes& boxes, const Fields& fields, const BoxOfField<Boxes, Fields> (&pairs)[N], StoredText how) {
  for (const auto& [box, field] : pairs) {
    if (how == StoredText::Whole) showWhole(boxes.*box, fields.*field);
    else (boxes.*box)->setText(fields.*field);
  }
}

template <class Boxes, class Fields, size_t N>
void read(const Boxes& boxes, Fields& fields, const BoxOfField<Boxes, Fields> (&pairs)[N]) {
  for (const auto& [box, field] : pairs) fields.*field = (boxes.*box)->text();
}

}  // namespace party_boxes

void makeAddressBoxes(Form& card, AddressBoxes& boxes, const AddressShape& shape) {
  using party_boxes::shapedBox;
  boxes.indirw = shapedBox(card, "indirw", shape.indirizzo);
  boxes.capw = shapedBox(card, "capw", shape.cap);
  boxes.cittaw = shapedBox(card, "cittaw", shape.citta);
  boxes.Provw = shapedBox(card, "Provw", shape.provincia);
}

void makePhoneBoxes(Form& card, AddressBoxes& boxes, const BoxShape& shape) {
  using party_boxes::shapedBox;
  boxes.tel1w = shapedBox(card, "tel1w", shape);
  boxes.tel2w = shapedBox(card, "tel2w", shape);
  boxes.faxw = shapedBox(card, "faxw", shape);
}

QGroupBox* phonesFrame(QWidget* parent, const AddressBoxes& boxes, int perRow, QLineEdit* email) {
  QList<Labelled> phones{{QStringLiteral("1° Numero"), boxes.tel1w},
                         {QStringLiteral("2° Numero"), boxes.tel2w},
                         {QStringLiteral("TeleFax"), boxes.faxw}};
  if (email) phones.append({QStringLiteral("E-mail"), email});
  QList<LabelledRow> rows;
  for (int i = 0; i < phones.size(); i += perRow) rows.append(phones.mid(i, perRow));
  return labelledFrame(parent, QStringLiteral("Telefoni:"), rows);
}

QGroupBox* makeBankBoxes(Form& card, BankBoxes& boxes, QWidget* parent) {
  boxes.bancaw = entryBox(card, "bancaw", 0);
  boxes.abiww = entryBox(card, "abiww", 0);
  boxes.cabww = entryBox(card, "cabww", 0);
  boxes.ccw = entryBox(card, "ccw", 0);
  return bankFrame(parent, boxes);
}

QGroupBox* bankFrame(QWidget* parent, const BankBoxes& boxes, QLineEdit* cin) {
  LabelledRow codes{{QStringLiteral("ABI:"), boxes.abiww}, {QStringLiteral("CAB:"), boxes.cabww},
                    {QStringLiteral("C/C:"), boxes.ccw}};
  if (cin) codes.append({QStringLiteral("CIN:"), cin});
  // The name reaches the last box of the codes' row.
  const int nameSpan = 2 * int(codes.size()) - 1;
  return labelledFrame(parent, QStringLiteral("Banca:"), {{{QStringLiteral("Nome"), boxes.bancaw, nameSpan}}, codes});
}

void showAddress(const AddressBoxes& boxes, const AddressFields& fields, StoredText how) {
  party_boxes::show(boxes, fields, party_boxes::kAddress, how);
}

void showBank(const BankBoxes& boxes, const BankFields& fields) {
  party_boxes::show(boxes, fields, party_boxes::kBank, StoredText::Whole);
}

void readAddressBoxes(const AddressBoxes& boxes, AddressFields& fields) {
  party_boxes::read(boxes, fields, party_boxes::kAddress);
}

void readBankBoxes(const BankBoxes& boxes, BankFields& fields) { party_boxes::read(boxes, fields, party_boxes::kBank); }

void makeCounterAccountBoxes(Form& card, CounterAccountBoxes& boxes) {
  boxes.grdw = entryBox(card, "grdw", 2, Qt::AlignHCenter);
  boxes.codw = entryBox(card, "codw", 2, Qt::AlignHCenter);
  boxes.sodw = entryBox(card, "sodw", 6, Qt::AlignHCenter);
  for (QLineEdit* e : {boxes.grdw, boxes.codw, boxes.sodw}) {
    e->setToolTip(QStringLiteral("Clicca qui e poi premi F3 per cercare un Sottoconto"));
  }
  boxes.desdw = entryBox(card, "desdw", 0);
  makeDisplayOnly(boxes.desdw);
}

bool isCounterAccountNumber(const CounterAccountBoxes& boxes, const QObject* box) {
  return box == boxes.grdw || box == boxes.codw || box == boxes.sodw;
}

void showCounterAccount(const CounterAccountBoxes& boxes, const CounterAccount& account) {
  boxes.grdw->setText(QString::number(account.cogru));
  boxes.codw->setText(QString::number(account.cocon));
  boxes.sodw->setText(accountNumberText(account.cosot));
}

CounterAccount typedCounterAccount(const CounterAccountBoxes& boxes) {
  return CounterAccount{static_cast<int>(val(boxes.grdw->text())), static_cast<int>(val(boxes.codw->text())),
                        val(boxes.sodw->text())};
}

void showCounterAccountName(const CounterAccountBoxes& boxes, Context& ctx) {
  db::Database* data = ctx.dataDb();
  if (!data) return;
  const CounterAccount account = typedCounterAccount(boxes);
  const QString description =
      subAccountDescription(*data, ctx.ws().codsoc, account.cogru, account.cocon, account.cosot);
  if (!description.isEmpty()) boxes.desdw->setText(description);
}

void openAccountLookUp(Form& card, WorkingState& ws, int entry) {
  FormRegistry& forms = card.forms();
  if (!forms.has(QStringLiteral("pco07"))) return;
  registerAccountCaller(ws, entry);
  forms.show(QStringLiteral("pco07"));
}

}  // namespace orva::master
