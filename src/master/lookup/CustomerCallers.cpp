#include "master/lookup/CustomerCallers.h"

#include "master/lookup/CallerRegister.h"

namespace orva {

namespace customer_callers {

using V = CustomerValue;

QList<CallerField> withList() {
  return {{V::Code, QStringLiteral("codcliw")}, {V::Name, QStringLiteral("descliw")},
          {V::PriceList, QStringLiteral("codlisw")}};
}

QList<CallerField> codeAndName() {
  return {{V::Code, QStringLiteral("codcliw")}, {V::Name, QStringLiteral("descliw")}};
}

// Selection and print forms: the customer's address block, the town in
// `localiw`.
QList<CallerField> withLocality() {
  return {{V::Code, QStringLiteral("codcliw")}, {V::Name, QStringLiteral("descliw")},
          {V::Address, QStringLiteral("indirw")}, {V::PostCode, QStringLiteral("capw")},
          {V::Town, QStringLiteral("localiw")}};
}

// The document search: the town in `cittaw` and the province in `prw`.
QList<CallerField> withTownAndProvince() {
  return {{V::Code, QStringLiteral("codcliw")}, {V::Name, QStringLiteral("descliw")},
          {V::Address, QStringLiteral("indirw")}, {V::PostCode, QStringLiteral("capw")},
          {V::Town, QStringLiteral("cittaw")}, {V::Province, QStringLiteral("prw")}};
}

}  // namespace customer_callers

const QList<CustomerLookupCaller>& customerLookupCallers() {
  using namespace customer_callers;
  namespace e = callerEntry;
  static const QList<CustomerLookupCaller> callers{
      {e::ven02, QStringLiteral("ven02"), withList(), true, true},
      {e::bol04, QStringLiteral("bol04"), withList(), true, true},
      {e::fat02, QStringLiteral("fat02"), withList(), true, true},
      {kOrderLineFlag, QStringLiteral("vindo03"), codeAndName(), false, false},
      {e::FIL01, QStringLiteral("FIL01"), withTownAndProvince(), false, false},
      {e::prt10a, QStringLiteral("prt10a"), withLocality(), false, false},
      {e::fat04, QStringLiteral("fat04"), withList(), true, true},
      {e::ven07, QStringLiteral("ven07"), codeAndName(), false, false},
      {e::bol03, QStringLiteral("bol03"), codeAndName(), true, false},
      {e::fat03, QStringLiteral("fat03"), withLocality(), false, false},
      {e::ddc03, QStringLiteral("ddc03"), withLocality(), false, false},
      {e::bol05, QStringLiteral("bol05"), withLocality(), false, false},
      {e::ven05, QStringLiteral("ven05"), withLocality(), false, false},
      {e::ddc02, QStringLiteral("ddc02"), withList(), false, false},
      {e::ddc02a, QStringLiteral("ddc02a"), withList(), false, false},
      {e::age03, QStringLiteral("age03"), withLocality(), false, false},
      {e::tra01, QStringLiteral("tra01"),
       {{V::Code, QStringLiteral("codclitraw")}, {V::Name, QStringLiteral("desclitraw")}}, false, false},
      // Forms that register the entry of a form above, or an entry of their
      // own that has no row above, and have the same customer fields: they
      // are handed the choice too, so the user sees it land where F3 was
      // pressed.
      {e::FIL01, QStringLiteral("FIL02"), withTownAndProvince(), false, false},
      {e::fat03, QStringLiteral("uti03"), withLocality(), false, false},
      {e::ven03, QStringLiteral("ven03"), withLocality(), false, false},
      {e::ven03, QStringLiteral("ven08"), withLocality(), false, false},
  };
  return callers;
}

const QList<SiteLookupCaller>& siteLookupCallers() {
  namespace e = callerEntry;
  static const QList<SiteLookupCaller> callers{
      {e::ven02, QStringLiteral("ven02"), true, true},
      {e::bol04, QStringLiteral("bol04"), false, true},
      {kOrderLineFlag, QStringLiteral("vindo03"), false, false},
      {e::fat02, QStringLiteral("fat02"), false, true},
      {e::bol03, QStringLiteral("bol03"), false, false},
      {e::ddc02, QStringLiteral("ddc02"), true, false},
      {e::ddc02a, QStringLiteral("ddc02a"), true, false},
  };
  return callers;
}

}  // namespace orva
