#pragma once

// The process-wide nodes. Only the application object and the main window
// reach them: they hand them to the screen context, and everything else takes
// its nodes from its context or its maker. The build keeps this header out of
// every other area and out of the tests, benches and gallery (the area table
// in src/CMakeLists.txt and the `layers` test).

namespace job {
class JobNode;
}

namespace machine {

class MachineNodeBase;

// The process-wide machine node: the controller node when the controller's
// client library can be loaded, else the simulator. Created on first use from
// the settings given to configureControl (the defaults without), and
// destroyed with the application object, before it. Never null.
MachineNodeBase *control();

// The process-wide job node, created on first use and destroyed with the
// application object, before it. Never null.
job::JobNode *jobNode();

} // namespace machine
