# The layers of libPavrik.
#
# Every folder src/<area>/ is one CMake object library, pavrik_<area>, and all
# of them together make the one shared library. The table of rows in
# src/CMakeLists.txt, one pavrik_area() call per area from the bottom up, is the
# only place where the allowed directions are written down:
#
#   pavrik_area(<area> [DEPENDS <area>...] [QT <module>...] [LIBS <target>...])
#
#   DEPENDS  the areas whose headers <area> may include; each must have its
#            row above. What they may include, <area> may include too, since
#            their headers include their own dependencies.
#   QT       the Qt modules <area> adds to those of the areas it depends on
#            (Core, Gui, Widgets, ...).
#   LIBS     further libraries only <area> itself uses (such as OpenSSL).
#   WITHHOLDS headers of <area>'s own folder (file names) that no other area
#            sees unless its row names them under SEES, and that nothing
#            linking libPavrik sees.
#   SEES     withheld headers (<area>/<file>) of the areas <area> depends on
#            that <area> may include after all. Not passed on to the areas
#            that depend on <area>.
#
# An area sees no src/ include directory. It gets an include root of its own
# in the build tree that holds a link to its own folder and to the folders of
# the areas it may use and nothing else, so `#include "dialogs/x.h"` from an
# area below the dialogs does not resolve and the build fails. A folder with
# withheld headers is a folder of links to its entries but those. Each area's
# precompiled header holds only the Qt modules it may use; areas with the same
# Qt modules share one precompiled header.

set(PAVRIK_AREA_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)
set(PAVRIK_AREA_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/include)
# The Qt modules whose all-in-one headers are worth precompiling; the others are
# small or used by few sources.
set(PAVRIK_PRECOMPILED_QT_MODULES Core Gui Widgets Sql Xml)

# The areas in the order of their rows.
set_property(GLOBAL PROPERTY PAVRIK_AREAS "")

