# Through the real main window on the X server, as on the panel (see
# tests/CMakeLists.txt).
set(PAVRIK_TEST_ON_DISPLAY ON)
