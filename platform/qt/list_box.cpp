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
