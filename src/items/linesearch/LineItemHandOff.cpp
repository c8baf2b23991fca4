#include "items/linesearch/LineItemHandOff.h"

#include <QPointer>

#include "app/Context.h"
#include "items/linesearch/LineEditorCallers.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/LookupCaller.h"

namespace orva::items {

namespace line_handoff_detail {

// The editor open now, or loaded for the purpose; null when it is not part
// of this build.
Form* openEditor(FormRegistry& forms, const QString& name) {
  if (Form* open = forms.find(name)) return open;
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

void LineItemHandOff::handOver() {
  using namespace line_handoff_detail;
  WorkingState& ws = ctx_.ws();
  FormRegistry& forms = ctx_.forms();
  for (const LineEditorCaller& caller : lineEditorCallers()) {
    // Read afresh for each editor: one loaded above may have registered
    // itself and blanked the entries of the others.
    if (!callerMarked(ws, caller.entry)) continue;
    Form* editor = openEditor(forms, caller.form);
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
  WorkingState& ws = ctx_.ws();
  for (const LineEditorCaller& caller : lineEditorCallers())
    if (caller.shownOnExit && callerMarked(ws, caller.entry)) ctx_.forms().show(caller.form);
}

}  // namespace orva::items
