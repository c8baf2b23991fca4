#pragma once

#include <QList>

#include "master/supplieragents/SupplierAgentStore.h"

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace orva {

class Form;

// The registry and bank boxes that both supplier-agent forms carry, with
// their established names and entry limits, and their exchange with a
// record. The name box differs between the forms and is not part of it.
struct SupplierAgentBoxes {
  explicit SupplierAgentBoxes(Form& form);

  QLineEdit* codfiw;
  QLineEdit* pivaw;
  QLineEdit* indirw;
  QLineEdit* capw;
  QLineEdit* cittaw;
  QLineEdit* Provw;
  QPlainTextEdit* notew;
  QLineEdit* bancaw;
  QLineEdit* abiw;
  QLineEdit* cabw;
  QLineEdit* ccw;
  QLineEdit* cinw;

  // azzera: every box emptied.
  void clear();
  // Each box takes its field; an empty field leaves the box as it is.
  void show(const SupplierAgentRecord& agent);
  // The boxes' texts into a record (the name is the caller's).
  SupplierAgentRecord read() const;
  // Every box, for the rest colour.
  QList<QWidget*> all() const;

  // The boxes laid out in rows under their labels, and the frame "Banca:".
  void layOut(QGridLayout& grid, int firstRow, Form& form);
  QGroupBox* bankFrame(Form& form);
};

}  // namespace orva
