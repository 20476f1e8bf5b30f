#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Ardumar Rovidex II Pre release");
    window.setFixedSize(292, 233);
    window.show();
    return app.exec();
}
