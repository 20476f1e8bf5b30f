// What the window tests do to the window and read from the window system, the same on every
// back end: key presses and typing into the focused control, clicks, pastes, message boxes,
// the focus, hints, the clipboard and pictures. Everything else the tests read through the
// controls' own operations. Each back end's tests supply one implementation (MakeDriver).
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"
#include "rtl/sysutils.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Alt is that key alone, pressed and released with no other. Space is the space bar as a key
// (typing " " types its character). Where that puts the window into
// the keyboard's menu mode (Windows does), the player leaves the mode with a second Alt, so
// that the next key reaches the window again.
enum class Key {
    Tab,
    Enter,
    Escape,
    Backspace,
    Delete,
    Insert,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Alt,
    Space
};

// Modifier keys held, for Press, PressLetter and the soak's key strokes.
inline constexpr platform::TShiftState kShift =
    static_cast<platform::TShiftState>(platform::TShiftFlag::ssShift);
inline constexpr platform::TShiftState kAlt =
    static_cast<platform::TShiftState>(platform::TShiftFlag::ssAlt);
inline constexpr platform::TShiftState kCtrl =
    static_cast<platform::TShiftState>(platform::TShiftFlag::ssCtrl);

// A rectangle in pixels of a 96 dpi screen.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Bounds&) const = default;
};

// What a message box said, taken when it opened; it was answered with OK.
struct SeenMessage {
    bool error = false;    // the error icon; otherwise the information icon
    rtl::AnsiString text;  // code page 1252, lines broken at the character 13
    rtl::AnsiString title; // the box's title, code page 1252
};

class WindowDriver {
public:
    virtual ~WindowDriver() = default;

    // Waits until a newly created and started form is shown and active.
    virtual void Started(platform::TForm& form) = 0;
    // Calls look once, as the form's window is about to come on the screen for the first time;
    // asked for before the form is started.
    virtual void WhenFirstShown(platform::TForm& form, std::function<void()> look) = 0;

    // Presses and releases each character's key in turn, in the focused control, as the
    // keyboard would: the text is code page 1252, and each character is typed on its own.
    virtual void Type(std::string_view text) = 0;
    // Presses and releases a key that types nothing (or Tab, Enter, Escape, Backspace), with
    // the modifiers held, in the focused control.
    virtual void Press(Key key, platform::TShiftState shift = 0) = 0;
    // Presses and releases a letter or digit key with modifiers held, such as Alt+T or Ctrl+V;
    // letter is upper case.
    virtual void PressLetter(char letter, platform::TShiftState shift) = 0;
    // Only presses or only releases a letter or digit key, for rules that run on release.
    virtual void KeyDown(char letter) = 0;
    virtual void KeyUp(char letter) = 0;

    // A left click in the middle of the control.
    virtual void Click(platform::TControl& control) = 0;
    // Pastes the clipboard into the field as its context menu's Paste does.
    virtual void PasteFromMenu(platform::TEdit& field) = 0;

    // Puts text (code page 1252) on the clipboard, and reads it back with each line break,
    // whatever the platform writes there, as the single character 10.
    virtual void SetClipboard(std::string_view text) = 0;
    virtual rtl::AnsiString Clipboard() = 0;
    // The clipboard's text exactly as the platform holds it, its line ends as they are there,
    // and the line end that programs on this platform expect there.
    virtual rtl::AnsiString ClipboardAsHeld() = 0;
    virtual std::string_view NativeLineEnd() = 0;

    // Opens the control's context menu with a right click in its middle and clicks the entry
    // whose caption, without its ampersand, is caption, with the mouse. False when the menu
    // offered no such entry (it is closed again) or no menu opened.
    virtual bool ClickMenuEntry(platform::TControl& control, std::string_view caption) = 0;

    // The control that has the keyboard focus, or nullptr when none of the form's has it.
    virtual platform::TControl* Focused(platform::TForm& form) = 0;
    // Gives the keyboard focus to the form's own window, so that keys reach the window itself
    // and no control, as after a click on the window that its toolkit keeps.
    virtual void FocusWindowItself(platform::TForm& form) = 0;

    // Minimises the window and restores it as the window system does when the player uses
    // the title bar, the taskbar or the window manager, and waits until it is active again.
    virtual void MinimiseAndRestore(platform::TForm& form) = 0;

    // Runs action, answering every message box it opens with OK, and returns what they said.
    virtual std::vector<SeenMessage> AnsweringMessages(const std::function<void()>& action) = 0;

    // The hint the window system shows when the pointer rests over the control (or over the
    // form itself for nullptr), as its lines broken at the character 13; empty when none.
    virtual rtl::AnsiString HintOver(platform::TForm& form, platform::TControl* control) = 0;

    // Where the control lies in the form's client area, and the client area's size.
    virtual Bounds BoundsOf(platform::TControl& control) = 0;
    virtual Bounds ClientBounds(platform::TForm& form) = 0;
    // How far the window's centre lies from the centre of the screen's work area, in pixels.
    virtual int DistanceFromScreenCentre(platform::TForm& form) = 0;
    // The window's frame offers no maximising and no resizing.
    virtual bool FixedSizeWithoutMaximise(platform::TForm& form) = 0;
    // The window carries the program's icon.
    virtual bool HasIcon(platform::TForm& form) = 0;

