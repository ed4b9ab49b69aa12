// A stand-in for the desktop's launcher, xdg-open, made the only program on the path while it
// lives: it records what it is asked to open and ends with the exit code it is given.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

class StandInLauncher {
public:
    // With no launcher installed, none is found at all.
    StandInLauncher();
    ~StandInLauncher();
    StandInLauncher(const StandInLauncher&) = delete;
    StandInLauncher& operator=(const StandInLauncher&) = delete;

    void Install(int exitCode);
    // What the launcher was asked to open, one argument a run.
    QStringList Opened() const;

private:
    QString Record() const;

    QTemporaryDir m_bin;
    QByteArray m_path;
};
