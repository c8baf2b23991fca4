#pragma once

#include <QString>

namespace orva::exchange {

// The window caption of the export forms.
inline const QString kCaptionExportForms = QStringLiteral("Utilità");

// What every file export of the archive says when its file is not made.
inline const QString kMsgExportFileNotWritten =
    QStringLiteral("Il file %1 non può essere scritto (%2): il file precedente è rimasto com'era.");
inline const QString kMsgFileExportStopped =
    QStringLiteral("Elaborazione interrotta: il file precedente è rimasto com'era.");
inline const QString kMsgFileExportNotSaved =
    QStringLiteral("L'archivio non ha accettato l'aggiornamento: il file non è stato preparato.");

}  // namespace orva::exchange
