// A fresh main window for each test, created and started as the program does it.
#pragma once

#include "platform/text.h"
#include "wizard/main_window.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// Pictures of the window go next to the test binary, for a reader to look at; those drawn at
// another display scale than 100 % into a folder of their own, such as pictures/scale-200.
inline void SavePicture(QWidget* window, const QString& name) {
    QString folder = QCoreApplication::applicationDirPath() + "/pictures";
    const qreal ratio = window->devicePixelRatioF();
    if (!qFuzzyCompare(ratio, 1.0)) {
        folder += QStringLiteral("/scale-%1").arg(qRound(ratio * 100));
    }
    QDir().mkpath(folder);
    window->grab().save(folder + "/" + name + ".png");
}

// What a modal message box said, taken when it opens and answered with OK.
struct SeenMessage {
    QMessageBox::Icon icon;
    QString text;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<wizard::TForm1>();
        form->DoCreate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QApplication::setActiveWindow(form.get());
    }

    void TearDown() override { form.reset(); }

    // Types text into the focused control, one key press and release per character.
    static void Type(QWidget* target, const QString& keys) {
        for (QChar c : keys) {
            QTest::keyClick(target, c.toLatin1());
        }
    }

    void ClickNext() { QTest::mouseClick(form->Button2, Qt::LeftButton); }
    void ClickBack() { QTest::mouseClick(form->Button1, Qt::LeftButton); }

    // Runs action, answering every message box it opens with OK, and returns what they said.
    std::vector<SeenMessage> AnsweringMessages(const std::function<void()>& action) {
        std::vector<SeenMessage> seen;
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(10);
        QObject::connect(timer.get(), &QTimer::timeout, [&seen] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen.push_back({box->icon(), box->text()});
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer->start();
        action();
        timer->stop();
        return seen;
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (auto* label : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5,
                            form->Label6, form->Label7}) {
            lines.push_back(label->Caption());
        }
        return lines;
    }

    std::unique_ptr<wizard::TForm1> form;
};

} // namespace testing_support
