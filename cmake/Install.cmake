# Installs Orvanta the way a Linux desktop expects it:
#   bin/orvanta, bin/orvanta-cli
#   lib/orvanta/liborvanta-pdf.so           orvanta-cli's PDF module (its LIBDIR, in fact)
#   lib/orvanta/liborvanta-network.so       orvanta's network and printing modules, loaded
#   lib/orvanta/liborvanta-print.so         when first needed
#   share/orvanta/                          the data/installed tree, read-only at run time
#   share/applications/<id>.desktop         desktop entry, opens documents
#   share/icons/hicolor/*/apps/<id>.*       the mark, SVG and rendered PNGs
#   share/metainfo/<id>.metainfo.xml        AppStream metadata for software centres
#   share/mime/packages/<id>.xml            the document type, *.orvanta_lcm_gcd
#   share/man/man1/orvanta.1, orvanta-cli.1
# The program looks for its data at <bin>/../share/orvanta, so the two folders must keep that
# relation: change CMAKE_INSTALL_BINDIR or CMAKE_INSTALL_DATADIR only together.

include(GNUInstallDirs)

set(ORVANTA_MIME_TYPE "application/x-orvanta-lcm-gcd")
# The date of this release, shown by the man pages and the AppStream release entry.
set(ORVANTA_RELEASE_DATE "2026-12-15")

set(ORVANTA_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/data/desktop)
set(ORVANTA_GENERATED_DESKTOP_DIR ${CMAKE_BINARY_DIR}/generated/desktop)

configure_file(${ORVANTA_DESKTOP_DIR}/${ORVANTA_APP_ID}.metainfo.xml.in
               ${ORVANTA_GENERATED_DESKTOP_DIR}/${ORVANTA_APP_ID}.metainfo.xml @ONLY)
foreach(page orvanta orvanta-cli)
  configure_file(${CMAKE_SOURCE_DIR}/data/man/${page}.1.in
                 ${ORVANTA_GENERATED_DESKTOP_DIR}/man/${page}.1 @ONLY)
endforeach()

install(TARGETS orvanta-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET orvanta_pdf_module)
  install(TARGETS orvanta_pdf_module LIBRARY DESTINATION ${ORVANTA_MODULE_DIR})
