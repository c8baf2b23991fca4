/*
 * Pins down how text is fitted to a width counted in UTF-16 code units and kept on one line. The
 * plain functions are tested first, then a line edit built by a form, which has to follow the same
 * rules for inserted text.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "platform/types/FixedText.h"
#include "platform/types/TextWidth.h"

namespace orva {
namespace {

const QString kGrinning = QString::fromUcs4(U"\U0001F600", 1);  // two code units

TEST(TextWidthTest, ACutNeverSplitsACharacter) {
  const QString name = QStringLiteral("ROSS") + kGrinning;  // 6 code units
  EXPECT_EQ(cutToWidth(name, 5), "ROSS");
  EXPECT_EQ(cutToWidth(name, 6), name);
  EXPECT_EQ(cutToWidth(QStringLiteral("àèì"), 2), "àè");
  EXPECT_EQ(cutToWidth(kGrinning, 1), "");
  // The cut leaves four units, so the fifth place is filled with a blank, not with half a
  // character.
  FixedText<5> fixed(name);
  EXPECT_EQ(fixed.str(), "ROSS ");
  EXPECT_EQ(fixed.str().toUtf8(), QByteArray("ROSS "));  // nothing turns into "?"
}

TEST(TextWidthTest, OneLineFieldsDropLineEndsAndControlCharacters) {
  EXPECT_EQ(oneLineText(QStringLiteral("Via Roma\r\n12")), "Via Roma 12");
  EXPECT_EQ(oneLineText(QStringLiteral("a\tb\nc")), "a b c");
  // Control characters vanish without a trace, while the line ends and tabs above become one
  // space, CR LF together counting once.
  EXPECT_EQ(oneLineText(QString::fromUtf16(u"x\u0007y\u007Fz\u0085")), "xyz");
  EXPECT_EQ(oneLineText(QStringLiteral("Società È")), "Società È");
}

struct Host : FormHost {
  ScriptedMessages scripted;
  FormRegistry registry;
  MessageService& messages() override { return scripted; }
  FormRegistry& forms() override { return registry; }
};

TEST(TextWidthTest, TextBoxesOfAFormKeepOneLine) {
  Host host;
  Form form(host, QStringLiteral("prova"));
  QLineEdit* name = form.addText(QStringLiteral("descliw"), QStringLiteral("Cliente"));
  name->setMaxLength(5);
  form.show();
  name->insert(QStringLiteral("AB\nC"));
  EXPECT_EQ(name->text(), "AB C");
  name->clear();
  // Six units against a limit of 5: a cut by count alone would leave a lone high surrogate at the
  // end.
  name->insert(QStringLiteral("ABCD") + kGrinning);
  EXPECT_FALSE(name->text().back().isHighSurrogate());
}

}  // namespace
}  // namespace orva
