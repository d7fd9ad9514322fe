# The fake controller library that this test's settings name.
include(${dir}/../machine/fakecontroller/fakecontroller.cmake)
# Through the real main window on the X server, as on the panel (see
# tests/CMakeLists.txt).
set(PAVRIK_TEST_ON_DISPLAY ON)
