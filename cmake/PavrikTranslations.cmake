# The translation catalogues of libPavrik: resources/translations/pavrik_<code>.ts.
#
# lupdate writes them from the texts in src/ (target pavrik_lupdate, run by
# hand after texts changed, the result committed); lrelease compiles them at
# every build into :/Translations/pavrik_<code>.qm. Beside them lie the
# translators' phrase books, pavrik_<code>.qph (the terms of the trade in each
# language), and same-as-source.tsv (the entries that rightly read as their
# English source). The CTest test `translations` fails while the committed
# catalogues differ from what pavrik_lupdate would write, while a text is
# missing in any language, or while a translation breaks a rule of
# scripts/check_translations.py (placeholders, line breaks, colons and blanks,
# units, the English source left standing, the phrase book's terms).

set(PAVRIK_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/resources/translations)
file(GLOB PAVRIK_TS_FILES CONFIGURE_DEPENDS ${PAVRIK_TRANSLATIONS_DIR}/pavrik_*.ts)

# The catalogues every release ships complete: all of them. A language added
# later may hold unfinished texts until it is left out of this list.
set(PAVRIK_COMPLETE_LANGUAGES cs da de en es fi fr it nb nl pl ru sk sv tr)

# How lupdate is run, here and by the test, so that both agree:
# -no-obsolete drops the texts the code no longer has instead of keeping them
#   as obsolete entries that nobody reads;
# -locations none leaves out file names and line numbers, so that moving code
#   or editing a file above a text does not rewrite the catalogues: their
#   diffs show only texts that came, went or were translated.
# Contexts stay sorted by name (lupdate's default), so the order is stable too.
set(PAVRIK_LUPDATE_OPTIONS -no-obsolete -locations none)

# Adds the target pavrik_lupdate and sets, in the caller's scope, the compiled
# catalogues (PAVRIK_QM_FILES) and the resource file that embeds them as
# :/Translations/pavrik_<code>.qm (PAVRIK_TRANSLATIONS_QRC).
function(pavrik_translations)
  add_custom_target(pavrik_lupdate
    COMMAND Qt5::lupdate ${PAVRIK_LUPDATE_OPTIONS} src -ts ${PAVRIK_TS_FILES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Refreshing the translation catalogues from the texts in src/"
    VERBATIM)

  set(out ${CMAKE_CURRENT_BINARY_DIR}/translations)
  set_source_files_properties(${PAVRIK_TS_FILES} PROPERTIES OUTPUT_LOCATION ${out})
  qt5_add_translation(qm_files ${PAVRIK_TS_FILES})
  set(qrc ${out}/translations.qrc)
  # Stored as they are: the translator then reads the catalogue of the
  # language in place instead of unpacking it at every start.
  set(content "<RCC>\n  <qresource prefix=\"/Translations\">\n")
  foreach(qm ${qm_files})
    get_filename_component(qm_name ${qm} NAME)
    string(APPEND content "    <file alias=\"${qm_name}\" compression-algorithm=\"none\">${qm}</file>\n")
  endforeach()
  string(APPEND content "  </qresource>\n</RCC>\n")
  file(CONFIGURE OUTPUT ${qrc} CONTENT "${content}" @ONLY)

  set(PAVRIK_QM_FILES ${qm_files} PARENT_SCOPE)
  set(PAVRIK_TRANSLATIONS_QRC ${qrc} PARENT_SCOPE)
endfunction()

# Adds the CTest test `translations` (label translations): it runs lupdate
# with the options above into copies of the catalogues in a temporary folder
# and reports every text of src/ missing from a catalogue, every entry the
# code no longer has, every unfinished or empty entry of a complete language
# and every translation that breaks a rule of the check. The test
# `translations_rules` runs the check's own tests on small catalogues.
function(pavrik_add_translations_test)
  add_test(NAME translations
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_translations.py
      --root ${PROJECT_SOURCE_DIR}
      --lupdate $<TARGET_FILE:Qt5::lupdate>
      --complete ${PAVRIK_COMPLETE_LANGUAGES}
      --
      ${PAVRIK_LUPDATE_OPTIONS})
  set_tests_properties(translations PROPERTIES LABELS translations)
  add_test(NAME translations_rules
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/test_check_translations.py)
  set_tests_properties(translations_rules PROPERTIES
    LABELS translations ENVIRONMENT "LUPDATE=$<TARGET_FILE:Qt5::lupdate>")
endfunction()