function(pavrik_area name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS;QT;LIBS;WITHHOLDS;SEES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "pavrik_area(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  set(dir ${PAVRIK_AREA_SOURCE_ROOT}/${name})
  if(NOT IS_DIRECTORY ${dir})
    message(FATAL_ERROR "pavrik_area(${name}): there is no folder src/${name}/")
  endif()

  # What the area may include and which Qt modules it may use, closed over the
  # areas it depends on.
  set(visible ${name})
  set(qt ${arg_QT})
  set(areas)
  foreach(dep IN LISTS arg_DEPENDS)
    if(NOT TARGET pavrik_${dep})
      message(FATAL_ERROR "pavrik_area(${name}): '${dep}' has no row above; "
                          "an area may only depend on the areas listed before it.")
    endif()
    get_property(dep_visible GLOBAL PROPERTY PAVRIK_AREA_${dep}_VISIBLE)
    get_property(dep_qt GLOBAL PROPERTY PAVRIK_AREA_${dep}_QT)
    list(APPEND visible ${dep_visible})
    list(APPEND qt ${dep_qt})
    list(APPEND areas pavrik_${dep})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  list(REMOVE_DUPLICATES qt)
  list(SORT qt)
  set_property(GLOBAL PROPERTY PAVRIK_AREA_${name}_VISIBLE ${visible})
  set_property(GLOBAL PROPERTY PAVRIK_AREA_${name}_QT ${qt})
  foreach(header IN LISTS arg_WITHHOLDS)
    if(header MATCHES "/" OR NOT EXISTS ${dir}/${header})
      message(FATAL_ERROR "pavrik_area(${name}): WITHHOLDS names no file of src/${name}/: '${header}'")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY PAVRIK_AREA_${name}_WITHHELD ${arg_WITHHOLDS})
  foreach(seen IN LISTS arg_SEES)
    string(REGEX REPLACE "/.*" "" seen_area "${seen}")
    string(REGEX REPLACE "^[^/]*/" "" seen_header "${seen}")
    get_property(seen_withheld GLOBAL PROPERTY PAVRIK_AREA_${seen_area}_WITHHELD)
    if(NOT seen_area IN_LIST visible OR NOT seen_header IN_LIST seen_withheld)
      message(FATAL_ERROR "pavrik_area(${name}): SEES names no withheld header of an area it depends on: '${seen}'")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY PAVRIK_AREAS ${name})

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui)
  set(target pavrik_${name})
  add_library(${target} OBJECT ${sources})
  set_target_properties(${target} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    # moc of an area needs no other area built first; without this every area
    # would wait for all areas below it to finish compiling.
    AUTOGEN_ORIGIN_DEPENDS OFF)
  list(TRANSFORM arg_QT PREPEND Qt5:: OUTPUT_VARIABLE qt_targets)
  target_link_libraries(${target} PUBLIC ${areas} ${qt_targets} PRIVATE ${arg_LIBS})
  pavrik_target_settings(${target})

  # The area's own include root: links to the folders it may see.
  set(root ${PAVRIK_AREA_INCLUDE_ROOT}/${name})
  pavrik_make_include_root(${root} "${visible}" "${name}" "${arg_SEES}" linked)
  if(linked)
    target_include_directories(${target} PRIVATE ${root})
  else()
    # Where the file system makes no links (Windows without the right), the
    # area builds against all of src/; the layers are then checked elsewhere.
    message(WARNING "No links in ${root}: area '${name}' is built without its layer check.")
    target_include_directories(${target} PRIVATE ${PAVRIK_AREA_SOURCE_ROOT})
  endif()

  # One precompiled header per set of Qt modules: the first area with a set
  # builds it, the later ones reuse it.
  string(JOIN "_" key ${qt})
  get_property(owner GLOBAL PROPERTY PAVRIK_PCH_OWNER_${key})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    set(text "#pragma once\n\n// Qt modules of the areas with the Qt set ${key}.\n")
    foreach(module IN LISTS PAVRIK_PRECOMPILED_QT_MODULES)
      if(module IN_LIST qt)
        string(APPEND text "#include <Qt${module}/Qt${module}>\n")
      endif()
    endforeach()
    set(pch ${PAVRIK_AREA_INCLUDE_ROOT}/pch/pavrik_pch_${key}.h)
    file(CONFIGURE OUTPUT ${pch} CONTENT "${text}" @ONLY)
    target_precompile_headers(${target} PRIVATE ${pch})
    set_property(GLOBAL PROPERTY PAVRIK_PCH_OWNER_${key} ${target})
  endif()
endfunction()

