/*
 * Builds the frame of rights boxes and converts between their ticks and an OperatorRights array.
 * Box, caption and right share one index, so build must run before rights or show.
 */
#include "app/company/OperatorRightsBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

namespace orva {

OperatorRightsBox OperatorRightsBox::build(QWidget* parent) {
  OperatorRightsBox box;
  box.frame = new QGroupBox(QStringLiteral("Abilitazioni"), parent);
  auto* grid = new QGridLayout(box.frame);
  const QStringList& captions = operatorRightCaptions();
  for (int i = 0; i < kOperatorRights; ++i) {
    auto* check = new QCheckBox(captions[i], box.frame);
    check->setObjectName(QStringLiteral("Check%1").arg(i + 1));
    // Fills columns of seven from the top: Check7 (i = 6) ends the first column, Check8 (i = 7)
    // starts the second at row 0.
    grid->addWidget(check, i % 7, i / 7);
    box.checks.append(check);
  }
  return box;
}

OperatorRights OperatorRightsBox::rights() const {
  OperatorRights r{};
  for (int i = 0; i < kOperatorRights; ++i) r[i] = checks[i]->isChecked();
  return r;
}

void OperatorRightsBox::show(const OperatorRights& rights) {
  for (int i = 0; i < kOperatorRights; ++i) checks[i]->setChecked(rights[i]);
}

void OperatorRightsBox::clear() {
  for (QCheckBox* c : checks) c->setChecked(false);
}

}  // namespace orva
