#include "platform/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace platform {

void InstallToolkitTranslations() {
    // qtbase holds the texts of the widgets and the dialogs.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return;
    }
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.release());
}

Language ToolkitLanguage() {
    // The loader tries the default locale's user-interface languages in this order.
    return LanguageOf(QLocale().uiLanguages().value(0).toStdString());
}

} // namespace platform
