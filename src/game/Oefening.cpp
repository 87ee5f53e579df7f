/*
 * Works out the order lists, die values, texts and judgements of a series from its arguments, and
 * keeps no state between calls. Numbers travel as text: getal writes them, waarde reads them back.
 * The spoken forms build on one another, from question to result to row. Chance comes from
 * outside: VulLijstMoeilijk draws from the source it is given, the die takes a ready r.
 */
#include "game/Oefening.h"

#include "base/RandomSource.h"

#include <QCoreApplication>

#include <cmath>

namespace Oefening {

QString getal(long value)
{
    return QString::number(value);
}

long waarde(const QString& text)
{
    bool ok = false;
    const long value = text.toLong(&ok);
    // A number too large for a long fails the conversion as well, and so counts as 0.
    return ok ? value : 0;
}

QStringList VulLijstGemakkelijk()
{
    QStringList list;
    for (int i = 0; i < 10; ++i)
        list << getal(i);
    return list;
}

QStringList VulLijstMoeilijk(RandomSource& random)
{
    QStringList list = VulLijstGemakkelijk();
    random.Randomize();
    for (qsizetype n = 0; n < list.size(); ++n) {
        // With ten items, r = 0.5 gives 4.5, which goes to 4; r = 0.85 gives 7.65, which goes to
        // 8. Swapping keeps each of the ten texts in the list exactly once.
        const float r = static_cast<float>(random.Rnd());
        const float scaled = static_cast<float>(list.size() - 1) * r;
        // Halfway values go to the even neighbour, so the end positions are
        // drawn half as often as the others.
        qsizetype j = static_cast<qsizetype>(std::nearbyint(scaled));
        j = std::clamp<qsizetype>(j, 0, list.size() - 1);
        list.swapItemsAt(n, j);
    }
    return list;
}

int dobbelsteenWaarde(double r)
{
    return dobbelsteenWaarde(r, {1, 2, 3, 4, 5, 6});
}

int dobbelsteenWaarde(double r, const QList<int>& tafels)
{
    // The other overload passes six faces back to this one, so the two cannot call each other
    // endlessly.
    if (tafels.isEmpty())
        return dobbelsteenWaarde(r);
    // With faces 2, 5, 7 and r = 0.5 the sum is 0.5 x 3 + 1 = 2.5, floored to 2: the second face,
    // 5.
    const float single = static_cast<float>(r);
    const int faces = int(tafels.size());
    const int value = static_cast<int>(std::floor(single * float(faces) + 1.0f));
    // A value just below 1 can round up to 1.0 in single precision.
    return tafels.at(std::clamp(value, 1, faces) - 1);
}

QString knopTekst(const QString& k, const QString& d)
{
    return k + QStringLiteral(" x ") + d + QStringLiteral(" = ?");
}

QString vraagTekst(const QString& k, const QString& d)
{
    return k + QStringLiteral(" x ") + d + QStringLiteral(" = ");
}

QString uitkomstTekst(const QString& k, const QString& d, const QString& product)
{
    return vraagTekst(k, d) + product;
}

QString oordeel(bool juist)
{
    return juist ? QCoreApplication::translate("Oefening", "goed") : QCoreApplication::translate("Oefening", "fout");
}

QString dobbelsteenNaam(int waarde)
{
    return QCoreApplication::translate("Oefening", "dobbelsteen: %1").arg(getal(waarde));
}

QString gesprokenVraag(const QString& k, const QString& d)
{
    return QCoreApplication::translate("Oefening", "%1 keer %2").arg(k, d);
}

QString gesprokenUitkomst(const QString& k, const QString& d, const QString& product)
{
    return QCoreApplication::translate("Oefening", "%1 is %2").arg(gesprokenVraag(k, d), product);
}

QString rijNaam(const QString& gesprokenUitkomst, bool juist)
{
    return gesprokenUitkomst + QStringLiteral(", ") + oordeel(juist);
}

QString uitkomstenOpsomming(const std::array<QString, 10>& producten)
{
    QStringList getallen;
    for (const QString& product : producten) {
        if (!product.isEmpty())
            getallen.append(product);
    }
    return QCoreApplication::translate("Oefening", "De uitkomsten : %1.").arg(getallen.join(QStringLiteral(", ")));
}

QString gesprokenPunten(int score)
{
    return QCoreApplication::translate("Oefening", "Je punten : %1.").arg(score);
}

QString nieuwsNaControle(bool juist, const QString& gesprokenUitkomst, int score)
{
    if (juist)
        return gesprokenPunten(score);
    return QCoreApplication::translate("Oefening", "Het juiste antwoord : %1.").arg(gesprokenUitkomst) + QLatin1Char(' ')
        + gesprokenPunten(score);
}

bool isJuist(const QString& typed, const QString& expected)
{
    return typed == expected;
}

bool isToegelatenToets(int code)
{
    // 48 to 57 are the codes of "0" to "9"; 8 is backspace.
    return (code >= 48 && code <= 57) || code == 8;
}

QString roteer(const QString& title)
{
    if (title.isEmpty())
        return title;
    // "ABC" becomes "BCA"; after as many calls as there are characters the text is back where it
    // began.
    return title.mid(1) + title.left(1);
}

} // namespace Oefening
