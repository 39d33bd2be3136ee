// Drives the real windows as a player would: by the controls' names, with the mouse and keys.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace orvel::testing {

template <class Control = QWidget>
Control* control(const QWidget& window, const char* name) {
    auto* found = window.findChild<Control*>(name);
    if (found == nullptr) {
        qFatal("no control named %s", name);
    }
    return found;
}

inline QWidget* map_of(const QWidget& window) {
    return control(window, "map");
}

// What a screen reader hears of the map.
inline QString description_of_map(const QWidget& window) {
    return QAccessible::queryAccessibleInterface(map_of(window))->text(QAccessible::Description);
}

// The caption that tells the state of the hunt.
inline QString hunt_caption_of(const QWidget& window) {
    return control<QLabel>(window, "hunt_caption")->text();
}

// A window shown on its own, such as the help window; null when there is none.
inline QWidget* top_level(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name) {
            return window;
        }
    }
    return nullptr;
}

inline void click(const QWidget& window, const char* name) {
    QTest::mouseClick(control(window, name), Qt::LeftButton);
}

// Clicks into the box and types over its text; the box keeps the focus.
inline void type_into(const QWidget& window, const char* box, const QString& text) {
    click(window, box);
    QTest::keyClick(control(window, box), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(control(window, box), text);
}

// A hint as a player enters it: the two coordinate texts and the option of the direction.
struct Hint {
    const char* x;
    const char* y;
    const char* option;
};

// NE at (100, 100), SW at (150, 120), NE at (130, 110): the region closes in on three sides, its
// top edge above the window, and keeps 1715 positions; the best spot is (69, 44). Without the
// last hint it keeps 3705 and the best spot is (62, 48). The second hint contradicts the other
// two.
inline const Hint kRoad[] = {
    {"100", "100", "ne_option"}, {"150", "120", "sw_option"}, {"130", "110", "ne_option"}};

inline void enter_hint(const QWidget& window, const Hint& hint) {
    type_into(window, "x_box", hint.x);
    type_into(window, "y_box", hint.y);
    click(window, hint.option);
    click(window, "draw_button");
}

// The direction from the spot to the grate on the map, where X = 15.68627 (x - y) and
// Y = 15.67627 (x + y) twips, give or take where they start; straight across or above counts as
// east or north.
inline const char* toward(QPoint spot, QPoint grate) {
    const double across = 15.68627 * ((grate.x() - grate.y()) - (spot.x() - spot.y()));
    const double down = 15.67627 * ((grate.x() + grate.y()) - (spot.x() + spot.y()));
    if (down <= 0) {
        return across >= 0 ? "ne_option" : "nw_option";
    }
    return across >= 0 ? "se_option" : "sw_option";
}

// The position the map's description names where to stand, in the language it speaks: "Stand
// near ( x , y ) for the next hint."
inline std::optional<QPoint> spot_to_stand(const QWidget& window) {
    const QString description = description_of_map(window);
    for (const char* sentence :
         {"Stand near %1 for the next hint.", "Stand exactly at %1 for the next hint."}) {
        QStringList parts = QCoreApplication::translate("Map", sentence).split("%1");
        for (QString& part : parts) {
            part = QRegularExpression::escape(part);
        }
        const QRegularExpressionMatch named =
            QRegularExpression(parts.join(R"(\( (\d+) , (\d+) \))")).match(description);
        if (named.hasMatch()) {
            return QPoint(named.captured(1).toInt(), named.captured(2).toInt());
        }
    }
    return std::nullopt;
}

// True hints toward the grate, the first from (30, 200), each next taken where the map says to
// stand, until it names no spot: at the end of the hunt, after at most 40.
inline void play_to_the_end(const QWidget& window, QPoint grate) {
    enter_hint(window, {"30", "200", toward({30, 200}, grate)});
    for (int hint = 0; hint < 40; ++hint) {
        const std::optional<QPoint> spot = spot_to_stand(window);
        if (!spot) {
            return;
        }
        const QByteArray x = QByteArray::number(spot->x());
        const QByteArray y = QByteArray::number(spot->y());
        enter_hint(window, {x.constData(), y.constData(), toward(*spot, grate)});
    }
}

inline void press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

// Types the text key by key. Unlike QTest::keyClicks it also types what lies beyond Latin-1 (a
// character outside the basic plane as one key) and control characters and NUL, each as a key
// press that carries the character as its text, as an input method sends them.
inline void type_keys(QWidget& widget, const QString& text) {
    qsizetype at = 0;
    while (at < text.size()) {
        const bool pair =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const QString character = text.mid(at, pair ? 2 : 1);
        at += character.size();
        const char16_t unit = character.front().unicode();
        if (character.size() == 1 && unit >= 0x20 && unit < 0x7F) {
            QTest::keyClick(&widget, static_cast<char>(unit));
        } else {
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, character, Qt::NoModifier);
        }
    }
}

