#pragma once

#include "app/company/GridForm.h"
#include "master/customers/CustomerColumnsOpening.h"
#include "master/lookup/LookupCaller.h"

namespace orva {

class Context;

namespace sales {

// "Gestione Tabella DdC": the two column tables of the delivery sheets,
// each a grid over its table with the company's (or the customer's) name
// and two exit buttons. F3 in the grid opens the item look-up `Art15`,
// which hands the chosen item into the current row.
class ColumnTableForm : public GridForm, public LookupCaller {
 public:
  // The look-up's hand-over: `articolo` and `desart` (the item's code and
  // description) into the grid's current row, the new line included.
  void receive(const QString& field, const QString& value) override;

 protected:
  ColumnTableForm(Context& ctx, const QString& name);
  // F3 in the grid: the item look-up.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void openItemLookup();
  // Registers the form as the item look-up's caller.
  virtual void registerAsCaller() = 0;
};

// `ddc04`: the default table `ddctab`, one for every company and customer:
// its k-th row in `colonna` order gives product column k its item.
class ddc04 : public ColumnTableForm {
 public:
  explicit ddc04(Context& ctx);

 protected:
  void onLoad() override;
  void registerAsCaller() override;
};

// `ddc04a`: the columns of one customer (`ddctabcli` of the customer it was
// opened on), with their three heading lines; opened by the customer card,
// which comes back when it closes. A customer without rows is given the
// nine default ones; rows added in the grid are the customer's.
class ddc04a : public ColumnTableForm, public master::CustomerColumnsTarget {
 public:
  explicit ddc04a(Context& ctx);

  void openOn(const master::CustomerColumnsOpening& opening) override { opening_ = opening; }

 protected:
  void onLoad() override;
  bool queryClose() override;
  void registerAsCaller() override;

 private:
  master::CustomerColumnsOpening opening_;
};

}  // namespace sales
}  // namespace orva
