// The window tests' driver on the null back end, which has no window system: the driver is the
// keyboard, the mouse and the toolkit's own line edit. Every key, character, paste, drop and
// click goes through the input rules (platform/input.h) as a real back end reports its
// toolkit's events, and the driver does what their answer says; what the rules leave to the
// toolkit (moving the caret, deleting, pasting as usual, Space's press on a button) it does as
// a one-line field and a push button do. What it reads back is the state the back end keeps.
#include "driver.h"
#include "platform/input.h"
#include "platform/null/native.h"
#include "rtl/utf16.h"
#include "utf8.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace testing_support {
namespace {

using platform::TControl;
using platform::TForm;
using Native = platform::TControl::Native;

// The spin field's arrows: this many pixels at its right.
constexpr int kSpinArrowsWidth = 16;
// A field's text starts this far inside its left edge.
constexpr int kFieldMargin = 3;

bool IsField(const TControl& control) {
    return dynamic_cast<const platform::TEdit*>(&control) != nullptr ||
           dynamic_cast<const platform::TSpinEdit*>(&control) != nullptr;
}

// A key as the keyboard sends it: what the rules see of it, and which key it is.
struct KeyEvent {
    platform::KeyPress press;
    Key key = Key::Tab;
    bool special = false; // key names it; otherwise it is a character's key
    std::uint16_t code = 0;
};

KeyEvent CharacterKey(char typed, char letter, platform::TShiftState shift) {
    KeyEvent event;
    platform::KeyStroke& stroke = event.press.stroke;
    stroke.ctrl = (shift & kCtrl) != 0;
    stroke.alt = (shift & kAlt) != 0;
    event.press.shift = (shift & kShift) != 0;
    stroke.letter = letter;
    stroke.kind = platform::KeyStroke::Kind::Character;
    // Ctrl and a letter types the letter's control character; AltGr (Ctrl and Alt) what it
    // shows.
    stroke.text =
        stroke.ctrl && !stroke.alt && letter != 0 ? static_cast<char>(letter - 'A' + 1) : typed;
    event.code =
        static_cast<std::uint16_t>(letter != 0 ? letter : static_cast<unsigned char>(typed));
    return event;
}

KeyEvent SpecialKey(Key key, platform::TShiftState shift);

// A character's key, as Type presses it; a letter on its letter key.
KeyEvent TypedKey(char c) {
    using Kind = platform::KeyStroke::Kind;
    const struct {
        char c;
        Kind kind;
        Key key;
    } controls[] = {{'\b', Kind::Backspace, Key::Backspace},
                    {'\r', Kind::Enter, Key::Enter},
                    {'\x1b', Kind::Escape, Key::Escape},
                    {'\t', Kind::Tab, Key::Tab}};
    for (const auto& k : controls) {
        if (c == k.c) {
            KeyEvent event;
            event.press.stroke = {k.kind, c, 0, false, false};
            event.key = k.key;
            event.special = true;
            event.code = static_cast<std::uint16_t>(c);
            return event;
        }
    }
    if (c == ' ') {
        return SpecialKey(Key::Space, 0);
    }
    const char letter =
        c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : (c >= 'A' && c <= 'Z' ? c : 0);
    return CharacterKey(c, letter, 0);
}

// A letter or digit key with modifiers held: the letter typed in its case, or the digit.
KeyEvent LetterKey(char letter, platform::TShiftState shift) {
    const bool isLetter = letter >= 'A' && letter <= 'Z';
    const char typed =
        isLetter && (shift & kShift) == 0 ? static_cast<char>(letter - 'A' + 'a') : letter;
    return CharacterKey(typed, isLetter ? letter : 0, shift);
}

KeyEvent SpecialKey(Key key, platform::TShiftState shift) {
    using Kind = platform::KeyStroke::Kind;
    KeyEvent event;
    event.key = key;
    event.special = true;
    event.press.shift = (shift & kShift) != 0;
    platform::KeyStroke& stroke = event.press.stroke;
    stroke.ctrl = (shift & kCtrl) != 0;
    stroke.alt = (shift & kAlt) != 0 || key == Key::Alt;
    event.code = static_cast<std::uint16_t>(0x100 + static_cast<int>(key));
    switch (key) {
    case Key::Tab:
        stroke.kind = Kind::Tab;
        stroke.text = '\t';
        break;
    case Key::Enter:
        stroke.kind = Kind::Enter;
        stroke.text = '\r';
        break;
    case Key::Escape:
        stroke.kind = Kind::Escape;
        stroke.text = '\x1b';
        break;
    case Key::Backspace:
        stroke.kind = Kind::Backspace;
        stroke.text = '\b';
        break;
    case Key::Delete:
        stroke.kind = Kind::Delete;
        stroke.text = '\x7f';
        break;
    case Key::Space:
        stroke.kind = Kind::Character;
        stroke.text = ' ';
        break;
    case Key::Insert:
        event.press.insert = true;
        break;
    case Key::Left:
        event.press.arrow = platform::Arrow::Left;
        break;
    case Key::Right:
        event.press.arrow = platform::Arrow::Right;
        break;
    case Key::Up:
        event.press.arrow = platform::Arrow::Up;
        break;
    case Key::Down:
        event.press.arrow = platform::Arrow::Down;
        break;
    case Key::Home:
    case Key::End:
    case Key::Alt:
        break;
    }
    return event;
}

// The modifier keys a stroke holds, in the order they go down: Ctrl, Alt, Shift.
std::vector<platform::TShiftState> ModifierKeys(platform::TShiftState shift) {
    std::vector<platform::TShiftState> held;
    for (const platform::TShiftState flag : {kCtrl, kAlt, kShift}) {
        if ((shift & flag) != 0) {
            held.push_back(flag);
        }
    }
    return held;
}

// ---- The line edit: what a toolkit's one-line field does itself -----------------------------

std::size_t SelectionStart(const Native& n) {
    return std::min(n.anchor, n.caret);
}
std::size_t SelectionEnd(const Native& n) {
    return std::max(n.anchor, n.caret);
}

// Where a click or a drop x pixels into the field puts the caret: the nearest gap between
// characters.
std::size_t CaretAt(const Native& n, int x) {
    std::size_t best = 0;
    int bestDistance = std::abs(x - kFieldMargin);
    for (std::size_t i = 1; i <= n.text.size(); ++i) {
        const int at =
            kFieldMargin + platform::null::TextWidth(std::string_view(n.text).substr(0, i));
        if (std::abs(x - at) < bestDistance) {
            best = i;
            bestDistance = std::abs(x - at);
        }
    }
    return best;
}

// A one-line field holds one line: a text pasted or dropped goes in up to its first line break.
std::string_view FirstLine(std::string_view text) {
    return text.substr(0, std::min(text.find('\n'), text.find('\r')));
}

// The field's text with [from, to) replaced by what, cut to the field's length, and the caret
// after what went in.
std::pair<rtl::AnsiString, std::size_t> Replaced(const Native& n, std::size_t from, std::size_t to,
                                                 std::string_view what) {
    if (n.maxLength > 0) {
        const std::size_t kept = n.text.size() - (to - from);
        const std::size_t room =
            kept >= static_cast<std::size_t>(n.maxLength) ? 0 : n.maxLength - kept;
        what = what.substr(0, room);
    }
    rtl::AnsiString text = n.text;
    text.replace(from, to - from, what);
    return {text, from + what.size()};
}

// The player changed the field's text: the rules judge it, and the field keeps what it had
// when they refuse it. Returns whether the text changed.
bool Change(TControl& field, const std::pair<rtl::AnsiString, std::size_t>& change, bool typed) {
    Native& n = field.GetNative();
    if (change.first == n.text || !platform::TakesText(field, change.first, typed)) {
        return false;
    }
    n.text = change.first;
    n.anchor = n.caret = change.second;
    platform::TextChanged(field);
    return true;
}

void Insert(TControl& field, std::string_view what, bool typed) {
    const Native& n = field.GetNative();
    Change(field, Replaced(n, SelectionStart(n), SelectionEnd(n), what), typed);
}

void DeleteSelectionOr(TControl& field, std::size_t from, std::size_t to) {
    const Native& n = field.GetNative();
    if (n.anchor != n.caret) {
        from = SelectionStart(n);
        to = SelectionEnd(n);
    }
    if (from < to) {
        Change(field, Replaced(n, from, to, ""), false);
    }
}

void CopySelection(const Native& n) {
    if (n.anchor != n.caret) {
        platform::null::Clipboard() = rtl::ToUtf16(std::string_view(n.text).substr(
            SelectionStart(n), SelectionEnd(n) - SelectionStart(n)));
    }
}

// Shift+Insert, Ctrl+V, the context menu's Paste: the rules see the whole text first.
void Paste(TControl& field) {
    const rtl::AnsiString text = rtl::FromUtf16(platform::null::Clipboard());
    if (!platform::Pasted(field, text)) {
        Insert(field, FirstLine(text), false);
    }
}

void MoveCaret(Native& n, std::size_t to, bool extend) {
    n.caret = to;
    if (!extend) {
        n.anchor = to;
    }
}

// What the field does with a key that the rules left to it.
void FieldKey(TControl& field, const KeyEvent& event) {
    Native& n = field.GetNative();
    const platform::KeyStroke& stroke = event.press.stroke;
    const bool shift = event.press.shift;
    const bool ctrl = stroke.ctrl && !stroke.alt;
    if (!event.special) {
        // Ctrl and a letter: the line edit's own commands. It has no undo.
        if (ctrl && stroke.letter == 'A') {
            n.anchor = 0;
            n.caret = n.text.size();
        } else if (ctrl && stroke.letter == 'C') {
            CopySelection(n);
        } else if (ctrl && stroke.letter == 'X') {
            CopySelection(n);
            DeleteSelectionOr(field, 0, 0);
        } else if (ctrl && stroke.letter == 'V') {
            Paste(field);
        }
        return;
    }
    const bool selection = n.anchor != n.caret;
    switch (event.key) {
    case Key::Backspace:
        DeleteSelectionOr(field, ctrl ? 0 : n.caret - std::min<std::size_t>(n.caret, 1), n.caret);
        break;
    case Key::Delete:
        if (shift) {
            CopySelection(n);
            DeleteSelectionOr(field, 0, 0);
        } else {
            DeleteSelectionOr(field, n.caret, std::min(n.text.size(), n.caret + 1));
        }
        break;
    case Key::Insert:
        if (shift && !ctrl) {
            Paste(field);
        } else if (ctrl && !shift) {
            CopySelection(n);
        }
        break;
    case Key::Home:
        MoveCaret(n, 0, shift);
        break;
    case Key::End:
        MoveCaret(n, n.text.size(), shift);
        break;
    case Key::Left:
        MoveCaret(n,
                  selection && !shift ? SelectionStart(n)
                                      : n.caret - std::min<std::size_t>(n.caret, 1),
                  shift);
        break;
    case Key::Right:
        MoveCaret(n, selection && !shift ? SelectionEnd(n) : std::min(n.text.size(), n.caret + 1),
                  shift);
        break;
    default:
        break;
    }
}

class NullDriver final : public WindowDriver {
public:
    NullDriver() {
        platform::null::SetMessageBoxAnswerer([this](const platform::null::MessageBox& box) {
            if (answering) {
                answering(box);
            } else {
                ADD_FAILURE() << "a message box the test did not expect: " << box.text;
            }
        });
    }
    ~NullDriver() override { platform::null::SetMessageBoxAnswerer(nullptr); }

