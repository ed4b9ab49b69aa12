// Splits the user-interface tables into lines of words and looks up the string table.
#include "UiResource.h"

#include <QFile>
#include <QTextStream>

namespace {

QChar Unescaped(QChar c) {
    return c == u'n' ? QChar(u'\n') : c;
}

QStringList SplitWords(const QString& line) {
    QStringList words;
    int i = 0;
    while (i < line.size()) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        QString word;
        if (line[i] == u'"') {
            for (++i; i < line.size() && line[i] != u'"'; ++i)
                word += line[i] == u'\\' && i + 1 < line.size() ? Unescaped(line[++i]) : line[i];
            ++i;
        } else {
            for (; i < line.size() && !line[i].isSpace(); ++i)
                word += line[i];
        }
        words << word;
    }
    return words;
}

} // namespace

std::optional<std::vector<QStringList>> ReadUiResource(const QString& name) {
    QFile file(QStringLiteral(":/ui/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    std::vector<QStringList> lines;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            lines.push_back(SplitWords(line));
    }
    return lines;
}

QString StringResource(int id) {
    const auto lines = ReadUiResource(QStringLiteral("strings.txt"));
    if (!lines)
        return {};
    for (const QStringList& words : *lines)
        if (words.size() >= 3 && words[0] == u"string" && words[1].toInt() == id)
            return words[2];
    return {};
}
