#include "platform/application.h"

#include "platform/forms.h"
#include "platform/rules.h"
#include "platform/win32/native.h"
#include "platform/win32/resources.h"
#include "platform/win32/text.h"

namespace platform {
namespace win32 {
namespace {

TForm* mainForm = nullptr;

// The program's title from its resources, which the error box of the message loop carries.
std::wstring ProgramTitle() {
    const wchar_t* text = nullptr;
    // With no buffer, LoadString hands out the resource's own read-only text.
    const int length =
        LoadStringW(GetModuleHandleW(nullptr), kProgramTitle, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? std::wstring(text, static_cast<std::size_t>(length)) : L"Rovidex";
}

} // namespace

TForm* MainForm() {
    return mainForm;
}

} // namespace win32

void ShowException(const rtl::Exception& error) {
    win32::ShowMessageBox(win32::WidenLines(ExceptionText(error)), win32::ProgramTitle(),
                          MB_ICONERROR);
}

// Windows offers every program its window system, so there is nothing to check or connect.
struct TApplication::Native {};

TApplication::TApplication(int& /*argc*/, char** /*argv*/) : native(std::make_unique<Native>()) {}

TApplication::~TApplication() {
    win32::mainForm = nullptr;
}

void TApplication::Initialize() {
    win32::PrepareWindowing();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    mainForm = std::move(form);
    win32::mainForm = mainForm.get();
}

int TApplication::Run() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        win32::ProcessMessage(message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace platform
