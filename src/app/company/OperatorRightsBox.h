#pragma once

#include <QList>

#include "app/company/Operators.h"
#include "platform/forms/FormWidgets.h"

class QWidget;

namespace orva {

// The frame "Abilitazioni" with the thirteen rights boxes Check1 .. Check13,
// the same on the operators form and on the insert form.
struct OperatorRightsBox {
  QGroupBox* frame = nullptr;
  QList<QCheckBox*> checks;

  static OperatorRightsBox build(QWidget* parent);
  OperatorRights rights() const;
  void show(const OperatorRights& rights);
  void clear();
};

}  // namespace orva
