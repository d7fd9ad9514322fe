# Through the real main window on the X server, with the Graphic screen's 3D
# tiles drawing with OpenGL, without leak detection (see tests/CMakeLists.txt).
set(PAVRIK_TEST_ON_DISPLAY ON)
set(PAVRIK_TEST_NO_LEAKS ON)