    void Started(TForm& form) override {
        ASSERT_TRUE(form.GetNative().shown) << "the window was not shown";
        window = &form;
    }

    void WhenFirstShown(TForm& form, std::function<void()> look) override {
        form.GetNative().firstShown = std::move(look);
    }

    void Type(std::string_view text) override {
        for (const char c : text) {
            Stroke(TypedKey(c), 0);
        }
    }

    void Press(Key key, platform::TShiftState shift) override {
        Stroke(SpecialKey(key, shift), shift);
    }

    void PressLetter(char letter, platform::TShiftState shift) override {
        Stroke(LetterKey(letter, shift), shift);
    }

    void KeyDown(char letter) override { Down(LetterKey(letter, 0), false); }
    void KeyUp(char letter) override { Up(LetterKey(letter, 0), 0); }

    void Click(TControl& control) override { ClickAt(control.Owner(), &control, 0.5, 0.5); }

    void PasteFromMenu(platform::TEdit& field) override {
        if (MayTakeFocus(field)) {
            Paste(field);
        }
    }

    void SetClipboard(std::string_view text) override {
        platform::null::Clipboard() = rtl::ToUtf16(text);
    }
    rtl::AnsiString Clipboard() override {
        rtl::AnsiString text = ClipboardAsHeld();
        for (std::size_t at = 0; (at = text.find('\r', at)) != std::string::npos;) {
            if (at + 1 < text.size() && text[at + 1] == '\n') {
                text.erase(at, 1);
            } else {
                text[at] = '\n';
            }
        }
        return text;
    }
    rtl::AnsiString ClipboardAsHeld() override {
        return rtl::FromUtf16(platform::null::Clipboard());
    }
    std::string_view NativeLineEnd() override { return "\n"; }

