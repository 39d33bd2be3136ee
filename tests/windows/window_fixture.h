// The fixture every window test shares: a fresh main window, shown and active, for each test
// function, gone again after it.
#pragma once

#include <QObject>
#include <QTest>
#include <memory>

#include "windows/form1.h"

namespace orvel::testing {

class MainWindowFixture : public QObject {
    Q_OBJECT

  protected:
    std::unique_ptr<Form1> form_;

  private slots:
    void init() {
        form_ = std::make_unique<Form1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() { form_.reset(); }
};

}  // namespace orvel::testing
