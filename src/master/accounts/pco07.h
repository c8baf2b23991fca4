#pragma once

#include <memory>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class AccountSearch;
class Context;

// The chart-of-accounts look-up "Gestione Piano dei Conti": the current
// company's general sub-accounts, searched by number or description; a
// double-click or Enter on a row hands it to the forms registered in
// `chiamap` (AccountCallers) and closes.
class pco07 : public Form {
 public:
  explicit pco07(Context& ctx);
  ~pco07() override;

  QTabWidget* SSTab1;
  QLineEdit* codcliw;   // "Codice": sub-account number, search as you type
  QLineEdit* descliw;   // "Descrizione ": search as you type; Enter: word search
  QTableView* flex1;

  void numberChanged();
  void descriptionChanged();
  void wordSearch();
  // A click on a row: its numbers go to grsel, cosel, sosel.
  void rowClicked(int row);
  // Double-click or Enter: the row is handed over (when it is a
  // sub-account of the company) and the look-up closes. A row that is not
  // there does nothing.
  void chooseRow(int row);
  // The grid's column widths.
  void vedo();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Hands the chosen sub-account of the company to the callers, then forgets the choice.
  void anagr();
  void afterSearch();
  Context& ctx_;
  std::unique_ptr<AccountSearch> search_;
};

}  // namespace orva
