#pragma once

#include <optional>

#include "master/pricelists/PriceListOpening.h"
#include "master/supplieragents/SupplierPriceLists.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

// The form "Tabelle" of one supplier price-list header, in its two uses:
// modifying the chosen header (`ord07`) and creating one under a proposed
// code (`ord07a`). Both go back to the headers grid `ord06` when confirmed
// or left, on the list written or the one they were opened on. The headers
// grid opens it on the list chosen there.
class SupplierListEntry : public Form, public PriceListTarget {
 public:
  void openOn(const PriceListOpening& opening) override { opening_ = opening; }

  QLabel* Label1;         // the title
  QLineEdit* codlisw;     // code, two characters
  QLineEdit* deslisw;     // description
  QLineEdit* datvalw;     // validity date; four digits ddmm are completed
  QPlainTextEdit* notew;  // notes
  QPushButton* Command4;  // Conferma
  QPushButton* Command6;  // Uscita

  // Checks and writes; true when written and the form has gone back to the
  // grid. A refusal shows its message and paints the box to correct.
  bool conferma();
  // Leaves for the supplier lists, on the list it was opened on.
  void uscita();

 protected:
  SupplierListEntry(Context& ctx, const QString& name, const QString& title);
  // The write of this use of the form.
  virtual SupplierListWrite write(db::Database& db, const SupplierListHeader& header) = 0;

  bool enterPressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void fieldEntered(QWidget* field) override;
  // The list the form was opened on, or the working list when it was
  // opened by name alone.
  QString listCode() const;
  Context& ctx_;

 private:
  std::optional<PriceListOpening> opening_;
  // Closes and shows the supplier lists with `list` chosen.
  void backToLists(const QString& list);
  void refuse(const QString& message, QWidget* box, bool critical);
};

// Modifies the header of the list it was opened on.
class ord07 : public SupplierListEntry {
 public:
  explicit ord07(Context& ctx);
  // The code of the header being modified; empty when no header had the
  // working list's code when the form opened.
  const QString& originalCode() const { return original_; }

 protected:
  void onLoad() override;
  SupplierListWrite write(db::Database& db, const SupplierListHeader& header) override;

 private:
  QString original_;
};

// Creates a header under the code proposed after the highest one.
class ord07a : public SupplierListEntry {
 public:
  explicit ord07a(Context& ctx);

 protected:
  void onLoad() override;
  SupplierListWrite write(db::Database& db, const SupplierListHeader& header) override;
};

}  // namespace orva
