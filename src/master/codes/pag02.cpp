/*
 * Changes or deletes an existing payment mode, building on the boxes and checks of
 * PaymentModeForm. modeChosen sets code_ and bank_ from the list and the database, and aggiorna
 * and elimina then work on code_. Saving ends in a reload of the whole form. Deleting keeps the
 * form open and fills the list again, whatever the result.
 */
#include "master/codes/pag02.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/Context.h"
#include "master/codes/ClickHighlight.h"
#include "master/codes/CodeLists.h"
#include "master/codes/PaymentModes.h"
#include "master/codes/PaymentTerms.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/RecordChoice.h"
#include "app/SharedMessages.h"

namespace orva {

pag02::pag02(Context& ctx)
    : PaymentModeForm(ctx, QStringLiteral("pag02"), QStringLiteral("Gestione Modalità Pagamenti"),
                      {QStringLiteral("Pagamento"), QStringLiteral("Numero Rate:"), QStringLiteral("Note")},
                      QStringLiteral("Aggiorna dati inseriti")) {
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  makeTypable(DBCombo1, 45);
  Command3 = pictureButton(*this, "Command3", QStyle::SP_TrashIcon, QStringLiteral("Cancella modalità pagamento"),
                           QStringLiteral("Elimina"));
  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileIcon, QStringLiteral("Inserimento nuova modalità pagamento"));
  // The positions count on this order: Command3 goes in at 1, then Command1 at 2, directly behind
  // it. A button that stood at 1 before ends up at 3.
  buttons()->insertWidget(1, Command3);
  buttons()->insertWidget(2, Command1);
  // The list box's text is the description the save writes: it counts with
  // the mode's boxes.
  placeName(DBCombo1, {DBCombo1, nratew, priw, notew});
  highlight_->watch(DBCombo1, [this] { modeChosen(); });

  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this] {
    highlight_->highlight(DBCombo1);
    modeChosen();
  });
  // The list of banks belongs to the base form, but the reaction to a choice in it is connected
  // here.
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this] { bankChosen(); });
  connect(Command4, &QPushButton::clicked, this, [this] { aggiorna(); });
  connect(Command3, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command1, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
  Command1->setEnabled(forms().has(QStringLiteral("pag02a")));
}

void pag02::onLoad() {
  // The base form loads first, then the two lists are filled, so that a mode chosen later finds
  // its bank among the rows of DBCombo2.
  PaymentModeForm::onLoad();
  fillModes();
  fillBanks();
}

void pag02::fillModes() {
  fillCodeList(DBCombo1, ctx_.dataDb(),
               QStringLiteral("SELECT codpagamento AS code, dscpagamento AS shown FROM pagamenti ORDER BY dscpagamento"));
}

void pag02::azzera() {
  nratew->clear();
  priw->clear();
  notew->clear();
}

void pag02::modeChosen() {
  // Asked before anything is cleared, so that a refusal keeps the mode being edited together with
  // its code_ and bank_.
  if (code_ != 0 && !mayChooseAnother(*this, *DBCombo1, code_)) return;
  azzera();
  code_ = static_cast<int32_t>(shownCode(DBCombo1));
  // Reset before the read, so that the bank of the previous mode is not carried over when the new
  // one cannot be read.
  bank_ = 0;
  db::Database* data = ctx_.dataDb();
  const auto mode = data && code_ != 0 ? master::readPaymentMode(*data, code_) : std::nullopt;
  if (!mode) return;
  showRecord([&] {
    DBCombo1->setEditText(mode->description);
    nratew->setText(mode->instalments);
    priw->setText(mode->days);
    notew->setPlainText(mode->note);
    bank_ = mode->bank;
    // A bank that is no longer there shows nothing.
    DBCombo2->setCurrentIndex(bank_ != 0 ? rowOfCode(DBCombo2, bank_) : -1);
  });
}

void pag02::aggiorna() {
  // An empty result means the typed mode was refused, and the method stops with the boxes
  // untouched. The list box is passed along as the field that holds the description.
  const auto mode = checkedMode(DBCombo1->currentText(), DBCombo1);
  if (!mode) return;
  db::Database* data = ctx_.dataDb();
  // With no mode chosen there is nothing to rewrite.
  if (code_ != 0) {
    const WriteDoor door(*this);
    const master::CodeWrite written =
        data ? master::updatePaymentMode(*data, code_, *mode) : master::CodeWrite::Failed;
    if (written == master::CodeWrite::Failed) {
      door.failed(WriteAction::Save, data, kMsgDataNotSaved);
      return;
    }
  }
  // Emptied, the form opens afresh on no mode.
  showRecord([this] {
    DBCombo1->setEditText(QString());
    azzera();
  });
  forms().reload(formName());
}

void pag02::elimina() {
  if (messages().show({kAskDeletePaymentMode, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) != MsgAnswer::Yes)
    return;
  db::Database* data = ctx_.dataDb();
  if (code_ != 0) {
    // The form shows the list without the mode itself.
    const WriteDoor door(*this, {});
    const master::CodeDeletion done = data ? master::deletePaymentMode(*data, code_) : master::CodeDeletion::Failed;
    // Just InUse and Failed are reported, both with the same message. The other results pass
    // silently to the clearing below, which also runs after a failure and when no mode was chosen.
    if (done == master::CodeDeletion::InUse || done == master::CodeDeletion::Failed)
      door.failed(WriteAction::Delete, data, master::kMsgPaymentInUse);
  }
  // The bank box keeps its text.
  showRecord([this] {
    // The list is filled again first and the text emptied last, so that nothing the refill puts in
    // the edit line remains.
    fillModes();
    azzera();
    DBCombo1->setEditText(QString());
  });
}

void pag02::nuovo() { leaveFor(QStringLiteral("pag02a")); }

}  // namespace orva
