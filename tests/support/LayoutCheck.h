#pragma once

#include <QStringList>

class QWidget;

// Names of the visible controls in a window whose caption does not fit their
// place (cut off at the side or the bottom), or that stick out of their parent.
QStringList controlsThatDoNotFit(QWidget* window);
