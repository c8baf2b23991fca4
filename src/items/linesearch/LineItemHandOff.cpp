#include "items/linesearch/LineItemHandOff.h"

#include <QPointer>

#include "app/Context.h"
#include "items/linesearch/LineEditorCallers.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/LookupCaller.h"

namespace orva::items {

namespace line_handoff_detail {

// The editor open now, or opened for the purpose (on its way back when it
// left one, on the item chosen); null when it is not part of this build.
Form* openEditor(FormRegistry& forms, const QString& name, const LineEditorWayBack& wayBack,
                 const QString& chosenItem) {
  if (Form* open = forms.find(name)) return open;
  if (wayBack.reopen && wayBack.form == name) return forms.has(name) ? wayBack.reopen(chosenItem) : nullptr;
  return forms.show(name);
}

void loadItem(Form* editor) {
  // Each step runs whatever the one before reported (a missing item is
  // told by the editor itself); the editor could close meanwhile.
  QPointer<Form> guard(editor);
  auto* loader = dynamic_cast<LineItemLoader*>(editor);
  if (!loader) return;
  loader->artico();
  if (guard) loader->vedo_car();
  if (guard) loader->vedo_lisf();
  if (guard) loader->vedo_lisv();
}

}  // namespace line_handoff_detail

void LineItemHandOff::handOver(const LineEditorWayBack& wayBack) {
  using namespace line_handoff_detail;
  WorkingState& ws = ctx_.ws();
  FormRegistry& forms = ctx_.forms();
  for (const LineEditorCaller& caller : lineEditorCallers()) {
    // Read afresh for each editor: one loaded above may have registered
    // itself and blanked the entries of the others.
    if (!callerMarked(callers_, caller.entry)) continue;
    Form* editor = openEditor(forms, caller.form, wayBack, ws.artsel.str());
    if (!editor) continue;
    handToCaller(forms, caller.form, QStringLiteral("codarw"), ws.artsel.str());
    handToCaller(forms, caller.form, QStringLiteral("desarw"), ws.dartsel.str());
    handToCaller(forms, caller.form, QStringLiteral("Eanw"), ws.eansel.str());
    switch (caller.followUp) {
      case LineEditorFollowUp::ShowAndFocus:
        forms.show(caller.form);
        focusCallerField(forms, caller.form, QStringLiteral("costobw"));
        break;
      case LineEditorFollowUp::LoadItem:
        loadItem(editor);
        break;
      case LineEditorFollowUp::Nothing:
        break;
    }
  }
}

void LineItemHandOff::showEditorsBack() {
  for (const LineEditorCaller& caller : lineEditorCallers())
    if (caller.shownOnExit && callerMarked(callers_, caller.entry)) ctx_.forms().show(caller.form);
}

}  // namespace orva::items
