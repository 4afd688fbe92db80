# The command line program starts as fast as the system's own small tools only when it does not
# load the shared C++ runtime and GMP: resolving libstdc++'s symbols alone costs more than a
# short calculation. So orvanta-cli carries the C++ runtime (libstdc++, libgcc) and GMP inside
# itself, hides every symbol of them (it exports nothing), and meets the PDF module, which uses
# the system's C++ runtime through Qt, only through a plain C interface (export/pdf_module.hpp).
# Every other program uses the shared libraries as usual.
#
# Packagers who prefer the shared libraries turn ORVANTA_STATIC_RUNTIME off; everything still
# works, only the command line starts more slowly.

option(ORVANTA_STATIC_RUNTIME "Build orvanta-cli with the C++ runtime and GMP inside it" ON)
if(ORVANTA_SANITIZE OR ORVANTA_FUZZ)
  # The sanitizers bring their own shared runtime and expect the shared C++ runtime with it.
  set(ORVANTA_STATIC_RUNTIME OFF)
endif()

if(ORVANTA_STATIC_RUNTIME)
  find_library(ORVANTA_GMPXX_ARCHIVE NAMES libgmpxx.a HINTS ${GMPXX_LIBRARY_DIRS} REQUIRED)
  find_library(ORVANTA_GMP_ARCHIVE NAMES libgmp.a HINTS ${GMPXX_LIBRARY_DIRS} REQUIRED)
  add_library(orvanta_gmp_archives INTERFACE IMPORTED)
  set_target_properties(orvanta_gmp_archives PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${GMPXX_INCLUDE_DIRS}"
    INTERFACE_LINK_LIBRARIES "${ORVANTA_GMPXX_ARCHIVE};${ORVANTA_GMP_ARCHIVE}")
  # GMP for whatever links orvanta_core: the archives for a program marked by
  # orvanta_static_runtime() (the genex reads the property of the program being linked), the
  # shared libraries for everything else.
  set(ORVANTA_GMP_LIBRARIES
      $<IF:$<BOOL:$<TARGET_PROPERTY:ORVANTA_STATIC_RUNTIME>>,orvanta_gmp_archives,PkgConfig::GMPXX>)
else()
  set(ORVANTA_GMP_LIBRARIES PkgConfig::GMPXX)
endif()

# Links `target` with the C++ runtime and GMP inside it, exporting none of their symbols, so
# that a shared library loaded later (the PDF module and Qt) binds to its own copies only.
function(orvanta_static_runtime target)
  if(NOT ORVANTA_STATIC_RUNTIME)
    return()
  endif()
  set_target_properties(${target} PROPERTIES ORVANTA_STATIC_RUNTIME ON)
  # --gc-sections leaves out what the program never calls of them: fewer pages to map.
  target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc
                      LINKER:--exclude-libs,ALL LINKER:--gc-sections)
endfunction()
