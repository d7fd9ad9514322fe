# The fonts are the platform's: the test runs offscreen (where the gallery
# draws) as every test does, and once more on the display, as on the panel.
add_test(NAME ${area}/${name}_display COMMAND ${target})
set_tests_properties(${area}/${name}_display PROPERTIES
  LABELS ${area}
  TIMEOUT 600
  RESOURCE_LOCK x-display
  ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_XCB_GL_INTEGRATION=none;LSAN_OPTIONS=suppressions=${PAVRIK_LSAN_SUPPRESSIONS}:print_suppressions=0;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
