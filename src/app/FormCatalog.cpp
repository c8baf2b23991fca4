#include "app/FormCatalog.h"

#include "app/Context.h"
#include "app/forms/arc01.h"
#include "app/forms/arc01b.h"
#include "app/forms/com02.h"
#include "app/forms/main.h"
#include "app/forms/prtscr.h"

namespace orva {

namespace {

template <class F>
void add(Context& ctx, const char* name) {
  ctx.forms().registerForm(QString::fromLatin1(name), [&ctx] { return new F(ctx); });
}

}  // namespace

void registerForms(Context& ctx) {
  add<com02>(ctx, "com02");
  add<main>(ctx, "main");
  add<arc01>(ctx, "arc01");
  add<arc01b>(ctx, "arc01b");
  add<prtscr>(ctx, "prtscr");
}

}  // namespace orva
