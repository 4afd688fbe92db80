/*
 * Starts the program: the command line is dealt with first, then come the application object, the
 * main window and the event loop. Help and version return 0 and unusable arguments return 2, all
 * before QApplication exists; otherwise the exit code is that of exec(). The dialogs and folders
 * are handed to the main window, and being declared before it they are destroyed after it.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

#include "build_config.hpp"
#include "localization/catalogue.hpp"
#include "shell/ui/application_setup.hpp"
#include "shell/ui/qt_dialogs.hpp"
#include "shell/ui/tform1.hpp"
#include "widgets/find_program_folders.hpp"
#include "widgets/first_frame.hpp"
#include "widgets/text_conversion.hpp"

namespace {

// QCoreApplication::arguments() needs an application object, so the list is built from argv. Entry
// 0 stays the program name, which the parser expects and skips.
QStringList Arguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

void Print(std::FILE* stream, const QString& text) {
  // Converts to the terminal's encoding; the length is then counted in bytes, not in characters.
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

}  // namespace

int main(int argc, char* argv[]) {
  // The arguments are read before the application object exists, so that --help and --version
  // work without a display.
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Orvanta - LCM and GCD: the prime factors, least common multiple and greatest common\n"
      "divisor of natural numbers, worked out as a school exercise shows them."));
  const QCommandLineOption help_option({QStringLiteral("h"), QStringLiteral("help")},
                                       QStringLiteral("Show this help and exit."));
  const QCommandLineOption version_option(QStringLiteral("version"),
                                          QStringLiteral("Show the release and exit."));
  parser.addOption(help_option);
  parser.addOption(version_option);
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("An Orvanta document (*.orvanta_lcm_gcd) to open."),
                               QStringLiteral("[FILE]"));
  const QStringList arguments = Arguments(argc, argv);
  // parse() only reports an error, whereas process() would end the program itself and needs the
  // application object.
  if (!parser.parse(arguments)) {
    Print(stderr, QStringLiteral("orvanta: %1 (see --help)\n").arg(parser.errorText()));
    return 2;
  }
  if (parser.isSet(help_option)) {
    // Without an application object Qt cannot name the program itself.
    Print(stdout, parser.helpText().replace(QStringLiteral("<executable_name>"),
                                            QStringLiteral("orvanta")));
    return 0;
  }
  if (parser.isSet(version_option)) {
    Print(stdout,
          QStringLiteral("orvanta %1\n").arg(QLatin1String(orvanta::build_config::kVersion)));
    return 0;
  }
  // Tested after help and version, so those still answer when two files are named.
  if (parser.positionalArguments().size() > 1) {
    Print(stderr, QStringLiteral("orvanta: at most one FILE (see --help)\n"));
    return 2;
  }

  QApplication application(argc, argv);
  orvanta::ui::SetUpApplication();
  const orvanta::ProgramFolders folders =
      orvanta::ui::FindProgramFolders(QCoreApplication::applicationDirPath());

  orvanta::ui::QtDialogs dialogs;
  orvanta::ui::TForm1 form1(dialogs, folders);
  form1.show();
  orvanta::ui::AfterFirstFrame(&form1, orvanta::ui::SetProgramIcon);
  if (!parser.positionalArguments().isEmpty()) {
    const QString document = parser.positionalArguments().constFirst();
    // Runs once the event loop has started. The document name is captured by value because this
    // block ends before then.
    QTimer::singleShot(0, &form1, [&form1, document] { form1.OpenDocument(document); });
  }
  return QApplication::exec();
}
