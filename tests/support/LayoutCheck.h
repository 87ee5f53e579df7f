#pragma once

#include <QStringList>

class QWidget;

// The rows of a test that a window is whole on every screen: each language at
// a zoom of 1 on 1280x720, 1.86 on 1920x1080 and 3.8 on 3840x2160, in the
// columns language, factor and screen.
void addEveryScreenRows();

// Names of the visible controls in a window whose caption does not fit their
// place (cut off at the side or the bottom), or that stick out of their parent.
QStringList controlsThatDoNotFit(QWidget* window);

// Visible controls that reach outside their window.
QStringList controlsOutsideTheWindow(QWidget* window);

// Pairs of visible controls with the same parent whose places overlap, as
// "name|name", for comparing one zoom factor with another.
QStringList overlappingControls(QWidget* window);
