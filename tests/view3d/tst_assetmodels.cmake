include(${CMAKE_CURRENT_LIST_DIR}/qt3d.cmake)
# The models the build makes, and a display with OpenGL: this test draws for
# real.
add_dependencies(${target} pavrik_3d_assets)
target_compile_definitions(${target} PRIVATE PAVRIK_BUILD_ASSETS="${PROJECT_BINARY_DIR}/bin/assets")
set(PAVRIK_TEST_ON_DISPLAY ON)
set(PAVRIK_TEST_NO_LEAKS ON)
