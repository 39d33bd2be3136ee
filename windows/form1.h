// The main window: the sewer map with the overlay of hints, the boxes for a hint, and the two
// lookups.
#pragma once

#include <memory>
#include <span>

#include "common/types.h"
#include "locator/observation_log.h"
#include "windows/picture_window.h"
#include "windows/toolkit.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvel {

class Form2;

class Form1 : public toolkit::PictureWindow {
  public:
    Form1();
    ~Form1() override;

  protected:
    // Closing the window ends the program, even while a hidden help window exists.
    void closeEvent(QCloseEvent* event) override;

  private:
    static std::span<const toolkit::LayoutRow<Form1>> layout();

    void Button_Click();
    void Command5_Click();
    void Command3_Click();
    void Command4_Click();
    void Command1_Click();
    void Command2_Click();
    void validate_box(QLineEdit& box);
    Direction chosen_direction() const;

    QLabel* Label9;         // credits
    QPushButton* Command4;  // "Help!"
    QPushButton* Command3;  // "Quit"
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* txtX;  // first coordinate
    QLineEdit* txtY;  // second coordinate
    QLabel* Label4;
    QRadioButton* Option2;  // NW
    QRadioButton* Option1;  // NE
    QRadioButton* Option4;  // SW
    QRadioButton* Option3;  // SE
    QPushButton* Button;    // "Draw"
    QPushButton* Command5;  // "Reset"
    QLabel* Label6;
    QLineEdit* Text4;       // sewer level
    QPushButton* Command1;  // "Show"
    QLabel* Label7;         // Ratling level
    QLabel* Label8;         // mushrooms
    QLabel* Label1;
    QLineEdit* Text1;       // character's level
    QPushButton* Command2;  // "Where?"
    QLabel* Label5;         // starting area advice

    ObservationLog log_;
    std::unique_ptr<Form2> help_;  // created by the first Help!
};

}  // namespace orvel
