# Hardening as Debian builds its packages: the preprocessor, compiler and linker flags dpkg-buildflags gives with
# every hardening feature on (_FORTIFY_SOURCE, stack protector, stack clash and control-flow protection, relro
# with -z now). On by default in optimised builds when dpkg-buildflags is there; FORTIFY needs optimisation, and the
# sanitizer builds bring their own checks. The optimisation and debug flags stay the build type's.
# dpkg-buildflags speaks for Debian's own compilers: a Windows build (MinGW or MSVC) takes none of it, the Windows
# linkers refusing -z relro and -z now; it gets the Windows linker's own protections below.
set(tessera_hardening_default OFF)
find_program(DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
if(WIN32)
  if(MINGW)
    # Address space randomisation (also above 4 GiB) and no execution of data pages.
    add_link_options(-Wl,--dynamicbase -Wl,--nxcompat -Wl,--high-entropy-va)
  endif()
  return()
endif()
if(DPKG_BUILDFLAGS_PROGRAM AND NOT TESSERA_SANITIZE AND NOT TESSERA_FUZZ
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  set(tessera_hardening_default ON)
endif()
option(TESSERA_HARDENING "Build with the hardening flags of dpkg-buildflags" ${tessera_hardening_default})

if(TESSERA_HARDENING)
  if(NOT DPKG_BUILDFLAGS_PROGRAM)
    message(FATAL_ERROR "TESSERA_HARDENING needs dpkg-buildflags (package dpkg-dev)")
  endif()
  function(tessera_buildflags kind out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # Optimisation, debug information and path mapping are the build type's and the build folder's business.
    list(FILTER flags EXCLUDE REGEX "^-(O[0-9sgz]?|g.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
    set(${out} ${flags} PARENT_SCOPE)
  endfunction()
  tessera_buildflags(CPPFLAGS hardening_cpp)
  tessera_buildflags(CXXFLAGS hardening_cxx)
  tessera_buildflags(LDFLAGS hardening_ld)
  add_compile_options(${hardening_cpp} ${hardening_cxx})
  add_link_options(${hardening_ld})
  message(STATUS "Hardening: ${hardening_cpp} ${hardening_cxx} ${hardening_ld}")
endif()
