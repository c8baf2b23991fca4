#pragma once

#include <QString>

namespace orva {
class Context;
}

namespace orva::print {

struct PrintedDocument;

// The company's logo: the picture "logo.png" beside its data archive, which
// the prints that draw a letterhead picture take (the four-column sheet,
// the order print form, the invoices of the layouts "2" and "A").

// The logo's file beside the data archive.
inline const QString kCompanyLogoFile = QStringLiteral("logo.png");

// The header's name of the logo's path ("doc.logo").
inline constexpr const char* kLogoFields[] = {"logo"};

// The logo's path; empty when there is no such picture.
QString companyLogoPath(const Context& ctx);
// Gives `doc` the logo's path in its header, when there is a logo.
void addCompanyLogo(const Context& ctx, PrintedDocument& doc);

}  // namespace orva::print