# Makes <root> an include root of links to the folders src/<area>/ of
# <areas>. A folder with withheld headers becomes a folder of links to its
# other entries, unless it is <own> area's; <seen> names withheld headers
# (<area>/<file>) linked after all. Sets <result> to whether every link was
# made.
function(pavrik_make_include_root root areas own seen result)
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  set(linked TRUE)
  foreach(area IN LISTS areas)
    set(folder ${PAVRIK_AREA_SOURCE_ROOT}/${area})
    set(withheld)
    if(NOT area STREQUAL own)
      get_property(withheld GLOBAL PROPERTY PAVRIK_AREA_${area}_WITHHELD)
      list(TRANSFORM withheld PREPEND ${area}/)
      if(seen)
        list(REMOVE_ITEM withheld ${seen})
      endif()
    endif()
    if(withheld)
      file(MAKE_DIRECTORY ${root}/${area})
      file(GLOB entries RELATIVE ${folder} LIST_DIRECTORIES true ${folder}/*)
      list(TRANSFORM entries PREPEND ${area}/)
      list(REMOVE_ITEM entries ${withheld})
    else()
      set(entries ${area})
    endif()
    foreach(entry IN LISTS entries)
      file(CREATE_LINK ${PAVRIK_AREA_SOURCE_ROOT}/${entry} ${root}/${entry} SYMBOLIC RESULT made)
      if(NOT made STREQUAL "0")
        set(linked FALSE)
      endif()
    endforeach()
  endforeach()
  set(${result} ${linked} PARENT_SCOPE)
endfunction()

# The include root of what links the library (launcher, tests, benches,
# gallery): every area's folder without its withheld headers. A target that
# must see them after all adds pavrik_withheld_include_root().
function(pavrik_public_include_root target)
  set(root ${PAVRIK_AREA_INCLUDE_ROOT}/public)
  get_property(areas GLOBAL PROPERTY PAVRIK_AREAS)
  pavrik_make_include_root(${root} "${areas}" "" "" linked)
  if(linked)
    target_include_directories(${target} PUBLIC ${root})
  else()
    message(WARNING "No links in ${root}: withheld headers are seen by everything that links ${target}.")
    target_include_directories(${target} PUBLIC ${PAVRIK_AREA_SOURCE_ROOT})
  endif()
endfunction()

# The include directory that shows the withheld headers too, for the few
# targets outside the library that test what they declare.
function(pavrik_withheld_include_root target)
  target_include_directories(${target} PRIVATE ${PAVRIK_AREA_SOURCE_ROOT})
endfunction()

# Fails the configuration when a folder below src/ has no row: its sources
# would otherwise silently stay out of the library.
function(pavrik_check_areas)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "EXCEPT")
  get_property(areas GLOBAL PROPERTY PAVRIK_AREAS)
  file(GLOB entries RELATIVE ${PAVRIK_AREA_SOURCE_ROOT} CONFIGURE_DEPENDS ${PAVRIK_AREA_SOURCE_ROOT}/*)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${PAVRIK_AREA_SOURCE_ROOT}/${entry}
       AND NOT entry IN_LIST areas AND NOT entry IN_LIST arg_EXCEPT)
      message(FATAL_ERROR "src/${entry}/ has no row in the area table of src/CMakeLists.txt")
    endif()
  endforeach()
endfunction()

# The object files of every area, for the one shared library.
function(pavrik_link_areas target)
  get_property(areas GLOBAL PROPERTY PAVRIK_AREAS)
  list(TRANSFORM areas PREPEND pavrik_)
  target_link_libraries(${target} PRIVATE ${areas})
endfunction()

# pavrik_add_layer_test(<name> [ALLOWED <area>:<header>...] [REFUSED <area>:<header>...]
#                       [UNNAMED <area>:<identifier>...]
#                       [UNCALLED <function>... ABOVE <area> [CALLED_IN <path>...]]
#                       [OUTSIDE <header>... [SHOWN_TO <path>...]]
#                       [READ_ONLY <class>... [WRITTEN_IN <path>...]])
#
# The CTest test <name> that proves the layers hold: a source of <area> that
# includes <header> compiles for each ALLOWED pair and fails for each REFUSED
# pair because the header is not found. Each pair is a small target outside
# the default build, compiled like the area's own sources. The test also fails
# on an `#include <QtModule/...>` of a Qt module the area may not use, and on
# any source of <area> that names an UNNAMED identifier: a class every area may
# include that one area must still not use. No source of an area above ABOVE
# (later in the area table) calls an UNCALLED function (a qualified name such
# as machine::control), except the sources CALLED_IN names by their path from
# src/; each of those must still call one, so that the list shrinks with the
# calls. An OUTSIDE header (one an area withholds) fails to compile in a
# source that links libPavrik, as it does in an area, and no test, bench or
# gallery source includes it but those SHOWN_TO names by their path from the
# project's root (tests/<area>/tst_<name>.cpp); the tests among them see it
# (pavrik_add_test), and each must still include it. Every object of a
# READ_ONLY class (a settings file's) that a source below src/ makes is const,
# and no temporary of it is written, except in the sources WRITTEN_IN names by
# their path from src/; each of those must still make a writable one.
function(pavrik_add_layer_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ABOVE"
    "ALLOWED;REFUSED;UNNAMED;UNCALLED;CALLED_IN;OUTSIDE;SHOWN_TO;READ_ONLY;WRITTEN_IN")
  set_property(GLOBAL APPEND PROPERTY PAVRIK_WITHHELD_SHOWN_TO ${arg_SHOWN_TO})
  set(probes)
  foreach(header IN LISTS arg_OUTSIDE)
    string(MAKE_C_IDENTIFIER "${name}_outside_${header}" target)
    set(source ${PROJECT_BINARY_DIR}/layerprobes/${target}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${source})
    # What a test sees of the library, without waiting for it to build.
    get_target_property(includes libPavrik INTERFACE_INCLUDE_DIRECTORIES)
    target_include_directories(${target} PRIVATE ${includes})
    target_link_libraries(${target} PRIVATE Qt5::Core)
    pavrik_target_settings(${target})
    list(APPEND probes "REFUSED:${target}:${header}")
  endforeach()
  foreach(kind ALLOWED REFUSED)
    foreach(pair IN LISTS arg_${kind})
      string(REPLACE ":" ";" parts ${pair})
      list(GET parts 0 area)
      list(GET parts 1 header)
      string(MAKE_C_IDENTIFIER "${name}_${area}_${header}" target)
      set(source ${PROJECT_BINARY_DIR}/layerprobes/${target}.cpp)
      file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
      add_library(${target} OBJECT EXCLUDE_FROM_ALL ${source})
      # The area's include root and Qt modules, not the area itself: a probe
      # must not wait for the area to build.
      get_target_property(includes pavrik_${area} INCLUDE_DIRECTORIES)
      get_property(qt GLOBAL PROPERTY PAVRIK_AREA_${area}_QT)
      list(TRANSFORM qt PREPEND Qt5::)
      target_include_directories(${target} PRIVATE ${includes})
      target_link_libraries(${target} PRIVATE ${qt})
      pavrik_target_settings(${target})
      list(APPEND probes "${kind}:${target}:${header}")
    endforeach()
  endforeach()
  # Qt's own include root lets `#include <QtWidgets/QWidget>` resolve in every
  # area, so the test also reads each area's includes of that form.
  set(area_qt)
  get_property(areas GLOBAL PROPERTY PAVRIK_AREAS)
  foreach(area IN LISTS areas)
    get_property(qt GLOBAL PROPERTY PAVRIK_AREA_${area}_QT)
    string(JOIN "," qt ${qt})
    list(APPEND area_qt "${area}:${qt}")
  endforeach()
  set(above)
  if(arg_UNCALLED)
    list(FIND areas "${arg_ABOVE}" bottom)
    if(bottom EQUAL -1)
      message(FATAL_ERROR "pavrik_add_layer_test: ABOVE names no area: '${arg_ABOVE}'")
    endif()
    math(EXPR first "${bottom} + 1")
    list(SUBLIST areas ${first} -1 above)
  endif()
  # The lists travel as one argument each, their items joined by "|".
  string(JOIN "|" probes ${probes})
  string(JOIN "|" area_qt ${area_qt})
  string(JOIN "|" unnamed ${arg_UNNAMED})
  string(JOIN "|" uncalled ${arg_UNCALLED})
  string(JOIN "|" above ${above})
  string(JOIN "|" called_in ${arg_CALLED_IN})
  string(JOIN "|" outside ${arg_OUTSIDE})
  string(JOIN "|" shown_to ${arg_SHOWN_TO})
  string(JOIN "|" read_only ${arg_READ_ONLY})
  string(JOIN "|" written_in ${arg_WRITTEN_IN})
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND}
    -DBUILD_DIR=${PROJECT_BINARY_DIR} -DCONFIG=$<CONFIG> "-DPROBES=${probes}"
    -DSOURCE_ROOT=${PAVRIK_AREA_SOURCE_ROOT} "-DAREA_QT=${area_qt}" "-DUNNAMED=${unnamed}"
    "-DUNCALLED=${uncalled}" "-DUNCALLED_AREAS=${above}" "-DCALLED_IN=${called_in}"
    -DPROJECT_ROOT=${PROJECT_SOURCE_DIR} "-DOUTSIDE=${outside}" "-DSHOWN_TO=${shown_to}"
    "-DREAD_ONLY=${read_only}" "-DWRITTEN_IN=${written_in}"
    -P ${PROJECT_SOURCE_DIR}/cmake/PavrikLayerProbes.cmake)
  set_tests_properties(${name} PROPERTIES LABELS build TIMEOUT 600)
endfunction()
