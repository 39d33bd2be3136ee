// The small window for play beside the game: the boxes, the four directions, Draw and one line
// that says what to do next, in a strip the player keeps above the game's window. It takes the
// main window's place while the player wants it, and keeps nothing of the hunt of its own: the
// main window draws with its boxes and tells it the line.
#pragma once

#include <QList>
#include <span>

#include <QString>
#include <QWidget>

#include "windows/hint_entry.h"
#include "windows/toolkit.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvel {

class SmallWindow : public QWidget {
  public:
    // `menu` holds the items of the context menu, which work by their shortcuts here too;
    // `back` brings the main window back, when the player closes this one too.
    SmallWindow(std::span<QAction* const> menu, QAction& back);

    HintEntry entry() const;
    // Says what to do next.
    void show_next_step(const QString& text);
    // Opens with its frame's top-right corner where the main window's frame has its, as far as
    // the screen allows: wholly on the screen.
    void open_at_corner_of(const QWidget& main_window);
    void keep_above_others(bool above);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    static std::span<const toolkit::LayoutRow<SmallWindow>> layout();

    QList<QAction*> menu_;
    QAction& back_;
    QLineEdit* x_box_;  // first coordinate
    QLineEdit* y_box_;  // second coordinate
    QRadioButton* nw_option_;
    QRadioButton* ne_option_;
    QRadioButton* sw_option_;
    QRadioButton* se_option_;
    QPushButton* draw_button_;  // "Draw"
    QLabel* next_step_;         // what to do next, as the main window's caption says it
};

}  // namespace orvel