    // What a screen reader learns of the window (its role, name and description) and of a
    // control beyond its name (its description), as the toolkit hands it over.
    struct WindowSpeech {
        bool dialog = false;
        rtl::AnsiString name;
        rtl::AnsiString description;
    };
    virtual WindowSpeech SpokenWindow(platform::TForm& form) = 0;
    virtual rtl::AnsiString SpokenDescription(platform::TControl& control) = 0;

    // Saves a picture of the form, for a reader to look at, as <name>.png beside the test.
    virtual void SavePicture(platform::TForm& form, const std::string& name) = 0;

    // What a message box showed as it opened, and the form's window at that moment.
    struct OpenedMessage {
        SeenMessage message;
        bool ownedByForm = false; // the box belongs to the form's window
        bool formMinimised = false;
        rtl::AnsiString formCaption; // the caption the window system shows for the form
    };
    // For an action that may never return, as when the program ends: answers each message box
    // the action opens with OK, telling opened about it first.
    virtual void
    AnsweringMessagesAsTheyOpen(platform::TForm& form, const std::function<void()>& action,
                                const std::function<void(const OpenedMessage&)>& opened) = 0;

    // The window's frame and state as the window system shows them.
    struct Appearance {
        bool minimised = false;
        bool onTop = false; // kept above the other windows
        bool minimiseBox = false;
        bool systemMenu = false;
        bool visible = false;
        bool operator==(const Appearance&) const = default;
    };
    virtual Appearance AppearanceOf(platform::TForm& form) = 0;
    // The form's window is the active one, the one that gets the keys.
    virtual bool Active(platform::TForm& form) = 0;
    // Writes down every caption the window system gives the form's window, with the window's
    // appearance at that moment, for as long as the record lives.
    struct CaptionChange {
        rtl::AnsiString caption;
        Appearance appearance;
    };
    class CaptionRecord {
    public:
        virtual ~CaptionRecord() = default;
        // Every caption recorded so far, oldest first.
        virtual const std::vector<CaptionChange>& Changes() { return changes; }

    protected:
        std::vector<CaptionChange> changes;
    };
    virtual std::unique_ptr<CaptionRecord> RecordCaptions(platform::TForm& form) = 0;

    // The name a screen reader announces for the control, code page 1252.
    virtual rtl::AnsiString AccessibleName(platform::TControl& control) = 0;
    // How wide the text (code page 1252) is drawn in the control's font before any narrowing,
    // and how wide the area is that the control draws its text in, in the screen's pixels.
    virtual int TextWidth(platform::TControl& control, std::string_view text) = 0;
    virtual int TextAreaWidth(platform::TControl& control) = 0;

    // ---- For the soak test's random player: any key in two halves, a click or a drop
    // anywhere, message boxes answered in the player's way, and what it checks afterwards.
    // Text here is UTF-8: a player also types, pastes and drops what the code page lacks.

    // One key stroke: key, or else a letter or digit key, or else a character as the
    // keyboard types it, with the modifiers held around it. A held key adds the presses of
    // the keyboard's automatic repeat, each reported as a repeat, before its one release.
    struct Keystroke {
        Key key = Key::Tab;
        char letter = 0;       // an upper-case letter or a digit, as Alt+T's T or Ctrl+V's V
        std::string character; // UTF-8; one that no key types comes as an input method sends
                               // it, without any key going down or up
        platform::TShiftState shift = 0;
        // Presses that the keyboard's automatic repeat adds while the key is held.
        int repeats = 0;
    };
    // The key's press goes to whatever has the focus, the active window itself when no
    // control has it, the modifiers first. Its release, the key's and then the modifiers',
    // goes wherever the focus is by then: a Tab's release lands in the next field. The release
    // returns the form's control that the key's release reached, or nullptr (none of them, or
    // no key at all).
    virtual void KeystrokeDown(const Keystroke& stroke) = 0;
    virtual platform::TControl* KeystrokeUp(platform::TForm& form, const Keystroke& stroke) = 0;

    // A left click at (x, y) of the control, or of the form's client area for nullptr, in
    // fractions of its size. It hits what a mouse there would: the innermost shown control at
    // that point, or the window beneath a label or a disabled control.
    virtual void ClickAt(platform::TForm& form, platform::TControl* control, double x,
                         double y) = 0;
    // A double-click there as the mouse makes one: a click, then a second press and release
    // within the double-click time, which the toolkit reports as the second click of a
    // double-click (click count 2).
    virtual void DoubleClickAt(platform::TForm& form, platform::TControl* control, double x,
                               double y) = 0;
    // Text dragged from another program and dropped at (x, y) of the control.
    virtual void DropText(platform::TControl& control, std::string_view utf8, double x,
                          double y) = 0;
    // Puts UTF-8 text on the clipboard.
    virtual void SetClipboardUtf8(std::string_view utf8) = 0;

    enum class Answer { ClickOk, Enter, Escape, Space };
    // As AnsweringMessages(action), but each box is answered as choose() says; a box that
    // three answers left open is then closed with its OK button.
    virtual std::vector<SeenMessage> AnsweringMessages(const std::function<void()>& action,
                                                       const std::function<Answer()>& choose) = 0;

    // Whether the form's window is minimised, and whether a message box is still open.
    virtual bool Minimised(platform::TForm& form) = 0;
    virtual bool MessageBoxOpen() = 0;
    // ---- (end of the soak test's part)
};

// The driver of the back end the tests are built with.
std::unique_ptr<WindowDriver> MakeDriver();

} // namespace testing_support
