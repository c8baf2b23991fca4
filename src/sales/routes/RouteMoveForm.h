#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "platform/forms/Form.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

namespace orva {

class Context;

namespace sales {

// What a route move is opened on: the route in force and, for the move of a
// customer, the customer the route grid chose (its code and name as the
// grid shows it).
struct RouteMoveOpening {
  int32_t route = 0;
  int32_t customer = 0;
  QString customerName;
  bool operator==(const RouteMoveOpening&) const = default;
};

// "Spostamento Giro Cliente": the frame of the two route moves. The route
// in force is the one the opener handed it;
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

  // The route to move from, handed before the form's load.
  void openOn(const RouteMoveOpening& opening) { opening_ = opening; }
  // The route the form moves from: the one it was handed when it opened,
  // or when takeRoute() is called again.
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
  const RouteMoveOpening& opening() const { return opening_; }

 private:
  Context& ctx_;
  QVBoxLayout* head_;
  RouteMoveOpening opening_;
  int32_t from_ = 0;
  std::optional<int32_t> to_;
};

}  // namespace sales
}  // namespace orva
