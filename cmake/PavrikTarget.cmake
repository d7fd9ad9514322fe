# Compiler settings shared by every target of our own. Kept per target so that
# third-party code pulled in later is not compiled with our warning level.
function(pavrik_target_settings target)
  target_compile_definitions(${target} PRIVATE
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00
    QT_NO_FOREACH
    QT_RESTRICTED_CAST_FROM_ASCII)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(PAVRIK_CCACHE)
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
  if(PAVRIK_SANITIZE)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
