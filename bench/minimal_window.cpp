// The start-up benchmark's reference: the least a Qt Widgets program does to show a window,
// an empty 780 x 500 main window. With --text the window shows one line of text, the least a
// window that shows any text does: Qt reads the system's font list before the first line.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstring>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal window"));
  window.resize(780, 500);
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
    window.setCentralWidget(new QLabel(QStringLiteral("LCM and GCD"), &window));
  }
  window.show();
  return application.exec();
}
