#pragma once

// Precompiled Qt headers of the tests, which may use all of the library. The
// areas of the library get their own, with only the Qt modules they may use
// (cmake/PavrikAreas.cmake).
#include <QtCore/QtCore>
#include <QtGui/QtGui>
#include <QtWidgets/QtWidgets>
#include <QtSql/QtSql>
#include <QtXml/QtXml>
