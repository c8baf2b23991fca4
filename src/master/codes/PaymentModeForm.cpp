/*
 * Builds the boxes and buttons the payment-mode forms share and turns what is typed into a checked
 * PaymentModeText. A derived form constructs this frame, then calls placeName to add its own
 * description box and create the highlighter that chiaro and checkedMode rely on. The chosen bank
 * travels apart from the list: takeShownBank copies it to bank_, and checkedMode reads it from
 * there.
 */
#include "master/codes/PaymentModeForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/codes/ClickHighlight.h"
#include "master/codes/CodeLists.h"
#include "master/codes/PaymentModes.h"
#include "master/codes/PaymentTerms.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/TabOrder.h"

namespace orva {

PaymentModeForm::PaymentModeForm(Context& ctx, const QString& name, const QString& caption,
                                 const PaymentModeLabels& labels, const QString& saveTip)
    : Form(ctx, name), ctx_(ctx), labels_(labels) {
  setWindowTitle(caption);
  nratew = make<QLineEdit>(QStringLiteral("nratew"));
  // One character, so at most 9 instalments can be typed.
  nratew->setMaxLength(1);
  priw = make<QLineEdit>(QStringLiteral("priw"));
  priw->setMaxLength(master::kDayDigits);
  notew = make<QPlainTextEdit>(QStringLiteral("notew"));
  notew->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogSaveButton, saveTip);
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

  // Row 0 stays empty here; placeName fills it with the description's label and box.
  boxes_ = new QGridLayout;
  boxes_->addWidget(new QLabel(labels_.instalments, this), 1, 0);
  boxes_->addWidget(nratew, 1, 1);
  boxes_->addWidget(new QLabel(QStringLiteral("Giorni Rate:"), this), 1, 2);
  boxes_->addWidget(priw, 1, 3);
  boxes_->addWidget(new QLabel(labels_.note, this), 2, 0, Qt::AlignTop);
  boxes_->addWidget(notew, 2, 1, 1, 3);
  boxes_->addWidget(new QLabel(QStringLiteral("Banca/Cassa"), this), 3, 0);
  boxes_->addWidget(DBCombo2, 3, 1, 1, 3);
  boxes_->setColumnStretch(3, 1);
  buttons_ = new QHBoxLayout;
  buttons_->addWidget(Command4);
  buttons_->addStretch(1);
  buttons_->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boxes_);
  layout->addLayout(buttons_);
  resize(560, 320);
  // The save writes the mode's boxes (and the name box of each form).
  writesItsBoxes();
}

// Must run before chiaro or a refused check, since highlight_ is null until then.
void PaymentModeForm::placeName(QWidget* nameBox, const QList<QWidget*>& restored) {
  boxes_->addWidget(new QLabel(labels_.name, this), 0, 0);
  boxes_->addWidget(nameBox, 0, 1, 1, 3);
  highlight_ = new ClickHighlight(this, restored);
  // The casts give the braced list a single element type, which the range-for needs to deduce it.
  for (QWidget* box : {static_cast<QWidget*>(nratew), static_cast<QWidget*>(priw), static_cast<QWidget*>(notew)})
    highlight_->watch(box);
}

void PaymentModeForm::onLoad() { tabInLayoutOrder(*this); }

void PaymentModeForm::chiaro() { highlight_->chiaro(); }

void PaymentModeForm::fillBanks() { fillCodeList(DBCombo2, ctx_.dataDb(), kBankListSql); }

// Choosing another entry in the list does not by itself change bank_; without this call
// checkedMode would still return the earlier bank.
void PaymentModeForm::takeShownBank() { bank_ = static_cast<int32_t>(shownCode(DBCombo2)); }

std::optional<master::PaymentModeText> PaymentModeForm::checkedMode(const QString& description, QWidget* nameBox) {
  master::PaymentModeText mode;
  mode.description = description;
  mode.instalments = nratew->text();
  mode.days = priw->text();
  mode.note = notew->toPlainText();
  mode.bank = bank_;
  QWidget* wrong = nullptr;
  QString message;
  switch (master::checkPaymentMode(mode)) {
    case master::PaymentModeRefusal::NoDescription: wrong = nameBox; message = master::kMsgPaymentRequired; break;
    case master::PaymentModeRefusal::NoInstalments: wrong = nratew; message = master::kMsgInstalmentsZero; break;
    // None returns from inside the switch, so the lines after it run only for a refusal, with the
    // message and the box already set.
    case master::PaymentModeRefusal::None: return mode;
  }
  messages().critical(message);
  highlight_->highlight(wrong);
  return std::nullopt;
}

}  // namespace orva
