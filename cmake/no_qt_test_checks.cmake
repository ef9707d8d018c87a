# Fails when a test checks with Qt Test's macros (QVERIFY, QCOMPARE, QTRY_..., QFAIL): they report
# to a Qt Test run, and under GoogleTest a failing one passes in silence. Tests wait with
# QTest::qWaitFor inside a GoogleTest assertion instead. Usage:
#   cmake -DROOT=<tests folder> -P no_qt_test_checks.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE sources "${ROOT}/*.h" "${ROOT}/*.cpp")
set(found "")
foreach(source IN LISTS sources)
  file(RELATIVE_PATH name "${ROOT}" "${source}")
  if(name MATCHES "^checks/")
    continue()  # the checks' own samples, made to fail them
  endif()
  file(STRINGS "${source}" lines REGEX "(^|[^A-Za-z_])(QVERIFY|QCOMPARE|QTRY_[A-Z_]+|QFAIL)[ \t]*\\(")
  if(lines)
    list(APPEND found "${name}")
  endif()
endforeach()
if(found)
  list(JOIN found ", " names)
  message(FATAL_ERROR "Qt Test checks, which cannot fail under GoogleTest, in: ${names}")
endif()
