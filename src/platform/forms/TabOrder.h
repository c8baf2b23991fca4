#pragma once

class QWidget;

namespace orva {

// Sets the Tab order of `window`'s widgets to the order its layouts show
// them: a box layout in its order, a grid layout row by row and left to
// right; a widget that takes no focus itself (a panel, a frame) gives the
// widgets of its own layout in their place. The first of them takes the
// focus unless a widget of the window has it already. For forms whose
// widgets are built in another order than they are laid out (a base class
// builds its part first, the form adds its own).
void tabInLayoutOrder(QWidget& window);

}  // namespace orva
