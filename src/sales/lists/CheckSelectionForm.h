#pragma once

#include <QPalette>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "sales/lists/WorkTableRuns.h"

class QGridLayout;
class QVBoxLayout;

namespace orva {

class Context;

namespace sales {

// The selection of a document check ("Controllo Documenti"): a number
// range, a date range typed in full and a document type; the run gathers
// the company's delivery notes and invoices of the selection into
// `stati02` and shows the check list, which shows this form again when it
// closes. `FIL05` adds a carrier, `FIL02` a customer and a route (agent).
class CheckSelectionForm : public Form {
 public:
  QLineEdit* numdaw;      // "Dal Numero"
  QLineEdit* numaaw;      // "Al Numero"
  QLineEdit* data1w;      // "Dalla Data"
  QLineEdit* data2w;      // "Alla Data"
  QComboBox* DBCombo1;    // "Tipo Documento"
  QPushButton* Command1;  // the check run
  QPushButton* Command2;  // close
  QProgressBar* ProgressBar1;

  // A type picked in the combo.
  void typeChosen(int row);
  // The check run; false when a date refused it.
  bool elabora();
  // The boxes and the type combo back to their rest colour.
  void chiaro() override;

 protected:
  CheckSelectionForm(Context& ctx, const QString& name, const QString& listForm);
  void onLoad() override;

  // What the form adds to the selection, read from its boxes.
  virtual void addToFilter(DocumentCheckFilter& filter) = 0;
  // The name of the route chosen, which the list prints; none by default.
  virtual QString routeName() const { return {}; }
  // Where a form puts its frames (below the documents frame).
  QVBoxLayout* frames() const { return frames_; }
  // The focus on a button leaves no box highlighted.
  bool eventFilter(QObject* watched, QEvent* event) override;

  Context& ctx_;

 private:
  QString list_;
  QVBoxLayout* frames_ = nullptr;
  // The document type picked in the combo; empty for every type.
  QString type_;
  QPalette comboRest_;  // the combo's colours before a pick painted it
};

// "Controllo Documenti per Trasportatore": the check selection with the
// carrier (the documents' `codtra`) in the frame "Selezione
// Trasportatore/Agente", named beside its code as the carriers' table
// names it; F3 there opens the carrier look-up.
class FIL05 : public CheckSelectionForm {
 public:
  explicit FIL05(Context& ctx);
  QLineEdit* codtraw;
  QLineEdit* destraw;

 protected:
  void onLoad() override;
  void addToFilter(DocumentCheckFilter& filter) override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;

 private:
  void showCarrier();
};

// "&Controllo DDT e Fatture": the check selection with a customer (code, or
// exact name without a code) and a route ("Giro/Agente"); the dates start
// at today.
class FIL02 : public CheckSelectionForm {
 public:
  explicit FIL02(Context& ctx);
  QLineEdit* codcliw;
  QLineEdit* descliw;
  QLineEdit* indirw;
  QLineEdit* capw;
  QLineEdit* cittaw;
  QLineEdit* prw;
  QComboBox* DBCombo2;  // the agents, a blank row first

  // Shows the name and address of the customer whose code the form shows.
  void anagr();
  void agentChosen(int row);

 protected:
  void onLoad() override;
  void addToFilter(DocumentCheckFilter& filter) override;
  QString routeName() const override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;

 private:
  // The route (agent) chosen in the form's list, and its name; 0 for every
  // route.
  int32_t route_ = 0;
  QString routeName_;
};

}  // namespace sales
}  // namespace orva
