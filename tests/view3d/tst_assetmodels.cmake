include(${CMAKE_CURRENT_LIST_DIR}/qt3d.cmake)
# The models the build makes, and a display with OpenGL: this test draws for
# real (scripts/test.sh runs CTest under Xvfb). Mesa's shader compiler keeps
# allocations in code it generated at run time until the process ends, which
# LeakSanitizer can name no library of (so no suppression can reach them):
# this test alone runs without leak detection.
add_dependencies(${target} pavrik_3d_assets)
target_compile_definitions(${target} PRIVATE PAVRIK_BUILD_ASSETS="${PROJECT_BINARY_DIR}/bin/assets")
# The test exists only after this file: its environment is set once it does.
cmake_language(DEFER CALL set_tests_properties view3d/tst_assetmodels PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=xcb;ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
