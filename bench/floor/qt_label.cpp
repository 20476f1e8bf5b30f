// The smallest Qt Widgets program: one window showing one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Aktuális szám"));
    label.setWindowTitle(QStringLiteral("Floor"));
    label.show();
    return QApplication::exec();
}
