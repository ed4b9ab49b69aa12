// The sound player on a real sound server: starting and stopping cues never runs the event
// loop, and once a cue has played the player leaves the program asleep. Without a server these
// tests are skipped; the end-to-end sound test runs them with one.
#include "SoundPlayer.h"
#include "ResourceIds.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class SoundPlayerWithServer : public ::testing::Test {
protected:
    void SetUp() override {
        if (QMediaDevices::defaultAudioOutput().isNull())
            GTEST_SKIP() << "no sound server";
    }
};

// The times the main thread has gone to sleep and been woken since it started.
long MainThreadWakeUps() {
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(getpid()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toLong();
    return -1;
}

TEST_F(SoundPlayerWithServer, StartingAndStoppingCuesNeverRunsTheEventLoop) {
    SoundPlayer player;
    // Every cue, each format, several times over: a new cue stops the one before it.
    for (int round = 0; round < 3; ++round)
        for (int cue :
             {kOpeningWave, kPlaceWave, kUndoWave, kResetWave, kFinishWave, kResultWave}) {
            bool ran = false;
            QMetaObject::invokeMethod(
                qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
            player.Play(cue);
            player.StopAll();
            player.Play(cue);
            EXPECT_FALSE(ran) << "cue " << cue << " ran the event loop";
            QCoreApplication::processEvents();
            EXPECT_TRUE(ran);
        }
    player.StopAll();
}

// Runs the event loop for ms milliseconds; it sleeps until something wakes it.
void RunEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST_F(SoundPlayerWithServer, OnceACueHasPlayedTheProgramSleeps) {
    // The sound server wakes the program now and then with news of its own: the same time
    // without any cue gives the measure.
    SoundPlayer player;
    RunEventLoop(1000);
    long before = MainThreadWakeUps();
    RunEventLoop(2000);
    const long quiet = MainThreadWakeUps() - before;
    player.Play(kPlaceWave);
    // The 0.07 s cue and the silence after it have played well within a second.
    RunEventLoop(1000);
    before = MainThreadWakeUps();
    RunEventLoop(2000);
    const long woken = MainThreadWakeUps() - before;
    // A sink left running wakes the thread 50 times a second.
    EXPECT_LE(woken, quiet + 10) << "woken " << woken << " times in 2 s, " << quiet
                                 << " times without a cue";
}

} // namespace
