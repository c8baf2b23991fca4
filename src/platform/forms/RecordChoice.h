#pragma once

class QComboBox;
class QVariant;

namespace orva {

class Form;

// A management form whose list box is both where the clerk looks for a
// record and the name its save writes: before another record (or the same
// one read again) is shown, what was edited for the record shown, in any
// box but the list's, is asked about as the closing asks. True when the
// form may show the record chosen; false when the clerk keeps what he
// edited: the list shows the record `shown` again, with its name as it was.
bool mayChooseAnother(Form& form, QComboBox& list, const QVariant& shown);

}  // namespace orva
