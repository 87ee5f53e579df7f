/*
 * Works out where each line of the rising help text stands, which colour it gets and when a pass
 * is over, paints the gradient behind it and reads the text from disk. Nothing here keeps state:
 * the caller holds the scroll offset, turns it into a y with lineY and hands that y to textColour
 * and passEnds.
 */
#include "help/HelpScroll.h"

#include "base/RegularFile.h"

#include <QImage>
#include <QStringDecoder>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBlackUpTo = 30;
constexpr int kWhiteFrom = 245;
constexpr int kPaleRange = 235;
constexpr int kBandStep = 5;
constexpr int kBandHeight = 6;

} // namespace

int HelpScroll::roundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value)); // default rounding mode: ties to even
}

QColor HelpScroll::textColour(int y)
{
    if (y >= kWhiteFrom)
        return QColor(255, 255, 255);
    if (y > kBlackUpTo) {
        // Red and green grow with y, so y 47 gives 51. They reach 255 at y 235 already, and the
        // min holds them there up to kWhiteFrom.
        const int c = std::min(255, roundHalfEven(255.0 * y / kPaleRange));
        return QColor(c, c, 255);
    }
    return QColor(0, 0, 0);
}

int HelpScroll::lineY(int fontSize, int line, int offset)
{
    return fontSize * line + kLineGap * line + offset;
}

bool HelpScroll::passEnds(int y, int line, int lineCount)
{
    return y <= kBlackUpTo && y < -25 && line == lineCount;
}

void HelpScroll::TekenAchtergrond(QImage& surface)
{
    const int rows = surface.height();
    const int width = surface.width();
    if (rows <= 0 || width <= 0)
        return;
    const int height = rows * Algemeen::TwipsPerPixel;
    const auto toRow = [&](int twips) { return roundHalfEven(double(twips) * (rows - 1) / height); };

    QPainter painter(&surface);
    float blue = 255.0f;
    // 1275 is 255 times the band step of 5, so blue falls from 255 to 0 over the full height,
    // whatever the size of the surface.
    const float step = -1275.0f / float(height);
    for (int y = 0; y <= height; y += kBandStep) {
        const int top = toRow(y - 1);
        const int bottom = toRow(y - 1 + kBandHeight);
        const int b = std::clamp(roundHalfEven(blue), 0, 255);
        painter.fillRect(QRect(0, top, width, bottom - top + 1), QColor(0, 0, b));
        blue += step;
    }
}

QStringList HelpScroll::readHelpText(const QString& path)
{
    QStringList lines;
    const std::optional<QByteArray> text = RegularFile::read(path, kMaxBytes);
    if (!text)
        return lines;

    // The help text is Windows-1252, as written on earlier installations.
    QStringDecoder decoder("windows-1252");
    QByteArray line;
    bool afterCr = false; // a LF right after a CR belongs to that line end
    // Only a CR ends a line; a LF that follows none stays in the text.
    for (const char ch : *text) {
        if (afterCr) {
            afterCr = false;
            if (ch == '\n')
                continue;
        }
        if (ch == '\r') {
            lines << decoder.decode(line);
            line.clear();
            afterCr = true;
            if (lines.size() == kMaxLines)
                break;
            continue;
        }
        line.append(ch);
    }
    // Text after the last CR still counts as a line, but a file that ends in CR LF gains no empty
    // one.
    if (!line.isEmpty() && lines.size() < kMaxLines)
        lines << decoder.decode(line);
    return lines;
}
