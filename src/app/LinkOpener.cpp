/*
 * Hands a link to the desktop, tolerating slips such as unencoded spaces.
 */
#include "app/LinkOpener.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopLinkOpener::openLink(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}