    // Only the list has a context menu of the program's own: the two entries it was given.
    bool ClickMenuEntry(TControl& control, std::string_view caption) override {
        auto* list = dynamic_cast<platform::TListBox*>(&control);
        if (list == nullptr || list->CopyLinesCaption().empty()) {
            ADD_FAILURE() << "no context menu opened";
            return false;
        }
        if (platform::WithoutAccelerator(list->CopyLinesCaption()) == caption) {
            platform::CopyLines(*list);
            return true;
        }
        if (platform::WithoutAccelerator(list->CopyCommandsCaption()) == caption) {
            platform::CopyCommands(list->Owner());
            return true;
        }
        return false;
    }

    TControl* Focused(TForm& form) override { return platform::FocusedControl(form); }

    void FocusWindowItself(TForm& form) override { platform::FocusFormItself(form); }

    void MinimiseAndRestore(TForm& form) override {
        platform::null::Minimise(form, true);
        EXPECT_TRUE(form.GetNative().minimised) << "the window was not minimised";
        platform::null::Minimise(form, false);
        EXPECT_TRUE(Active(form)) << "the window was not restored and active";
    }

    std::vector<SeenMessage> AnsweringMessages(const std::function<void()>& action) override {
        return AnsweringMessages(action, [] { return Answer::ClickOk; });
    }

