/*
 * Builds the shared grid form and ties its grid to one table. The constructor only lays out the
 * widgets; a derived form then calls bindGrid to attach the model and show the company's name.
 * Both buttons close the form, and closing goes through queryClose, which ends the cell editing
 * first.
 */
#include "app/company/GridForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/ShellMessages.h"
#include "platform/forms/InPlaceGrid.h"

namespace orva {

GridForm::GridForm(Context& ctx, const QString& name, const QString& caption) : Form(ctx, name), ctx_(ctx) {
  setWindowTitle(caption);
  Label2 = make<QLabel>(QStringLiteral("Label2"));
  DBGrid1 = make<InPlaceGridView>(QStringLiteral("DBGrid1"));
  // The grid's cells are written as their rows are left, or by the closing.
  watchGrid(DBGrid1);
  Command1 = make<QPushButton>(QStringLiteral("Command1"));
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  const QIcon exitIcon = style()->standardIcon(QStyle::SP_DialogCloseButton);
  for (QPushButton* b : {Command1, Command2}) {
    b->setIcon(exitIcon);
    b->setToolTip(QStringLiteral("Uscita programma"));
    connect(b, &QPushButton::clicked, this, [this] { close(); });
  }
  layout_ = new QVBoxLayout(this);
  layout_->addWidget(Label2);
  layout_->addWidget(DBGrid1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  layout_->addLayout(buttons);
  resize(640, 420);
}

InPlaceTableModel* GridForm::bindGrid(const QString& table) {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) {
    messages().info(kMsgDataArchiveNotFound + ws.pathdati.trimmed());
    // The form is already closing when null comes back, so a derived form must stop its own setup
    // there.
    close();
    return nullptr;
  }
  Context* ctx = &ctx_;
  // The model gets functions, not values: it asks for the database and the working year when it
  // needs them, so a later change of either is seen. The context must outlive the model.
  auto* model = new InPlaceTableModel([ctx] { return ctx->dataDb(); }, table, messages(), this);
  model->setWorkingYear([ctx] { return ctx->ws().annolav; });
  DBGrid1->setGridModel(model);
  QString name = ws.dessoc.str();
  Label2->setText(name.replace(QChar(u'\0'), QChar(u' ')));
  return model;
}

bool GridForm::queryClose() {
  // Ends the edit in hand before the form goes; the closing itself is never refused here.
  DBGrid1->finishEditing();
  return true;
}

}  // namespace orva
