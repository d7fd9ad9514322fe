#pragma once

// Precompiled Qt headers: the library, the launcher and every test include
// these so a rebuild compiles only our own code.
#include <QtCore/QtCore>
#include <QtGui/QtGui>
#include <QtWidgets/QtWidgets>
#include <QtSql/QtSql>
#include <QtXml/QtXml>
