# The settings rule of the layers test over its fixture (cmake -P, with
# SCRIPT the layer test's script and FIXTURE this folder): each line marked
# "refused" is a finding, no line marked "kept" is, the named writer is none,
# and a named writer that makes no writable object is told to leave the list.
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${FIXTURE}/src -DPROJECT_ROOT=${FIXTURE} "-DREAD_ONLY=PavrikSettings|QSettings"
          "-DWRITTEN_IN=core/owner.cpp|core/stale.cpp" -P ${SCRIPT}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
# CMake wraps its messages; read them as one line.
string(REGEX REPLACE "[ \t\n]+" " " said "${output}")

set(failures 0)
if(result EQUAL 0)
  message(SEND_ERROR "The fixture passed the rule.")
  math(EXPR failures "${failures} + 1")
endif()
set(finding "a settings object that can be written is made here; read through a const one and write through the SettingsService:")
set(refused 0)
file(GLOB_RECURSE sources RELATIVE ${FIXTURE}/src ${FIXTURE}/src/*.cpp)
foreach(source IN LISTS sources)
  file(STRINGS ${FIXTURE}/src/${source} lines REGEX "// (refused|kept)$")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "[ \t]+" " " text "${line}")
    string(STRIP "${text}" text)
    string(FIND "${said}" "${source}: ${finding} ${text}" at)
    if(line MATCHES "refused$")
      math(EXPR refused "${refused} + 1")
      if(at EQUAL -1)
        message(SEND_ERROR "Not found: ${source}: ${line}")
        math(EXPR failures "${failures} + 1")
      endif()
    elseif(NOT at EQUAL -1)
      message(SEND_ERROR "Found, although it only reads: ${source}: ${line}")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()
# Each refused line and the stale writer.
math(EXPR found "${refused} + 1")
foreach(expected "core/stale.cpp makes no settings object that can be written (any longer)"
                 " ${found} layer probe(s) failed")
  string(FIND "${said}" "${expected}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "Not said: ${expected}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
string(FIND "${said}" "core/owner.cpp" at)
if(NOT at EQUAL -1)
  message(SEND_ERROR "The named writer was found.")
  math(EXPR failures "${failures} + 1")
endif()
if(failures)
  message(FATAL_ERROR "${output}")
endif()
