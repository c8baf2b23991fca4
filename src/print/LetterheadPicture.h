#pragma once

#include <QString>

namespace orva::print {

struct PrintedDocument;

// The letterhead pictures of the layouts that print one instead of the
// company's letterhead texts: picture files beside the company's data
// archive, which the firm puts there.
inline const QString kWithholdingLetterhead = QStringLiteral("intestazione_ritenuta.png");
inline const QString kLayout7Letterhead = QStringLiteral("intestazione_7.png");

// The name under which the picture's path prints (scope "company").
inline constexpr const char* kLetterheadFields[] = {"logo"};

// The picture `fileName` beside the data archive `archivePath` into `doc`'s
// scope "company"; nothing when there is no such file, so the layout leaves
// its rectangle empty.
void addLetterheadPicture(PrintedDocument& doc, const QString& archivePath, const QString& fileName);

}  // namespace orva::print
