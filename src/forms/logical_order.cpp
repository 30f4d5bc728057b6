// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/logical_order.h"

#include <QRegularExpression>
#include <QStringBuilder>
#include <QStringList>

#include <vector>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

enum class Kind { Neutral, Latin, Hebrew, Number };

Kind kindOf(QChar c)
{
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
        return Kind::Hebrew;
    case QChar::DirL:
        return Kind::Latin;
    case QChar::DirEN:
    case QChar::DirAN:
        return Kind::Number;
    default:
        return Kind::Neutral;
    }
}

// Blanks and marks read in the other direction, brackets turned round.
QString reversed(QStringView text)
{
    QString turned;
    for (qsizetype at = text.size(); at-- > 0;)
        turned += text[at].mirroredChar();
    return turned;
}

// A run laid out left to right, read from its right end: its blanks and marks
// at either end change places, the words between keep their order.
QString leftRunRead(QStringView run, const std::vector<Kind> &kinds, qsizetype start)
{
    qsizetype first = 0;
    qsizetype last = run.size();
    while (first < last && kinds[std::size_t(start + first)] == Kind::Neutral)
        ++first;
    while (last > first && kinds[std::size_t(start + last - 1)] == Kind::Neutral)
        --last;
    return reversed(run.mid(last)) % run.mid(first, last - first) % reversed(run.left(first));
}

// One line as a left-to-right control lays it out, read from right to left.
// Hebrew letters run right to left, and so do the numbers after them and the
// blanks and marks between two of them; everything else runs left to right.
QString lineRead(QStringView line)
{
    const auto count = std::size_t(line.size());
    std::vector<Kind> kinds(count);
    std::vector<bool> rightToLeft(count);
    bool lastHebrew = false;
    for (std::size_t i = 0; i < count; ++i) {
        kinds[i] = kindOf(line[qsizetype(i)]);
        if (kinds[i] == Kind::Hebrew || kinds[i] == Kind::Latin)
            lastHebrew = kinds[i] == Kind::Hebrew;
        rightToLeft[i] = kinds[i] == Kind::Hebrew || (kinds[i] == Kind::Number && lastHebrew);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (kinds[i] != Kind::Neutral)
            continue;
        std::size_t before = i;
        while (before > 0 && kinds[before - 1] == Kind::Neutral)
            --before;
        std::size_t after = i;
        while (after < count && kinds[after] == Kind::Neutral)
            ++after;
        rightToLeft[i] = before > 0 && after < count && rightToLeft[before - 1] && rightToLeft[after];
    }
    // The runs from the right end of the line to its left.
    QStringList runs;
    for (std::size_t start = 0; start < count;) {
        std::size_t end = start;
        while (end < count && rightToLeft[end] == rightToLeft[start])
            ++end;
        const QStringView run = line.mid(qsizetype(start), qsizetype(end - start));
        runs.prepend(rightToLeft[start] ? run.toString() : leftRunRead(run, kinds, qsizetype(start)));
        start = end;
    }
    static const QRegularExpression blankBeforeMark(u"\\s+([:?.!,;])"_s);
    return runs.join(QString()).simplified().replace(blankBeforeMark, u"\\1"_s);
}

} // namespace

QString logicalOrder(const QString &leftToRight)
{
    QStringList lines = QString(leftToRight).replace(u"\r\n"_s, u"\n"_s).split(u'\n');
    for (QString &line : lines)
        line = lineRead(line);
    return lines.join(u'\n');
}

} // namespace Kavmelo
