#include "windows/toolkit.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace orvel::toolkit {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kPixelsPerInch = 96;
constexpr double kControlFontPoints = 8;

int whole_pixels(int32_t twips) {
    return qRound(pixels(twips));
}

QRect to_pixels(const TwipRect& rect) {
    return pixel_rect(rect);
}

// A horizontal line one pixel high, both end points included.
QRect to_pixels(const TwipSegment& segment) {
    const QPoint start(whole_pixels(segment.x1), whole_pixels(segment.y1));
    return QRect(start, QSize(whole_pixels(segment.x2) - start.x() + 1, 1));
}

void centre_on_screen(QWidget& window) {
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
}

// Runs the handler when the focus leaves the box for another control of the same window. The
// window losing its activation, or a context menu opening over the box, is not such a move.
class FocusLossFilter : public QObject {
  public:
    FocusLossFilter(QLineEdit& box, std::function<void()> handler)
        : QObject(&box), handler_(std::move(handler)) {
        box.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                handler_();
            }
        }
        return false;
    }

  private:
    std::function<void()> handler_;
};

}  // namespace

double pixels(double twips) {
    return twips / kTwipsPerPixel;
}

QRect pixel_rect(const TwipRect& rect) {
    return QRect(whole_pixels(rect.left), whole_pixels(rect.top), whole_pixels(rect.width),
                 whole_pixels(rect.height));
}

QFont point_font(const QStringList& families, double points, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(points * kPixelsPerInch / kPointsPerInch));
    font.setBold(bold);
    return font;
}

QFont control_font() {
    return point_font({"Liberation Sans", "Arial"}, kControlFontPoints);
}

QString caption_text(std::string_view core_text) {
    QString text = QString::fromUtf8(core_text.data(), static_cast<qsizetype>(core_text.size()));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::string box_text(const QLineEdit* box) {
    return box->text().toStdString();
}

void set_up_window(QWidget& window, const char* name, const char* caption, TwipSize client,
                   TitleButtons buttons) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons == TitleButtons::MinimiseAndClose) {
        flags |=
            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    }
    window.setObjectName(name);
    window.setWindowFlags(flags);
    window.setWindowTitle(caption);
    window.setFixedSize(whole_pixels(client.width), whole_pixels(client.height));
    set_background(window, Qt::white);
    // Black text on the white window, whatever colours the desktop's theme prefers.
    QPalette palette = window.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    window.setPalette(palette);
    window.setFont(control_font());
    centre_on_screen(window);
}

QPushButton* new_button(QWidget& window, const char* name, const char* caption) {
    auto* button = new QPushButton(caption, &window);
    button->setObjectName(name);
    return button;
}

QLineEdit* new_text_box(QWidget& window, const char* name, int max_length) {
    auto* box = new QLineEdit(&window);
    box->setObjectName(name);
    // No box takes text dropped onto it: the boxes hold what the player types or pastes.
    box->setAcceptDrops(false);
    // Qt's own default would cut a box off at 32767 characters.
    box->setMaxLength(max_length > 0 ? max_length : std::numeric_limits<int>::max());
    return box;
}

QRadioButton* new_option(QWidget& window, const char* name, const char* caption) {
    auto* option = new QRadioButton(caption, &window);
    option->setObjectName(name);
    return option;
}

QLabel* new_label(QWidget& window, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, &window);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QFrame* new_line(QWidget& window, const char* name) {
    auto* line = new QFrame(&window);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    return line;
}

void set_background(QWidget& control, const QColor& colour) {
    QPalette palette = control.palette();
    palette.setColor(control.backgroundRole(), colour);  // a button's role is not Window's
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

void skip_on_tab(QWidget& control) {
    control.setFocusPolicy(Qt::ClickFocus);
}

void apply_layout(QWidget& window, std::span<const Placement> layout) {
    std::vector<std::pair<int16_t, QWidget*>> focusable;
    for (const Placement& row : layout) {
        auto* control = window.findChild<QWidget*>(row.name, Qt::FindDirectChildrenOnly);
        Q_ASSERT(control != nullptr);
        control->setGeometry(std::visit([](const auto& g) { return to_pixels(g); }, row.geometry));
        if (control->focusPolicy() != Qt::NoFocus) {
            focusable.emplace_back(row.tab_index, control);
        }
    }
    std::ranges::sort(focusable, {}, &std::pair<int16_t, QWidget*>::first);
    for (size_t i = 1; i < focusable.size(); ++i) {
        QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
    }
}

void on_focus_moved_away(QLineEdit& box, std::function<void()> handler) {
    new FocusLossFilter(box, std::move(handler));
}

void show_message(QWidget& parent, std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, kProgramTitle, caption_text(text), QMessageBox::Ok,
                    &parent);
    box.exec();
}

void end_program() {
    QCoreApplication::exit(0);
}

}  // namespace orvel::toolkit
