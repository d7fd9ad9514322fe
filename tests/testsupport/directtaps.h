#pragma once

class QWidget;

namespace testsupport {

// Takes the flick gesture off every scroll area below the root. The gesture
// holds each press back until it knows the press starts no swipe and then
// hands it to whatever widget lies under it on the screen; the offscreen
// screen is 800 x 600 px, so beyond it there is none. Taps after this go to
// their widget at once, as a finger's would; the gesture has tests of its own.
void takeTapsDirectly(QWidget &root);

} // namespace testsupport