// Gives the window its activation back, as a desktop does when a message box or a menu over it
// closes: the headless platform leaves no window active then, and clicks stop moving the focus.
inline bool give_activation_back(QWidget& window) {
    if (QApplication::activeWindow() == &window) {
        return true;
    }
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// The tooltip that shows when the pointer rests on a point of the window: its text, or a null
// text when none shows. A tooltip still showing (Qt's window named qtooltip_label) is closed at
// once instead of fading out.
inline QString tooltip_resting_at(QWidget& window, QPoint at) {
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown->objectName() == "qtooltip_label") {
            shown->close();
        }
    }
    QWidget* under = window.childAt(at);
    QWidget* receiver = under != nullptr ? under : &window;
    QHelpEvent help(QEvent::ToolTip, receiver->mapFrom(&window, at), window.mapToGlobal(at));
    QApplication::sendEvent(receiver, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

inline QString focused_name() {
    const QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName() : QString();
}

struct MessageSeen {
    QString text;  // null when no message box opened
    QString title;
    qsizetype buttons = 0;
};

// Answers every modal message box that opens while it lives with the box's first button, and
// keeps what each box showed.
class MessageAnswerer {
  public:
    MessageAnswerer() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen_.push_back({box->text(), box->windowTitle(), box->buttons().size()});
                box->buttons().front()->click();
            }
        });
        timer_.start();
    }
    const std::vector<MessageSeen>& seen() const { return seen_; }

  private:
    QTimer timer_;
    std::vector<MessageSeen> seen_;
};

// Whether a label's or a button's caption fits inside it in the control's own font.
inline bool caption_fits(const QWidget& widget) {
    const QFontMetrics metrics(widget.font());
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        const QRect room = label->contentsRect();
        const QRect needed =
            metrics.boundingRect(room, int(Qt::TextWordWrap | label->alignment()), label->text());
        return needed.width() <= room.width() && needed.height() <= room.height();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        const QStyle* style = button->style();
        const int taken = qobject_cast<const QRadioButton*>(button) != nullptr
                              ? style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                    style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing)
                              : 2 * style->pixelMetric(QStyle::PM_ButtonMargin);
        return metrics.horizontalAdvance(button->text()) <= button->width() - taken &&
               metrics.height() <= button->height();
    }
    return true;
}

