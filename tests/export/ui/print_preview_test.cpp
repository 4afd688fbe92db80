#include "export/ui/print_preview.hpp"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include "support/ui/local_http_server.hpp"
#include "support/ui/temp_folder.hpp"

namespace orvanta::ui {
namespace {

using test::ProcessEventsUntil;
using test::TempFolder;

// The printing module, beside the tests as beside the program: Qt's preview on a printer set to
// the paper asked for, painted by the caller's function whenever it needs the pages.
TEST(PrintPreviewTest, TheModulesPreviewPaintsThePagesOnThePaperAskedFor) {
  int painted = 0;
  QPageSize paper;
  const PaintPages paint = [&](QPagedPaintDevice& device) {
    ++painted;
    paper = device.pageLayout().pageSize();
    QPainter painter(&device);
    painter.drawText(100, 100, QStringLiteral("12 18"));
  };
  QString error;
  const std::unique_ptr<QDialog> dialog = CreatePrintPreview(
      nullptr, QStringLiteral("Imprimir"), QPageSize(QPageSize::Letter), paint, error);
  ASSERT_NE(dialog, nullptr) << error.toStdString();
  EXPECT_TRUE(error.isEmpty());
  EXPECT_TRUE(dialog->inherits("QPrintPreviewDialog"));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Imprimir"));
  dialog->show();
  EXPECT_TRUE(ProcessEventsUntil([&painted] { return painted > 0; }));
  EXPECT_EQ(paper.id(), QPageSize::Letter);
  dialog->close();
}

TEST(PrintPreviewTest, WithoutTheModuleThereIsNoPreviewAndTheReasonNamesIt) {
  struct Case {
    const char* name;
    const char* module_bytes;  // nothing: no module file
  };
  for (const Case& c : {Case{"missing", nullptr}, Case{"not a library", "not a shared object"}}) {
    SCOPED_TRACE(c.name);
    TempFolder modules;
    if (c.module_bytes != nullptr)
      modules.Write(QString::fromLatin1(kPrintModuleFile), c.module_bytes);
    bool painted = false;
    QString error;
    const std::unique_ptr<QDialog> dialog = CreatePrintPreview(
        nullptr, QStringLiteral("Print"), QPageSize(QPageSize::A4),
        [&painted](QPagedPaintDevice&) { painted = true; }, error, {modules.Path()});
    EXPECT_EQ(dialog, nullptr);
    EXPECT_FALSE(painted);
    EXPECT_TRUE(error.contains(QString::fromLatin1(kPrintModuleFile))) << error.toStdString();
  }
}

}  // namespace
}  // namespace orvanta::ui
