# Read by cpack for each generator: a .deb for others must name its maintainer.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT TRELVO_LOCAL_PACKAGE
   AND CPACK_DEBIAN_PACKAGE_MAINTAINER STREQUAL CPACK_TRELVO_MAINTAINER_PLACEHOLDER)
  message(FATAL_ERROR
    "No maintainer: configure with -DTRELVO_PACKAGE_MAINTAINER=\"Name <address>\", or ask for "
    "a package for this machine only with cpack -D TRELVO_LOCAL_PACKAGE=ON")
endif()