// Answers the dialog that asks for a typed answer (named "ask") while it lives: types each
// answer in turn, as a player does, over what the dialog left selected in the box, and presses
// Return; a null answer cancels with Escape. Keeps the dialog's title, what the box held at
// each Return and, after each answer that leaves it open, the refusal it shows, those refusals
// that the dialog does not show whole, and those it wraps over more than one line.
class DialogAnswerer {
  public:
    explicit DialogAnswerer(QStringList answers) : answers_(std::move(answers)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || dialog->objectName() != "ask") {
                return;
            }
            auto* box = dialog->findChild<QLineEdit*>("answer");
            if (answers_.isEmpty()) {
                // A dialog that still asks after the last answer is cancelled, so that the test
                // goes on to find what went wrong.
                if (dialog == answered_) {
                    QTest::keyClick(box, Qt::Key_Escape);
                }
                return;
            }
            answered_ = dialog;
            title_ = dialog->windowTitle();
            const QString answer = answers_.takeFirst();
            if (answer.isNull()) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            type_keys(*box, answer);
            typed_.append(box->text());
            QTest::keyClick(box, Qt::Key_Return);
            if (dialog->isVisible()) {
                keep_refusal(*dialog->findChild<QLabel*>("refusal"));
            }
        });
        timer_.start();
    }
    const QStringList& refusals() const { return refusals_; }
    const QStringList& cut_refusals() const { return cut_refusals_; }
    const QStringList& wrapped_refusals() const { return wrapped_refusals_; }
    const QStringList& typed() const { return typed_; }
    const QString& title() const { return title_; }

  private:
    // The refusal shows whole once the dialog has laid itself out around it anew.
    void keep_refusal(const QLabel& refusal) {
        refusals_.append(refusal.text());
        if (!QTest::qWaitFor([&] { return refusal.isVisible() && caption_fits(refusal); })) {
            cut_refusals_.append(refusal.text());
        }
        const QFontMetrics metrics(refusal.font());
        const auto on_one_line = [&] {
            return metrics
                       .boundingRect(refusal.contentsRect(), int(Qt::TextWordWrap), refusal.text())
                       .height() < 2 * metrics.height();
        };
        if (!QTest::qWaitFor(on_one_line, 1000)) {
            wrapped_refusals_.append(refusal.text());
        }
    }

    QTimer timer_;
    QStringList answers_;
    QPointer<QWidget> answered_;  // the dialog the answers went to, while it lives
    QStringList refusals_;
    QStringList cut_refusals_;
    QStringList wrapped_refusals_;
    QStringList typed_;
    QString title_;
};

// Runs the action and answers the modal message box it opens; what the box showed, if any.
inline MessageSeen message_from(const std::function<void()>& action) {
    const MessageAnswerer answerer;
    action();
    return answerer.seen().empty() ? MessageSeen{} : answerer.seen().front();
}

// The window as the screen shows it once the pending paints are done: what the player sees. A
// fresh grab() paints the window anew, so it would not show a change that never asked for a
// repaint.
// At a scale factor other than 1 the headless platform grabs only as many of the screen's pixels
// as the window has points; there the window painted anew stands in for the whole of it.
inline QImage shown(const QWidget& window) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QImage grabbed = window.screen()->grabWindow(window.winId()).toImage();
    if (grabbed.size() != window.size() * window.devicePixelRatio()) {
        return const_cast<QWidget&>(window).grab().toImage();
    }
    return grabbed;
}

// Whether a pixel shows a shade over half of the map's colour under it, within rounding: how the
// map shows a position shaded under the drawing.
inline bool shaded_with(QRgb shown, QRgb map, QRgb shade) {
    const auto near = [](int got, int map_channel, int shade_channel) {
        return std::abs(got - (map_channel + shade_channel) / 2) <= 2;
    };
    return near(qRed(shown), qRed(map), qRed(shade)) &&
           near(qGreen(shown), qGreen(map), qGreen(shade)) &&
           near(qBlue(shown), qBlue(map), qBlue(shade));
}

inline const QRgb kDrawingGreen = qRgb(0x00, 0xFF, 0x00);
inline const QRgb kContradictionOrange = qRgb(0xFF, 0x8C, 0x00);

// How many pixels of a colour lie within `reach` pixels of a point.
inline int pixels_near(const QImage& image, QPointF point, int reach, QRgb colour) {
    int count = 0;
    const QPoint centre = point.toPoint();
    for (int y = centre.y() - reach; y <= centre.y() + reach; ++y) {
        for (int x = centre.x() - reach; x <= centre.x() + reach; ++x) {
            if (image.valid(x, y) && colour == image.pixel(x, y)) {
                ++count;
            }
        }
    }
    return count;
}

inline int green_pixels_near(const QImage& image, QPointF point, int reach) {
    return pixels_near(image, point, reach, kDrawingGreen);
}

// Opens a menu by the action given and hands it, open, to `look`; closes it after, if `look`
// left it open. Whether a menu opened.
inline bool look_at_menu(const std::function<void()>& open,
                         const std::function<void(QMenu&)>& look) {
    bool opened = false;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        watcher.stop();
        opened = true;
        look(*menu);
        if (menu->isVisible()) {
            menu->close();
        }
    });
    watcher.start();
    open();
    return opened;
}