    // The window's hint, over the window and every control alike: none has one of its own.
    rtl::AnsiString HintOver(TForm& form, TControl* /*control*/) override {
        return form.GetNative().hint;
    }

    Bounds BoundsOf(TControl& control) override {
        const Native& n = control.GetNative();
        return {n.left, n.top, n.width, n.height};
    }
    Bounds ClientBounds(TForm& form) override {
        return {0, 0, form.GetNative().clientWidth, form.GetNative().clientHeight};
    }

    int DistanceFromScreenCentre(TForm& form) override {
        const TForm::Native& w = form.GetNative();
        const int dx = w.left + w.clientWidth / 2 - platform::null::kScreenWidth / 2;
        const int dy = w.top + w.clientHeight / 2 - platform::null::kScreenHeight / 2;
        return std::max(std::abs(dx), std::abs(dy));
    }

    bool FixedSizeWithoutMaximise(TForm& form) override {
        return !form.GetNative().resizable && !form.GetNative().maximiseBox;
    }

    bool HasIcon(TForm& form) override { return form.GetNative().icon; }

    WindowSpeech SpokenWindow(TForm& form) override {
        return {true, form.GetNative().caption, form.GetNative().description};
    }
    rtl::AnsiString SpokenDescription(TControl& control) override {
        return control.GetNative().description;
    }
    rtl::AnsiString AccessibleName(TControl& control) override { return control.GetNative().name; }

