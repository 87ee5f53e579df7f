#pragma once

#include <QProxyStyle>

// The application's style with every pixel size (check marks, option circles,
// scroll bars, frames, margins, message box icons) scaled by the zoom factor,
// so the parts Qt draws itself grow with the windows.
class ZoomStyle : public QProxyStyle {
public:
    explicit ZoomStyle(double factor);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    // The message box icons at a size that stays sharp: the style has them at 32 pixels only.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    double m_factor;
};
