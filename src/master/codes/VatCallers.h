#pragma once

#include <QList>
#include <QString>

namespace orva {

// The forms served by the VAT-code look-up `ali02`: each registers its
// entry of `chiama` when it loads and has a VAT box `ivaw`, which receives
// the chosen code. A form built later plugs in by having that box and
// registering its entry; nothing here changes.
struct VatLookupCaller {
  int entry = 0;
  QString form;
};

// Every caller whose entry holds "S" is served.
const QList<VatLookupCaller>& vatLookupCallers();

// The box of each caller that receives the code.
inline const QString kVatCallerBox = QStringLiteral("ivaw");

}  // namespace orva
