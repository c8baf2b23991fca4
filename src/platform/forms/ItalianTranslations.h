#pragma once

class QCoreApplication;

namespace orva {

// Makes Qt's own texts (the buttons of message boxes, the standard dialogs)
// speak Italian whatever the machine's language, from the translations Qt
// ships (the Debian package qt6-translations-l10n). False when they are not
// installed: Qt's English texts stay.
bool installItalianTranslations(QCoreApplication& app);

}  // namespace orva
