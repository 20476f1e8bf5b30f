// TListBox: a QListWidget of lines. Its copy keys (Ctrl+C, Ctrl+Insert) go through the input
// rules (platform/input.h), which copy every line, so the player can paste the whole listing
// beside the game; the context menu offers that copy and the copy of the form's commands.
#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"
#include "platform/rules.h"

#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>

namespace platform {
namespace qt {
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

void Attach(TListBox& list) {
    list.AttachNative(MakeNative(list, new ListWidget(WidgetOf(list.Owner()))));
}

void FitItem(QListWidgetItem& item, int height) {
    item.setSizeHint(
        QSize(item.listWidget()->fontMetrics().horizontalAdvance(item.text()) + 4, height));
}

void ApplyItemHeight(TListBox& owner) {
    auto& list = As<ListWidget>(owner);
    for (int i = 0; i < list.count(); ++i) {
        FitItem(*list.item(i), owner.ItemHeight());
    }
}

void ApplyLines(TListBox& owner) {
    auto& list = As<ListWidget>(owner);
    list.clear();
    for (const rtl::AnsiString& line : owner.Items().Lines()) {
        FitItem(*new QListWidgetItem(ToQString(line), &list), owner.ItemHeight());
    }
}

} // namespace
} // namespace qt

const ListBoxFunctions kListBoxFunctions{
    .attach = qt::Attach,
    .applyItemHeight = qt::ApplyItemHeight,
    .applyLines = qt::ApplyLines,
};

} // namespace platform
