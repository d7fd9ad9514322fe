# The layer test of pavrik_add_layer_test (cmake -P). Builds the probes one by
# one: each is KIND:TARGET:HEADER; an ALLOWED probe must compile, a REFUSED
# one must fail because HEADER is not found, not for any other reason. Then
# reads the includes of every area: none goes up from the file, and none
# names a Qt module outside the area's set (AREA_QT: area:Module,Module|...).
# Then, no test, bench or gallery source includes a withheld header (OUTSIDE)
# but those shown it (SHOWN_TO). Last, every settings object (READ_ONLY) a
# source below src/ makes is const, but in the few writers (WRITTEN_IN).
cmake_minimum_required(VERSION 3.25)

set(failures 0)
string(REPLACE "|" ";" PROBES "${PROBES}")
foreach(probe IN LISTS PROBES)
  string(REPLACE ":" ";" parts ${probe})
  list(GET parts 0 kind)
  list(GET parts 1 target)
  list(GET parts 2 header)
  execute_process(
    COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --config ${CONFIG} --target ${target}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(kind STREQUAL "ALLOWED")
    if(result EQUAL 0)
      message(STATUS "allowed and compiles: ${target}")
    else()
      message(SEND_ERROR "${target}: an allowed include does not compile:\n${output}")
      math(EXPR failures "${failures} + 1")
    endif()
  else()
    string(FIND "${output}" "${header}: No such file" gcc_missing)
    string(FIND "${output}" "'${header}' file not found" clang_missing)
    if(result EQUAL 0)
      message(SEND_ERROR "${target}: a wrong-way include compiles")
      math(EXPR failures "${failures} + 1")
    elseif(gcc_missing EQUAL -1 AND clang_missing EQUAL -1)
      message(SEND_ERROR "${target}: failed, but not for the missing ${header}:\n${output}")
      math(EXPR failures "${failures} + 1")
    else()
      message(STATUS "refused: ${target}")
    endif()
  endif()
endforeach()
# Qt's include root resolves <QtWidgets/QWidget> for every area; such includes
# of a module outside the area's Qt set are read from the sources instead.
string(REPLACE "|" ";" AREA_QT "${AREA_QT}")
foreach(entry IN LISTS AREA_QT)
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 area)
  list(GET parts 1 modules)
  string(REPLACE "," ";" modules "${modules}")
  file(GLOB_RECURSE sources ${SOURCE_ROOT}/${area}/*.h ${SOURCE_ROOT}/${area}/*.cpp)
  foreach(source IN LISTS sources)
    # A path up from the including file would pass by the include root.
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"\\.\\./")
    foreach(line IN LISTS lines)
      message(SEND_ERROR "${source}: include by the path from src/, not up from the file: ${line}")
      math(EXPR failures "${failures} + 1")
    endforeach()
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<Qt[A-Za-z0-9]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<Qt([A-Za-z0-9]+)/.*" "\\1" module "${line}")
      if(NOT module IN_LIST modules)
        message(SEND_ERROR "${source}: area '${area}' may not use Qt${module}: ${line}")
        math(EXPR failures "${failures} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

# Identifiers an area must not name although their header is below it.
string(REPLACE "|" ";" UNNAMED "${UNNAMED}")
foreach(entry IN LISTS UNNAMED)
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 area)
  list(GET parts 1 identifier)
  file(GLOB_RECURSE sources ${SOURCE_ROOT}/${area}/*.h ${SOURCE_ROOT}/${area}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "(^|[^A-Za-z0-9_])${identifier}([^A-Za-z0-9_]|$)")
    foreach(line IN LISTS lines)
      message(SEND_ERROR "${source}: area '${area}' may not use ${identifier}: ${line}")
      math(EXPR failures "${failures} + 1")
    endforeach()
  endforeach()
endforeach()

# Fails for each line matching <regex> in <sources> (paths below <root>),
# unless <allowed> names its source; <what> says what the line may not do.
# The allowed sources that still match are appended to the list <found>.
function(refuse_lines root sources regex allowed what found)
  set(matched ${${found}})
  foreach(source IN LISTS sources)
    file(STRINGS ${root}/${source} lines REGEX "${regex}")
    if(NOT lines)
      continue()
    endif()
    if(source IN_LIST allowed)
      list(APPEND matched ${source})
      continue()
    endif()
    foreach(line IN LISTS lines)
      message(SEND_ERROR "${source}: ${what}: ${line}")
      math(EXPR failures "${failures} + 1")
    endforeach()
  endforeach()
  set(${found} ${matched} PARENT_SCOPE)
  set(failures ${failures} PARENT_SCOPE)
endfunction()

# Fails for each source <listed> that <found> lacks: an exception that is no
# longer needed leaves its list. <what> names the list and what it allows.
function(refuse_stale listed found what)
  foreach(source IN LISTS listed)
    if(NOT source IN_LIST found)
      message(SEND_ERROR "${source} ${what}")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

# Functions the areas above a layer must not call, and the few sources that
# still may; each of those must still call one.
string(REPLACE "|" ";" UNCALLED "${UNCALLED}")
string(REPLACE "|" ";" UNCALLED_AREAS "${UNCALLED_AREAS}")
string(REPLACE "|" ";" CALLED_IN "${CALLED_IN}")
set(calls)
foreach(function IN LISTS UNCALLED)
  list(APPEND calls "${function}[ \t]*\\(")
endforeach()
string(JOIN "|" calls ${calls})
string(JOIN ", " uncalled_text ${UNCALLED})
set(still_calling)
foreach(area IN LISTS UNCALLED_AREAS)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/${area}/*.h ${SOURCE_ROOT}/${area}/*.cpp)
  refuse_lines(${SOURCE_ROOT} "${sources}" "(^|[^A-Za-z0-9_:]|(^|[^A-Za-z0-9_])::)(${calls})" "${CALLED_IN}"
               "area '${area}' may not call ${uncalled_text}" still_calling)
endforeach()
refuse_stale("${CALLED_IN}" "${still_calling}"
             "calls none of ${uncalled_text} (any longer): take it off the CALLED_IN list")

# Withheld headers outside the library: only the sources shown them include
# them, and each of those still does.
string(REPLACE "|" ";" OUTSIDE "${OUTSIDE}")
string(REPLACE "|" ";" SHOWN_TO "${SHOWN_TO}")
set(still_including)
foreach(header IN LISTS OUTSIDE)
  string(REPLACE "." "\\." pattern "${header}")
  file(GLOB_RECURSE sources RELATIVE ${PROJECT_ROOT} ${PROJECT_ROOT}/tests/*.h ${PROJECT_ROOT}/tests/*.cpp
       ${PROJECT_ROOT}/bench/*.h ${PROJECT_ROOT}/bench/*.cpp ${PROJECT_ROOT}/gallery/*.h ${PROJECT_ROOT}/gallery/*.cpp)
  refuse_lines(${PROJECT_ROOT} "${sources}" "^[ \t]*#[ \t]*include[ \t]*[\"<]${pattern}[\">]" "${SHOWN_TO}"
               "may not include ${header}, which the library withholds" still_including)
endforeach()
refuse_stale("${SHOWN_TO}" "${still_including}"
             "includes none of ${OUTSIDE} (any longer): take it off the SHOWN_TO list")

# Settings objects made on the spot only read: a write from a screen, page or
# dialog goes through the SettingsService, which tells every page that reads
# the value. A const object cannot be written, so the compiler keeps the
# rest; this finds the objects that are not const (or a temporary written at
# once), outside the few writers that run where no service exists or
# replace the file whole. Tests, benches and the gallery prepare their files as
# another writer would and are not read.
string(REPLACE "|" ";" READ_ONLY "${READ_ONLY}")
string(REPLACE "|" ";" WRITTEN_IN "${WRITTEN_IN}")
if(READ_ONLY)
  string(JOIN "|" classes ${READ_ONLY})
  set(name "[A-Za-z_][A-Za-z0-9_]*")
  set(writers "set[A-Za-z0-9_]*|remove|clear|reset|importIniFile|beginWriteArray")
  set(writable
      # an object, a copy made with auto, one on the heap
      "(^|[^A-Za-z0-9_:<])(${classes})[ \t]+${name}[ \t]*([;({=]|$)"
      "(^|[^A-Za-z0-9_])auto[ \t]+${name}[ \t]*=[ \t]*(${classes})[ \t]*[({]"
      "(^|[^A-Za-z0-9_])new[ \t]+(${classes})([^A-Za-z0-9_]|$)"
      "make_(unique|shared)<[ \t]*(${classes})[ \t]*>"
      # a temporary written at once
      "(^|[^A-Za-z0-9_:])(${classes})[ \t]*(\\(([^()]|\\([^()]*\\))*\\)|{})[ \t]*\\.[ \t]*(${writers})[ \t]*\\(")
  set(still_writing)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/*.h ${SOURCE_ROOT}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_ROOT}/${source} lines REGEX "(${classes})")
    foreach(line IN LISTS lines)
      # Comments and texts are no code; a const object is read only.
      if(line MATCHES "^[ \t]*(\\*|/\\*)")
        continue()
      endif()
      string(REGEX REPLACE "//.*$" "" code "${line}")
      string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" code "${code}")
      string(REGEX REPLACE "const[ \t]+(${classes}|auto)([^A-Za-z0-9_]|$)" "const_\\2" code "${code}")
      foreach(pattern IN LISTS writable)
        if(code MATCHES "${pattern}")
          if(source IN_LIST WRITTEN_IN)
            list(APPEND still_writing ${source})
          else()
            message(SEND_ERROR "${source}: a settings object that can be written is made here; read through a "
                               "const one and write through the SettingsService: ${line}")
            math(EXPR failures "${failures} + 1")
          endif()
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
  refuse_stale("${WRITTEN_IN}" "${still_writing}"
               "makes no settings object that can be written (any longer): take it off the WRITTEN_IN list")
endif()

if(failures)
  message(FATAL_ERROR "${failures} layer probe(s) failed")
endif()
