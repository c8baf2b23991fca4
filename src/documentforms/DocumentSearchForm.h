#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "documentforms/PartyKind.h"
#include "platform/forms/Form.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace orva {

class Context;

// What makes one party's document search its own: the customer's (sales
// documents) and the supplier's (purchase documents) are one form, these
// tables apart.
struct DocumentSearchKind {
  const char* title;
  int caller;  // the form's entry in the look-ups' caller register
  PartyKind party;
  const char* partyCaption;  // the party frame's title
  const char* partyCodeBox;
  const char* partyNameBox;
  const char* partyLookUp;              // the party's look-up, F3 in its boxes
  QList<const QString*> families;       // the families of the document types listed
  QList<const char*> resultForms;       // the search runs only where the program has them all
  bool typeFirst;                       // Tab visits the type before the numbers
  bool describesLastItem;               // Enter in the last item shows its description
};

// A search of a party's documents by number, date, type, party and item
// range ("Visualizza" writes what it finds into `stati01` under the
// clerk's code and shows it in a list). The boxes, their frames, their keys
// and the bounds read into the working state are the same for both
// parties; the search itself, its buttons and its bar are the deriving
// form's.
class DocumentSearchForm : public Form {
 public:
  QLineEdit* numdaw;    // "Dal Numero"
  QLineEdit* numaaw;    // "Al Numero"
  QLineEdit* data1w;    // "Dalla Data"
  QLineEdit* data2w;    // "Alla Data"
  QComboBox* DBCombo1;  // "Tipo Documento"
  QLineEdit* indirw;
  QLineEdit* capw;
  QLineEdit* cittaw;
  QLineEdit* prw;
  QLineEdit* codar1w;   // "Dall'Articolo"
  QLineEdit* desar1w;
  QLineEdit* codar2w;   // "All'Articolo"
  QLineEdit* desar2w;
  QPushButton* Command1 = nullptr;  // the search
  QPushButton* Command2 = nullptr;  // exit
  QPushButton* stopw = nullptr;     // "Interrompi", where a search can be stopped
  QProgressBar* ProgressBar1 = nullptr;

  void typeChosen(int row);
  // The party of the working state into its boxes; with `withItem` the item
  // of `artsel` too: its description, empty when the item is not in the
  // archive (said).
  QString anagr(bool withItem);
  // "Visualizza": the bounds read, then the search; false when refused,
  // stopped or failed.
  bool cerca();

 protected:
  DocumentSearchForm(Context& ctx, const QString& name, const DocumentSearchKind& kind);
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;

  // The bounds as the boxes hold them: the dates typed (null: no bound),
  // the numbers, the party's code (0: any), the first item's box as typed.
  // The search also leaves them in the working state (`nrdal`, `nral`,
  // `artsel`, the party's code) for the forms that follow it.
  struct Bounds {
    QDate from, to;
    int32_t numberFrom = 0, numberTo = 0;
    int32_t party = 0;
    QString firstItem;
  };
  // Runs the search and shows what it found; false when refused, stopped
  // or failed.
  virtual bool search(const Bounds& bounds) = 0;

  // The frames laid out, one under the other: the deriving form adds its
  // buttons and bar below.
  QVBoxLayout* page() const { return page_; }
  QGroupBox* itemsFrame() const { return items_; }

  Context& ctx_;
  const DocumentSearchKind& kind_;
  QLineEdit* partyCode_;
  QLineEdit* partyName_;

 private:
  QVBoxLayout* page_;
  QGroupBox* items_;
};

}  // namespace orva
