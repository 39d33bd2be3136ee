// The help window: six pages in a ring, and the way back to the main window.
#pragma once

#include <span>

#include <QWidget>

#include "help/help_pager.h"
#include "windows/toolkit.h"

class QFrame;
class QLabel;
class QPushButton;

namespace orvel {

class HelpWindow : public QWidget {
  public:
    // The pager opens at page 1 before the window first shows.
    explicit HelpWindow(QWidget& main_window);

  protected:
    // The window offers no close control; a close asked for anyway (Alt+F4) acts as Return, as
    // Escape does.
    void closeEvent(QCloseEvent* event) override;
    // The keyboard starts on Return every time the help opens.
    void showEvent(QShowEvent* event) override;

  private:
    static std::span<const toolkit::LayoutRow<HelpWindow>> layout();

    void load();
    void show_previous_page();
    void show_next_page();
    void return_to_map();
    void show_page();

    QLabel* title_;  // the title
    QFrame* Line5;
    QFrame* Line6;
    QFrame* Line3;
    QLabel* page_text_;  // the page body
    QFrame* Line2;
    QFrame* Line1;
    QFrame* Line4;
    QPushButton* previous_button_;
    QLabel* page_label_;
    QPushButton* next_button_;
    QPushButton* return_button_;  // "Return"; its object name is "return_button"

    QWidget& main_window_;
    HelpPager pager_;
};

}  // namespace orvel
