#pragma once

#include <QStringList>

class QWidget;

// Names of the visible controls in a window whose caption does not fit their
// place (cut off at the side or the bottom), or that stick out of their parent.
QStringList controlsThatDoNotFit(QWidget* window);

// Visible controls that reach outside their window.
QStringList controlsOutsideTheWindow(QWidget* window);

// Pairs of visible controls with the same parent whose places overlap, as
// "name|name", for comparing one zoom factor with another.
QStringList overlappingControls(QWidget* window);
