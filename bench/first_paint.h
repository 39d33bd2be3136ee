// Shared by the start-up probes: reports on stdout when a window has painted its first frame,
// with the resident memory of the process at that moment.
#pragma once

#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace orvel::bench {

// Resident memory of this process in KiB, from /proc.
inline long resident_kib() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

// Prints "painted <KiB>" once the watched window's first paint has been handled, then calls
// `after` (which by default ends the event loop).
class FirstPaintProbe : public QObject {
  public:
    explicit FirstPaintProbe(QWidget& window, std::function<void()> after = QCoreApplication::quit)
        : after_(std::move(after)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued, so that it runs once the paint (and its flush) is complete.
            QTimer::singleShot(0, this, [this] {
                std::cout << "painted " << resident_kib() << std::endl;
                after_();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> after_;
    bool seen_ = false;
};

}  // namespace orvel::bench
