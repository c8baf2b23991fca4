#pragma once

#include <optional>

#include "master/agents/AgentLookup.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class GridModel;

class Context;

// The agent look-up "Selezione Agenti": find an agent by code or by the
// start of the name and hand it to the calling forms marked in `chiama`
// (handAgentToCallers). It starts from the agent it is opened on and keeps
// `ageatt`/`dageatt` on the agent typed, clicked or chosen.
class age04 : public Form {
 public:
  explicit age04(Context& ctx);

  QTabWidget* SSTab1;
  QLineEdit* codcliw;   // search by code
  QLineEdit* descliw;   // search by name
  QTableView* flex1;

  // The form that opened the look-up, among those that share an entry, and
  // where the search starts.
  void openOn(const AgentLookupOpening& opening) {
    opener_ = opening.opener;
    start_ = opening.start;
  }

  void codeChanged();
  void nameChanged();
  // A click on a row: `ageatt`/`dageatt` take it, nothing is handed over.
  void rowClicked(int row);
  // Enter on a row: the agent is handed to the callers and the look-up
  // closes. A row that is not there does nothing.
  void choose(int row);
  // The grid's column widths.
  void vedo();

  const AgentSearch& search() const { return search_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void reload();
  bool takeRow(int row);
  Context& ctx_;
  GridModel* data_;
  AgentSearch search_;
  QString opener_;
  std::optional<PartyLookupOpening> start_;
};

}  // namespace orva
