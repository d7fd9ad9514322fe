# The fake controller library that the machine tests name in
# APPLICATION/MACHINE-Dll instead of the vendor's. Included by each test that
# needs it (as ${target}); the libraries are made once.
#
# The complete fake is built like our own code, so with the sanitizers when
# the tests have them; the partial one (lacking some functions) is built
# plain, so that both kinds of library are shown to load into the test
# process.
if(NOT TARGET pavrik_fakecontroller)
  set(_fake_source ${CMAKE_CURRENT_LIST_DIR}/fakecontrollerlibrary.cpp)
  add_library(pavrik_fakecontroller SHARED ${_fake_source})
  pavrik_target_settings(pavrik_fakecontroller)
  add_library(pavrik_fakecontroller_partial SHARED ${_fake_source})
  target_compile_definitions(pavrik_fakecontroller_partial PRIVATE FAKE_PARTIAL)
  target_compile_options(pavrik_fakecontroller_partial PRIVATE -Wall -Wextra)
  set_target_properties(pavrik_fakecontroller pavrik_fakecontroller_partial PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    AUTOMOC OFF
    AUTOUIC OFF
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/machine)
endif()
add_dependencies(${target} pavrik_fakecontroller pavrik_fakecontroller_partial)
target_compile_definitions(${target} PRIVATE
  FAKE_CONTROLLER_LIBRARY="$<TARGET_FILE:pavrik_fakecontroller>"
  FAKE_PARTIAL_CONTROLLER_LIBRARY="$<TARGET_FILE:pavrik_fakecontroller_partial>")
