#pragma once

// The arithmetic of a series, apart from any window: order lists, die values,
// numbers held as text, and the answer comparison.

#include <QString>
#include <QStringList>

#include <array>

class RandomSource;

namespace Oefening {

// Numbers held as text: decimal digits, no sign, spaces or leading zeros.
QString getal(long value);
// The decimal value of such a text; anything else counts as 0.
long waarde(const QString& text);

// "0".."9" in order: the easy level's multipliers minus one.
QStringList VulLijstGemakkelijk();
// "0".."9" shuffled by swapping item n with item round((count-1) * r).
QStringList VulLijstMoeilijk(RandomSource& random);

// A die value 1..6 from r in [0, 1), computed in single precision.
int dobbelsteenWaarde(double r);
// The same die with the given faces, each as likely: with 1..6 it is the one above.
int dobbelsteenWaarde(double r, const QList<int>& tafels);

// The three texts of exercise k x d.
QString knopTekst(const QString& k, const QString& d);      // "k x d = ?"
QString vraagTekst(const QString& k, const QString& d);     // "k x d = "
QString uitkomstTekst(const QString& k, const QString& d, const QString& product);

// What a screen reader says of the pictures and rows that show a result:
// "goed" or "fout", "dobbelsteen: 4", "3 keer 4 is 12, goed". A Dutch voice
// reads "x" and "=" as letters and signs, so the spoken forms say "keer" and "is".
QString oordeel(bool juist);
QString dobbelsteenNaam(int waarde);
QString gesprokenVraag(const QString& k, const QString& d);                          // "k keer d"
QString gesprokenUitkomst(const QString& k, const QString& d, const QString& product); // "k keer d is p"
QString rijNaam(const QString& gesprokenUitkomst, bool juist);
// The score as the screen labels it: "Je punten : 7."
QString gesprokenPunten(int score);
// What the box after a check adds for a listener: the right result after a
// wrong answer, and the score.
QString nieuwsNaControle(bool juist, const QString& gesprokenUitkomst, int score);
// The products of a series, for the sum: "De uitkomsten : 4, 8, 12."
QString uitkomstenOpsomming(const std::array<QString, 10>& producten);

// Answers are compared as texts: "07" is not "7", and an empty box is wrong.
bool isJuist(const QString& typed, const QString& expected);

// Only digits and backspace may be typed in an answer box.
bool isToegelatenToets(int code);

// The title rotation: the text from its second character on, then its first.
QString roteer(const QString& title);

} // namespace Oefening