// Opens a menu by the action given and chooses an item, if it is there and enabled: an item of
// a submenu as "Submenu/Item". Returns each item of the menu, or of the submenu for a submenu's
// item, with whether it was enabled; none when no menu opened.
inline QList<std::pair<QString, bool>> choose_from_menu(const std::function<void()>& open,
                                                        const QString& item) {
    QList<std::pair<QString, bool>> items;
    const QStringList path = item.split('/');
    look_at_menu(open, [&](QMenu& menu) {
        QAction* chosen = nullptr;
        for (QAction* action : menu.actions()) {
            items.append({action->text(), action->isEnabled()});
            if (action->text() == path.front() && action->isEnabled()) {
                chosen = action;
            }
        }
        if (path.size() > 1) {
            const QList<QAction*> inner = chosen != nullptr && chosen->menu() != nullptr
                                              ? chosen->menu()->actions()
                                              : QList<QAction*>();
            items.clear();
            for (QAction* action : inner) {
                items.append({action->text(), action->isEnabled()});
            }
            const auto found = std::ranges::find(inner, path.back(), &QAction::text);
            chosen = found != inner.end() && (*found)->isEnabled() ? *found : nullptr;
        }
        menu.close();
        if (chosen != nullptr) {
            chosen->trigger();
        }
    });
    return items;
}

// Asks the widget for its context menu at a point, as a right click does.
inline void right_click(QWidget& widget, QPoint at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
}

// Opens the widget's context menu at a point, as a right click does, and hands it to `look`.
inline bool look_at_context_menu(QWidget& widget, QPoint at,
                                 const std::function<void(QMenu&)>& look) {
    return look_at_menu([&] { right_click(widget, at); }, look);
}

// Whether every digit of the first number in an item ("Leave out hint 11", "11: ( 130 , 110 )
// NE") is a key that items above it have taken: a hint's item may then go without a key.
inline bool digits_taken(const QString& item, const QMap<int, QString>& taken) {
    const QString number = QRegularExpression(R"(\d+)").match(item).captured();
    return !number.isEmpty() && std::ranges::all_of(number, [&](QChar digit) {
        return taken.contains(Qt::Key_0 + digit.digitValue());
    });
}

// What is wrong with the access keys of a menu and of its submenus, one line for each item at
// fault: an item without a key (but for a hint's item whose digits are all taken), a key
// another item of its menu has too, or a key that not every keyboard types (only A to Z and 0
// to 9 do). Empty when every item has a sound key.
inline QStringList access_key_faults(const QMenu& menu) {
    QStringList faults;
    QMap<int, QString> taken;  // each key, with the item that has it
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            continue;
        }
        const QString& item = action->text();
        const QKeySequence sequence = QKeySequence::mnemonic(item);
        const int key = sequence.isEmpty() ? 0 : sequence[0].key();
        if (key == 0) {
            if (!digits_taken(item, taken)) {
                faults.append("no access key: " + item);
            }
        } else if (!(key >= Qt::Key_A && key <= Qt::Key_Z) &&
                   !(key >= Qt::Key_0 && key <= Qt::Key_9)) {
            faults.append("a key not on every keyboard: " + item);
        } else if (taken.contains(key)) {
            faults.append("the key of " + taken[key] + ": " + item);
        } else {
            taken.insert(key, item);
        }
        if (action->menu() != nullptr) {
            faults += access_key_faults(*action->menu());
        }
    }
    return faults;
}

// Opens the widget's context menu at a point, as a right click does, and chooses an item.
inline QList<std::pair<QString, bool>> choose_from_context_menu(QWidget& widget, QPoint at,
                                                                const QString& item) {
    return choose_from_menu([&] { right_click(widget, at); }, item);
}

// Runs the event loop until the program ends, or fails after a few seconds instead of hanging.
inline int exit_code_of_loop(const std::function<void()>& action) {
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(5000);
    QTimer::singleShot(0, action);
    return QCoreApplication::exec();
}

}  // namespace orvel::testing
