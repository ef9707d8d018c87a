# Precompiled headers: Qt's and GoogleTest's headers are most of what a window or test file
# costs to compile, so they are parsed once per kind of target instead of once per file.
#   trelvo_precompile(TARGET KIND HEADERS...)   the first target of a KIND precompiles HEADERS;
#                                               later ones of that KIND (same flags) reuse it
# On by default for clang only: gcc 12 forgets, for code from a precompiled header, that it lies
# in a system header, and reports its known false array-bounds findings in std::string there
# (fatal with -Werror). Off through a compiler launcher too: ccache does not cache compiles that
# use a precompiled header, not without extra settings. The gcc build, compiling each source of
# the program on its own without them, still fails on one that does not include what it uses
# (test programs are unity builds, which cannot tell).
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(default_pch ON)
else()
  set(default_pch OFF)
endif()
option(TRELVO_PCH "Precompile the Qt and GoogleTest headers" ${default_pch})

# What most window sources include. Qt defines a macro of its own for each test program
# (QT_TESTCASE_BUILDDIR), and clang refuses a precompiled header made with another value: each
# window test program precompiles its own (a few seconds each).
set(TRELVO_PCH_QT <QApplication> <QComboBox> <QCoreApplication> <QLabel> <QLineEdit> <QPushButton>
  <QString> <QTimer> <QWidget> <QWindow>)
set(TRELVO_PCH_STD <algorithm> <functional> <memory> <optional> <string> <string_view> <vector>)

function(trelvo_precompile target kind)
  if(NOT TRELVO_PCH)
    return()
  endif()
  get_property(holder GLOBAL PROPERTY trelvo_pch_${kind})
  if(holder)
    target_precompile_headers(${target} REUSE_FROM ${holder})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY trelvo_pch_${kind} ${target})
  endif()
endfunction()
