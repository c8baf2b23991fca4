/*
 * Reads tables out of an Access file by running the mdbtools programs and parsing the text they
 * print. AccessFile::read() lists the tables to find the stored spelling of the name, exports that
 * table and gives the CSV to parseMdbExport(), which returns field names and rows. Both programs
 * are started through run(), which clears the error text and blocks until the program ends or its
 * time is up. A failure comes back as an empty optional, with the reason in `error_`.
 */
#include "platform/db/AccessFile.h"

#include <QFileInfo>
#include <QProcess>

namespace orva::db {

namespace {

// Milliseconds: 10 seconds to start, also used for the wait after a kill, and 5 minutes for the
// whole export.
constexpr int kAccessStartMs = 10000;
constexpr int kAccessFinishMs = 300000;

}  // namespace

// Case is ignored and the first match wins; -1 means that there is no such field.
int AccessRows::field(const QString& name) const {
  for (int i = 0; i < fields.size(); ++i)
    if (fields.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QVariant AccessRows::value(size_t row, const QString& name) const {
  const int i = field(name);
  // An unknown field or a row past the end gives an invalid QVariant, which looks the same as a
  // null value in the table.
  if (i < 0 || row >= rows.size()) return {};
  return rows[row].value(i);
}

// Both formats hold only year, month and day, so a time of day is dropped. The "--" ends the
// options, so a file or table name that begins with a dash is still read as a name.
QStringList mdbExportArguments(const QString& file, const QString& table) {
  // Dates as ISO text, whatever mdbtools' default; binary fields left out.
  return {QStringLiteral("-D"), QStringLiteral("%Y-%m-%d"), QStringLiteral("-T"), QStringLiteral("%Y-%m-%d"),
          QStringLiteral("-b"), QStringLiteral("strip"), QStringLiteral("--"), file, table};
}

QStringList mdbTablesArguments(const QString& file) {
  // The option prints one table a line, which tables() relies on when it splits; names with spaces
  // stay whole.
  return {QStringLiteral("-1"), QStringLiteral("--"), file};
}

// One pass over the text, character by character. The first line becomes the field names, and the
// later ones must have as many values. `error` may be null.
std::optional<AccessRows> parseMdbExport(const QByteArray& csv, QString* error) {
  const QString text = QString::fromUtf8(csv);
  std::vector<QVariantList> lines;
  QVariantList line;
  QString value;
  bool quoted = false;      // the current value was quoted
  bool inQuotes = false;    // inside the quotes now
  bool started = false;     // the current line has begun
  int lineNo = 1;
  const auto endValue = [&] {
    line << (quoted ? QVariant(value) : value.isEmpty() ? QVariant() : QVariant(value));
    value.clear();
    quoted = false;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (inQuotes) {
      if (c == u'"') {
        // A doubled quote stands for one: "a""b" is read as a"b. The extra step skips the second
        // quote, which would otherwise end the value.
        if (i + 1 < text.size() && text.at(i + 1) == u'"') {
          value += u'"';
          ++i;
        } else {
          inQuotes = false;
        }
      } else {
        // Line breaks inside quotes belong to the value and do not end the row; they are counted
        // only to keep the line number in messages right.
        if (c == u'\n') ++lineNo;
        value += c;
      }
      continue;
    }
    started = true;
    if (c == u'"') {
      // Quotes may only open a value. `quoted` stays set after the closing quote, so a second
      // quoted part is refused as well as a quote in the middle of plain text.
      if (quoted || !value.isEmpty()) {
        if (error) *error = QStringLiteral("virgolette fuori posto alla riga %1").arg(lineNo);
        return std::nullopt;
      }
      quoted = inQuotes = true;
    } else if (c == u',') {
      endValue();
    } else if (c == u'\n' || c == u'\r') {
      // A carriage return with a line feed counts as one line end. An empty line still yields one
      // null value, so in a table of several fields it fails the count below.
      if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
      endValue();
      lines.push_back(std::move(line));
      // The list was moved from, so it is cleared before it collects the next line.
      line.clear();
      started = false;
      ++lineNo;
    } else {
      if (quoted) {
        if (error) *error = QStringLiteral("testo dopo le virgolette alla riga %1").arg(lineNo);
        return std::nullopt;
      }
      value += c;
    }
  }
  if (inQuotes) {
    if (error) *error = QStringLiteral("virgolette non chiuse alla riga %1").arg(lineNo);
    return std::nullopt;
  }
  // Keeps a last line that has no line end; after a final line end `started` is false, and no
  // extra row appears.
  if (started) {
    endValue();
    lines.push_back(std::move(line));
  }
  if (lines.empty()) {
    if (error) *error = QStringLiteral("manca la riga dei nomi dei campi");
    return std::nullopt;
  }
  AccessRows rows;
  for (const QVariant& name : lines.front()) rows.fields << name.toString();
  for (size_t i = 1; i < lines.size(); ++i) {
    // The number in this message counts rows, with the field names as row 1, so a line break
    // inside a value does not raise it.
    if (lines[i].size() != rows.fields.size()) {
      if (error)
        *error = QStringLiteral("la riga %1 ha %2 campi invece di %3")
                     .arg(i + 1).arg(lines[i].size()).arg(rows.fields.size());
      return std::nullopt;
    }
    rows.rows.push_back(std::move(lines[i]));
  }
  return rows;
}

AccessFile::AccessFile(QString path, QString exportProgram, QString tablesProgram)
    : path_(std::move(path)), exportProgram_(std::move(exportProgram)), tablesProgram_(std::move(tablesProgram)) {}

std::optional<QByteArray> AccessFile::run(const QString& program, const QStringList& arguments) {
  error_.clear();
  // Checked before starting the program, so that a missing file gets a plain message of its own.
  if (!QFileInfo(path_).isFile()) {
    error_ = QStringLiteral("il file %1 non esiste").arg(path_);
    return std::nullopt;
  }
  QProcess process;
  // Kept apart so that warnings of the program never end up in the CSV; they are used for the
  // error text below.
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.start(program, arguments, QIODevice::ReadOnly);
  if (!process.waitForStarted(kAccessStartMs)) {
    error_ = QStringLiteral("impossibile avviare %1: %2").arg(program, process.errorString());
    return std::nullopt;
  }
  if (!process.waitForFinished(kAccessFinishMs)) {
    process.kill();
    // Gives the killed program time to end before the QProcess object is destroyed.
    process.waitForFinished(kAccessStartMs);
    error_ = QStringLiteral("%1 non ha terminato in tempo").arg(program);
    return std::nullopt;
  }
  // A crash is tested first, because the exit code means something only after a normal exit.
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    error_ = QStringLiteral("%1 non ha potuto leggere %2").arg(program, path_);
    if (!said.isEmpty()) error_ += QStringLiteral(": ") + said;
    return std::nullopt;
  }
  return process.readAllStandardOutput();
}

std::optional<QStringList> AccessFile::tables() {
  const std::optional<QByteArray> out = run(tablesProgram_, mdbTablesArguments(path_));
  if (!out) return std::nullopt;
  QStringList names;
  // The output ends with a line break, which leaves an empty last piece; such pieces are dropped.
  for (const QString& name : QString::fromUtf8(*out).split(u'\n'))
    if (!name.trimmed().isEmpty()) names << name.trimmed();
  return names;
}

std::optional<AccessRows> AccessFile::read(const QString& table) {
  // The table is looked up first: mdb-export says little of a missing one.
  const std::optional<QStringList> names = tables();
  if (!names) return std::nullopt;
  QString stored;
  for (const QString& name : *names)
    if (name.compare(table, Qt::CaseInsensitive) == 0) stored = name;
  if (stored.isEmpty()) {
    error_ = QStringLiteral("nel file %1 non c'è la tabella %2").arg(path_, table);
    return std::nullopt;
  }
  const std::optional<QByteArray> out = run(exportProgram_, mdbExportArguments(path_, stored));
  // The reason is already in `error_`, set by run().
  if (!out) return std::nullopt;
  QString why;
  std::optional<AccessRows> rows = parseMdbExport(*out, &why);
  if (!rows) error_ = QStringLiteral("tabella %1 di %2 illeggibile: %3").arg(stored, path_, why);
  return rows;
}

}  // namespace orva::db
