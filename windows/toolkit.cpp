#include "windows/toolkit.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

namespace orvel::toolkit {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kPixelsPerInch = 96;
constexpr double kControlFontPoints = 8;
// Set on a text box the player has typed in since its typing was last forgotten.
constexpr const char* kTypedIn = "orvel_typed_in";

int whole_pixels(int32_t twips) {
    return qRound(pixels(twips));
}

QRect to_pixels(const TwipRect& rect) {
    return QRect(whole_pixels(rect.left), whole_pixels(rect.top), whole_pixels(rect.width),
                 whole_pixels(rect.height));
}

// A horizontal line one pixel high, both end points included.
QRect to_pixels(const TwipSegment& segment) {
    const QPoint start(whole_pixels(segment.x1), whole_pixels(segment.y1));
    return QRect(start, QSize(whole_pixels(segment.x2) - start.x() + 1, 1));
}

// On a screen smaller than the window the top-left corner stays on the screen, so that the
// title bar can still be reached.
void centre_on_screen(QWidget& window) {
    const QRect screen = window.screen()->availableGeometry();
    const QPoint centred = screen.center() - window.rect().center();
    window.move(std::max(centred.x(), screen.left()), std::max(centred.y(), screen.top()));
}

void set_background(QWidget& control, const QColor& colour) {
    QPalette palette = control.palette();
    palette.setColor(control.backgroundRole(), colour);  // a button's role is not Window's
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

// The first of the families that is installed, else the first. Given one installed family, Qt
// asks the system for fallback fonts only once a glyph is missing from it; given a list, or a
// family that is missing, it asks at once, which costs start-up time for glyphs never shown.
QString installed_family(const QStringList& families) {
    const QStringList installed = QFontDatabase::families();
    const auto found = std::ranges::find_if(families, [&installed](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    });
    return found != families.end() ? *found : families.front();
}

// A font whose size is given in points, set in pixels at 96 dots per inch so that layouts do
// not depend on the resolution the display reports. The families are tried in order.
QFont point_font(const QStringList& families, double points, bool bold = false) {
    QFont font;
    font.setFamily(installed_family(families));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(points * kPixelsPerInch / kPointsPerInch));
    font.setBold(bold);
    return font;
}

// A text of a window's layout table in the player's language: the window's name is the context
// its table marks the text with.
QString layout_text(const QWidget& control, const char* text) {
    return QCoreApplication::translate(control.window()->objectName().toUtf8().constData(), text);
}

// What every kind of control takes from its look: name, place, font, colours and tab stop.
void place(QWidget& control, const Look& look) {
    control.setObjectName(look.name);
    control.setGeometry(std::visit([](const auto& g) { return to_pixels(g); }, look.geometry));
    if (look.font.family != nullptr) {
        control.setFont(
            point_font({look.font.family, "Liberation Sans"}, look.font.points, look.font.bold));
    }
    switch (look.background) {
        case Background::Window:
            break;
        case Background::White:
            set_background(control, Qt::white);
            break;
        case Background::System:
            control.setBackgroundRole(QPalette::Base);
            control.setForegroundRole(QPalette::Text);
            control.setAutoFillBackground(true);
            break;
    }
    if (look.text_colour) {
        QPalette palette = control.palette();
        palette.setColor(QPalette::WindowText, *look.text_colour);
        control.setPalette(palette);
    }
    if (!look.tab_stop) {
        control.setFocusPolicy(Qt::ClickFocus);
    }
    if (look.accessible_name != nullptr) {
        control.setAccessibleName(layout_text(control, look.accessible_name));
    }
}

// A text box claims the Undo and Redo keys for its own typing; this hands them on to the
// window's shortcuts until the player types in the box. From then on the box keeps them, even
// once its own typing is all taken back: one press too many would otherwise undo a step of the
// window that the player, busy in the box, never meant to touch.
class UndoKeysUntilTypedFilter : public QObject {
  public:
    explicit UndoKeysUntilTypedFilter(QLineEdit& box) : QObject(&box) {
        box.installEventFilter(this);
        connect(&box, &QLineEdit::textEdited, this, [&box] { box.setProperty(kTypedIn, true); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride || watched->property(kTypedIn).toBool()) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo);
    }
};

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

// Qt lays out a new text box's empty text in the program's default font before the box takes
// its window's; with the control font as the default, start-up loads no font that the windows
// do not show. Menus, message boxes and tooltips keep the fonts the desktop gives them.
void make_default_font(const QFont& control_font) {
    if (QApplication::font() == control_font) {
        return;
    }
    const char* const menu = QMenu::staticMetaObject.className();
    const char* const message_box = QMessageBox::staticMetaObject.className();
    const QFont menu_font = QApplication::font(menu);
    const QFont message_box_font = QApplication::font(message_box);
    const QFont tooltip_font = QToolTip::font();
    QApplication::setFont(control_font);  // first: it forgets the fonts given to kinds of control
    QApplication::setFont(menu_font, menu);
    QApplication::setFont(message_box_font, message_box);
    QToolTip::setFont(tooltip_font);
}

}  // namespace

