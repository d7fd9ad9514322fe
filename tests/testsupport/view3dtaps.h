#pragma once

class View3D;

namespace testsupport {

// The 3D window has the tile's size and its camera the window's aspect: the
// tile's buttons stand where tap3DButton() looks for them.
bool buttonsInPlace(View3D *view);

// A tap on the 3D window at the centre of the button in the given place of
// the column in its top right corner (0: the topmost), once a ray cast there
// finds a button (up to 20 s).
void tap3DButton(View3D *view, int place);

} // namespace testsupport
