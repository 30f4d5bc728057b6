// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kept_choices.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// More than any settings file of the program's holds.
constexpr qsizetype MostSettingsBytes = 1 << 20;

// The lines of the settings file: none yet where it does not exist; nothing
// where something else than a regular file stands in its place or it cannot
// be read.
std::optional<QByteArrayList> readLines(const QString &file)
{
    if (file.isEmpty())
        return std::nullopt;
    const QByteArray path = QFile::encodeName(file);
    struct stat status = {};
    if (::lstat(path.constData(), &status) != 0)
        return errno == ENOENT ? std::optional(QByteArrayList()) : std::nullopt;
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    // Neither through a link nor waiting for a writer, should another file
    // have taken its place since.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QByteArray bytes;
    bool read = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    while (read) {
        char block[4096];
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        read = got >= 0 && bytes.size() + got <= MostSettingsBytes;
        if (got <= 0)
            break;
        bytes.append(block, got);
    }
    ::close(fd);
    if (!read)
        return std::nullopt;
    QByteArrayList lines = bytes.split('\n');
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// Writes the lines into a new file beside the settings file, which then takes
// its name: a rename replaces the name itself, never a file that a link in
// its place leads to, and a reader never sees half a file.
bool writeLines(const QString &file, const QByteArrayList &lines)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    const QByteArray path = QFile::encodeName(file);
    QByteArray temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const QByteArray bytes = lines.join('\n') + '\n';
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            break;
        done += put;
    }
    const bool written = done == bytes.size() && ::fsync(fd) == 0;
    if (::close(fd) == 0 && written && ::rename(temporary.constData(), path.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

bool isSection(const QByteArray &line)
{
    return line.trimmed().startsWith('[');
}

// The name of a line `name=value`; empty for any other line.
QByteArray nameOf(const QByteArray &line)
{
    const qsizetype equals = line.indexOf('=');
    return equals < 0 || isSection(line) ? QByteArray() : line.left(equals).trimmed();
}

// Where a key "group/name" stands in the lines: the line of its section (or
// -1), the line of its value (or -1), and the line after the section's last
// value.
struct Place
{
    qsizetype section = -1;
    qsizetype line = -1;
    qsizetype sectionEnd = -1;
};

Place find(const QByteArrayList &lines, const QByteArray &group, const QByteArray &name)
{
    Place place;
    const QByteArray header = '[' + group + ']';
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (isSection(lines[i])) {
            if (place.section >= 0)
                break;
            if (lines[i].trimmed() == header) {
                place.section = i;
                place.sectionEnd = i + 1;
            }
            continue;
        }
        if (place.section < 0)
            continue;
        if (!nameOf(lines[i]).isEmpty())
            place.sectionEnd = i + 1;
        if (nameOf(lines[i]) == name)
            place.line = i;
    }
    return place;
}

std::pair<QByteArray, QByteArray> groupAndName(const QString &key)
{
    const qsizetype slash = key.indexOf(u'/');
    return {key.left(slash).toUtf8(), key.mid(slash + 1).toUtf8()};
}

} // namespace

KeptChoices::KeptChoices(MessageBoxes &messages) : KeptChoices(messages, programFile()) { }

KeptChoices::KeptChoices(MessageBoxes &messages, QString file) : m_messages(messages), m_file(std::move(file)) { }

QString KeptChoices::programFile()
{
    // Qt would take the root of the file system for an unset HOME, and make
    // every directory that a HOME naming nothing lacks.
    const QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home) || !QFileInfo(home).isDir())
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/Kavmelo/Kavmelo.conf"_s;
}

std::optional<QString> KeptChoices::value(const QString &key) const
{
    if (const auto chosen = m_chosen.constFind(key); chosen != m_chosen.cend())
        return *chosen;
    const auto lines = readLines(m_file);
    if (!lines)
        return std::nullopt;
    const auto [group, name] = groupAndName(key);
    const Place place = find(*lines, group, name);
    if (place.line < 0)
        return std::nullopt;
    const QByteArray &line = lines->at(place.line);
    QByteArray value = line.mid(line.indexOf('=') + 1).trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return QString::fromUtf8(value);
}

bool KeptChoices::keep(const QString &key, const QString &value)
{
    m_chosen.insert(key, value);
    auto lines = readLines(m_file);
    bool kept = false;
    if (lines) {
        const auto [group, name] = groupAndName(key);
        const QByteArray line = name + '=' + value.toUtf8();
        const Place place = find(*lines, group, name);
        if (place.line >= 0) {
            (*lines)[place.line] = line;
        } else if (place.section >= 0) {
            lines->insert(place.sectionEnd, line);
        } else {
            if (!lines->isEmpty() && !lines->constLast().trimmed().isEmpty())
                lines->append(QByteArray());
            lines->append('[' + group + ']');
            lines->append(line);
        }
        kept = writeLines(m_file, *lines);
    }
    if (!kept && !m_told) {
        m_told = true;
        m_messages.showPlain(UnkeptChoiceNotice);
    }
    return kept;
}

} // namespace Kavmelo
