# The Debian package. After a build, in the build folder:
#   cpack -G DEB      gives orvanta_<version>_<arch>.deb
# It holds what cmake/Install.cmake installs, under /usr. This file is read twice: by the
# project, to set CPack up, and by cpack itself once the files are staged, to add what a Debian
# package carries besides (the copyright and changelog files, compressed man pages).

if(NOT CPACK_TEMPORARY_DIRECTORY)
  set(CPACK_PACKAGE_NAME "orvanta")
  set(CPACK_PACKAGE_VENDOR "${ORVANTA_DEVELOPER}")
  set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
  set(CPACK_PACKAGE_HOMEPAGE_URL "${ORVANTA_SITE_ADDRESS}")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
      "teaching calculator for the LCM and GCD of natural numbers")
  # Lines of at most 80 characters, as Debian wants the long description.
  string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
         "Orvanta writes the working of the least common multiple and the greatest"
         "common divisor of up to ten numbers the way a school exercise shows it: the"
         "prime factor division table, the LCM, the GCD from each number's factors and"
         "the GCD by successive division, each ending with a result line and a"
         "sentence, in English, Spanish, Portuguese or French."
         ""
         "A document keeps several calculations; its working can be printed, saved as"
         "a PDF file or exported as an HTML page or an RTF document. In practice mode"
         "the pupil does the working and Orvanta checks each step. For a class it"
         "makes worksheets of numbered exercises with their answer keys, as PDF files."
         ""
         "The package also holds orvanta-cli, which prints the same working, writes it"
         "as HTML, RTF or PDF and makes worksheets with answer keys, on machines"
         "without a display.")
  set(CPACK_PACKAGE_CONTACT "${ORVANTA_DEVELOPER} <packaging@orvanta-lcm-gcd.example>")
  set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
  set(CPACK_STRIP_FILES ON)

  set(CPACK_GENERATOR "DEB")
  set(CPACK_DEBIAN_PACKAGE_NAME "orvanta")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION "education")
  set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
  # The dependencies on the linked libraries are found by the staging step below.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  # Qt loads its display plugins at run time, so no linked library brings them in. Qt's own
  # translations (the buttons of its dialogs in the languages other than English) and the
  # fonts the program asks for by name make it look as meant, but it works without them.
  if(TARGET orvanta)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")
  endif()
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

  # Handed on to the staging step below.
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_FILE})
  set(CPACK_ORVANTA_RELEASE_DATE "${ORVANTA_RELEASE_DATE}")
  string(SUBSTRING "${ORVANTA_RELEASE_DATE}" 0 4 CPACK_ORVANTA_RELEASE_YEAR)
  set(CPACK_ORVANTA_SITE "${ORVANTA_SITE_ADDRESS}")
  set(CPACK_ORVANTA_DEVELOPER "${ORVANTA_DEVELOPER}")

  include(CPack)
  return()
endif()

# Staging step, run by cpack in the folder it packs.
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${usr}/share/doc/${CPACK_DEBIAN_PACKAGE_NAME}")

# Debian keeps man pages and changelogs compressed, without a name or time in the header.
find_program(gzip gzip REQUIRED)
function(orvanta_gzip file)
  execute_process(COMMAND ${gzip} -9 -n -f ${file} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# cpack strips the programs and the PDF module; Debian also drops the compiler's notes, and the
# symbols a shared object needs only for linking, as dh_strip does.
find_program(strip strip REQUIRED)
file(GLOB programs "${usr}/bin/*")
file(GLOB_RECURSE modules "${usr}/lib/*.so")
foreach(program IN LISTS programs)
  execute_process(COMMAND ${strip} --remove-section=.comment --remove-section=.note ${program}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
foreach(module IN LISTS modules)
  execute_process(COMMAND ${strip} --strip-unneeded --remove-section=.comment
                          --remove-section=.note ${module} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Depends on the libraries the programs and the module link, as dpkg-shlibdeps finds them.
# cpack's own search (CPACK_DEBIAN_PACKAGE_SHLIBDEPS) would also add maintainer scripts that
# run ldconfig for any shared object under /usr/lib, which the private module does not need.
# It wants an empty debian/control to read, and the package's root marked by a DEBIAN folder,
# as in a Debian source tree; without the mark it warns about every file it analyses.
find_program(shlibdeps dpkg-shlibdeps REQUIRED)
file(MAKE_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}/debian" "${CPACK_TEMPORARY_DIRECTORY}/DEBIAN")
file(WRITE "${CPACK_TEMPORARY_DIRECTORY}/debian/control" "")
execute_process(COMMAND ${shlibdeps} -O ${programs} ${modules}
                WORKING_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}"
                OUTPUT_VARIABLE shlibdeps_output OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${CPACK_TEMPORARY_DIRECTORY}/debian" "${CPACK_TEMPORARY_DIRECTORY}/DEBIAN")
if(NOT shlibdeps_output MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "dpkg-shlibdeps found no dependencies: ${shlibdeps_output}")
endif()
if(CPACK_DEBIAN_PACKAGE_DEPENDS)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
endif()

file(GLOB man_pages "${usr}/share/man/man*/*.[1-9]")
foreach(page IN LISTS man_pages)
  orvanta_gzip(${page})
endforeach()

file(MAKE_DIRECTORY ${doc})
file(WRITE ${doc}/copyright "\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Orvanta - LCM and GCD
Upstream-Contact: ${CPACK_DEBIAN_PACKAGE_MAINTAINER}
Source: ${CPACK_ORVANTA_SITE}

Files: *
Copyright: 2009-${CPACK_ORVANTA_RELEASE_YEAR} ${CPACK_ORVANTA_DEVELOPER}
License: LicenseRef-proprietary
 Free software, not for resale: Orvanta - LCM and GCD may be used and passed
 on free of charge, but it may not be sold. The terms of use are the licence
 agreement shown in the program's About window (Help, About the Program) and
 published at ${CPACK_ORVANTA_SITE}.
")

# The package is its own upstream (its version has no Debian revision), so the changelog is
# changelog.gz.
execute_process(COMMAND date -u -R -d "${CPACK_ORVANTA_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE release_time OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${doc}/changelog "\
${CPACK_DEBIAN_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) stable; urgency=medium

  * First release for Linux desktops.

 -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${release_time}
")
orvanta_gzip(${doc}/changelog)
