/*
 * Ties each form class to the text key it is registered under in the given context, one call per
 * form, each key spelled exactly like its class, capitals included.
 */
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "exchange/accountant/trxqem.h"
#include "exchange/chains/bol08.h"
#include "exchange/chains/trxmov2.h"
#include "exchange/chains/trxmov3.h"
#include "exchange/imports/creart.h"
#include "exchange/maintenance/Uti01.h"
#include "exchange/maintenance/arc02.h"
#include "exchange/maintenance/lis03.h"
#include "platform/forms/RegisterForm.h"

namespace orva::exchange {

// Registers the exports, the imports and the archive maintenance forms.
void registerArchiveExchangeForms(Context& ctx) {
  registerForm<trxqem>(ctx, "trxqem");
  registerForm<trxmov2>(ctx, "trxmov2");
  // No header included here is named after trxmov4 or trxmov; their declarations come in through
  // the others.
  registerForm<trxmov4>(ctx, "trxmov4");
  registerForm<trxmov3>(ctx, "trxmov3");
  registerForm<trxmov>(ctx, "trxmov");
  registerForm<bol08>(ctx, "bol08");
  registerForm<creart>(ctx, "creart");
  registerForm<Uti01>(ctx, "Uti01");
  registerForm<arc02>(ctx, "arc02");
  registerForm<lis03>(ctx, "lis03");
}

}  // namespace orva::exchange
