#pragma once

#include <QString>

// Opens a mail link or a web address with the desktop's own programs.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void openLink(const QString& url) = 0;
};

class DesktopLinkOpener : public LinkOpener {
public:
    void openLink(const QString& url) override;
};
