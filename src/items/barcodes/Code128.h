#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace orva::items {

class BarPicture;

// Code 128 (ISO/IEC 15417): the symbol character table and the encoders
// built on it. A symbol is a run of symbol values: a start character, the
// data and code-set switches, the check character, the stop.
namespace code128 {

inline constexpr int kShift = 98;
inline constexpr int kCodeC = 99;
inline constexpr int kCodeB = 100;  // in sets A and C; FNC 4 in set B
inline constexpr int kCodeA = 101;  // in sets B and C; FNC 4 in set A
inline constexpr int kFnc1 = 102;
inline constexpr int kStartA = 103;
inline constexpr int kStartB = 104;
inline constexpr int kStartC = 105;
inline constexpr int kStop = 106;

// Quiet zone on each side of a symbol, in modules.
inline constexpr int kQuietZone = 14;

// Bar and space widths of a symbol value (0..106), in modules, dark first:
// six digits, seven for the stop (it ends with its termination bar). Empty
// for a value outside the table.
QString pattern(int value);

// The check character of a run that starts with its start character:
// (start + sum of value x position) mod 103.
int checkValue(const QList<int>& startAndData);

// The widths of every element of `values`, one digit per bar or space.
QString moduleWidths(const QList<int>& values);

// Dark (true) and light modules of a run of element widths ("2112..."), with
// `quietZone` light modules added on each side.
QList<bool> modules(const QString& widths, int quietZone = kQuietZone);

// Draws the symbol of element widths `widths` on `picture` as
// clsCode128::Code128_Print does (it is that operation for any run of symbol
// values, the GS1-128 ones included). Returns the right edge of the right
// quiet zone.
int32_t printWidths(const QString& widths, BarPicture& picture, int moduleWidth, bool autoEnlarge);

}  // namespace code128

// The plain encoder's symbol values for `text`: start, data with code-set
// switches, check, stop. Starts in set C on two leading digits, else in set
// B; goes to set C only where four digits follow; control characters take
// set A. No function character but the switches is ever written, and a
// character no set holds (anything above 127) is left out.
QList<int> code128Values(const QString& text);

// The Code 128 encoder of the pallet labels, with its established
// operations. It holds no state: one instance serves any number of calls.
class clsCode128 {
 public:
  // Module widths of the whole symbol (start, data, check, stop), one digit
  // per element, without quiet zones.
  QString Code128_Str(const QString& text) const;
  // (modules of the symbol + 28 for the two quiet zones) x module width. The
  // module width is taken as given here (0 gives 0).
  int32_t Code128_GetWidth(const QString& text, int moduleWidth) const;
  // Draws the bars on `picture` from its left edge after the left quiet zone,
  // each module `moduleWidth` pixels (below 1 counts as 1), over the
  // picture's whole height in its foreground colour; nothing is drawn in the
  // spaces. With `autoEnlarge` the picture is widened to hold the symbol and
  // its right quiet zone. Returns the right edge of the right quiet zone.
  int32_t Code128_Print(const QString& text, BarPicture& picture, int moduleWidth, const bool& autoEnlarge) const;
};

}  // namespace orva::items
