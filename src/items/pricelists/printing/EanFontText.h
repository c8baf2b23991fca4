#pragma once

#include <QString>

namespace orva::items {

// The texts that the shelf labels print in the barcode font "code ean13":
// one character per digit, the character naming the digit and the set the
// symbology puts it in (set A "A".."J", set B "K".."T", set C "a".."j"),
// with the guards ":" (start, EAN-8 only), "*" (centre) and "+" (end).
// The check digit is computed here: callers pass the code without it.

// The 15-character string of the EAN-13 code whose first 12 digits are
// `code`: the leading digit as itself, the next six in sets A and B as the
// leading digit's parity pattern says, "*", the last six (check digit
// included) in set C, "+". Empty unless `code` is exactly 12 digits.
QString ean13(const QString& code);

// The 11-character string of the EAN-8 code whose first 7 digits are
// `code`: ":", four digits in set A, "*", four in set C, "+". Empty unless
// `code` is exactly 7 digits.
QString EAN8(const QString& code);

// The 13 or 8 digits (check digit included) that a string made by ean13()
// or EAN8() stands for; empty for any other text, so what the surface
// draws as bars always scans as the code the string was made from.
QString eanFontDigits(const QString& fontText);

// The string a shelf label prints for a stored barcode (`codean.eanare`,
// blank-padded): an EAN-13 from its first 12 digits, an EAN-8 from the
// first 7 digits of an 8-digit code, the check digit computed again; empty
// for anything else (the label then carries no bars).
QString shelfLabelBarcodeText(const QString& storedCode);

}  // namespace orva::items
