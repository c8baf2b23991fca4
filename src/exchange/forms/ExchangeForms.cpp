#include "app/Context.h"
#include "app/FormCatalog.h"
#include "exchange/forms/trxprassi.h"
#include "exchange/forms/trxteamsystem.h"
#include "platform/forms/RegisterForm.h"

namespace orva::exchange {

// Registers the two accounting exports.
void registerExchangeForms(Context& ctx) {
  registerForm<trxteamsystem>(ctx, "trxteamsystem");
  registerForm<trxprassi>(ctx, "trxprassi");
}

}  // namespace orva::exchange