    // A null back end has no pixels to draw: no picture is written.
    void SavePicture(TForm& /*form*/, const std::string& /*name*/) override {}

    void
    AnsweringMessagesAsTheyOpen(TForm& form, const std::function<void()>& action,
                                const std::function<void(const OpenedMessage&)>& opened) override {
        Answering(action, [&](const platform::null::MessageBox& box) {
            opened({{box.error, box.text, box.title},
                    box.owner == &form,
                    form.GetNative().minimised,
                    form.GetNative().caption});
        });
    }

    Appearance AppearanceOf(TForm& form) override {
        const TForm::Native& w = form.GetNative();
        return {w.minimised, w.onTop, w.minimiseBox, w.systemMenu, w.shown};
    }

    bool Active(TForm& form) override {
        return form.GetNative().shown && !form.GetNative().minimised &&
               !platform::null::MessageBoxOpen() && platform::null::ActiveForm() == &form;
    }

    class NullCaptionRecord : public CaptionRecord {
    public:
        NullCaptionRecord(NullDriver& owner, TForm& watched) : form(watched) {
            form.GetNative().captionShown = [this, &owner] {
                changes.push_back({form.GetNative().caption, owner.AppearanceOf(form)});
            };
        }
        ~NullCaptionRecord() override { form.GetNative().captionShown = nullptr; }

    private:
        TForm& form;
    };

    std::unique_ptr<CaptionRecord> RecordCaptions(TForm& form) override {
        return std::make_unique<NullCaptionRecord>(*this, form);
    }

    int TextWidth(TControl& /*control*/, std::string_view text) override {
        return platform::null::TextWidth(text);
    }
    int TextAreaWidth(TControl& control) override { return control.GetNative().width; }

    // ---- The soak's part.

    void KeystrokeDown(const Keystroke& stroke) override {
        if (!InputMethodText(stroke)) {
            StrokeDown(EventOf(stroke), stroke.shift, stroke.repeats);
            return;
        }
        // Each character as an input method sends it, without a key.
        for (const char c : rtl::FromUtf16(Utf16FromUtf8(stroke.character))) {
            TControl* focused = window != nullptr ? Focused(*window) : nullptr;
            if (focused == nullptr || !IsField(*focused)) {
                continue;
            }
            if (const std::optional<char> taken = platform::InsertedWithoutKey(*focused, c)) {
                Insert(*focused, std::string_view(&*taken, 1), true);
            }
        }
    }

    TControl* KeystrokeUp(TForm& /*form*/, const Keystroke& stroke) override {
        return InputMethodText(stroke) ? nullptr : StrokeUp(EventOf(stroke), stroke.shift);
    }

    // The mouse hits the innermost shown control at the point, the one made last on top; a
    // label or a disabled control lets the window beneath take the click.
    void ClickAt(TForm& form, TControl* control, double x, double y) override {
        ClickWith(form, control, x, y, 1);
    }

    void DoubleClickAt(TForm& form, TControl* control, double x, double y) override {
        ClickWith(form, control, x, y, 1);
        ClickWith(form, control, x, y, 2);
    }

