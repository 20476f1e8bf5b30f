// The window tests' driver on the page: every key, click and pointer move is trusted input that
// the browser itself delivers. The test's call stack waits (Asyncify) while the page's
// controller (tests/web/window_tests.test.mjs, through playwright-core) asks the browser for
// the input; the page's events then reach the back end as a player's do.
//
// A page has one call stack to suspend: while the test waits for its input, a message box that
// a handler opens would have to suspend it a second time, which Asyncify cannot. The page then
// answers the box with OK at once and keeps what it said, which AnsweringMessages reads; the
// page suite clicks the real box of the built page.
#include "driver.h"
#include "platform/input.h"
#include "platform/web/native.h"
#include "rtl/utf16.h"
#include "utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <emscripten.h>
#include <gtest/gtest.h>
#include <sstream>

// The boxes the page has answered since it was last asked, each as its error flag, whether the
// window was minimised then, the window's caption then, the box's title and its text,
// separated by the character 31, the boxes by the character 30; UTF-8, made with malloc.
EM_JS(char*, web_driver_take_boxes, (), {
    const text = window.rovidexAnsweredBoxes()
                     .map(function(box) {
                         return [
                             box.error ? "1" : "0", box.minimised ? "1" : "0", box.caption,
                             box.title, box.text
                         ]
                             .join(String.fromCharCode(31));
                     })
                     .join(String.fromCharCode(30));
    const length = lengthBytesUTF8(text) + 1;
    const copy = _malloc(length);
    stringToUTF8(text, copy, length);
    return copy;
});

// Hands a request to the page's controller and waits for its answer (UTF-8, made with malloc).
EM_JS(char*, web_driver_request, (const char* request), {
    return Asyncify.handleSleep(function(wakeUp) {
        window.rovidexDriver(UTF8ToString(request)).then(function(answer) {
            const length = lengthBytesUTF8(answer) + 1;
            const copy = _malloc(length);
            stringToUTF8(answer, copy, length);
            wakeUp(copy);
        });
    });
});

