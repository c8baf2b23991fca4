#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "stats/AgentTurnover.h"

namespace orva {
class Context;
class GridModel;
}  // namespace orva

namespace orva::stats {

// The choice in front of an agent's turnover: the agent, the year, a
// period, a number range and one customer or supplier. "Elabora" checks it
// and opens the turnover on it, closing this form. The form keeps its own
// year: the working year of the other forms stays as it was.
class AgentTurnoverSelectionForm : public Form {
 public:
  QComboBox* DBCombo1;  // "Agente"
  QLineEdit *annow, *numer1w, *numer2w, *data1w, *data2w;
  QLineEdit* partyCode;  // `codcliw` or `codforw`
  QLineEdit* partyName;  // `descliw` or `desforw`
  QLineEdit *indirw, *capw, *localiw;
  QPushButton *Command1, *Command3;

  void elabora();
  // Fills the party's boxes from the code typed; an unknown code leaves
  // them as they were.
  void anagr();
  int32_t agent() const { return agent_; }
  // The year the dates are completed with.
  int year() const { return year_; }

 protected:
  AgentTurnoverSelectionForm(Context& ctx, const QString& name, AgentSide side, const QString& caption);
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  // Opens the look-up of the customers or of the suppliers.
  virtual void openPartyLookup(bool byName) = 0;

  Context& ctx_;

 private:
  void chooseAgent(int row);
  const AgentSide side_;
  int32_t agent_ = 0;
  QString agentName_;
  int year_ = 0;
};

// "Fatturato Agenti": the sales agent's invoices and credit notes.
class age03 : public AgentTurnoverSelectionForm {
 public:
  explicit age03(Context& ctx);

 protected:
  void onLoad() override;
  void openPartyLookup(bool byName) override;
};

// "Fatturato Agenti Fornitori": the supplier agent's counter-invoices.
class age03f : public AgentTurnoverSelectionForm {
 public:
  explicit age03f(Context& ctx);

 protected:
  void onLoad() override;
  void openPartyLookup(bool byName) override;
};

// An agent's documents of the selection with the sums under them; its print
// adds each document's commission. A document picked in the list opens in
// its own entry form. Closing it brings the selection back.
// What the turnover is opened on: the selection checked and the agent's
// name as the selection showed it.
struct AgentTurnoverOpening {
  AgentTurnoverSelection selection;
  QString agentName;
  bool operator==(const AgentTurnoverOpening&) const = default;
};

class AgentTurnoverForm : public Form {
 public:
  // Handed by the selection: the turnover lists it once it shows. A run
  // asked for again is run again, on the archive as it is now: the form is
  // never already on the opening it is handed.
  void openOn(const AgentTurnoverOpening& opening);
  bool isOn(const AgentTurnoverOpening&) const { return false; }
  QLabel* Label5;  // the agent: code, three blanks, name in 35
  QTableView* flex1;
  QLineEdit *timpw, *tivaw, *totaw, *tcosw, *margiw;
  QPushButton *Command2, *Command4, *Command3;

  // Lists the selection's documents with their sums.
  void run(const AgentTurnoverSelection& s, const QString& agentName);
  void vedo();
  // Prints the list with each document's commission, at once, on the
  // current printer.
  void stampa();
  // Opens the document of a grid row.
  void openRow(int row);
  GridModel& rows() { return *rows_; }
  const AgentTurnoverSelection& selection() const { return selection_; }

 protected:
  AgentTurnoverForm(Context& ctx, const QString& name, AgentSide side, const QString& caption,
               const QString& selectionForm);
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool queryClose() override;
  void showEvent(QShowEvent* event) override;
  // Opens the picked document; false when the row names none.
  virtual bool openDocument(int row) = 0;

  Context& ctx_;

 private:
  const AgentSide side_;
  void arrangeBoxes(QLabel* agentLabel);
  const QString selectionForm_;
  GridModel* rows_;
  AgentTurnoverSelection selection_;
  QString agentName_;
  // Handed before the form first shows, listed then.
  std::optional<AgentTurnoverOpening> waiting_;
};

class age01 : public AgentTurnoverForm {
 public:
  explicit age01(Context& ctx);

 protected:
  bool openDocument(int row) override;
};

class age01f : public AgentTurnoverForm {
 public:
  explicit age01f(Context& ctx);

 protected:
  bool openDocument(int row) override;
};

}  // namespace orva::stats
