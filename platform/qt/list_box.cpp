// TListBox: a QListWidget of lines. Ctrl+C (and the platform's other Copy keys) copies every
// line, so the player can paste the whole listing beside the game.
#include "platform/controls.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"
#include "platform/rules.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QListWidget>
#include <vector>

namespace platform {
namespace {

class ListWidget : public QListWidget {
public:
    explicit ListWidget(QWidget* parent) : QListWidget(parent) {
        setUniformItemSizes(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
    }

    int itemHeight = 13;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            std::vector<rtl::AnsiString> lines;
            for (int i = 0; i < count(); ++i) {
                lines.push_back(FromQString(item(i)->text()));
            }
            QApplication::clipboard()->setText(ToDisplayLines(CopyText(lines)));
            event->accept();
            return;
        }
        QListWidget::keyPressEvent(event);
    }
};


} // namespace

TListBox::TListBox(TForm* form) : TControl(form) {
    native = MakeNative(*this, new ListWidget(WidgetOf(*form)));
}

void TListBox::Clear() {
    As<ListWidget>(*this).clear();
}

void TListBox::SetItemHeight(int height) {
    As<ListWidget>(*this).itemHeight = height;
}

void TListBox::TStrings::Add(const rtl::AnsiString& line) {
    auto& list = As<ListWidget>(owner);
    auto* item = new QListWidgetItem(ToQString(line), &list);
    item->setSizeHint(
        QSize(list.fontMetrics().horizontalAdvance(item->text()) + 4, list.itemHeight));
}

int TListBox::TStrings::Count() const {
    return As<ListWidget>(owner).count();
}

rtl::AnsiString TListBox::TStrings::operator[](int index) const {
    const QListWidgetItem* line = As<ListWidget>(owner).item(index);
    return line != nullptr ? FromQString(line->text()) : rtl::AnsiString();
}

} // namespace platform
