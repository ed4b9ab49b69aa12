// Splits the user-interface tables into lines of words and looks up the string table.
#include "UiResource.h"

#include <QFile>
#include <QLocale>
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

// The default locale is the user's, unless a test has set another.
QString UiLanguage() {
    return QLocale().language() == QLocale::Japanese ? QStringLiteral("ja") : QStringLiteral("en");
}

std::optional<std::vector<QStringList>> ReadUiResource(const QString& name) {
    return ReadUiResource(name, UiLanguage());
}

std::optional<std::vector<QStringList>> ReadUiResource(const QString& name,
                                                       const QString& language) {
    // The English tables are the program's own; another language's folder holds its own copy
    // of each table it translates.
    QFile file(language == u"en" ? QStringLiteral(":/ui/") + name
                                 : QStringLiteral(":/ui/%1/%2").arg(language, name));
    if (!file.exists())
        file.setFileName(QStringLiteral(":/ui/") + name);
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

std::map<int, QString> StringTable(const QString& language) {
    std::map<int, QString> table;
    if (const auto lines = ReadUiResource(QStringLiteral("strings.txt"), language))
        for (const QStringList& words : *lines)
            if (words.size() >= 3 && words[0] == u"string")
                table.emplace(words[1].toInt(), words[2]);
    return table;
}

QString StringResource(int id) {
    // Each language's table is read once.
    static std::map<QString, std::map<int, QString>> tables;
    const QString language = UiLanguage();
    auto table = tables.find(language);
    if (table == tables.end())
        table = tables.emplace(language, StringTable(language)).first;
    const auto found = table->second.find(id);
    return found == table->second.end() ? QString() : found->second;
}
