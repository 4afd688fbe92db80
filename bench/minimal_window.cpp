// The start-up benchmark's reference: the least a Qt Widgets program does to show a window,
// an empty 780 x 500 main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal window"));
  window.resize(780, 500);
  window.show();
  return application.exec();
}
