#pragma once

#include <QString>

namespace orva {
class Context;
}

namespace orva::print {

struct PrintedDocument;

// The company's logo: the picture "logo.png" beside its data archive, which
// the prints that draw a letterhead picture take (the four-column sheet,
// the order print form).

// The header's name of the logo's path ("doc.logo").
inline constexpr const char* kLogoFields[] = {"logo"};

// The logo's path; empty when there is no such picture.
QString companyLogoPath(const Context& ctx);
// Gives `doc` the logo's path in its header, when there is a logo.
void addCompanyLogo(const Context& ctx, PrintedDocument& doc);

}  // namespace orva::print