namespace testing_support {
namespace {

// Told of each box the page answers at once while the test waits (see the top of this file).
const std::function<void(const WindowDriver::OpenedMessage&)>* boxWatcher = nullptr;

// Code page 1252 as UTF-8, which the controller's requests carry.
std::string Utf8(std::string_view text) {
    std::string out;
    for (const char16_t c : rtl::ToUtf16(text)) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// One request, its fields separated by tabs.
std::string Ask(std::initializer_list<std::string> fields) {
    std::string request;
    for (const std::string& field : fields) {
        if (!request.empty()) {
            request += '\t';
        }
        request += field;
    }
    char* answer = web_driver_request(request.c_str());
    std::string text(answer);
    std::free(answer);
    return text;
}

std::string KeyName(Key key) {
    switch (key) {
    case Key::Tab:
        return "Tab";
    case Key::Enter:
        return "Enter";
    case Key::Escape:
        return "Escape";
    case Key::Backspace:
        return "Backspace";
    case Key::Delete:
        return "Delete";
    case Key::Insert:
        return "Insert";
    case Key::Left:
        return "ArrowLeft";
    case Key::Right:
        return "ArrowRight";
    case Key::Up:
        return "ArrowUp";
    case Key::Down:
        return "ArrowDown";
    case Key::Home:
        return "Home";
    case Key::End:
        return "End";
    case Key::Alt:
        return "Alt";
    case Key::Space:
        return "Space";
    }
    return "Tab";
}

std::string Modifiers(platform::TShiftState shift) {
    std::string out;
    if ((shift & kCtrl) != 0) {
        out += "Control+";
    }
    if ((shift & kAlt) != 0) {
        out += "Alt+";
    }
    if ((shift & kShift) != 0) {
        out += "Shift+";
    }
    return out;
}

// A letter or digit key by the name the browser gives its place on the keyboard.
std::string KeyOf(char letter) {
    const bool digit = letter >= '0' && letter <= '9';
    return (digit ? "Digit" : "Key") + std::string(1, letter);
}

std::string Element(const platform::TControl& control) {
    return std::to_string(control.GetNative().element);
}

std::string Element(const platform::TForm& form) {
    return std::to_string(form.GetNative().element);
}

std::vector<int> Numbers(const std::string& text) {
    std::vector<int> numbers;
    std::istringstream in(text);
    double value = 0;
    while (in >> value) {
        numbers.push_back(static_cast<int>(std::lround(value)));
    }
    return numbers;
}

void Watching(const std::function<void()>& action,
              const std::function<void(const WindowDriver::OpenedMessage&)>& opened) {
    const std::function<void(const WindowDriver::OpenedMessage&)>* outer = boxWatcher;
    boxWatcher = &opened;
    action();
    boxWatcher = outer;
}

class WebDriver final : public WindowDriver {
public:
    void Started(platform::TForm& form) override {
        // The page paints the window only once the running script yields: that is its first
        // coming on the screen.
        if (firstLook && lookFor == &form) {
            auto look = std::move(firstLook);
            firstLook = nullptr;
            look();
        }
        Ask({"settle"});
    }

    void WhenFirstShown(platform::TForm& form, std::function<void()> look) override {
        lookFor = &form;
        firstLook = std::move(look);
    }

    void Type(std::string_view text) override { Ask({"type", Utf8(text)}); }

    void Press(Key key, platform::TShiftState shift) override {
        Ask({"press", Modifiers(shift) + KeyName(key)});
    }

    void PressLetter(char letter, platform::TShiftState shift) override {
        Ask({"press", Modifiers(shift) + KeyOf(letter)});
    }

    void KeyDown(char letter) override { Ask({"down", KeyOf(letter)}); }
    void KeyUp(char letter) override { Ask({"up", KeyOf(letter)}); }

    void Click(platform::TControl& control) override {
        Ask({"click", Element(control), "0.5", "0.5"});
    }

    // A page cannot open the field's own context menu for a test: the menu's Paste is the
    // browser's paste, which Shift+Insert also gives, into the field that has the focus.
    void PasteFromMenu(platform::TEdit& /*field*/) override { Ask({"press", "Shift+Insert"}); }

    void SetClipboard(std::string_view text) override { Ask({"set-clipboard", Utf8(text)}); }
    rtl::AnsiString Clipboard() override {
        return rtl::FromUtf16(Utf16FromUtf8(Ask({"clipboard"})));
    }
    rtl::AnsiString ClipboardAsHeld() override {
        return rtl::FromUtf16(Utf16FromUtf8(Ask({"clipboard-as-held"})));
    }
    std::string_view NativeLineEnd() override { return "\n"; }

    bool ClickMenuEntry(platform::TControl& control, std::string_view caption) override {
        const std::string answer = Ask({"menu-entry", Element(control), Utf8(caption)});
        EXPECT_NE(answer, "no menu") << "no context menu opened";
        return answer == "clicked";
    }

    platform::TControl* Focused(platform::TForm& form) override {
        return platform::FocusedControl(form);
    }

    void FocusWindowItself(platform::TForm& form) override { Ask({"focus-window", Element(form)}); }

    void MinimiseAndRestore(platform::TForm& form) override {
        Ask({"minimise-and-restore", Element(form)});
    }

    std::vector<SeenMessage> AnsweringMessages(const std::function<void()>& action) override {
        std::vector<SeenMessage> seen;
        Watching(action, [&seen](const OpenedMessage& opened) { seen.push_back(opened.message); });
        return seen;
    }

    rtl::AnsiString HintOver(platform::TForm& form, platform::TControl* control) override {
        const std::string lines =
            Ask({"hint", control != nullptr ? Element(*control) : Element(form)});
        rtl::AnsiString hint = rtl::FromUtf16(Utf16FromUtf8(lines));
        for (char& c : hint) {
            if (c == '\n') {
                c = platform::kLineBreak;
            }
        }
        return hint;
    }

    Bounds BoundsOf(platform::TControl& control) override {
        const std::vector<int> n = Numbers(Ask({"bounds", Element(control)}));
        return n.size() == 4 ? Bounds{n[0], n[1], n[2], n[3]} : Bounds{};
    }

    Bounds ClientBounds(platform::TForm& form) override {
        const std::vector<int> n = Numbers(Ask({"client", Element(form)}));
        return n.size() == 4 ? Bounds{n[0], n[1], n[2], n[3]} : Bounds{};
    }

    int DistanceFromScreenCentre(platform::TForm& form) override {
        return std::atoi(Ask({"distance-from-centre", Element(form)}).c_str());
    }

    bool FixedSizeWithoutMaximise(platform::TForm& form) override {
        return Ask({"fixed-size", Element(form)}) == "yes";
    }

    bool HasIcon(platform::TForm& form) override { return Ask({"icon", Element(form)}) == "yes"; }

    WindowSpeech SpokenWindow(platform::TForm& form) override {
        const std::string spoken = Ask({"spoken", Element(form)});
        const std::size_t name = spoken.find('\x1e');
        const std::size_t description = spoken.find('\x1e', name + 1);
        if (name == std::string::npos || description == std::string::npos) {
            return {};
        }
        return {spoken.substr(0, name) == "dialog",
                Narrow(spoken.substr(name + 1, description - name - 1)),
                Narrow(spoken.substr(description + 1))};
    }

    rtl::AnsiString SpokenDescription(platform::TControl& control) override {
        const std::string spoken = Ask({"spoken", Element(control)});
        const std::size_t description = spoken.rfind('\x1e');
        return description == std::string::npos ? rtl::AnsiString()
                                                : Narrow(spoken.substr(description + 1));
    }

    rtl::AnsiString AccessibleName(platform::TControl& control) override {
        const std::string spoken = Ask({"spoken", Element(control)});
        const std::size_t name = spoken.find('\x1e');
        const std::size_t description = spoken.find('\x1e', name + 1);
        return name == std::string::npos || description == std::string::npos
                   ? rtl::AnsiString()
                   : Narrow(spoken.substr(name + 1, description - name - 1));
    }

    void
    AnsweringMessagesAsTheyOpen(platform::TForm& /*form*/, const std::function<void()>& action,
                                const std::function<void(const OpenedMessage&)>& opened) override {
        Watching(action, opened);
    }

    Appearance AppearanceOf(platform::TForm& form) override {
        const std::vector<int> n = Numbers(Ask({"appearance", Element(form)}));
        if (n.size() != 5) {
            return {};
        }
        return {n[0] != 0, n[1] != 0, n[2] != 0, n[3] != 0, n[4] != 0};
    }

    bool Active(platform::TForm& form) override { return Ask({"active", Element(form)}) == "yes"; }

    // The page writes down each caption as the window shows it, with the window's look then,
    // from its own record of the window; the record takes them as it is read.
    class WebCaptionRecord : public CaptionRecord {
    public:
        explicit WebCaptionRecord(platform::TForm& watched) : form(watched) {
            Ask({"record-captions", "on"});
        }
        ~WebCaptionRecord() override { Ask({"record-captions", "off"}); }

        const std::vector<CaptionChange>& Changes() override {
            const std::string shown = Ask({"captions-shown", Element(form)});
            std::size_t at = 0;
            while (at < shown.size()) {
                const std::size_t end = std::min(shown.find('\x1e', at), shown.size());
                const std::size_t unit = shown.find('\x1f', at);
                const std::vector<int> n = Numbers(shown.substr(unit + 1, end - unit - 1));
                changes.push_back(
                    {rtl::FromUtf16(Utf16FromUtf8(shown.substr(at, unit - at))),
                     {n.at(0) != 0, n.at(1) != 0, n.at(2) != 0, n.at(3) != 0, n.at(4) != 0}});
                at = end + 1;
            }
            return changes;
        }

    private:
        platform::TForm& form;
    };

    std::unique_ptr<CaptionRecord> RecordCaptions(platform::TForm& form) override {
        return std::make_unique<WebCaptionRecord>(form);
    }

    int TextWidth(platform::TControl& control, std::string_view text) override {
        return std::atoi(Ask({"text-width", Element(control), Utf8(text)}).c_str());
    }

    int TextAreaWidth(platform::TControl& control) override {
        return std::atoi(Ask({"text-area-width", Element(control)}).c_str());
    }

    void SavePicture(platform::TForm& /*form*/, const std::string& name) override {
        Ask({"picture", name});
    }

    // ---- The soak's part: the random player's strokes, clicks and drops.

    // The held key's repeats are the browser's trusted key presses marked as the keyboard's
    // automatic repeat, as a key held down gives them.
    void KeystrokeDown(const Keystroke& stroke) override {
        Ask({"stroke-down", StrokeName(stroke), std::to_string(stroke.repeats)});
    }

    platform::TControl* KeystrokeUp(platform::TForm& form, const Keystroke& stroke) override {
        Ask({"stroke-up", StrokeName(stroke)});
        // Text that comes as an input method sends it has no key to release.
        return IsInputMethodText(stroke) ? nullptr : Focused(form);
    }

    void ClickAt(platform::TForm& form, platform::TControl* control, double x, double y) override {
        Ask({"click", control != nullptr ? Element(*control) : Element(form), std::to_string(x),
             std::to_string(y)});
    }

    // Chromium's trusted double-click: two presses and releases, the second counted as the
    // double-click's second click.
    void DoubleClickAt(platform::TForm& form, platform::TControl* control, double x,
                       double y) override {
        Ask({"double-click", control != nullptr ? Element(*control) : Element(form),
             std::to_string(x), std::to_string(y)});
    }

    void DropText(platform::TControl& control, std::string_view utf8, double x, double y) override {
        Ask({"drop", Element(control), std::string(utf8), std::to_string(x), std::to_string(y)});
    }

    void SetClipboardUtf8(std::string_view utf8) override {
        Ask({"set-clipboard", std::string(utf8)});
    }

    std::vector<SeenMessage> AnsweringMessages(const std::function<void()>& action,
                                               const std::function<Answer()>& /*choose*/) override {
        return AnsweringMessages(action);
    }

    bool Minimised(platform::TForm& form) override { return form.GetNative().minimised; }
    bool MessageBoxOpen() override { return Ask({"box-open"}) == "yes"; }

private:
    static rtl::AnsiString Narrow(const std::string& utf8) {
        return rtl::FromUtf16(Utf16FromUtf8(utf8));
    }

    // A character that no key of the browser's keyboard (US English) types, such as an accented
    // letter: it arrives as an input method sends it, without any key going down or up.
    static bool IsInputMethodText(const Keystroke& stroke) {
        return !stroke.character.empty() && !TypedByKey(stroke);
    }

    static bool TypedByKey(const Keystroke& stroke) {
        if (stroke.character.size() != 1) {
            return false;
        }
        const char c = stroke.character[0];
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    static std::string StrokeName(const Keystroke& stroke) {
        if (TypedByKey(stroke)) {
            // The key's place, with the stroke's Shift for a capital: as a player types it.
            const char c = stroke.character[0];
            return Modifiers(stroke.shift) +
                   KeyOf(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
        }
        if (!stroke.character.empty()) {
            return "text:" + stroke.character;
        }
        if (stroke.letter != 0) {
            return Modifiers(stroke.shift) + KeyOf(stroke.letter);
        }
        return Modifiers(stroke.shift) + KeyName(stroke.key);
    }

    platform::TForm* lookFor = nullptr;
    std::function<void()> firstLook;
};

} // namespace

// The page calls this as it answers a box, while the handler that opened it still runs.
extern "C" EMSCRIPTEN_KEEPALIVE void rovidex_driver_box_opened() {
    char* taken = web_driver_take_boxes();
    const std::string boxes(taken);
    std::free(taken);
    std::size_t at = 0;
    while (at < boxes.size()) {
        std::size_t end = boxes.find('\x1e', at);
        if (end == std::string::npos) {
            end = boxes.size();
        }
        std::vector<std::string> fields;
        std::size_t from = at;
        for (int i = 0; i < 4; ++i) {
            const std::size_t unit = boxes.find('\x1f', from);
            fields.push_back(boxes.substr(from, unit - from));
            from = unit + 1;
        }
        fields.push_back(boxes.substr(from, end - from));
        const WindowDriver::OpenedMessage opened{{fields[0] == "1",
                                                  rtl::FromUtf16(Utf16FromUtf8(fields[4])),
                                                  rtl::FromUtf16(Utf16FromUtf8(fields[3]))},
                                                 true,
                                                 fields[1] == "1",
                                                 rtl::FromUtf16(Utf16FromUtf8(fields[2]))};
        if (boxWatcher != nullptr) {
            (*boxWatcher)(opened);
        } else {
            ADD_FAILURE() << "a message box the test did not expect: " << opened.message.text;
        }
        at = end + 1;
    }
}

std::unique_ptr<WindowDriver> MakeDriver() {
    return std::make_unique<WebDriver>();
}

} // namespace testing_support
