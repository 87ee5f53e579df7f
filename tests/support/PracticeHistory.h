#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// A history (with its header) of five days, one series a day from `first`, in
// which the child got 7 x 8 and 6 x 9 wrong every time and the rest right.
QByteArray historyWith7x8And6x9Wrong(const QString& name, const QDateTime& first);
