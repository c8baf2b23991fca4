#pragma once

#include <QString>

namespace orva::print {

// The sentences the print forms say alike.

// A label run whose last number is zero.
inline const QString kMsgLastZero = QStringLiteral("Attenzione  !!  numero finale è zero ....");

}  // namespace orva::print
