#pragma once

#include "base/Algemeen.h"

#include <QColor>
#include <QStringList>

class QImage;

// The arithmetic of the help window's scroll, apart from any widget.
class HelpScroll {
public:
    // The table of help lines has this many entries; lines after it are not read.
    static constexpr int kMaxLines = 3000;
    // Nor is more of the file than this (a help text is a few kilobytes).
    static constexpr qint64 kMaxBytes = 4 * 1024 * 1024;
    // Added to the font size (points, taken as pixels) to give the line spacing.
    static constexpr int kLineGap = 6;

    // Nearest whole number, halves to the even one.
    static int roundHalfEven(double value);

    // Text colour of a line whose top lies at y pixels in the text buffer:
    // black near the top edge, pale blue to dark blue on the way up, white low down.
    static QColor textColour(int y);

    // Top of line (counted from 1) for the given scroll offset.
    static int lineY(int fontSize, int line, int offset);

    // True on the step where the last line has left the top edge by more than
    // 25 pixels.
    static bool passEnds(int y, int line, int lineCount);

    // Fills the surface with the gradient from #0000FF at the top to black at
    // the bottom. The bands are laid out in twips (5 apart, 6 high, the blue
    // falling by 1275/H per band in single precision), as on a surface
    // measured in twips, and each band is drawn on the pixel rows it falls on,
    // the height of H twips spread over the surface's rows; so the pixels show
    // the same smooth gradient with exact ends.
    static void TekenAchtergrond(QImage& surface);

    // The help text: lines end at CR LF or a lone CR; Windows-1252. At most
    // kMaxLines lines. A missing or empty file gives no lines.
    static QStringList readHelpText(const QString& path);
};
