#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "platform/forms/MessageService.h"
#include "sales/SalesMessages.h"
#include "support/UserKeys.h"

namespace orva::test {

// `typed` keyed into the carrier box of a document entry that names no
// carrier and confirmed: it is said, its name box emptied and the focus kept
// in it; then Enter in each of `headerBoxes`, whose writes write the
// header, and on `lineEnd`, the last box of a line typed already, is
// refused with the same sentence, the focus back in the carrier box.
inline void expectCarrierRefused(ScriptedMessages& msgs, QLineEdit* carrier, QLineEdit* name, const QString& typed,
                                 const QList<QLineEdit*>& headerBoxes, QLineEdit* lineEnd) {
  msgs.clear();
  typeKeys(carrier, typed);
  keyAsUser(carrier, Qt::Key_Return);
  EXPECT_EQ(msgs.texts(), QStringList{sales::kMsgCarrierMissing});
  EXPECT_EQ(QApplication::focusWidget(), carrier);
  EXPECT_EQ(name->text(), "");
  for (QLineEdit* box : headerBoxes + QList<QLineEdit*>{lineEnd}) {
    SCOPED_TRACE(box->objectName().toStdString());
    msgs.clear();
    keyAsUser(box, Qt::Key_Return);
    EXPECT_EQ(msgs.texts(), QStringList{sales::kMsgCarrierMissing});
    EXPECT_EQ(QApplication::focusWidget(), carrier);
  }
}

}  // namespace orva::test
