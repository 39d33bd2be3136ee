// The yardstick for start-up: a bare Qt window that shows the same map picture, nothing else.
// With --caption it also shows one line of text, which is what loading the fonts costs.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "first_paint.h"
#include "windows/toolkit.h"

namespace {

class BareWindow : public QWidget {
  public:
    BareWindow() : picture_(":/assets/map.png") {
        setFixedSize(orvel::toolkit::pixel_size(orvel::toolkit::kClientArea));
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, picture_); }

  private:
    QPixmap picture_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    BareWindow window;
    if (application.arguments().contains("--caption")) {
        new QLabel("Orvel Sewers", &window);
    }
    orvel::bench::FirstPaintProbe probe(window);
    window.show();
    return QApplication::exec();
}
