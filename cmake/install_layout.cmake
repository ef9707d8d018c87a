# What `cmake --install` puts where. The programs and the shipped language files share one
# program folder, since the program finds its language files beside its real executable; the
# folder is private to Trelvo (like any program's own files under lib/), and the two commands
# reach the user's PATH through relative links in bin/, which survive a moved prefix.
include(GNUInstallDirs)

set(TRELVO_PROGRAM_DIR "lib/trelvo" CACHE STRING
  "Program folder (relative to the install prefix): the executables and the language files")

install(TARGETS trelvo trelvo-tools RUNTIME DESTINATION ${TRELVO_PROGRAM_DIR})
install(FILES
    ${CMAKE_SOURCE_DIR}/resources/lang/Espanol.Lng
    ${CMAKE_SOURCE_DIR}/resources/lang/English.Lng
  DESTINATION ${TRELVO_PROGRAM_DIR})
# Its presence tells the program that this is an installed copy: settings go to each user's own
# folder even when the program folder could be written (by root, for instance).
install(FILES ${CMAKE_SOURCE_DIR}/packaging/installed-copy DESTINATION ${TRELVO_PROGRAM_DIR})

# The links are made here and installed as links, so the install manifest lists them and an
# uninstall from it removes them too.
cmake_path(RELATIVE_PATH TRELVO_PROGRAM_DIR BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR}
  OUTPUT_VARIABLE program_dir_from_bin)
set(link_dir ${CMAKE_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${link_dir})
foreach(program trelvo trelvo-tools)
  file(CREATE_LINK ${program_dir_from_bin}/${program} ${link_dir}/${program} SYMBOLIC)
  install(FILES ${link_dir}/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# Desktop integration: the menu entry and the icon in the hicolor theme.
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/trelvo.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/trelvo.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/icons/trelvo-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME trelvo.png)
endforeach()

# Debian wants both in the package's documentation folder; the changelog compressed to the most
# and without a time stamp, so that the same sources give the same package.
set(TRELVO_PACKAGE_MAINTAINER "" CACHE STRING
  "Maintainer named in the package and its changelog, as \"Name <address>\" (a packager sets it)")
set(TRELVO_MAINTAINER_PLACEHOLDER "Trelvo local build <local-build@trelvo.example.org>")
if(TRELVO_PACKAGE_MAINTAINER STREQUAL "")
  set(TRELVO_PACKAGE_MAINTAINER_NAMED "${TRELVO_MAINTAINER_PLACEHOLDER}")
else()
  set(TRELVO_PACKAGE_MAINTAINER_NAMED "${TRELVO_PACKAGE_MAINTAINER}")
endif()
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
execute_process(COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/packaging/changelog COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/trelvo)

# Manual pages for both programs, made from their --help and --version (which need no display).
# scripts/install-deps brings help2man; without it the programs install without their pages.
find_program(HELP2MAN help2man)
if(NOT HELP2MAN)
  message(WARNING "help2man not found: the manual pages are not made")
else()
  set(man_dir ${CMAKE_BINARY_DIR}/man)
  file(MAKE_DIRECTORY ${man_dir})
  set(summary_trelvo "subtitle player that shows a film's subtitles over any video player")
  set(summary_trelvo-tools "re-time, merge and convert subtitle files from the command line")
  foreach(program trelvo trelvo-tools)
    add_custom_command(OUTPUT ${man_dir}/${program}.1.gz
      COMMAND ${HELP2MAN} --no-info --section=1 --name=${summary_${program}}
        --output=${man_dir}/${program}.1 $<TARGET_FILE:${program}>
      COMMAND gzip -9nf ${man_dir}/${program}.1
      DEPENDS ${program}
      COMMENT "Manual page of ${program}" VERBATIM)
    list(APPEND man_pages ${man_dir}/${program}.1.gz)
  endforeach()
  add_custom_target(manual_pages ALL DEPENDS ${man_pages})
  install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# An install from source tells the desktop that Trelvo opens subtitle files; a package's own
# trigger does that, so a staged install (a package being made, DESTDIR) leaves it alone.
install(CODE [[
  if("$ENV{DESTDIR}" STREQUAL "" AND NOT CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
    find_program(update_desktop_database update-desktop-database)
    if(update_desktop_database)
      execute_process(COMMAND ${update_desktop_database} -q
        "${CMAKE_INSTALL_PREFIX}/share/applications")
    endif()
  endif()
]])
