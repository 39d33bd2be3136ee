#include "windows/program_icon.h"

#include <algorithm>
#include <array>

#include <QEvent>
#include <QIconEngine>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace orvel::toolkit {
namespace {

// The sizes the ring is drawn at, smallest first, each a picture in the resources.
constexpr std::array kDrawnSizes{16, 24, 32, 48, 64, 128, 256};

// Decodes a picture only when a size is asked for, and keeps none: most platforms ask for one
// or two sizes as a window is created, so decoding all seven up front cost start-up time and
// memory for nothing. Each answer comes from Qt's own icon of the one picture that suits the
// size, so the scaling and the disabled and selected looks are Qt's.
class RingIconEngine : public QIconEngine {
  public:
    QIconEngine* clone() const override { return new RingIconEngine; }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        QList<QSize> sizes;
        for (const int size : kDrawnSizes) {
            sizes.append(QSize(size, size));
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return picture_for(size).actualSize(size, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return picture_for(size).pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

  private:
    // The smallest picture that covers the size, else the largest, as Qt itself would pick.
    static QIcon picture_for(QSize size) {
        const auto covering = std::ranges::find_if(kDrawnSizes, [size](int drawn) {
            return drawn >= size.width() && drawn >= size.height();
        });
        const int drawn = covering != kDrawnSizes.end() ? *covering : kDrawnSizes.back();
        return QIcon(QString(":/assets/icons/ring-%1.png").arg(drawn));
    }
};

// Sets the icon on its window after the window's first paint, then goes.
class IconAfterFirstFrame : public QObject {
  public:
    explicit IconAfterFirstFrame(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            window_.removeEventFilter(this);
            // Queued, so that the frame is complete first.
            QTimer::singleShot(0, this, [this] {
                window_.setWindowIcon(program_icon());
                deleteLater();
            });
        }
        return false;
    }

  private:
    QWidget& window_;
};

}  // namespace

QIcon program_icon() {
    return QIcon(new RingIconEngine);
}

void give_program_icon(QWidget& window) {
    new IconAfterFirstFrame(window);
}

}  // namespace orvel::toolkit