double pixels(double twips) {
    return twips / kTwipsPerPixel;
}

double twips(double pixels) {
    return pixels * kTwipsPerPixel;
}

MapPoint pixel_centre(QPoint pixel) {
    return {twips(pixel.x() + 0.5), twips(pixel.y() + 0.5)};
}

QSize pixel_size(TwipSize size) {
    return QSize(whole_pixels(size.width), whole_pixels(size.height));
}

QString caption_text(std::string_view core_text) {
    QString text = QString::fromUtf8(core_text.data(), static_cast<qsizetype>(core_text.size()));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::string box_text(const QLineEdit* box) {
    return box->text().toStdString();
}

void set_up_window(QWidget& window, const char* name, const char* caption, TitleButtons buttons) {
    // The fixed-size hint gives a Windows window a thin border instead of a sizing frame, so that
    // no window manager offers to maximise it; other systems take a fixed size from the size alone.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (buttons == TitleButtons::MinimiseAndClose) {
        flags |=
            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    }
    window.setObjectName(name);
    window.setWindowFlags(flags);
    window.setWindowTitle(QCoreApplication::translate(name, caption));
    window.setFixedSize(pixel_size(kClientArea));
    set_background(window, Qt::white);
    // Black text on the white window, whatever colours the desktop's theme prefers.
    QPalette palette = window.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    window.setPalette(palette);
    const QFont control_font = point_font({"Liberation Sans", "Arial"}, kControlFontPoints);
    make_default_font(control_font);
    window.setFont(control_font);
    centre_on_screen(window);
}

void keep_above_others(QWidget& window, bool above) {
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, above);
    window.overrideWindowFlags(flags);
    if (QWindow* handle = window.windowHandle()) {
        handle->setFlags(flags);
    }
}

QMargins frame_margins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

// Each fault is told in one sentence with its blanks filled in, so that the program carries
// whole sentences rather than pieces that a spelling check of its strings would run together.
std::optional<std::string> layout_fault(std::span<const Look> looks) {
    std::set<std::string_view> names;
    std::map<int16_t, const char*> tab_road;
    for (const Look& look : looks) {
        if (!names.insert(look.name).second) {
            return QString::asprintf("two rows are named %s", look.name).toStdString();
        }
        if (look.tab_index == kNoTabIndex) {
            continue;
        }
        const auto [taken, added] = tab_road.emplace(look.tab_index, look.name);
        if (!added) {
            return QString::asprintf("%s and %s share tab index %d", taken->second, look.name,
                                     look.tab_index)
                .toStdString();
        }
    }
    int expected = 0;
    for (const auto& [tab_index, name] : tab_road) {
        if (tab_index != expected) {
            return QString::asprintf("no row has tab index %d, the one before %s", expected, name)
                .toStdString();
        }
        ++expected;
    }
    return std::nullopt;
}

