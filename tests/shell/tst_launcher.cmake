# The launcher test starts the built program.
add_dependencies(${target} Pavrik)
target_compile_definitions(${target} PRIVATE PAVRIK_EXECUTABLE="$<TARGET_FILE:Pavrik>")
