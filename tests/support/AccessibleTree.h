#pragma once

// What a screen reader learns about the windows, read through Qt's
// accessibility interfaces (the same ones the desktop bus is fed from).

#include <QAccessible>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

QAccessibleInterface* accessibleOf(QObject* object);
QString spokenName(QObject* object);
QAccessible::Role spokenRole(QObject* object);
QStringList actionsOf(QObject* object);

// Everything in the window that assistive technology reads differently from
// what the screen shows: a window that is not a window under its title, a
// visible control that cannot be reached or reads otherwise than it shows,
// a control that is left out but still reached. Empty when all agree.
QStringList whatDiffersFromTheScreen(QWidget* window);
