// A form: a top-level window of fixed client size whose caption, hint, window state, border
// icons and stacking style the program sets by name.
#pragma once

#include "rtl/sysutils.h"

#include <QWidget>
#include <cstdint>
#include <initializer_list>

namespace platform {

enum class TWindowState { wsNormal, wsMinimized };
enum class TBorderIcon : std::uint8_t { biSystemMenu = 1, biMinimize = 2 };
enum class TFormStyle { fsNormal, fsStayOnTop };

inline constexpr TWindowState wsNormal = TWindowState::wsNormal;
inline constexpr TWindowState wsMinimized = TWindowState::wsMinimized;
inline constexpr TBorderIcon biSystemMenu = TBorderIcon::biSystemMenu;
inline constexpr TBorderIcon biMinimize = TBorderIcon::biMinimize;
inline constexpr TFormStyle fsNormal = TFormStyle::fsNormal;
inline constexpr TFormStyle fsStayOnTop = TFormStyle::fsStayOnTop;

// A set of border icons, written like {biSystemMenu, biMinimize}.
class TBorderIcons {
public:
    constexpr TBorderIcons(std::initializer_list<TBorderIcon> icons) {
        for (TBorderIcon icon : icons) {
            bits |= static_cast<std::uint8_t>(icon);
        }
    }
    constexpr bool Contains(TBorderIcon icon) const {
        return (bits & static_cast<std::uint8_t>(icon)) != 0;
    }
    constexpr bool operator==(const TBorderIcons&) const = default;

private:
    std::uint8_t bits = 0;
};

class TForm : public QWidget {
public:
    // A single-border window that cannot be resized or maximised; the client area has the
    // given size in pixels of a 96 dpi screen (Qt scales it on denser screens).
    TForm(int clientWidth, int clientHeight);

    rtl::AnsiString Caption() const;
    void SetCaption(const rtl::AnsiString& caption);

    // Shown over the window and over every control that has no hint of its own, enabled or
    // not; its lines are broken at the character 13.
    rtl::AnsiString Hint() const;
    void SetHint(const rtl::AnsiString& hint);

    // Shows the window, centred on its screen the first time.
    void Show();

    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    TBorderIcons BorderIcons() const;
    void SetBorderIcons(TBorderIcons icons);
    TFormStyle FormStyle() const;
    void SetFormStyle(TFormStyle style);

    // The creation handler, run once the form and its controls exist.
    virtual void DoCreate() {}

protected:
    // Takes the window font for the scale of the screen the window is on, when it is first
    // shown and whenever it moves to another screen.
    bool event(QEvent* event) override;
    // Restores the window again when the window system reports a minimise that it carried out
    // after the program had restored the window.
    void changeEvent(QEvent* event) override;

private:
    void SetFlag(Qt::WindowType flag, bool on);

    rtl::AnsiString hintText;
    bool centred = false;
    // A window manager handles a minimise request in its own time. When the program restores
    // the window before the window manager has reported it minimised, the late report would
    // leave the window minimised; it is restored again then.
    bool minimiseUnreported = false;
    bool restoredBeforeReport = false;
};

} // namespace platform
