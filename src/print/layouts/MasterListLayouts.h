#pragma once

namespace orva::print {

struct DocumentLayout;

// The master-data listings (450 x 650): one row per record of one master
// table, under a header repeated on every page. Their documents are
// listings (`listingDocument`) whose lines are the table's rows.

// "STAMPA DATI UTENTI": every company's name, address, post code, town and
// province, activity and VAT number; 28 rows a page.
const DocumentLayout& companyListLayout();
// "STAMPA DATI PAGAMENTI": the payment terms with their instalments, their
// days, end of month and note; 28 rows a page.
const DocumentLayout& paymentTermListLayout();
// "STAMPA DATI MODALITA PAGAMENTI": the payment modes under the payment
// terms' headings, their instalments and days only; 28 rows a page.
const DocumentLayout& paymentModeListLayout();
// "STAMPA ELENCO CATEGORIE": the due-date categories; 28 rows a page.
const DocumentLayout& categoryListLayout();
// "STAMPA DATI FORNITORI": the suppliers in two-line rows, with the bank
// account, the payment term's words (`pagamento`, 15 characters) and the
// bank codes; 27 rows a page.
const DocumentLayout& supplierDataListLayout();
// "STAMPA DATI CLIENTI": the customers in two-line rows under a boxed
// title, the agent's block when the header holds one (`agesel`,
// `dagesel`), the payment term's words (`pagamento`, 30 characters) and
// the tax code; 27 rows a page.
const DocumentLayout& customerDataListLayout();

// The customers' address labels, three across and six down on A4: in each
// label "Gent.mo/ma", the name in bold, the address, post code and city,
// the province (`kLabelSlotFields`, a row of labels a line).
const DocumentLayout& customerLabelLayout();
// Whether the supplier list prints a title box before each goods group.
enum class GroupTitles { None, EachGroup };
// "  LISTINO FORNITORE  ": a supplier list's rows, 12 high, with the page
// number, the list (`kSupplierListHeaderFields`) and the costs as they
// print (`kSupplierListCostFields`); a page ends after a row whose top is
// at 623 or more. In group order a box 15 high with the group's name in 12
// points bold comes before the first row of each group (`desgru`), on the
// next page when it would stand at 625 or lower.
const DocumentLayout& supplierPriceListLayout(GroupTitles titles = GroupTitles::None);

}  // namespace orva::print
