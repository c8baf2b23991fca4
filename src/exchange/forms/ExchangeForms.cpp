/*
 * Ties each form class of this module to the name it is registered under, in one function that
 * needs the application's context.
 */
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "exchange/agenda/DueDateAgendaForm.h"
#include "exchange/charts/ChartForms.h"
#include "exchange/forms/trxprassi.h"
#include "exchange/forms/trxteamsystem.h"
#include "platform/forms/RegisterForm.h"

namespace orva::exchange {

// Registers the two accounting exports, the due-date agendas and charts.
void registerExchangeForms(Context& ctx) {
  // Here and for trxprassi the string equals the name the form's constructor hands to its base, so
  // a renaming concerns both places.
  registerForm<trxteamsystem>(ctx, "trxteamsystem");
  registerForm<trxprassi>(ctx, "trxprassi");
  registerForm<calend>(ctx, "calend");
  registerForm<calendc>(ctx, "calendc");
  registerForm<gra01>(ctx, "gra01");
  registerForm<gra04>(ctx, "gra04");
  registerForm<gra02>(ctx, "gra02");
  registerForm<gra03>(ctx, "gra03");
  registerForm<gra05>(ctx, "gra05");
}

}  // namespace orva::exchange
