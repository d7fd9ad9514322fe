# Built-in MaterialDb and ToolDb: built from their text sources in this folder
# and embedded into libPavrik under ":/User/resources/user/". Included from the
# library's CMakeLists after the target exists.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(_pavrik_db_src ${CMAKE_CURRENT_LIST_DIR})
set(_pavrik_db_out ${PROJECT_BINARY_DIR}/resources/databases)

add_custom_command(
  OUTPUT ${_pavrik_db_out}/user/MaterialDb ${_pavrik_db_out}/user/ToolDb
  COMMAND Python3::Interpreter ${_pavrik_db_src}/build_databases.py
          --material-sql ${_pavrik_db_src}/materialdb.sql
          --tools-csv ${_pavrik_db_src}/tools.csv
          --out-dir ${_pavrik_db_out}/user
  DEPENDS ${_pavrik_db_src}/build_databases.py ${_pavrik_db_src}/materialdb.sql
          ${_pavrik_db_src}/tools.csv
  COMMENT "Building the built-in material and tool databases"
  VERBATIM)

file(CONFIGURE OUTPUT ${_pavrik_db_out}/databases.qrc CONTENT
"<RCC>
  <qresource prefix=\"/User/resources/user\">
    <file alias=\"MaterialDb\">user/MaterialDb</file>
    <file alias=\"ToolDb\">user/ToolDb</file>
  </qresource>
</RCC>
")

add_custom_command(
  OUTPUT ${_pavrik_db_out}/qrc_databases.cpp
  COMMAND Qt5::rcc --name databases --output ${_pavrik_db_out}/qrc_databases.cpp
          ${_pavrik_db_out}/databases.qrc
  DEPENDS ${_pavrik_db_out}/databases.qrc ${_pavrik_db_out}/user/MaterialDb
          ${_pavrik_db_out}/user/ToolDb
  VERBATIM)

set_source_files_properties(${_pavrik_db_out}/qrc_databases.cpp PROPERTIES
  GENERATED TRUE SKIP_AUTOMOC ON SKIP_AUTOUIC ON SKIP_PRECOMPILE_HEADERS ON)
target_sources(libPavrik PRIVATE ${_pavrik_db_out}/qrc_databases.cpp)
