# `cpack` builds a Debian package and a .tar.gz of the installed layout (cmake/install_layout.cmake).
set(CPACK_GENERATOR "DEB;TGZ")
set(CPACK_PACKAGE_NAME trelvo)
set(CPACK_PACKAGE_VENDOR "The Trelvo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "subtitle player that shows a film's subtitles over any video player")
set(CPACK_PACKAGE_DESCRIPTION [=[
Trelvo plays a subtitle file (MicroDVD, SubRip, WebVTT or SubStation Alpha)
on its own clock: a borderless, always-on-top black bar at the bottom of the
screen shows each subtitle in its second, so the subtitles can be read over
any video player. The clock starts with a button or with the X key pressed
anywhere on the desktop.
.
It also writes re-timed copies of subtitle files (another frame rate plus a
delay), estimates a file's frame rate from the film's duration, joins the
files of a film's two parts and converts between the formats; the
trelvo-tools command does the same work from the command line.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TRELVO_PACKAGE_MAINTAINER_NAMED}")
set(CPACK_PACKAGE_CONTACT "${TRELVO_PACKAGE_MAINTAINER_NAMED}")
# A package for others names a real maintainer: with the placeholder, cpack refuses to make the
# .deb unless a local build is asked for (cpack -D TRELVO_LOCAL_PACKAGE=ON).
set(CPACK_TRELVO_MAINTAINER_PLACEHOLDER "${TRELVO_MAINTAINER_PLACEHOLDER}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/packaging/refuse_placeholder_maintainer.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its xcb platform plugin at run time and its libraries only recommend the package that
# holds it, so an install without recommends would not start without naming it here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Without X, Qt needs its Wayland plugin to show the windows at all.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_ARCHIVE_FILE_NAME "trelvo-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR}")
include(CPack)
