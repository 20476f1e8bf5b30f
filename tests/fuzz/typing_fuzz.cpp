// Typing, pasting and dropping into a number field, as every back end hands them over: key
// strokes go through the shared rules (IsAcceleratorStroke, TypedCharacter) and the wizard's key
// filter (FieldKey, which Edit1KeyPress applies and FilterTyped runs); pasted and dropped texts
// through the field's text filter (IsBoardDigits, given by SetTextFilter). The field is a plain
// model of a line edit with a length limit of six, a selection and the keys' own effects:
// Backspace and Delete erase, Ctrl+A selects all, Ctrl+X cuts, and Ctrl+V pastes the clipboard
// as the key's own effect, past the text filter, as a toolkit does while a typed key goes in,
// so it reaches the field only if the key filter lets it through. After every event the field
// may hold nothing but up to six digits 0 to 5, whatever was typed or pasted; a paste or drop is
// taken exactly when the field's whole new text is such digits.
#include "input_bytes.h"
#include "platform/rules.h"
#include "wizard/field_text.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using fuzzing::Check;
using platform::KeyStroke;

constexpr std::size_t kMaxLength = wizard::kBoardNumberLength;

// What a field may hold, written out here rather than taken from the filter it checks.
bool OnlyBoardDigits(const std::string& text) {
    if (text.size() > kMaxLength) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '5') {
            return false;
        }
    }
    return true;
}

struct Field {
    std::string text;
    std::size_t anchor = 0;
    std::size_t cursor = 0;
    std::string clipboard;

    std::size_t SelectionStart() const { return std::min(anchor, cursor); }
    std::size_t SelectionEnd() const { return std::max(anchor, cursor); }

    // The text with the selection replaced by what is inserted, cut to the length limit as
    // a line edit cuts an insertion, and where the cursor then stands.
    std::string Inserted(std::string_view insertion, std::size_t& newCursor) const {
        const std::size_t kept = text.size() - (SelectionEnd() - SelectionStart());
        const std::size_t room = kMaxLength > kept ? kMaxLength - kept : 0;
        const std::string_view taken = insertion.substr(0, room);
        newCursor = SelectionStart() + taken.size();
        return text.substr(0, SelectionStart()) + std::string(taken) + text.substr(SelectionEnd());
    }

    void Set(std::string newText, std::size_t newCursor) {
        text = std::move(newText);
        anchor = cursor = newCursor;
    }

    void Erase(bool forward) {
        if (anchor != cursor) {
            Set(text.substr(0, SelectionStart()) + text.substr(SelectionEnd()), SelectionStart());
        } else if (forward && cursor < text.size()) {
            text.erase(cursor, 1);
        } else if (!forward && cursor > 0) {
            text.erase(--cursor, 1);
            anchor = cursor;
        }
    }

    // Text that arrives other than by typing, checked by the text filter as a whole.
    void Paste(std::string_view pasted) {
        std::size_t newCursor = 0;
        std::string candidate = Inserted(pasted, newCursor);
        if (wizard::IsBoardDigits(candidate)) {
            Set(std::move(candidate), newCursor);
        }
    }

    // A key stroke as the back ends hand it to the rules.
    void Key(const KeyStroke& stroke) {
        if (platform::IsAcceleratorStroke(stroke)) {
            Check(platform::TypedCharacter(stroke) == 0, "an accelerator types a character");
            return; // the window's accelerators have it
        }
        const char typed = platform::TypedCharacter(stroke);
        if (typed == 0) {
            if (stroke.kind == KeyStroke::Kind::Delete) {
                Erase(true);
            }
            return;
        }
        const char key = wizard::FieldKey(typed);
        if (key == 0) {
            return; // discarded
        }
        std::size_t newCursor = 0;
        switch (key) {
        case 8:
            Erase(false);
            break;
        case 1: // Ctrl+A
            anchor = 0;
            cursor = text.size();
            break;
        case 24: // Ctrl+X
            clipboard = text.substr(SelectionStart(), SelectionEnd() - SelectionStart());
            Erase(false);
            break;
        case 22: { // Ctrl+V: the key's own paste, which the text filter does not see
            std::string candidate = Inserted(clipboard, newCursor);
            Set(std::move(candidate), newCursor);
            break;
        }
        default:
            if (static_cast<unsigned char>(key) >= 0x20) {
                std::string candidate = Inserted(std::string(1, key), newCursor);
                Set(std::move(candidate), newCursor);
            }
            break;
        }
    }
};

// What TypedCharacter gives must be what the stroke asked for.
void CheckTyped(const KeyStroke& stroke) {
    const char typed = platform::TypedCharacter(stroke);
    const auto byte = static_cast<unsigned char>(typed);
    switch (stroke.kind) {
    case KeyStroke::Kind::Tab:
    case KeyStroke::Kind::Delete:
        Check(typed == 0, "Tab or Delete types a character");
        return;
    default:
        break;
    }
    if (typed == 0 || platform::IsAcceleratorStroke(stroke)) {
        return;
    }
    Check(byte != 0x7F, "a key types Delete's character");
    if (byte >= 0x20) {
        Check(typed == stroke.text, "a key types another character than its own");
        return;
    }
    const bool control = (stroke.kind == KeyStroke::Kind::Backspace && typed == 8) ||
                         (stroke.kind == KeyStroke::Kind::Enter && typed == 13) ||
                         (stroke.kind == KeyStroke::Kind::Escape && typed == 27) ||
                         (stroke.ctrl && stroke.letter >= 'A' && stroke.letter <= 'Z' &&
                          typed == stroke.letter - 'A' + 1);
    Check(control, "a key types a control character it does not stand for");
}

KeyStroke StrokeOf(fuzzing::InputBytes& input) {
    KeyStroke stroke;
    stroke.kind = static_cast<KeyStroke::Kind>(input.Below(7));
    stroke.text = static_cast<char>(input.Byte());
    // Mostly a letter key or none, sometimes any byte a back end could pass on.
    const std::uint8_t letter = input.Byte();
    stroke.letter = letter < 26    ? static_cast<char>('A' + letter)
                    : letter < 192 ? 0
                                   : static_cast<char>(letter);
    const std::uint8_t modifiers = input.Byte();
    stroke.ctrl = (modifiers & 1) != 0;
    stroke.alt = (modifiers & 2) != 0;
    return stroke;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::InputBytes input(data, size);
    Field field;
    field.clipboard = input.Text(8);
    while (!input.Empty()) {
        const std::string before = field.text;
        switch (input.Below(4)) {
        case 0:
        case 1: {
            const KeyStroke stroke = StrokeOf(input);
            CheckTyped(stroke);
            field.Key(stroke);
            break;
        }
        case 2: {
            // A paste or a drop.
            const std::string pasted = input.Text(10);
            std::size_t newCursor = 0;
            const std::string candidate = field.Inserted(pasted, newCursor);
            field.Paste(pasted);
            const bool taken = OnlyBoardDigits(candidate);
            Check(field.text == (taken ? candidate : before),
                  "a paste is taken other than when the whole new text is board digits");
            break;
        }
        default: {
            // The mouse or the arrows place the cursor and the selection.
            field.anchor = std::min<std::size_t>(input.Below(8), field.text.size());
            field.cursor = std::min<std::size_t>(input.Below(8), field.text.size());
            break;
        }
        }
        Check(OnlyBoardDigits(field.text),
              "the field holds '" + field.text + "', not up to six digits 0 to 5");
        Check(field.cursor <= field.text.size() && field.anchor <= field.text.size(),
              "the cursor is outside the text");
    }
    return 0;
}
