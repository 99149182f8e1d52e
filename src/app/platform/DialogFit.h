#pragma once

class QDialog;

namespace tessera {

// Dialogs are laid out in dialog units for their Chinese texts; a text of another language can be longer. This
// widens every label and button of `dialog` that is narrower than its text needs, and where a text now runs into
// the control beside it, moves that control and everything right of it along. The dialog grows by as much as its
// controls now reach further right, keeping its right margin. A dialog whose texts all fit keeps every geometry.
// Hidden controls count as shown, so that a dialog has one layout whichever of its parts it shows.
void fitDialogTexts(QDialog& dialog);

} // namespace tessera
