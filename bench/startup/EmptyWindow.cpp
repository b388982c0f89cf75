// The baseline: an empty Qt Widgets window started, shown and closed as Kwitarka's automatic mode
// is.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    QTimer::singleShot(0, &window, &QWidget::close);
    return app.exec();
}
