#pragma once

#include <optional>

#include "master/commissions/CommissionRowsForm.h"

namespace orva {

namespace master {
struct ListCommissions;
}

// What tells the per-list commission forms of the two kinds of agent apart.
struct ListCommissionSetup {
  const master::ListCommissions& kind;
  QString caption;
  QString exitTip;     // the exit button's tool tip
  QString listLookup;  // the price-list look-up (F3, Enter in an empty list box)
  QString itemForm;    // the per-item form "Articoli" opens
  QString agentsForm;  // shown whenever the form closes
  QString notSaved;    // the refusal of a save
  QString notDeleted;  // the refusal of a deletion; empty: nothing is told
};

// "Provvigioni Agente": the commission percentage of the agent it was
// opened on (CommissionOpening) on each price list of its kind. A list code typed (Enter looks it up),
// picked in the list look-up or clicked in the grid becomes the list the
// form works on, and the program's working list `lisatt` too; Enter in the
// percentage box writes the agent's one row for that list. "Articoli" opens
// the per-item form on the form's list, "Elimina" deletes its row.
class ListCommissionForm : public CommissionRowsForm {
 public:
  QLineEdit* codlisw;     // "Listino"
  QLineEdit* deslisw;     // " Descrizione Listino"
  QLineEdit* provviw;     // " % Provvig."
  QPushButton* Command1;  // "Articoli"

  // F3 in the list box (and Enter while it is empty): the list look-up,
  // starting from the typed code.
  void openListLookup();
  // Enter in the list box: the list of the typed code.
  void lookUpTypedList();
  // The look-up's hand-off: the chosen list lands in the boxes and the
  // percentage box gets the focus.
  void listChosen(const QString& code, const QString& description);
  // Writes the typed commission as the agent's row of the chosen list.
  void salva() override;
  // Deletes the agent's row of the working list, without a question.
  void elimina() override;
  // Opens the item commissions of the agent on the working list.
  void articoli();
  void rowChosen(int row) override;
  // What tells this form apart: its look-up and its per-item form among them.
  const ListCommissionSetup& setup() const { return setup_; }

 protected:
  ListCommissionForm(Context& ctx, const QString& name, const ListCommissionSetup& setup);
  void onLoad() override;
  void reload() override;
  void openLookup() override { openListLookup(); }
  void lookUpTyped() override { lookUpTypedList(); }
  // However it is closed, the agents form comes back.
  bool queryClose() override;
  // The list the form works on becomes `code` (and `description`, when
  // given), here and as the working list `lisatt`/`dlisatt` that later
  // forms read.
  void workOnList(const QString& code, const std::optional<QString>& description);

 private:
  const ListCommissionSetup setup_;
  // The list the form works on, kept as the working list keeps it.
  decltype(CommissionOpening::list) list_;
  decltype(CommissionOpening::listDescription) listDescription_;
};

}  // namespace orva
