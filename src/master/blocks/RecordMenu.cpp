/*
 * Runs a menu over one kind of record: the state choice writes `tiposel`, and two commands open
 * the list or the card named in the targets. A derived menu must have called makeStateChoice and
 * created Command1 before it loads, since onLoad uses Option3 and Command1 without a check.
 */
#include "master/blocks/RecordMenu.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"

namespace orva::master {

RecordMenu::RecordMenu(Context& ctx, const QString& name, Targets targets)
    : Form(ctx, name), ctx_(ctx), targets_(std::move(targets)) {}

QGroupBox* RecordMenu::makeStateChoice(const char* frameName, StateLayout layout) {
  auto* frame = make<QGroupBox>(QString::fromLatin1(frameName));
  frame->setTitle(QStringLiteral("Selezione"));
  struct Option {
    QRadioButton*& button;
    const char* name;
    const char* caption;
    const char* state;
  };
  // Each option refers to a member pointer, so creating its button below also fills Option1,
  // Option2 or Option3.
  const Option all{Option3, "Option3", "Tutti", ""};
  const Option active{Option1, "Option1", "Attivi", "A"};
  const Option suspended{Option2, "Option2", "Sospesi", "S"};
  const bool allFirst = layout == StateLayout::AllFirstInColumn;
  QBoxLayout* row = allFirst ? static_cast<QBoxLayout*>(new QVBoxLayout(frame)) : new QHBoxLayout(frame);
  for (const Option* o : allFirst ? QList<const Option*>{&all, &active, &suspended}
                                  : QList<const Option*>{&active, &suspended, &all}) {
    o->button = make<QRadioButton>(QString::fromLatin1(o->name), frame);
    o->button->setText(QString::fromLatin1(o->caption));
    row->addWidget(o->button);
    // Copied for the click handler, because `o` points to a local that is gone by then; the
    // literal lasts.
    const char* state = o->state;
    connect(o->button, &QRadioButton::clicked, this, [this, state] { ctx_.ws().tiposel = state; });
  }
  return frame;
}

void RecordMenu::onLoad() {
  Option3->setChecked(true);
  // setChecked does not emit `clicked`, so the state is blanked here; otherwise an earlier choice
  // would remain.
  ctx_.ws().tiposel = "";
  Command1->setEnabled(forms().has(targets_.list));
}

void RecordMenu::elenco() {
  // A list not built yet leaves the menu open.
  if (!forms().has(targets_.list)) return;
  leaveFor(targets_.list);
}

void RecordMenu::nuovo() {
  targets_.newRecord(ctx_.ws());
  forms().show(targets_.card);
}

}  // namespace orva::master
