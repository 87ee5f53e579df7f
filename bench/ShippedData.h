#pragma once

#include "TestServices.h"

#include <QString>

// Fake services around a temporary copy of the shipped data folders (Beeld,
// Geluid, Data), so that the steps load the real pictures, sounds and texts.
class ShippedData {
public:
    ShippedData();

    const Services& services() const { return m_test.services; }
    // A path inside the copy, e.g. path("Beeld/dobbelstenen.gif").
    QString path(const QString& relative) const { return m_test.path(relative); }
    void writeFile(const QString& relative, const QByteArray& bytes) const { m_test.writeFile(relative, bytes); }
    // The bytes of a file of the copy; empty when it cannot be read.
    QByteArray read(const QString& relative) const;

private:
    TestServices m_test;
};
