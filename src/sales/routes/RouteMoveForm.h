#pragma once

#include <cstdint>
#include <optional>

#include "platform/forms/Form.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

namespace orva {

class Context;

namespace sales {

// "Spostamento Giro Cliente": the frame of the two route moves. The route
// in force is the one the opener named in `agesel` when the form opened;
// the destination is the route last picked in the list "Nuovo Giro".
// "Confermi modifiche" writes (`carica`) and closes; "Uscita senza
// registrare" closes and writes nothing.
class RouteMoveForm : public Form {
 public:
  RouteMoveForm(Context& ctx, const QString& name);

  QGroupBox* Frame2;      // "Nuovo Giro"
  QComboBox* DBCombo1;    // the routes: agents by name
  QPushButton* Command2;  // "Confermi modifiche"
  QPushButton* Command1;  // "Uscita senza registrare"

  // The route the form moves from: the one `agesel` names when the form
  // opens, or when takeRoute() is called again.
  int32_t fromRoute() const { return from_; }
  void takeRoute();
  // Picks the list's row `row` as destination (a click on the list).
  void pickRoute(int row);
  // "Confermi modifiche": without a destination picked, says so and stays.
  void confirm();

 protected:
  void onLoad() override;
  // The move itself; false when nothing was written (the form stays open).
  virtual bool carica(int32_t to) = 0;
  // The frames a form shows above "Nuovo Giro".
  QVBoxLayout* head() const { return head_; }
  Context& ctx() const { return ctx_; }
  // Reads the route form's grid again when it shows `route`.
  void refreshRouteForm(int32_t route);

 private:
  Context& ctx_;
  QVBoxLayout* head_;
  int32_t from_ = 0;
  std::optional<int32_t> to_;
};

}  // namespace sales
}  // namespace orva