endif()
install(FILES ${ORVANTA_GENERATED_DESKTOP_DIR}/man/orvanta-cli.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

option(ORVANTA_INSTALL_REFRESH_DATABASES
       "Refresh the prefix's MIME and desktop databases after a direct install" ON)

# The window program, its data and its desktop integration.
if(TARGET orvanta)
  install(TARGETS orvanta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS orvanta_network_module orvanta_print_module
          LIBRARY DESTINATION ${ORVANTA_MODULE_DIR})
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/installed/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/orvanta)
  install(FILES ${ORVANTA_GENERATED_DESKTOP_DIR}/man/orvanta.1
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${ORVANTA_DESKTOP_DIR}/${ORVANTA_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(DIRECTORY ${ORVANTA_DESKTOP_DIR}/icons/hicolor
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  install(FILES ${ORVANTA_GENERATED_DESKTOP_DIR}/${ORVANTA_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${ORVANTA_DESKTOP_DIR}/${ORVANTA_APP_ID}.mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${ORVANTA_APP_ID}.xml)

  # A direct install (into ~/.local, /usr/local, ...) refreshes the MIME and desktop databases
  # of its prefix, so that documents open with Orvanta at once. Staged installs (DESTDIR, and
  # cpack, which stages under _CPack_Packages) leave that to the package manager's triggers.
  if(ORVANTA_INSTALL_REFRESH_DATABASES)
    string(CONFIGURE [[
      if("$ENV{DESTDIR}" STREQUAL "" AND NOT CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
        set(share "${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_DATADIR@")
        find_program(update_mime update-mime-database)
        if(update_mime)
          message(STATUS "Refreshing the MIME database: ${share}/mime")
          execute_process(COMMAND ${update_mime} "${share}/mime")
        endif()
        find_program(update_desktop update-desktop-database)
        if(update_desktop)
          message(STATUS "Refreshing the desktop database: ${share}/applications")
          execute_process(COMMAND ${update_desktop} -q "${share}/applications")
        endif()
      endif()
    ]] refresh_databases @ONLY)
    install(CODE "${refresh_databases}")
  endif()
endif()

# Install tests: a fresh prefix under the build folder, checked by the scripts in tests/install.
if(ORVANTA_BUILD_TESTS)
  set(install_tests ${CMAKE_SOURCE_DIR}/tests/install)
  set(install_test_prefix ${CMAKE_BINARY_DIR}/install-test/prefix)
  if(TARGET orvanta)
    set(with_window 1)
  else()
    set(with_window 0)
  endif()
  set(install_test_environment
      ORVANTA_PREFIX=${install_test_prefix}
      ORVANTA_SOURCE_DIR=${CMAKE_SOURCE_DIR}
      ORVANTA_BUILD_DIR=${CMAKE_BINARY_DIR}
      ORVANTA_APP_ID=${ORVANTA_APP_ID}
      ORVANTA_MIME_TYPE=${ORVANTA_MIME_TYPE}
      ORVANTA_VERSION=${PROJECT_VERSION}
      ORVANTA_WITH_WINDOW=${with_window}
      ORVANTA_MODULE_DIR=${ORVANTA_MODULE_DIR})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-test)

  # orvanta_install_test(<name> <script> [arguments...]): registers test install.<name>.
  function(orvanta_install_test name script)
    add_test(NAME install.${name} COMMAND bash ${install_tests}/${script} ${ARGN})
    set_tests_properties(install.${name} PROPERTIES
                         ENVIRONMENT "${install_test_environment}"
                         LABELS install
                         SKIP_RETURN_CODE 77
                         TIMEOUT 120)
  endfunction()

  orvanta_install_test(prefix install_prefix.sh ${CMAKE_COMMAND})
  set_tests_properties(install.prefix PROPERTIES FIXTURES_SETUP orvanta_install_prefix)
  orvanta_install_test(tree check_tree.sh)
  orvanta_install_test(desktop_entry check_desktop_entry.sh)
  orvanta_install_test(appstream check_appstream.sh)
  orvanta_install_test(mime_type check_mime_type.sh)
  orvanta_install_test(man_pages check_man_pages.sh)
  orvanta_install_test(cli_read_only check_installed_programs.sh cli)
  orvanta_install_test(window_read_only check_installed_programs.sh window)
  set_tests_properties(install.tree install.desktop_entry install.appstream install.mime_type
                       install.man_pages install.cli_read_only install.window_read_only
                       PROPERTIES FIXTURES_REQUIRED orvanta_install_prefix)
  # These two make the prefix read-only for a while and compare it before and after.
  set_tests_properties(install.cli_read_only install.window_read_only PROPERTIES
                       RESOURCE_LOCK orvanta_install_prefix)
  orvanta_install_test(package check_package.sh ${CMAKE_CPACK_COMMAND})
  # The window program's own start-up code on the installed tree, and a settings save through
  # the settings window, with the user's folders in a temporary place.
  if(TARGET orvanta_ui_tests)
    add_test(NAME install.settings_save
             COMMAND orvanta_ui_tests --gtest_also_run_disabled_tests
                     --gtest_filter=InstalledLayout.*)
    set_tests_properties(install.settings_save PROPERTIES
                         ENVIRONMENT "ORVANTA_PREFIX=${install_test_prefix};QT_QPA_PLATFORM=offscreen"
                         FIXTURES_REQUIRED orvanta_install_prefix
                         RESOURCE_LOCK orvanta_install_prefix
                         LABELS install
                         PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] 1 test")
  endif()
endif()
