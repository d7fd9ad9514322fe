# Compiled as a release build is (Qt defines QT_NO_DEBUG there), so that the
# developer categories show the defaults the panel runs with; the shared
# precompiled header is a debug one.
target_compile_definitions(${target} PRIVATE QT_NO_DEBUG)
set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
