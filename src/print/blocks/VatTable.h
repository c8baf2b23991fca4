#pragma once

#include <QList>

#include "print/blocks/PageBlock.h"

namespace orva::print {

// A column of a VAT table: what it prints and where (a negative x: one blank
// after the column before), and the edge its text does not pass (0: none;
// a code is cut there, a figure set smaller, a description set a little
// smaller and cut only when that does not hold it).
struct VatColumn {
  enum class Field { Code, Description, Taxable, Tax };
  Field field;
  double x;
  double right = 0;
};

// The VAT table of a document: one row per slot holding an amount (the
// sale slots, the free goods, the stamp duty, the expenses), from `top`
// down at `pitch`. Rows that would pass `bottom` close up, in a type small
// enough that no row runs into the next, so that every row stays inside
// the table. `bottom` is the Y of the last row that still fits.
class VatTable : public PageBlock {
 public:
  VatTable(double top, double pitch, double bottom, double size, QList<VatColumn> columns,
           int describeSaleFrom = 0, const char* when = nullptr)
      : top_(top), pitch_(pitch), bottom_(bottom), size_(size), columns_(std::move(columns)),
        describeSaleFrom_(describeSaleFrom), when_(when) {}

  // The same table with only the sale rows whose code, as a number, is
  // `code` or more (the exemptions), one under the other.
  VatTable onlySalesFrom(int code) const {
    VatTable t = *this;
    t.onlySalesFrom_ = code;
    return t;
  }
  // The same table whose first row is kept for the first sale slot: when
  // `firstSlotFilled` fails (that slot holds no amount) the rows start one
  // pitch lower, the first row left blank.
  VatTable keepingFirstRow(const char* firstSlotFilled) const {
    VatTable t = *this;
    t.firstRowKept_ = firstSlotFilled;
    return t;
  }
  // The same table whose first `count` stored sale slots keep a row each,
  // in slot order: a slot without an amount leaves its row blank, and the
  // other rows follow them.
  VatTable keepingSlotRows(int count) const {
    VatTable t = *this;
    t.slotRows_ = count;
    return t;
  }
  // The same table whose rows after the first one stand one text line
  // lower when `when` holds (a line end printed after the first row).
  VatTable lowerAfterFirstRowWhen(const char* when) const {
    VatTable t = *this;
    t.lowerAfterFirst_ = when;
    return t;
  }

  void draw(PageContext& page) const override;
  // Its condition; the rows read the document's VAT figures, not named values.
  void listNames(LayoutNames& names, const QString& where) const override;

 private:
  double top_, pitch_, bottom_, size_;
  QList<VatColumn> columns_;
  // Sale rows print their description only when their code, as a number, is
  // at least this (0: always).
  int describeSaleFrom_;
  const char* when_;  // the table prints only when this holds (PrintScopes::holds)
  int onlySalesFrom_ = 0;  // 0: every row
  const char* firstRowKept_ = nullptr;
  int slotRows_ = 0;
  const char* lowerAfterFirst_ = nullptr;
};

}  // namespace orva::print
