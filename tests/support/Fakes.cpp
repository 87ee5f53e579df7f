/*
 * Plays back scripted answers and numbers; a box is recorded first, then whileOpen runs, so the
 * callback can read the new entry and still queue the answer.
 */
#include "Fakes.h"

int FakeDialogs::MsgBox(const QString& text, int style, const QString& title, const QString& spoken)
{
    messages.append({text, style, title, spoken});
    if (whileOpen)
        whileOpen();
    if (!answers.isEmpty())
        return answers.dequeue();
    // The mask drops the higher style bits, so flags added to YesNo still give Yes.
    return (style & 0x0F) == YesNo ? Yes : Ok;
}

QString FakeDialogs::InputBox(const QString& prompt, const QString& title, int maxLength, QWidget* owner)
{
    prompts.append({prompt, title, maxLength, owner});
    if (whileOpen)
        whileOpen();
    return names.isEmpty() ? QString() : names.dequeue().left(maxLength);
}

QStringList FakeDialogs::titles() const
{
    QStringList result;
    for (const Message& m : messages)
        result << m.title;
    return result;
}

double FixedRandom::Rnd()
{
    if (values.isEmpty())
        return 0.0;
    // With three values, successive calls use indexes 0, 1, 2, 0, 1.
    const double value = values.at(next % values.size());
    ++next;
    return value;
}
