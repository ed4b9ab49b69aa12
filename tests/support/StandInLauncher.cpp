// A shell script in a folder of its own, first and only on the path.
#include "StandInLauncher.h"

#include <QFile>

#include <fstream>

StandInLauncher::StandInLauncher() : m_path(qgetenv("PATH")) {
    // Replaces the path instead of extending it, which hides a real launcher. The script still
    // runs, as it names its shell by absolute path.
    qputenv("PATH", m_bin.path().toUtf8());
}

StandInLauncher::~StandInLauncher() {
    qputenv("PATH", m_path);
}

void StandInLauncher::Install(int exitCode) {
    const QString script = m_bin.path() + "/xdg-open";
    // The temporary stream closes when this statement ends, so the script is complete before it
    // becomes executable.
    std::ofstream(script.toStdString()) << "#!/bin/sh\necho \"$1\" >> '" << Record().toStdString()
                                        << "'\nexit " << exitCode << "\n";
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList StandInLauncher::Opened() const {
    QFile record(Record());
    // The script creates the record on its first run, so no file means nothing opened.
    if (!record.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QString StandInLauncher::Record() const {
    return m_bin.path() + "/opened";
}
