# Strict warnings for the project's own targets; errors where TESSERA_WERROR is on (CI and the test command).
# GCC and Clang take one set of flags (MinGW is GCC); MSVC its own.
if(MSVC)
  # Sources are UTF-8 (the Chinese texts): say so, for the compiler's input and its narrow literals alike.
  add_compile_options(/utf-8 /permissive- /Zc:__cplusplus)
endif()

function(tessera_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4)
    if(TESSERA_WERROR)
      target_compile_options(${target} PRIVATE /WX)
    endif()
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                             -Wold-style-cast -Wcast-align -Woverloaded-virtual
                                             -Wsuggest-override -Wimplicit-fallthrough)
    if(TESSERA_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
endfunction()
