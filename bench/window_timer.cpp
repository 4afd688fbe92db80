// Times a windowed program from its start to its window being shown on the X server named by
// DISPLAY, and reads its resident memory once it has been idle for a while:
//   orvanta_window_timer TITLE IDLE_MS PROGRAM [ARGUMENTS...]
// The window counted is the first viewable top-level window of the program's process whose
// title holds TITLE. Prints "<milliseconds to shown> <resident KB after IDLE_MS>"; the program
// is then ended.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

long PidOf(Display* display, Window window) {
  const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", True);
  if (pid_atom == None) return -1;
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data != nullptr) {
    if (count == 1) pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
  }
  return pid;
}

std::string TitleOf(Display* display, Window window) {
  XTextProperty property;
  std::string title;
  const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
  if (XGetTextProperty(display, window, &property, name) && property.value != nullptr) {
    title.assign(reinterpret_cast<char*>(property.value), property.nitems);
    XFree(property.value);
  }
  return title;
}

// Depth-first search below `window` for the program's shown window with the title.
bool Shown(Display* display, Window window, long pid, const char* title) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
      PidOf(display, window) == pid && TitleOf(display, window).find(title) != std::string::npos) {
    return true;
  }
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
  bool found = false;
  for (unsigned int i = 0; i < count && !found; ++i) {
    found = Shown(display, children[i], pid, title);
  }
  if (children != nullptr) XFree(children);
  return found;
}

long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;
}  // windows vanish while we look

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s TITLE IDLE_MS PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  const char* title = argv[1];
  const int idle_ms = std::atoi(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask | PropertyChangeMask);
  XSync(display, False);

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  double shown_ms = -1;
  while (shown_ms < 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify && event.type != PropertyNotify) continue;
    if (Shown(display, root, pid, title)) {
      shown_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    int status;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "the program ended before its window was shown\n");
      return 1;
    }
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(idle_ms));
  const long resident = ResidentKb(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::printf("%.1f %ld\n", shown_ms, resident);
  XCloseDisplay(display);
  return 0;
}
