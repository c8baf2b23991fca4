/*
 * Turns a field's name into the Italian caption shown for it, from a fixed table. The table is
 * copied once into a hash, and both public functions read that hash. They differ only for a field
 * the table does not list: fieldCaption gives an empty text, while fieldHeading gives the name
 * back.
 */
#include "platform/forms/FieldCaptions.h"

#include <QHash>

namespace orva {

namespace {

// A row of the table, held as plain literals so that the table can be constexpr; the QStrings are
// made when the hash is filled. The field must be in lower case, as a lookup matches it exactly.
struct FieldHeading {
  const char* field;
  const char* caption;
};

// Lower-case field names, with the captions the forms' own labels and the
// neighbouring grids give the same fields.
constexpr FieldHeading kFieldHeadings[] = {
    {"anno", "Anno"},
    {"annobo", "Anno Bolla"},
    {"archi", "Archivio"},
    {"articolo", "Articolo"},
    {"bannoc", "Anno"},
    {"bdator", "Data Ord."},
    {"bflag1", "Tipo Riga"},
    {"bns", "Ns"},
    {"bnumer", "Numero"},
    {"bofa", "Bolla/Fattura"},
    {"bolli", "Bolli"},
    {"cap", "CAP"},
    {"citta", "Città"},
    {"cliente", "Cliente"},
    {"cobart", "Costo Base"},
    {"codafo", "Cod. Fornitore"},
    {"codage", "Agente"},
    {"codali", "Codice"},
    {"codart", "Articolo"},
    {"coddoc", "Codice"},
    {"codlis", "Listino"},
    {"codsede", "Sede"},
    {"codtipdoc", "Tipo Doc."},
    {"codtipdocbo", "Tipo Doc. Bolla"},
    {"codute", "Utente"},
    {"codutente", "Utente"},
    {"cofart", "Costo Finito"},
    {"coiva", "Conto IVA"},
    {"colli", "Colli"},
    {"collic", "Colli Conf."},
    {"colonna", "Colonna"},
    {"colore", "Colore"},
    {"commesso", "Commesso"},
    {"conai", "Conai"},
    {"cosmp", "Costo Medio"},
    {"costof", "Costo"},
    {"datbol", "Data Bolla"},
    {"des1", "Descrizione 1"},
    {"des2", "Descrizione 2"},
    {"des3", "Descrizione 3"},
    {"desart", "Descrizione"},
    {"descrizione", "Descrizione"},
    {"desede2", "Sede (2ª riga)"},
    {"desfor", "Fornitore"},
    {"desgru", "Gruppo"},
    {"desmese", "Mese"},
    {"dscaliquo", "Descrizione"},
    {"dscbreve", "Descr. Breve"},
    {"dscdoc", "Descrizione"},
    {"dsclistino", "Descrizione Listino"},
    {"ea1art", "Codice EAN"},
    {"eanrig", "Codice EAN"},
    {"griva", "Gruppo IVA"},
    {"imballo", "Imballo"},
    {"imbart", "Imballo"},
    {"iva", "IVA"},
    {"ivart", "IVA"},
    {"lo1", "Lotto 1"},
    {"lo2", "Lotto 2"},
    {"lo3", "Lotto 3"},
    {"lo4", "Lotto 4"},
    {"lotto", "Lotto"},
    {"maga", "Magazzino"},
    {"mese", "N. Mese"},
    {"numbo", "Nr. Bolla"},
    {"numbol", "Nr. Bolla"},
    {"numeratore", "Numeratore"},
    {"numero", "Numero"},
    {"perce", "Aliquota"},
    {"posi", "Posizione"},
    {"provincia", "Provincia"},
    {"przpro", "Prezzo Promo"},
    {"qta01", "Quantità 1"},
    {"qta02", "Quantità 2"},
    {"qta03", "Quantità 3"},
    {"qta04", "Quantità 4"},
    {"quantita", "Quantità"},
    {"salvaprezzo", "Salva Prezzo"},
    {"sc1art", "1° Sconto"},
    {"sc2art", "2° Sconto"},
    {"sc3art", "3° Sconto"},
    {"scomag", "Sconto M."},
    {"sconto", "Sconto"},
    {"scopro", "Sconto Promo"},
    {"segno", "Segno"},
    {"selezione", "Selezione"},
    {"soiva", "Sottoconto IVA"},
    {"sottoco", "Sottoconto"},
    {"stafi", "Stampa Fiscale"},
    {"stati", "Statistiche"},
    {"stato", "Stato"},
    {"telefono1", "Telefono"},
    {"testos", "Testo Stampa"},
    {"tipart", "Tipo Articolo"},
    {"tipges", "Gestione"},
    {"tipmov", "Tipo Mov."},
    {"tipo", "Tipo"},
    {"tipodoc", "Tipo Doc."},
    {"ultnum", "Ultimo Numero"},
    {"umart", "U.M. Acquisto"},
    {"umvrt", "U.M. Vendita"},
    {"unica", "Fattura Unica"},
    {"unita", "U.M."},
    {"unitam", "U.M."},
};

// The hash is filled on the first call and kept until the program ends, so the reference returned
// stays valid between calls. Nothing changes it afterwards.
const QHash<QString, QString>& fieldHeadings() {
  static const QHash<QString, QString> headings = [] {
    QHash<QString, QString> out;
    // Captions hold accented letters and signs such as "Città" and "1° Sconto", so they are read
    // as UTF-8; read as Latin-1, the "à" would become two characters. Field names are plain ASCII,
    // where both readings agree. A field listed twice would keep its later caption, without any
    // warning.
    for (const FieldHeading& h : kFieldHeadings) out.insert(QString::fromLatin1(h.field), QString::fromUtf8(h.caption));
    return out;
  }();
  return headings;
}

}  // namespace

// The case of the letters counts: "anno" gives "Anno", but "ANNO" finds nothing and gives an empty
// text.
QString fieldCaption(const QString& field) { return fieldHeadings().value(field); }

// Always has something to show for a named field: "codart" gives "Articolo", while a name the
// table lacks comes back unchanged, in the case it was passed. A new row in the table is enough to
// give such a field a caption.
QString fieldHeading(const QString& name) {
  const QString caption = fieldCaption(name);
  return caption.isEmpty() ? name : caption;
}

}  // namespace orva
