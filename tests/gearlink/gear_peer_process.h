#pragma once

// The gear-peer program run by a test: serving a gear set until the test ends, or run to its
// end while the test's own event loop answers the calls it makes.

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <string>

namespace gearlink_test {

inline constexpr int kProgramWaitMs = 15000;

// gear-peer --serve ..., running until the test ends.
class ServingPeer {
public:
    explicit ServingPeer(const QStringList& arguments) {
        process_.start(QStringLiteral(VANTRIX_GEAR_PEER), arguments);
        QElapsedTimer waited;
        waited.start();
        while (!output_.contains("serving\n") && waited.elapsed() < kProgramWaitMs &&
               process_.waitForReadyRead(kProgramWaitMs)) {
            output_ += process_.readAllStandardOutput();
        }
    }
    ~ServingPeer() {
        process_.kill();
        process_.waitForFinished();
    }
    ServingPeer(const ServingPeer&) = delete;
    ServingPeer& operator=(const ServingPeer&) = delete;

    bool isServing() const { return output_.contains("serving\n"); }
    QString errors() { return QString::fromUtf8(process_.readAllStandardError()); }

private:
    QProcess process_;
    QByteArray output_;
};

struct PeerRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs gear-peer to its end while this process's event loop answers its calls.
inline PeerRun RunPeer(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(VANTRIX_GEAR_PEER), arguments);
    const bool hasEnded =
        QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, kProgramWaitMs);
    PeerRun run;
    if (!hasEnded) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

}  // namespace gearlink_test
