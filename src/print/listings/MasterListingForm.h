#pragma once

#include "platform/forms/Form.h"

class QLabel;
class QPushButton;

namespace orva {
class Context;
}

namespace orva::print {

struct DocumentLayout;

// What a master-data listing form shows and prints: its window's caption,
// its heading and explaining labels, the query of its table (in the order
// of its description) and its layout; `payments` adds each row's payment
// term in words.
struct MasterListingKind {
  const char* caption;
  const char* heading;   // Label1
  const char* line1;     // Label5
  const char* line2;     // Label2
  const char* query;
  const DocumentLayout& (*layout)();
  bool payments = false;
};

// A master-data listing: the print button prints the whole table in its
// listing and closes the form; the exit button closes it. An empty table
// starts no print job and says so.
class MasterListingForm : public Form {
 public:
  MasterListingForm(Context& ctx, const QString& name, const MasterListingKind& kind);

  QLabel* Label1;
  QLabel* Label5;
  QLabel* Label2;
  QLabel* Label3;
  QPushButton* Command2;  // print, then close
  QPushButton* Command6;  // close

  // Prints the listing; true when a job was sent.
  bool stampa();

 private:
  Context& ctx_;
  const MasterListingKind& kind_;
};

// "Stampe": the companies, the payment terms, the payment modes, the
// due-date categories.
class prt02 : public MasterListingForm {
 public:
  explicit prt02(Context& ctx);
};
class prt03 : public MasterListingForm {
 public:
  explicit prt03(Context& ctx);
};
class prt04 : public MasterListingForm {
 public:
  explicit prt04(Context& ctx);
};
class prt05 : public MasterListingForm {
 public:
  explicit prt05(Context& ctx);
};
// The supplier listing.
class prt01 : public MasterListingForm {
 public:
  explicit prt01(Context& ctx);
};

}  // namespace orva::print
