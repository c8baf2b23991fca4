#pragma once

#include <QString>
#include <QVariantList>

namespace orva::master {

// The rows the customer list `cli03` shows, without the window: the
// opening list (all, active or suspended customers, by name) and the
// searches of its five boxes, each replacing the previous one. Every typed
// value goes into the query bound.
class CustomerListSearch {
 public:
  // The opening list: customers whose state is `state` ("A", "S"), or all
  // of them when it is blank; by name.
  void opening(const QString& state);
  // Names from the text on / containing the text anywhere (all when empty).
  void fromName(const QString& text);
  void nameContaining(const QString& text);
  // VAT numbers from the text on.
  void fromVatNumber(const QString& text);
  // Addresses from the text on / containing the text (all when empty).
  void fromAddress(const QString& text);
  void addressContaining(const QString& text);
  // Codes from the number the text begins with (0 when none).
  void fromCode(const QString& text);
  // Routes from the number the text begins with (0 when none).
  void fromRoute(const QString& text);
  // Routes whose number contains the text, in route order (all when empty).
  void routeContaining(const QString& text);

  QString sql() const;
  const QVariantList& params() const { return params_; }

 private:
  void set(const QString& whereOrder, QVariantList params);
  QString whereOrder_;
  QVariantList params_;
};

}  // namespace orva::master
