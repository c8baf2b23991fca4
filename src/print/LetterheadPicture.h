#pragma once

#include <QString>

namespace orva::print {

struct PrintedDocument;

// The letterhead pictures of the layouts that print one instead of the
// company's letterhead texts: picture files beside the company's data
// archive, which the firm puts there.
inline const QString kWithholdingLetterhead = QStringLiteral("intestazione_ritenuta.png");
inline const QString kLayout7Letterhead = QStringLiteral("intestazione_7.png");
inline const QString kLayout4Letterhead = QStringLiteral("intestazione_4.png");
inline const QString kLayout4PaleLogo = QStringLiteral("logo_chiaro_4.png");
inline const QString kLayout6Letterhead = QStringLiteral("intestazione_6.png");

// The names under which the pictures' paths print (scope "company"): the
// letterhead, and the pale logo some layouts print under the rows.
inline constexpr const char* kLetterheadFields[] = {"logo", "sfondo"};

// The picture `fileName` beside the data archive `archivePath` into `doc`'s
// scope "company" under `field` (one of kLetterheadFields); nothing when
// there is no such file, so the layout leaves its rectangle empty.
void addLetterheadPicture(PrintedDocument& doc, const QString& archivePath, const QString& fileName,
                          const char* field = kLetterheadFields[0]);

}  // namespace orva::print
