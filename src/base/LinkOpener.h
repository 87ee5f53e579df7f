#pragma once

#include <QString>

#include <functional>

// Opens a mail link or a web address with the desktop's own programs.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Calls failed, possibly a moment later, when no program on this
    // computer took the link.
    virtual void openLink(const QString& url, std::function<void()> failed) = 0;
};

class DesktopLinkOpener : public LinkOpener {
public:
    void openLink(const QString& url, std::function<void()> failed) override;
};
