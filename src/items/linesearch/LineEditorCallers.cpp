#include "items/linesearch/LineEditorCallers.h"

#include "master/lookup/CallerRegister.h"

namespace orva::items {

const QList<LineEditorCaller>& lineEditorCallers() {
  namespace e = callerEntry;
  using F = LineEditorFollowUp;
  // Ord01 and Ord01b register no entry of their own: they are reached
  // through the entries of the supplier-order forms that open them.
  static const QList<LineEditorCaller> callers{
      {e::ord02, QStringLiteral("Ord01"), F::ShowAndFocus, true},
      {e::ord02b, QStringLiteral("Ord01b"), F::ShowAndFocus, true},
      {e::Ord13, QStringLiteral("Ord13"), F::ShowAndFocus, true},
      {e::Ord01c, QStringLiteral("Ord01c"), F::Nothing, false},
      {e::Ord01d, QStringLiteral("Ord01d"), F::LoadItem, false},
  };
  return callers;
}

}  // namespace orva::items
