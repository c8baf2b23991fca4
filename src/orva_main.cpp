// The program: the log-in form starts the run; closing it ends the run.
#include <QApplication>
#include <QCommandLineParser>

#include "app/Context.h"
#include "app/FormCatalog.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("orva"));

  QCommandLineParser args;
  args.addHelpOption();
  QCommandLineOption rootOption(QStringLiteral("root"),
                                QStringLiteral("Folder standing for the current drive (default: $ORVA_ROOT)."),
                                QStringLiteral("dir"));
  args.addOption(rootOption);
  args.process(app);
  const QString root = args.isSet(rootOption) ? args.value(rootOption) : orva::DriveMap::defaultRoot();

  orva::Context::Services services;
  services.settings = orva::Settings::fromEnvironment();
  orva::Context ctx(orva::DriveMap(root), std::move(services));
  orva::registerForms(ctx);
  ctx.forms().show(QStringLiteral("com02"));
  return app.exec();
}
