/*
 * Edits or deletes one bank at a time, with held_ as the code that ties the steps together.
 * Choosing a name in DBCombo1 sets held_ and fills the boxes from the database; saving and
 * deleting then act on held_, not on the text shown. A save checks the typed values first, then
 * the tax numbers, and writes last, so a refusal leaves the table untouched. After a save the
 * boxes are emptied and the form is reloaded, while a successful delete closes it.
 */
#include "master/codes/ban01.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/Context.h"
#include "master/codes/Banks.h"
#include "master/codes/ClickHighlight.h"
#include "master/codes/CodeLists.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/RecordChoice.h"
#include "platform/PlatformMessages.h"
#include "app/SharedMessages.h"

namespace orva {

ban01::ban01(Context& ctx) : BankForm(ctx, QStringLiteral("ban01"), QStringLiteral("Gestione Banche")) {
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  makeTypable(DBCombo1);
  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileIcon, QStringLiteral("Inserimento nuova Banca/Cassa"),
                           QStringLiteral("Nuovo"));
  Command3 = pictureButton(*this, "Command3", QStyle::SP_TrashIcon, QStringLiteral("Elimina Banca o Cassa"),
                           QStringLiteral("Elimina"));
  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogSaveButton, QStringLiteral("Registra dati inseriti"),
                           QStringLiteral("Conferma"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita Programma"),
                           QStringLiteral("Uscita"));
  // The list box's text is the name the save writes: it counts with the
  // bank's boxes.
  layOut(DBCombo1, QStringLiteral("Banca "), {Command1, Command3, Command4, Command6});
  // Two routes lead to bankChosen: the watched click on the box and the activated signal, which Qt
  // also sends for a choice made with the keyboard. The second route sets the highlight itself.
  highlight_->watch(DBCombo1, [this] { bankChosen(); });
  connect(DBCombo1, QOverload<int>::of(&QComboBox::activated), this, [this] {
    highlight_->highlight(DBCombo1);
    bankChosen();
  });
  connect(Command1, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command3, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command4, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
  // The button stays disabled when no form is registered under the name that nuovo leaves for.
  Command1->setEnabled(forms().has(QStringLiteral("ban01a")));
}

void ban01::onLoad() { fillCodeList(DBCombo1, ctx_.dataDb(), kBankListSql); }

void ban01::clearAll() {
  clearBoxes();
  DBCombo1->setEditText(QString());
}

void ban01::bankChosen() {
  // This question must come before clearBoxes and the new held_: a refusal then leaves the current
  // bank and its typed values as they are. With held_ at 0 no bank is being edited, so nothing is
  // asked.
  if (held_ != 0 && !mayChooseAnother(*this, *DBCombo1, held_)) return;
  clearBoxes();
  held_ = static_cast<int32_t>(shownCode(DBCombo1));
  db::Database* data = ctx_.dataDb();
  // A missing database and a code of 0 both give an empty result here, which leaves the boxes
  // blank.
  const auto bank = data && held_ != 0 ? master::readBank(*data, held_) : std::nullopt;
  if (!bank) return;
  showRecord([&] {
    DBCombo1->setEditText(bank->name);
    showBank(*bank);
    codicew->setText(QString::number(held_));
  });
}

// The order matters: checkBank, then the tax numbers, then the write. Each refusal returns before
// the database is touched and keeps the typed text in the boxes.
void ban01::conferma() {
  const master::BankText bank = typedBank(DBCombo1->currentText());
  // The box at fault takes the focus and the highlight before the message
  // says what is wrong with it.
  switch (master::checkBank(bank)) {
    case master::BankRefusal::NoName:
      pointAt(DBCombo1);
      messages().critical(kMsgCustomerRequired);
      return;
    case master::BankRefusal::BadDate:
      pointAt(datasaw);
      messages().info(kMsgBadDate);
      return;
    case master::BankRefusal::BadBalance:
      pointAt(saldow);
      messages().critical(kMsgNotNumeric);
      return;
    case master::BankRefusal::None: break;
  }
  if (!taxNumbersAccepted(*this, taxNumberBoxes())) return;
  // With no bank chosen there is nothing to rewrite.
  if (held_ != 0) {
    db::Database* data = ctx_.dataDb();
    const WriteDoor door(*this);
    // No database counts as a failed write, so both end in the same message and the boxes keep
    // their text. Any result other than Failed goes on to the clearing and the reload.
    if ((data ? master::updateBank(*data, held_, bank) : master::CodeWrite::Failed) == master::CodeWrite::Failed) {
      door.failed(WriteAction::Save, data, kMsgDataNotSaved);
      return;
    }
  }
  showRecord([this] { clearAll(); });
  forms().reload(formName());
}

void ban01::elimina() {
  // The cash is refused before the question is put, so nobody confirms a deletion that cannot
  // happen. deleteBank can still answer Protected, which shows the same message.
  if (held_ == master::kCashCode) {
    messages().critical(master::kMsgCashFixed);
    return;
  }
  if (messages().show({kAskDeleteBank, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) != MsgAnswer::Yes) return;
  // Nothing chosen, or gone meanwhile: nothing to delete.
  if (held_ == 0) return;
  db::Database* data = ctx_.dataDb();
  const WriteDoor door(*this, {});
  // Deleted is the one result that closes the form. Missing returns without a message and leaves
  // the boxes as they are, while InUse and Failed share one report and then empty them.
  switch (data ? master::deleteBank(*data, held_) : master::CodeDeletion::Failed) {
    case master::CodeDeletion::Deleted:
      showRecord([this] { clearAll(); });
      close();
      return;
    case master::CodeDeletion::Missing:
      return;
    case master::CodeDeletion::Protected:
      messages().critical(master::kMsgCashFixed);
      return;
    case master::CodeDeletion::InUse:
    case master::CodeDeletion::Failed:
      door.failed(WriteAction::Delete, data, master::kMsgBankInUse);
      // The code box keeps the code until another bank is chosen.
      showRecord([this] { clearAll(); });
      return;
  }
}

void ban01::nuovo() { leaveFor(QStringLiteral("ban01a")); }

}  // namespace orva
