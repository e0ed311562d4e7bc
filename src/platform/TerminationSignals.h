#pragma once
// SIGTERM (a logout, a shutdown, kill) and SIGINT (Ctrl+C) turned into an
// ordinary call on the user-interface thread, so that the program can end
// through its normal closing path instead of dying where it stands. The
// signal handler only writes a byte into a pipe; the pipe's notifier makes
// the call from the event loop. A second signal ends the program at once.
// One instance at a time; the previous handlers come back when it goes.

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

class TerminationSignals : public QObject {
public:
    explicit TerminationSignals(std::function<void(int signal)> onSignal);
    ~TerminationSignals() override;

    // The signal that arrived (SIGTERM or SIGINT), 0 while none has.
    int received() const { return received_; }

private:
    void readSignal();

    std::function<void(int)> onSignal_;
    std::unique_ptr<QSocketNotifier> notifier_;
    int received_ = 0;
};