    // A drop puts the text where it lands; a field that is disabled takes none.
    void DropText(TControl& control, std::string_view utf8, double x, double /*y*/) override {
        if (!IsField(control) || !MayTakeFocus(control)) {
            return;
        }
        const rtl::AnsiString text = rtl::FromUtf16(Utf16FromUtf8(utf8));
        if (platform::Pasted(control, text)) {
            return;
        }
        const Native& n = control.GetNative();
        const std::size_t at = CaretAt(n, static_cast<int>(x * (n.width - 1)));
        Change(control, Replaced(n, at, at, FirstLine(text)), false);
    }

    void SetClipboardUtf8(std::string_view utf8) override {
        platform::null::Clipboard() = Utf16FromUtf8(utf8);
    }

    // OK is each box's only button: a click on it, Enter, Escape and Space all close it.
    std::vector<SeenMessage> AnsweringMessages(const std::function<void()>& action,
                                               const std::function<Answer()>& choose) override {
        std::vector<SeenMessage> seen;
        Answering(action, [&](const platform::null::MessageBox& box) {
            seen.push_back({box.error, box.text, box.title});
            choose();
        });
        return seen;
    }

    bool Minimised(TForm& form) override { return form.GetNative().minimised; }
    bool MessageBoxOpen() override { return platform::null::MessageBoxOpen(); }

private:
    static bool MayTakeFocus(const TControl& control) { return platform::MayTakeFocus(control); }

    // A character that no key of the keyboard types (beyond ASCII) comes from an input method.
    static bool InputMethodText(const Keystroke& stroke) {
        return !stroke.character.empty() &&
               !(stroke.character.size() == 1 && stroke.character[0] >= 0x20 &&
                 stroke.character[0] < 0x7F);
    }

    static KeyEvent EventOf(const Keystroke& stroke) {
        if (stroke.character == " ") {
            return SpecialKey(Key::Space, stroke.shift);
        }
        if (!stroke.character.empty()) {
            const char c = stroke.character[0];
            const char letter = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A')
                                                     : (c >= 'A' && c <= 'Z' ? c : 0);
            return CharacterKey(c, letter, stroke.shift);
        }
        if (stroke.letter != 0) {
            return LetterKey(stroke.letter, stroke.shift);
        }
        return SpecialKey(stroke.key, stroke.shift);
    }

    // A modifier key, with the modifiers held once it is down.
    static KeyEvent ModifierKey(platform::TShiftState modifier, platform::TShiftState held) {
        KeyEvent event;
        event.press.stroke.ctrl = (held & kCtrl) != 0;
        event.press.stroke.alt = (held & kAlt) != 0;
        event.press.shift = (held & kShift) != 0;
        event.special = true;
        event.key = Key::Alt; // a key that the field does nothing with
        event.code = static_cast<std::uint16_t>(0x200 + modifier);
        return event;
    }

    void Stroke(const KeyEvent& event, platform::TShiftState shift) {
        StrokeDown(event, shift, 0);
        StrokeUp(event, shift);
    }

    // The modifiers go down first, then the key, and a held key's repeats.
    void StrokeDown(const KeyEvent& event, platform::TShiftState shift, int repeats) {
        platform::TShiftState held = 0;
        for (const platform::TShiftState modifier : ModifierKeys(shift)) {
            held = static_cast<platform::TShiftState>(held | modifier);
            Down(ModifierKey(modifier, held), false);
        }
        Down(event, false);
        for (int i = 0; i < repeats; ++i) {
            Down(event, true);
        }
    }

    // The key comes up wherever the focus is by then, and the modifiers after it; returns the
    // control that the key's release reached.
    TControl* StrokeUp(const KeyEvent& event, platform::TShiftState shift) {
        if (window == nullptr) {
            return nullptr;
        }
        TControl* reached = Focused(*window);
        Up(event, shift);
        const std::vector<platform::TShiftState> held = ModifierKeys(shift);
        platform::TShiftState still = shift;
        for (auto it = held.rbegin(); it != held.rend(); ++it) {
            still = static_cast<platform::TShiftState>(still & ~*it);
            Up(ModifierKey(*it, still), still);
        }
        return reached;
    }

