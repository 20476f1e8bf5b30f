// A fresh main window for each test, created and started as the program does it, and driven
// through the back end's test driver.
#pragma once

#include "driver.h"
#include "game_window.h"
#include "wizard/main_window.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<wizard::TForm1>();
        StartWindow(*driver, *form);
    }

    void TearDown() override { form.reset(); }

    // Gives control the focus and types text into it, one key press and release a character.
    void TypeInto(platform::TControl& control, std::string_view text) {
        control.SetFocus();
        driver->Type(text);
    }

    // Selects all of the focused field's text, as Home and Shift+End do.
    void SelectAll() {
        driver->Press(Key::Home);
        driver->Press(Key::End, kShift);
    }

    bool HasFocus(const platform::TControl& control) const {
        return driver->Focused(*form) == &control;
    }

    void ClickNext() { driver->Click(*form->Button2); }
    void ClickBack() { driver->Click(*form->Button1); }

    std::vector<SeenMessage> AnsweringMessages(const std::function<void()>& action) {
        return driver->AnsweringMessages(action);
    }

    void SavePicture(const std::string& name) { driver->SavePicture(*form, name); }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (auto* label : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5,
                            form->Label6, form->Label7}) {
            lines.push_back(label->Caption());
        }
        return lines;
    }

    std::unique_ptr<WindowDriver> driver = MakeDriver();
    std::unique_ptr<wizard::TForm1> form;
};

} // namespace testing_support
