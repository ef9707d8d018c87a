# Fails when a source of trelvo_core includes a Qt header.
# Usage: cmake -DSOURCES="a.cpp;b.h" -P core_is_qt_free.cmake
foreach(source IN LISTS SOURCES)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt)")
  if(includes)
    message(FATAL_ERROR "${source} includes Qt: ${includes}")
  endif()
endforeach()
list(LENGTH SOURCES count)
message(STATUS "${count} core sources, none includes Qt")
