/*
 * Passes start-up, the message loop and error display to the back end's function table, and keeps
 * a plain pointer beside the owning one so that free functions can reach the main form.
 */
#include "platform/application.h"

#include "platform/forms.h"

namespace platform {

namespace {

TForm* mainForm = nullptr;

} // namespace

TApplication::TApplication(int& argc, char** argv) {
    kApplicationFunctions.attach(*this, argc, argv);
}

TApplication::~TApplication() {
    // This body runs before the members are destroyed, so MainForm() already gives nullptr while
    // the form is being taken down.
    platform::mainForm = nullptr;
}

void TApplication::ReleaseNative::operator()(Native* made) const {
    kApplicationFunctions.release(made);
}

void TApplication::Initialize() {
    kApplicationFunctions.initialize(*this);
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    mainForm = std::move(form);
    platform::mainForm = mainForm.get();
}

int TApplication::Run() {
    return kApplicationFunctions.run(*this);
}

TForm* MainForm() {
    return mainForm;
}

void ShowException(const rtl::Exception& error) {
    kApplicationFunctions.showException(error);
}

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const rtl::Exception& error) {
        ShowException(error);
    }
}

} // namespace platform
