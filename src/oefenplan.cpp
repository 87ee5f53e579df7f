// tafix-oefenplan: the next exercise for a child, as "Slim oefenen" would
// choose it. See README.md.
#include "practice/OefenplanCommand.h"

#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return OefenplanCommand::run(arguments, out, err);
}
