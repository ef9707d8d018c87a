// A test that waits with a Qt Test macro: the check must name this file.
#include <gtest/gtest.h>
#include <QTest>

TEST(Fixture, WaitsWithQtry) { QTRY_VERIFY(false); }
