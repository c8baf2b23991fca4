#pragma once

namespace orva {

// A form opened on `Opening` that its opener picks by name at run time (a
// layout, a catalogue entry, a look-up of a caller): the opener shows it
// through this interface, `forms().show<OpenedOn<Opening>>(name, opening)`,
// and so names no form of another folder.
template <class Opening>
class OpenedOn {
 public:
  virtual ~OpenedOn() = default;
  virtual void openOn(const Opening& opening) = 0;
};

}  // namespace orva