    // The key goes down in the control that has the focus (the window itself when none has);
    // the rules answer, and the toolkit does what is left to it.
    void Down(KeyEvent event, bool repeat) {
        if (window == nullptr || !Active(*window)) {
            return;
        }
        event.press.repeat = repeat;
        TControl* focused = Focused(*window);
        const platform::KeyAnswer answer = platform::KeyDown(*window, focused, event.press);
        if (focused == nullptr || Focused(*window) != focused) {
            return;
        }
        switch (answer.action) {
        case platform::KeyAction::Handled:
            break;
        case platform::KeyAction::Type:
            if (IsField(*focused)) {
                Insert(*focused, std::string_view(&answer.typed, 1), true);
            }
            break;
        case platform::KeyAction::Default:
            if (IsField(*focused)) {
                FieldKey(*focused, event);
            } else if (dynamic_cast<platform::TButton*>(focused) != nullptr && event.special &&
                       event.key == Key::Space && !repeat) {
                // A push button is pressed as Space comes up on it.
                spaceDownOn = focused;
            }
            break;
        }
    }

    void Up(const KeyEvent& event, platform::TShiftState shift) {
        if (window == nullptr) {
            return;
        }
        TControl* focused = Focused(*window);
        platform::KeyUp(focused, event.code, shift);
        TControl* pressed = std::exchange(spaceDownOn, nullptr);
        if (event.special && event.key == Key::Space && pressed != nullptr && pressed == focused) {
            static_cast<platform::TButton*>(pressed)->Press(platform::Gesture::Key(false));
        }
    }

    void ClickWith(TForm& form, TControl* control, double x, double y, int count) {
        const Bounds area = control != nullptr ? BoundsOf(*control) : ClientBounds(form);
        const int px = area.left + static_cast<int>(x * (area.width - 1));
        const int py = area.top + static_cast<int>(y * (area.height - 1));
        TControl* hit = nullptr;
        for (auto it = form.Controls().rbegin(); it != form.Controls().rend(); ++it) {
            const Native& n = (*it)->GetNative();
            if (n.visible && px >= n.left && px < n.left + n.width && py >= n.top &&
                py < n.top + n.height) {
                hit = *it;
                break;
            }
        }
        if (hit == nullptr || !hit->Enabled() || dynamic_cast<platform::TLabel*>(hit) != nullptr) {
            return;
        }
        Native& n = hit->GetNative();
        if (auto* button = dynamic_cast<platform::TButton*>(hit)) {
            // A press that will press nothing (a double-click's second) takes no focus either.
            const platform::Gesture gesture = platform::Gesture::Click(count);
            if (platform::GesturePresses(gesture)) {
                platform::GiveFocus(*button, platform::FocusEntry::Pointer);
            }
            button->Press(gesture);
            return;
        }
        platform::GiveFocus(*hit, platform::FocusEntry::Pointer);
        if (!IsField(*hit) || Focused(form) != hit) {
            return;
        }
        auto* spin = dynamic_cast<platform::TSpinEdit*>(hit);
        if (spin != nullptr && px >= n.left + n.width - kSpinArrowsWidth) {
            spin->SetValue(spin->Value() + (py < n.top + n.height / 2 ? 1 : -1));
        } else if (count >= 2) {
            // A double-click selects the word, and a field holds one.
            n.anchor = 0;
            n.caret = n.text.size();
        } else {
            MoveCaret(n, CaretAt(n, px - n.left), false);
        }
    }

    void Answering(const std::function<void()>& action,
                   const std::function<void(const platform::null::MessageBox&)>& answer) {
        auto outer = std::exchange(answering, answer);
        action();
        answering = std::move(outer);
    }

    TForm* window = nullptr;
    TControl* spaceDownOn = nullptr;
    std::function<void(const platform::null::MessageBox&)> answering;
};

} // namespace

std::unique_ptr<WindowDriver> MakeDriver() {
    return std::make_unique<NullDriver>();
}

} // namespace testing_support
