#pragma once

#include <QString>

#include "platform/forms/FormRegistry.h"

namespace orva {

// Registers form class F under `name`; F is built from the host H (the
// application's context) whenever the form is shown while closed.
template <class F, class H>
void registerForm(H& host, const char* name) {
  host.forms().registerForm(QString::fromLatin1(name), [&host] { return new F(host); });
}

}  // namespace orva