void build(QPushButton& button, const Look& look) {
    button.setText(layout_text(button, look.caption));
    button.setAutoDefault(true);
    place(button, look);
}

void build(QLineEdit& box, const Look& look) {
    // No box takes text dropped onto it: the boxes hold what the player types or pastes.
    box.setAcceptDrops(false);
    // Qt's own default would cut a box off at 32767 characters.
    box.setMaxLength(look.max_length > 0 ? look.max_length : std::numeric_limits<int>::max());
    if (look.centred) {
        box.setAlignment(Qt::AlignCenter);
    }
    new UndoKeysUntilTypedFilter(box);
    place(box, look);
}

void build(QRadioButton& option, const Look& look) {
    option.setText(layout_text(option, look.caption));
    place(option, look);
}

// A label wraps its words within its width and shows its text from the top.
void build(QLabel& label, const Look& look) {
    label.setText(layout_text(label, look.caption));
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(true);
    label.setAlignment((look.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    if (look.border) {
        label.setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    place(label, look);
}

void build(QFrame& line, const Look& look) {
    line.setFrameShape(QFrame::HLine);
    line.setFrameShadow(QFrame::Plain);
    line.setLineWidth(1);
    place(line, look);
}

void chain_tab_road(std::span<QWidget* const> controls, std::span<const Look> looks) {
    std::vector<std::pair<int16_t, QWidget*>> focusable;
    for (size_t i = 0; i < controls.size(); ++i) {
        if (controls[i]->focusPolicy() != Qt::NoFocus) {
            focusable.emplace_back(looks[i].tab_index, controls[i]);
        }
    }
    std::ranges::sort(focusable, {}, &std::pair<int16_t, QWidget*>::first);
    for (size_t i = 1; i < focusable.size(); ++i) {
        QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
    }
}

void reject_layout(const QWidget& window, const std::string& fault) {
    qFatal("The layout of %s cannot be built: %s", qPrintable(window.objectName()), fault.c_str());
}

void forget_typing(QLineEdit& box) {
    box.setText(box.text());
    box.setProperty(kTypedIn, false);
}

void on_focus_moved_away(QLineEdit& box, std::function<void()> handler) {
    new FocusLossFilter(box, std::move(handler));
}

void show_message(QWidget& parent, std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, kProgramTitle, caption_text(text), QMessageBox::Ok,
                    &parent);
    box.exec();
}

std::optional<std::string> ask(QWidget& parent, std::string_view question, const Refusal& refusal) {
    QDialog dialog(&parent);
    dialog.setObjectName("ask");
    dialog.setWindowTitle(kProgramTitle);
    auto* asked = new QLabel(caption_text(question), &dialog);
    auto* answer = new QLineEdit(&dialog);
    answer->setObjectName("answer");
    asked->setBuddy(answer);
    auto* refused = new QLabel(&dialog);
    refused->setObjectName("refusal");
    refused->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    for (QWidget* control : std::initializer_list<QWidget*>{asked, answer, refused, buttons}) {
        layout->addWidget(control);
    }
    // The dialog takes the size its controls ask for, and takes it anew when a refusal comes:
    // a window keeps its size otherwise, and would cut the refusal's wrapped lines.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (const std::optional<std::string> why = refusal(box_text(answer))) {
            refused->setText(caption_text(*why));
            // One line, as far as the window asked over is wide: wrapped to the question's
            // width, the refusal would leave its last word alone on a line.
            refused->setMinimumWidth(
                refused->fontMetrics()
                    .boundingRect(QRect(0, 0, parent.width(), 0), Qt::TextWordWrap, refused->text())
                    .width());
            answer->selectAll();
            answer->setFocus();
        } else {
            dialog.accept();
        }
    });
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return box_text(answer);
}

void end_program() {
    QCoreApplication::exit(0);
}

}  // namespace orvel::toolkit
