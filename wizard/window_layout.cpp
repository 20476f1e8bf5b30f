// The window's controls: made in their stacking order, placed from one table, and given their
// captions, limits and events.
#include "engine/search.h"
#include "wizard/commands.h"
#include "wizard/field_text.h"
#include "wizard/main_window.h"
#include "wizard/texts.h"

namespace wizard {

void TForm1::CreateControls() {
    // The order of creation is the stacking order: later controls lie above earlier ones, so
    // the labels lie beneath every field and ListBox1 beneath the buttons and fields.
    Label1 = new TLabel(this);
    Label2 = new TLabel(this);
    Label3 = new TLabel(this);
    Label4 = new TLabel(this);
    Label5 = new TLabel(this);
    Label11 = new TLabel(this);
    Label12 = new TLabel(this);
    Label13 = new TLabel(this);
    Label6 = new TLabel(this);
    Label14 = new TLabel(this);
    Label7 = new TLabel(this);
    ListBox1 = new TListBox(this);
    Button1 = new TButton(this);
    Button2 = new TButton(this);
    Edit2 = new TEdit(this);
    Edit1 = new TEdit(this);
    Edit3 = new TEdit(this);
    SpinEdit1 = new TSpinEdit(this);

    // Where each control lies, in pixels of a 96 dpi screen. Label13 and Label14 share one
    // place, and the spin field lies over the right of Edit3's: a page shows one of each pair.
    const struct {
        platform::TControl* control;
        int left, top, width, height;
    } layout[] = {
        {Label1, 5, 5, 280, 15},     {Label2, 5, 25, 281, 15},    {Label3, 5, 45, 281, 15},
        {Label4, 5, 65, 281, 15},    {Label5, 5, 85, 281, 15},    {Label6, 5, 105, 281, 15},
        {Label7, 5, 125, 281, 15},   {Label11, 13, 154, 80, 15},  {Label12, 105, 154, 80, 15},
        {Label13, 192, 154, 91, 15}, {Label14, 192, 154, 91, 15}, {ListBox1, 6, 6, 279, 219},
        {Button1, 16, 205, 75, 21},  {Button2, 202, 205, 75, 21}, {Edit2, 105, 173, 80, 21},
        {Edit1, 15, 173, 80, 21},    {Edit3, 197, 173, 80, 21},   {SpinEdit1, 218, 172, 41, 22},
    };
    for (const auto& place : layout) {
        place.control->SetBounds(place.left, place.top, place.width, place.height);
    }

    for (TLabel* line : {Label1, Label2, Label3, Label4, Label5, Label6, Label7}) {
        line->SetAlignment(platform::TAlignment::taLeftJustify);
    }
    const struct {
        TLabel* caption;
        std::string_view text;
        platform::TControl* field;
    } captions[] = {{Label11, texts::kStartNumberCaption, Edit1},
                    {Label12, texts::kTargetNumberCaption, Edit2},
                    {Label13, texts::kChangedNumberCaption, Edit3},
                    {Label14, texts::kMaxPressesCaption, SpinEdit1}};
    for (const auto& c : captions) {
        c.caption->SetAlignment(platform::TAlignment::taCenter);
        c.caption->SetCaption(rtl::AnsiString(c.text));
        // Linked once its text is set: the field is named after its caption.
        c.caption->SetFocusControl(c.field);
    }

    ListBox1->SetItemHeight(13);
    ListBox1->SetAccessibleName(rtl::AnsiString(texts::kSolutionListName));
    ListBox1->SetVisible(false);
    ListBox1->SetMenuCaptions(rtl::AnsiString(texts::kCopyListCaption),
                              rtl::AnsiString(texts::kCopyCommandsCaption));
    // Ctrl+Shift+C on any page, and the list's menu, copy the page's commands for the game.
    OnCopyCommands = [this] { return GameCommands(State); };

    Button1->SetCaption(rtl::AnsiString(texts::kBackCaption));
    Button1->SetEnabled(false);
    Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
    Button2->SetCaption(rtl::AnsiString(texts::kNextCaption));
    Button2->SetEnabled(false);
    Button2->OnClick = [this](TObject* sender) { Button2Click(sender); };

    for (TEdit* field : {Edit1, Edit2, Edit3}) {
        field->SetMaxLength(kBoardNumberLength);
        field->SetTextFilter(IsBoardDigits);
        // The game's whole line pasted from its client gives the board number it shows.
        field->SetPasteRule(BoardNumberPaste);
        field->OnKeyPress = [this](TObject* sender, char& key) { Edit1KeyPress(sender, key); };
    }
    Edit3->SetEnabled(false);
    Edit1->OnKeyUp = [this](TObject* sender, std::uint16_t& key, TShiftState shift) {
        Edit1KeyUp(sender, key, shift);
    };
    Edit2->OnKeyUp = Edit1->OnKeyUp;
    Edit3->OnKeyUp = [this](TObject* sender, std::uint16_t& key, TShiftState shift) {
        Edit3KeyUp(sender, key, shift);
    };
    // Text that arrives with the mouse runs the same rules as a key release, so Next always
    // matches what the fields hold.
    Edit1->OnEdited = [this](TObject* sender) {
        std::uint16_t noKey = 0;
        Edit1KeyUp(sender, noKey, 0);
    };
    Edit2->OnEdited = Edit1->OnEdited;
    Edit3->OnEdited = [this](TObject* sender) {
        State.AskedToLookAgain = false;
        std::uint16_t noKey = 0;
        Edit3KeyUp(sender, noKey, 0);
    };

    SpinEdit1->SetRange(engine::kFewestMaxPresses, engine::kMostMaxPresses);
    SpinEdit1->SetValue(7);
    SpinEdit1->SetMaxLength(1);

    SetTabOrder({Edit1, Edit2, Edit3, Button1, Button2, SpinEdit1, ListBox1});
}

} // namespace wizard
