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
            const auto& list = static_cast<const TListBox&>(*ControlOf(this));
            QApplication::clipboard()->setText(ToDisplayLines(CopyText(list.Items().Lines())));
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


void TListBox::SetItemHeight(int height) {
    As<ListWidget>(*this).itemHeight = height;
}

void TListBox::ApplyLines() {
    auto& list = As<ListWidget>(*this);
    list.clear();
    for (const rtl::AnsiString& line : items.Lines()) {
        auto* item = new QListWidgetItem(ToQString(line), &list);
        item->setSizeHint(
            QSize(list.fontMetrics().horizontalAdvance(item->text()) + 4, list.itemHeight));
    }
}

} // namespace platform
