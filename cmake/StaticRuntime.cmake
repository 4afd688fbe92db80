# The command line program starts as fast as the system's own small tools only when it does not
# load the shared C++ runtime: resolving libstdc++'s symbols alone costs more than a short
# calculation. So orvanta-cli carries the C++ runtime (libstdc++, libgcc) inside itself, hides
# every symbol of it (it exports nothing), and meets the PDF module, which uses the system's C++
# runtime through Qt, only through a plain C interface (export/pdf_module.hpp). GMP stays the
# system's shared library: it is plain C, so it brings no C++ runtime of its own, it costs little
# to load, and its security updates reach the program (Debian also refuses copies of it). Only
# its thin C++ layer, gmpxx, comes from its archive, since the shared one needs libstdc++.so.
# Every other program uses the shared libraries as usual.
#
# Packagers who prefer the shared C++ runtime turn ORVANTA_STATIC_RUNTIME off; everything still
# works, only the command line starts more slowly.

option(ORVANTA_STATIC_RUNTIME "Build orvanta-cli with the C++ runtime inside it" ON)
if(ORVANTA_SANITIZE OR ORVANTA_FUZZ)
  # The sanitizers bring their own shared runtime and expect the shared C++ runtime with it.
  set(ORVANTA_STATIC_RUNTIME OFF)
endif()

if(ORVANTA_STATIC_RUNTIME)
  find_library(ORVANTA_GMPXX_ARCHIVE NAMES libgmpxx.a HINTS ${GMPXX_LIBRARY_DIRS} REQUIRED)
  find_library(ORVANTA_GMP_LIBRARY NAMES gmp HINTS ${GMPXX_LIBRARY_DIRS} REQUIRED)
  add_library(orvanta_gmp_without_cxx_runtime INTERFACE IMPORTED)
  set_target_properties(orvanta_gmp_without_cxx_runtime PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${GMPXX_INCLUDE_DIRS}"
    INTERFACE_LINK_LIBRARIES "${ORVANTA_GMPXX_ARCHIVE};${ORVANTA_GMP_LIBRARY}")
  # GMP for whatever links orvanta_core: without the shared gmpxx for a program marked by
  # orvanta_static_runtime() (the genex reads the property of the program being linked), as
  # pkg-config has it for everything else.
  set(ORVANTA_GMP_LIBRARIES
      $<IF:$<BOOL:$<TARGET_PROPERTY:ORVANTA_STATIC_RUNTIME>>,orvanta_gmp_without_cxx_runtime,PkgConfig::GMPXX>)
else()
  set(ORVANTA_GMP_LIBRARIES PkgConfig::GMPXX)
endif()

# Links `target` with the C++ runtime inside it, exporting none of its symbols, so that a shared
# library loaded later (the PDF module and Qt) binds to its own copy only.
function(orvanta_static_runtime target)
  if(NOT ORVANTA_STATIC_RUNTIME)
    return()
  endif()
  set_target_properties(${target} PROPERTIES ORVANTA_STATIC_RUNTIME ON)
  # --gc-sections leaves out what the program never calls of them: fewer pages to map.
  target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc
                      LINKER:--exclude-libs,ALL LINKER:--gc-sections)
endfunction()
