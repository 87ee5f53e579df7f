#pragma once

// The arithmetic of a series, apart from any window: order lists, die values,
// numbers held as text, and the answer comparison.

#include <QString>
#include <QStringList>

#include <array>

class RandomSource;

namespace ExerciseRules {

// Numbers held as text: decimal digits, no sign, spaces or leading zeros.
QString asText(long value);
// The decimal value of such a text; anything else counts as 0.
long valueOf(const QString& text);

// "0".."9" in order: the easy level's multipliers minus one.
QStringList VulLijstGemakkelijk();
// "0".."9" shuffled by swapping item n with item round((count-1) * r).
QStringList VulLijstMoeilijk(RandomSource& random);

// A die value 1..6 from r in [0, 1), computed in single precision.
int dieValue(double r);
// The same die with the given faces, each as likely: with 1..6 it is the one above.
int dieValue(double r, const QList<int>& tables);
// The die's face picture, in the application folder.
QString diePicture(int value);

// The three texts of exercise k x d.
QString buttonText(const QString& k, const QString& d);      // "k x d = ?"
QString questionText(const QString& k, const QString& d);     // "k x d = "
QString resultText(const QString& k, const QString& d, const QString& product);

// What a screen reader says of the pictures and rows that show a result:
// "goed" or "fout", "dobbelsteen: 4", "3 keer 4 is 12, goed". A Dutch voice
// reads "x" and "=" as letters and signs, so the spoken forms say "keer" and "is".
QString verdict(bool right);
QString dieName(int value);
QString spokenQuestion(const QString& k, const QString& d);                          // "k keer d"
QString spokenResult(const QString& k, const QString& d, const QString& product); // "k keer d is p"
QString rowName(const QString& result, bool right);
// The score as the screen labels it: "Je punten : 7."
QString spokenScore(int score);
// What the box after a check adds for a listener: the right result after a
// wrong answer, and the score.
QString afterCheckNews(bool right, const QString& result, int score);
// The sum of a series' products.
long sumOf(const std::array<QString, 10>& products);
// The products of a series, for the sum: "De uitkomsten : 4, 8, 12."
QString resultsList(const std::array<QString, 10>& products);

// Answers are compared as texts: "07" is not "7", and an empty box is wrong.
bool isRight(const QString& typed, const QString& expected);

// Only digits and backspace may be typed in an answer box.
bool isAllowedKey(int code);

// The title rotation: the text from its second character on, then its first.
QString rotate(const QString& title);

} // namespace ExerciseRules
