#include "platform/qt/hint.h"

#include "platform/forms.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"
#include "platform/rules.h"

#include <QApplication>
#include <QProxyStyle>
#include <QWidget>

namespace platform {
namespace {

// The platform's hint timing: a hint appears after the pointer rests for half a second.
class HintTimingStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) {
            return kHintPauseMs;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void InstallHintTiming() {
    QApplication::setStyle(new HintTimingStyle);
}

void PrepareHint(QWidget& window) {
    window.setToolTipDuration(kHintShownMs);
}

namespace qt {

void ApplyHint(TForm& form) {
    // Controls have no tooltip of their own, so Qt passes their tooltip requests up to here.
    WidgetOf(form)->setToolTip(ToDisplayLines(form.Hint()));
}

} // namespace qt

} // namespace platform
