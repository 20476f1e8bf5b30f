// TListBox: a QListWidget of lines. Its copy keys (Ctrl+C, Ctrl+Insert) go through the input
// rules (platform/input.h), which copy every line, so the player can paste the whole listing
// beside the game; the context menu offers that copy and the copy of the form's commands.
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"
#include "platform/rules.h"

#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>

namespace platform {
namespace {

class ListWidget : public QListWidget {
public:
    explicit ListWidget(QWidget* parent) : QListWidget(parent) {
        setUniformItemSizes(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
    }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        auto& list = static_cast<TListBox&>(*ControlOf(this));
        if (list.CopyLinesCaption().empty() && list.CopyCommandsCaption().empty()) {
            QListWidget::contextMenuEvent(event);
            return;
        }
        QMenu menu(this);
        const QAction* copyLines = menu.addAction(ToQString(list.CopyLinesCaption()));
        const QAction* copyCommands = menu.addAction(ToQString(list.CopyCommandsCaption()));
        const QAction* chosen = menu.exec(event->globalPos());
        if (chosen == copyLines) {
            CopyLines(list);
        } else if (chosen == copyCommands) {
            CopyCommands(list.Owner());
        }
        event->accept();
    }
};

} // namespace

TListBox::TListBox(TForm* form) : TControl(form) {
    native = MakeNative(*this, new ListWidget(WidgetOf(*form)));
}

namespace {

void FitItem(QListWidgetItem& item, int height) {
    item.setSizeHint(
        QSize(item.listWidget()->fontMetrics().horizontalAdvance(item.text()) + 4, height));
}

} // namespace

void TListBox::ApplyItemHeight() {
    auto& list = As<ListWidget>(*this);
    for (int i = 0; i < list.count(); ++i) {
        FitItem(*list.item(i), itemHeight);
    }
}

void TListBox::ApplyLines() {
    auto& list = As<ListWidget>(*this);
    list.clear();
    for (const rtl::AnsiString& line : items.Lines()) {
        FitItem(*new QListWidgetItem(ToQString(line), &list), itemHeight);
    }
}

} // namespace platform
