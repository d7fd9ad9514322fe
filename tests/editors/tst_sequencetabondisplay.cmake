# What the display shows of the 2D views, which paint through their OpenGL
# viewport there, and of the 3D tiles beside them: on the display, without
# leak detection (see tests/CMakeLists.txt).
set(PAVRIK_TEST_ON_DISPLAY ON)
set(PAVRIK_TEST_NO_LEAKS ON)
