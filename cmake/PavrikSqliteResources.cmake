# pavrik_add_sqlite_resources(<target> <prefix> <file.sql>...)
#
# Turns each <name>.sql into the SQLite database <name> with the sqlite3 tool
# at build time and embeds it into <target> as ":<prefix>/<name>". Built-in
# databases thus live in the repository as reviewable SQL text, not as binary
# files.
function(pavrik_add_sqlite_resources target prefix)
  find_program(PAVRIK_SQLITE3 sqlite3 REQUIRED)
  set(outdir ${CMAKE_CURRENT_BINARY_DIR}/${target}_sqlite)
  set(qrc_text "<RCC>\n  <qresource prefix=\"${prefix}\">\n")
  foreach(sql ${ARGN})
    get_filename_component(sql ${sql} ABSOLUTE)
    get_filename_component(name ${sql} NAME_WE)
    set(db ${outdir}/${name})
    add_custom_command(OUTPUT ${db}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
      COMMAND ${CMAKE_COMMAND} -E remove -f ${db} ${db}.tmp
      COMMAND ${PAVRIK_SQLITE3} -bail ${db}.tmp ".read ${sql}"
      COMMAND ${CMAKE_COMMAND} -E rename ${db}.tmp ${db}
      DEPENDS ${sql}
      COMMENT "Building SQLite database ${name}"
      VERBATIM)
    string(APPEND qrc_text "    <file alias=\"${name}\">${db}</file>\n")
  endforeach()
  string(APPEND qrc_text "  </qresource>\n</RCC>\n")
  set(qrc ${outdir}/${target}_sqlite.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT "${qrc_text}" @ONLY)
  qt5_add_resources(rcc_sources ${qrc})
  target_sources(${target} PRIVATE ${rcc_sources})
endfunction()
