# The screen's 3D tiles draw with OpenGL: on the display, without leak
# detection (see tests/CMakeLists.txt).
set(PAVRIK_TEST_ON_DISPLAY ON)
set(PAVRIK_TEST_NO_LEAKS ON)
# Its taps on the 3D buttons wait until a ray finds them.
target_link_libraries(${target} PRIVATE pavrik_framecapture)
