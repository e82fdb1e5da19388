#include "LocalPlu.h"

namespace orvalen::localdb {

std::shared_ptr<LocalPlu::Lines> LocalPlu::list()
{
    // Made on first use: the list is an event dispatcher and needs the runtime set up.
    static const std::shared_ptr<Lines> lines = Lines::create();
    return lines;
}

QStringList LocalPlu::splitRemarkText(const QString& text)
{
    QStringList pieces;
    qsizetype from = 0;
    for (int separators = 0; separators < 2; ++separators) {
        const qsizetype bar = text.indexOf(QLatin1Char('|'), from);
        if (bar < 0)
            break;
        pieces << text.mid(from, bar - from);
        from = bar + 1;
    }
    pieces << text.mid(from);
    return pieces;
}

} // namespace orvalen::localdb
