#pragma once

#include "app/company/GridForm.h"

namespace orva {

// "Tabella Documenti Abilitati": the document types, edited in place. The
// forms read a type when they pick it, so a change applies from then on.
class ali04 : public GridForm {
 public:
  explicit ali04(Context& ctx);

  InPlaceTableModel* Data1 = nullptr;  // tipodoc, by code

  // The grid's column widths.
  void vedo();

 protected:
  void onLoad() override;
};

}  // namespace orva
