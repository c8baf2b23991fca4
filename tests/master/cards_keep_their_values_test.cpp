#include <gtest/gtest.h>

#include <functional>

#include "app/Context.h"
#include "items/card/art20.h"
#include "master/carriers/tra01.h"
#include "master/customers/cli05.h"
#include "master/suppliers/SupplierStore.h"
#include "master/suppliers/for01.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"

// A card stores the record it shows: what another window writes into the
// working state while the card is open (or a card of another record
// merely opened and closed) changes nothing the card saves. Each card of
// the demo is opened on a record, saved once as it stands, then opened
// again, the other window done, saved: the stored row must read as after
// the first save.

namespace orva::test {
namespace {

// What another window does meanwhile: a register it writes, or a card it
// opens on another record and closes. `form` is the card it opens, if any.
struct Meanwhile {
  const char* what;
  const char* form;
  std::function<void(Context&)> act;
};

// Opens the card `form` on `code`; true when it is open.
bool openOn(Context& ctx, const QString& form, int32_t code, const QString& item = QString()) {
  FormRegistry& forms = ctx.forms();
  if (form == u"art20") forms.show<art20>(form, ItemCardOpening{item, "V"});
  else if (form == u"cli05") forms.show<cli05>(form, CustomerCardOpening{code});
  else if (form == u"for01") forms.show<for01>(form, SupplierCardOpening{code});
  else if (form == u"tra01") forms.show<tra01>(form, CarrierCardOpening{code});
  return forms.isOpen(form);
}

QList<Meanwhile> otherWindowsMeanwhile() {
  const auto reg = [](const char* what, std::function<void(WorkingState&)> write) {
    return Meanwhile{what, nullptr, [write](Context& ctx) { write(ctx.ws()); }};
  };
  const auto card = [](const char* what, const char* form, const char* table, const char* key) {
    return Meanwhile{what, form, [form, table, key](Context& ctx) {
                       // The last record of the table: another one than the card's.
                       auto rs = db::Recordset::query(
                           *ctx.dataDb(), QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 DESC LIMIT 1")
                                              .arg(QLatin1String(key), QLatin1String(table)));
                       ASSERT_FALSE(rs.eof()) << table;
                       const QVariant code = rs.field(QLatin1String(key));
                       ASSERT_TRUE(openOn(ctx, QString::fromLatin1(form), code.toInt(), code.toString())) << form;
                       ctx.forms().close(QString::fromLatin1(form));
                     }};
  };
  return {
      reg("ivasel", [](WorkingState& ws) { ws.ivasel = "04"; }),
      reg("tipsel", [](WorkingState& ws) { ws.tipsel = "2"; }),
      reg("forsel, dforsel", [](WorkingState& ws) {
        ws.forsel = 99;
        ws.dforsel = "FORNITORE DI UN'ALTRA FINESTRA";
      }),
      reg("dgrusel", [](WorkingState& ws) { ws.dgrusel = "GRUPPO DI UN'ALTRA FINESTRA"; }),
      reg("artsel", [](WorkingState& ws) { ws.artsel = "ALTRO"; }),
      reg("modart", [](WorkingState& ws) { ws.modart = "N"; }),
      reg("clisel, dclisel", [](WorkingState& ws) {
        ws.clisel = 99;
        ws.dclisel = "CLIENTE DI UN'ALTRA FINESTRA";
      }),
      reg("lisatt", [](WorkingState& ws) { ws.lisatt = "99"; }),
      reg("agesel", [](WorkingState& ws) { ws.agesel = 99; }),
      reg("grsel, cosel, sosel", [](WorkingState& ws) {
        ws.grsel = 99;
        ws.cosel = 98;
        ws.sosel = 97;
      }),
      reg("trasel, sedsel", [](WorkingState& ws) {
        ws.trasel = 99;
        ws.sedsel = 99;
      }),
      card("another supplier's card opened and closed", "for01", "fornitori", "codfornitore"),
      card("another item's card opened and closed", "art20", "articoli", "codart"),
      card("another carrier's card opened and closed", "tra01", "trasportatori", "codtra"),
  };
}

struct CardCase {
  const char* form;
  const char* table;
  const char* key;
  // The record the card is opened on: the first of the table that `where` holds.
  const char* where;
  std::function<void(Context&)> save;
};

std::string storedRow(Context& ctx, const CardCase& c, const QVariant& code) {
  auto rs = db::Recordset::query(
      *ctx.dataDb(), QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(QLatin1String(c.table), QLatin1String(c.key)),
      {code});
  if (rs.eof()) return "<no row>";
  QStringList fields;
  for (int i = 0; i < rs.fieldCount(); ++i) fields << rs.fieldName(i) + u'=' + rs.field(rs.fieldName(i)).toString();
  return fields.join(u'|').toStdString();
}

TEST(CardsKeepTheirValues, ACardSavedAfterAnotherWindowWroteTheRegistersStoresWhatItShows) {
  const QList<CardCase> cards = {
      {"art20", "articoli", "codart", "codfor <> 0 AND codgru <> 0",
       [](Context& ctx) { ctx.forms().findAs<art20>(QStringLiteral("art20"))->creo(); }},
      {"cli05", "clienti", "codcliente", "codfat = 0 AND codpagamento <> 0",
       [](Context& ctx) { ctx.forms().findAs<cli05>(QStringLiteral("cli05"))->creo(cli05::HandBack::No); }},
      {"for01", "fornitori", "codfornitore", "1 = 1",
       [](Context& ctx) { ctx.forms().findAs<for01>(QStringLiteral("for01"))->conferma(); }},
      {"tra01", "trasportatori", "codtra", "1 = 1",
       [](Context& ctx) { ctx.forms().findAs<tra01>(QStringLiteral("tra01"))->conferma(); }},
  };
  for (const CardCase& c : cards) {
    SCOPED_TRACE(c.form);
    AppFixture fx;
    QString error;
    ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
    Context& ctx = fx.ctx();
    const QString form = QString::fromLatin1(c.form);
    auto first = db::Recordset::query(*ctx.dataDb(), QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %1 LIMIT 1")
                                                         .arg(QLatin1String(c.key), QLatin1String(c.table),
                                                              QLatin1String(c.where)));
    ASSERT_FALSE(first.eof());
    const QVariant code = first.field(QLatin1String(c.key));
    const auto saveAsItStands = [&] {
      c.save(ctx);
      // A card the save leaves open (an item still without barcodes) is closed.
      ctx.forms().close(form);
    };
    ASSERT_TRUE(openOn(ctx, form, code.toInt(), code.toString()));
    saveAsItStands();
    const std::string saved = storedRow(ctx, c, code);
    ASSERT_NE(saved, "<no row>");

    for (const Meanwhile& m : otherWindowsMeanwhile()) {
      if (m.form && form == QLatin1String(m.form)) continue;
      ASSERT_TRUE(openOn(ctx, form, code.toInt(), code.toString())) << m.what;
      m.act(ctx);
      ASSERT_TRUE(ctx.forms().isOpen(form)) << m.what;
      saveAsItStands();
      EXPECT_EQ(storedRow(ctx, c, code), saved) << m.what;
    }
    ctx.forms().closeAll();
  }
}

}  // namespace
}  // namespace orva::test
