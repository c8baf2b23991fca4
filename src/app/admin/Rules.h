#pragma once

#include <QString>
#include <QtGlobal>

namespace orva::admin {

// The limits the log-in and the main menu put on what the administration
// writes into client.mdb. Each check returns the reason of a refusal, or an
// empty text when the value is acceptable.

// Operator and company codes are 16-bit numbers; 0 stands for "none chosen"
// in the log-in and in the company list, so a real code is 1 to 32767.
inline constexpr qint64 kMaxCode = 32767;
// The log-in list shows 30 characters of a name and the working state keeps
// 30; the log-in uses 128 characters of a data path.
inline constexpr int kNameWidth = 30;
inline constexpr int kDataPathWidth = 128;
// Working years are four-digit years.
inline constexpr qint64 kFirstYear = 1900;
inline constexpr qint64 kLastYear = 9999;

QString checkOperatorCode(qint64 code);
QString checkCompanyCode(qint64 code);
QString checkName(const QString& name);
// A data path as the old program writes it ("C:\DATI\dati.mdb"). It must hold
// "DATI" or "dati": the main menu opens no archive whose path lacks the word
// and shows the archive selection instead, so such a company could never be
// worked on; the path is refused rather than stored.
QString checkDataPath(const QString& path);
QString checkYear(qint64 year);

}  // namespace orva::admin
