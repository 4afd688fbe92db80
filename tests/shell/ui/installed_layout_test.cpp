#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "help/ui/splash_sequence.hpp"
#include "settings/ui/tform6.hpp"
#include "shell/ui/menu_windows.hpp"
#include "shell/ui/tform1.hpp"
#include "support/text_and_data.hpp"
#include "support/ui/events.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "widgets/find_program_folders.hpp"
#include "widgets/path_conversion.hpp"

namespace orvanta::ui {
namespace {

using namespace orvanta::ui::test;

// Sizes, times and modes of everything under a folder.
QStringList Listing(const QString& folder) {
  QStringList lines;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    lines << QStringLiteral("%1 %2 %3 %4")
                 .arg(info.filePath())
                 .arg(info.size())
                 .arg(info.lastModified().toMSecsSinceEpoch())
                 .arg(static_cast<int>(info.permissions()));
  }
  lines.sort();
  return lines;
}

// Runs against a real install (the install tests' prefix, named by ORVANTA_PREFIX): the
// program's own start-up code finds the installed data under the prefix and keeps every file it
// writes in the user's folders. Disabled in the ordinary run; the install tests run it.
TEST(InstalledLayout, DISABLED_StartUpAndASettingsSaveWriteOnlyIntoTheUsersFolders) {
  const QString prefix = qEnvironmentVariable("ORVANTA_PREFIX");
  ASSERT_FALSE(prefix.isEmpty()) << "run through ctest's install.settings_save";
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toUtf8());
  qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toUtf8());
  qputenv("XDG_CACHE_HOME", QDir(home.path()).filePath(QStringLiteral("cache")).toUtf8());
  QCoreApplication::setApplicationName(QStringLiteral("orvanta"));
  const QStringList before = Listing(prefix);

  const ProgramFolders folders = FindProgramFolders(QDir(prefix).filePath(QStringLiteral("bin")));
  EXPECT_EQ(folders.data, PathFrom(QDir(prefix).filePath(QStringLiteral("share/orvanta"))));
  EXPECT_EQ(folders.settings, PathFrom(home.path() + QStringLiteral("/config/orvanta")));
  EXPECT_EQ(folders.cache, PathFrom(home.path() + QStringLiteral("/cache/orvanta")));

  ScriptedDialogs dialogs;
  {
    TForm1 form(dialogs, folders);
    ActivateWindow(&form);
    // No LC.INI yet: the first-run language window follows the splash; leave it without
    // saving.
    while (form.Splash().Form_Apresentacao() != nullptr)
      form.Splash().Timer_Fim_ApresentacaoTimer();
    ASSERT_NE(form.Windows().Form_Idioma(), nullptr);
    Click(Child<QPushButton>(form.Windows().Form_Idioma(), "Button_N_Salvar"));
    form.Windows().Timer_Fechar_Form4Timer();

    Child<QAction>(&form, "MI_Config")->trigger();
    TForm6* settings = form.Windows().Form_Config();
    ASSERT_NE(settings, nullptr);
    Child<QComboBox>(settings, "ComboBox6_Agrupamento")->setCurrentIndex(2);
    Click(Child<QPushButton>(settings, "Button6_Salvar"));
    form.Windows().Timer_Fechar_Form6Timer();
    EXPECT_EQ(form.State().Linha_Config(), ",2N.20");
  }
  EXPECT_EQ(orvanta::test::FileBytes(folders.ConfigFile()), ",2N.20\r\n");
  EXPECT_EQ(Listing(prefix), before) << "the prefix is unchanged";
}

}  // namespace
}  // namespace orvanta::ui
