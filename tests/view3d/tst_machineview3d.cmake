# Its buttons are found in the drawn scene: on the display, without leak
# detection (see tests/CMakeLists.txt).
set(PAVRIK_TEST_ON_DISPLAY ON)
set(PAVRIK_TEST_NO_LEAKS ON)
include(${CMAKE_CURRENT_LIST_DIR}/qt3d.cmake)
target_link_libraries(${target} PRIVATE pavrik_framecapture)
