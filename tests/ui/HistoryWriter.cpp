// Adds "<prefix><k>" for k = 1..count to the history file at path, one Add at a
// time, as a window does on every OK; for the test of two processes that share
// one file.
#include <QString>
#include <cstdlib>

#include "ui/ExpressionHistory.h"

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    TExpressionHistory history(QString::fromLocal8Bit(argv[1]));
    history.Load();
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    for (int k = 1; k <= count; ++k) history.Add(prefix + QString::number(k));
    return 0;
}
