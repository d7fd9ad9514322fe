# Through the real main window on the X server, as on the panel (see
# tests/CMakeLists.txt): the offscreen screen is smaller than the panel, and
# taps on the lower rows of a full table would land outside it.
set(PAVRIK_TEST_ON_DISPLAY ON)
