include(${CMAKE_CURRENT_LIST_DIR}/qt3d.cmake)
# Draws for real with the models the build makes and reads the frames back:
# on the display with OpenGL, without leak detection (see
# tests/CMakeLists.txt).
target_link_libraries(${target} PRIVATE pavrik_framecapture)
add_dependencies(${target} pavrik_3d_assets)
target_compile_definitions(${target} PRIVATE PAVRIK_BUILD_ASSETS="${PROJECT_BINARY_DIR}/bin/assets")
set(PAVRIK_TEST_ON_DISPLAY ON)
set(PAVRIK_TEST_NO_LEAKS ON)
