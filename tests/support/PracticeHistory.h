#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// A history (with its header) of five days, one series a day from `first`, in
// which the child got 7 x 8 and 6 x 9 wrong every time and the rest right.
QByteArray historyWith7x8And6x9Wrong(const QString& name, const QDateTime& first);

// A history (with its header) in which the child answered every fact of the
// table of 3 right in 2.2 s, every other day for three weeks up to the day
// before `now`.
QByteArray historyWithTable3Known(const QString& name, const QDateTime& now);
