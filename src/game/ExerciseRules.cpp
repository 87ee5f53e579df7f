/*
 * Holds the rules of a multiplication series without any window: it makes the order lists, turns
 * random numbers into die faces, words the exercises for the eye and for a screen reader, and
 * compares and adds the answers. Numbers travel as text, made by asText() and read back by
 * valueOf(). Nothing is kept between calls; chance comes in from the caller, as a RandomSource or
 * as a number r.
 */
#include "game/ExerciseRules.h"

#include "base/RandomSource.h"

#include <QCoreApplication>

#include <cmath>

namespace ExerciseRules {

QString asText(long value)
{
    return QString::number(value);
}

long valueOf(const QString& text)
{
    bool ok = false;
    const long value = text.toLong(&ok);
    // Empty text or a number too large for a long gives 0, so sumOf() can add a product that is
    // not filled in.
    return ok ? value : 0;
}

QStringList VulLijstGemakkelijk()
{
    QStringList list;
    for (int i = 0; i < 10; ++i)
        list << asText(i);
    return list;
}

QStringList VulLijstMoeilijk(RandomSource& random)
{
    QStringList list = VulLijstGemakkelijk();
    random.Randomize();
    // Each item swaps with a place drawn from the whole list, its own included. Swapping keeps
    // every number present exactly once, though not all orders are equally likely.
    for (qsizetype n = 0; n < list.size(); ++n) {
        const float r = static_cast<float>(random.Rnd());
        // With ten items, r = 0.5 gives 4.5 here, which becomes place 4.
        const float scaled = static_cast<float>(list.size() - 1) * r;
        // Halfway values go to the even neighbour, so the end positions are
        // drawn half as often as the others.
        qsizetype j = static_cast<qsizetype>(std::nearbyint(scaled));
        j = std::clamp<qsizetype>(j, 0, list.size() - 1);
        list.swapItemsAt(n, j);
    }
    return list;
}

int dieValue(double r)
{
    // The list must not be empty: the other overload calls this one for an empty list, and the two
    // would call each other without end.
    return dieValue(r, {1, 2, 3, 4, 5, 6});
}

int dieValue(double r, const QList<int>& tables)
{
    if (tables.isEmpty())
        return dieValue(r);
    const float single = static_cast<float>(r);
    const int faces = int(tables.size());
    // With the faces 2, 5 and 9, r = 0.5 gives floor(0.5 x 3 + 1) = 2, the second face, so 5.
    const int value = static_cast<int>(std::floor(single * float(faces) + 1.0f));
    // A value just below 1 can round up to 1.0 in single precision.
    return tables.at(std::clamp(value, 1, faces) - 1);
}

QString diePicture(int value)
{
    return QStringLiteral("Beeld/dobbelsteen%1.jpg").arg(value);
}

QString buttonText(const QString& k, const QString& d)
{
    return k + QStringLiteral(" x ") + d + QStringLiteral(" = ?");
}

QString questionText(const QString& k, const QString& d)
{
    return k + QStringLiteral(" x ") + d + QStringLiteral(" = ");
}

QString resultText(const QString& k, const QString& d, const QString& product)
{
    return questionText(k, d) + product;
}

QString verdict(bool right)
{
    return right ? QCoreApplication::translate("Oefening", "goed") : QCoreApplication::translate("Oefening", "fout");
}

QString dieName(int value)
{
    return QCoreApplication::translate("Oefening", "dobbelsteen: %1").arg(asText(value));
}

QString spokenQuestion(const QString& k, const QString& d)
{
    return QCoreApplication::translate("Oefening", "%1 keer %2").arg(k, d);
}

QString spokenResult(const QString& k, const QString& d, const QString& product)
{
    return QCoreApplication::translate("Oefening", "%1 is %2").arg(spokenQuestion(k, d), product);
}

QString rowName(const QString& result, bool right)
{
    return result + QStringLiteral(", ") + verdict(right);
}

long sumOf(const std::array<QString, 10>& products)
{
    long total = 0;
    for (const QString& product : products)
        total += valueOf(product);
    return total;
}

QString resultsList(const std::array<QString, 10>& products)
{
    QStringList numbers;
    for (const QString& product : products) {
        // An empty product is left out, so "4", "" and "12" read as "4, 12" without a gap.
        if (!product.isEmpty())
            numbers.append(product);
    }
    return QCoreApplication::translate("Oefening", "De uitkomsten : %1.").arg(numbers.join(QStringLiteral(", ")));
}

QString spokenScore(int score)
{
    return QCoreApplication::translate("Oefening", "Je punten : %1.").arg(score);
}

QString afterCheckNews(bool right, const QString& result, int score)
{
    if (right)
        return spokenScore(score);
    return QCoreApplication::translate("Oefening", "Het juiste antwoord : %1.").arg(result) + QLatin1Char(' ')
        + spokenScore(score);
}

bool isRight(const QString& typed, const QString& expected)
{
    return typed == expected;
}

bool isAllowedKey(int code)
{
    // These are character codes: 48 to 57 are "0" to "9", and 8 is backspace.
    return (code >= 48 && code <= 57) || code == 8;
}

QString rotate(const QString& title)
{
    if (title.isEmpty())
        return title;
    // "Tafix" becomes "afixT"; as many calls as there are characters bring the title back.
    return title.mid(1) + title.left(1);
}

} // namespace ExerciseRules
