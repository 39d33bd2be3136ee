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

class Form2 : public QWidget {
  public:
    // The pager opens at page 1 before the window first shows.
    explicit Form2(QWidget& main_window);

  protected:
    // The window offers no close control; a close asked for anyway (Alt+F4) acts as Return.
    void closeEvent(QCloseEvent* event) override;
    // The keyboard starts on Return every time the help opens.
    void showEvent(QShowEvent* event) override;

  private:
    static std::span<const toolkit::LayoutRow<Form2>> layout();

    void Form_Load();
    void prev_Click();
    void nex_Click();
    void return_Click();
    void show_page();

    QLabel* Label2;  // the title
    QFrame* Line5;
    QFrame* Line6;
    QFrame* Line3;
    QLabel* Label1;  // the page body
    QFrame* Line2;
    QFrame* Line1;
    QFrame* Line4;
    QPushButton* prev;
    QLabel* page;
    QPushButton* nex;
    QPushButton* return_;  // "Return"; its object name is "return"

    QWidget& main_window_;
    HelpPager pager_;
};

}  // namespace orvel
