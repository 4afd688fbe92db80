#include "export/ui/print_preview.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <string>
#include <vector>

#include "export/print_document.hpp"
#include "export/ui/page_painter.hpp"
#include "export/ui/qt_export_dialogs.hpp"
#include "support/pdf_text.hpp"
#include "support/ui/local_http_server.hpp"
#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/temp_folder.hpp"
#include "widgets/path_conversion.hpp"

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

// Qt's print dialog from the module sets up the job's printer; a run printed to a file replaces
// the file once it has ended whole, and an aborted one leaves the file as it was.
TEST(PrintPreviewTest, TheModulesPrintDialogGivesAJobOnThePrinterChosen) {
  TempFolder folder;
  const QString target = QDir(folder.Path()).filePath(QStringLiteral("impreso.pdf"));
  const auto paint = [](PrintJob& job, bool abort) {
    QPainter painter;
    ASSERT_TRUE(painter.begin(&job.Device()));
    painter.drawText(100, 100, QStringLiteral("12 18"));
    job.Device().newPage();
    painter.drawText(100, 100, QStringLiteral("36"));
    if (abort) job.Abort();
  };
  for (const bool abort : {false, true}) {
    SCOPED_TRACE(abort ? "aborted" : "whole");
    folder.Write(QStringLiteral("impreso.pdf"), "before");
    int runs = 0;
    QString error;
    std::unique_ptr<PrintJob> job = AskPrintJob(
        nullptr, QStringLiteral("Imprimir"), QPageSize(QPageSize::Letter), error,
        [&](QDialog& dialog) {
          ++runs;
          auto* print_dialog = qobject_cast<QPrintDialog*>(&dialog);
          EXPECT_NE(print_dialog, nullptr);
          if (print_dialog == nullptr) return int{QDialog::Rejected};
          EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Imprimir"));
          EXPECT_EQ(print_dialog->printer()->pageLayout().pageSize().id(), QPageSize::Letter);
          // What choosing "Print to File (PDF)" does.
          print_dialog->printer()->setOutputFileName(target);
          return int{QDialog::Accepted};
        });
    ASSERT_NE(job, nullptr) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(runs, 1);
    paint(*job, abort);
    EXPECT_FALSE(job->Finish());
    job.reset();
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("impreso.pdf")});
    const std::optional<std::string> printed = folder.Read(QStringLiteral("impreso.pdf"));
    ASSERT_TRUE(printed.has_value());
    if (abort) {
      EXPECT_EQ(*printed, "before");
    } else {
      EXPECT_TRUE(printed->starts_with("%PDF"));
    }
  }
}

// The pages a user chooses in Qt's print dialog reach the job's printer, and only those are
// printed, each with its number in the whole document.
TEST(PrintPreviewTest, OnlyThePagesChosenInThePrintDialogArePrinted) {
  ASSERT_TRUE(orvanta::test::HasPdfToText()) << "pdftotext is missing: install poppler-utils";
  TempFolder folder;
  const QString target = QDir(folder.Path()).filePath(QStringLiteral("páginas.pdf"));
  QString error;
  std::unique_ptr<PrintJob> job = AskPrintJob(
      nullptr, QStringLiteral("Print"), QPageSize(QPageSize::A4), error, [&](QDialog& dialog) {
        // "Print to File (PDF)" (the list's last entry) into `target`, "Pages from 2 to 3", then
        // Print. The dialog sets its fields from the printer as it shows, so they are changed
        // once it is up.
        QTimer::singleShot(0, &dialog, [&dialog, &target] {
          auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
          printers->setCurrentIndex(printers->count() - 1);
          dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(target);
          dialog.findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
          dialog.findChild<QSpinBox*>(QStringLiteral("from"))->setValue(2);
          dialog.findChild<QSpinBox*>(QStringLiteral("to"))->setValue(3);
          dialog.accept();
        });
        return dialog.exec();
      });
  ASSERT_NE(job, nullptr) << error.toStdString();
  EXPECT_EQ(job->Device().pageRanges().toString(), QStringLiteral("2-3"));

  std::vector<std::string> lines;
  for (int i = 1; i <= 400; ++i) lines.push_back("line " + std::to_string(i));
  const std::optional<int> pages = PaintDocument(
      job->Device(), ResultDocument(lines, "Orvanta - LCM and GCD", "", "Page %1 of %2"));
  EXPECT_FALSE(job->Finish());
  job.reset();
  ASSERT_TRUE(pages.has_value());
  const std::string of = " of " + std::to_string(*pages);
  std::vector<std::string> counters;
  for (const std::string& line : orvanta::test::PdfLines(PathFrom(target))) {
    if (line.rfind("Page ", 0) == 0) counters.push_back(line);
  }
  EXPECT_EQ(counters, (std::vector<std::string>{"Page 2" + of, "Page 3" + of}));
}

// Printed to a file, a working far wider than the page wraps inside the printer's margins at its
// own size: no word runs into the right margin.
TEST(PrintPreviewTest, AWideWorkingPrintedToAFileStaysInsideTheMargins) {
  ASSERT_TRUE(orvanta::test::HasPdfToText()) << "pdftotext is missing: install poppler-utils";
  TempFolder folder;
  const QString target = QDir(folder.Path()).filePath(QStringLiteral("wide.pdf"));
  QString error;
  std::unique_ptr<PrintJob> job = AskPrintJob(
      nullptr, QStringLiteral("Print"), QPageSize(QPageSize::A4), error, [&](QDialog& dialog) {
        qobject_cast<QPrintDialog*>(&dialog)->printer()->setOutputFileName(target);
        return int{QDialog::Accepted};
      });
  ASSERT_NE(job, nullptr) << error.toStdString();
  const QRectF paint = job->Device().pageLayout().paintRect(QPageLayout::Point);
  ASSERT_TRUE(PaintDocument(job->Device(), orvanta::test::WideWorking()).has_value());
  EXPECT_FALSE(job->Finish());
  job.reset();
  int numbers = 0;
  for (const orvanta::test::PdfWord& word : orvanta::test::PdfWords(PathFrom(target))) {
    EXPECT_GE(word.x_min, paint.left() - 0.5) << word.text;
    EXPECT_LE(word.x_max, paint.right() + 0.5) << word.text;
    if (word.text.starts_with("2.147.483.")) {
      ++numbers;
      EXPECT_GT(word.y_max - word.y_min, 9) << word.text;
    }
  }
  EXPECT_EQ(numbers, 40 * 11);
}

// A file that cannot be written (here its folder is a file) is reported with the system's
// reason, and nothing is left behind.
TEST(PrintPreviewTest, APrintToAFileThatCannotBeWrittenSaysWhy) {
  TempFolder folder;
  folder.Write(QStringLiteral("pasta"), "not a folder");
  const QString target = QDir(folder.Path()).filePath(QStringLiteral("pasta/impreso.pdf"));
  QString error;
  std::unique_ptr<PrintJob> job = AskPrintJob(
      nullptr, QStringLiteral("Print"), QPageSize(QPageSize::A4), error, [&](QDialog& dialog) {
        qobject_cast<QPrintDialog*>(&dialog)->printer()->setOutputFileName(target);
        return int{QDialog::Accepted};
      });
  ASSERT_NE(job, nullptr) << error.toStdString();
  EXPECT_EQ(job->OutputFile(), target);
  EXPECT_FALSE(PaintDocument(job->Device(), ResultDocument({"12 18"}, "Orvanta", "", "%1/%2")));
  EXPECT_TRUE(job->Finish() == std::errc::not_a_directory);
  job.reset();
  EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("pasta")});
}

TEST(PrintPreviewTest, ACancelledPrintDialogGivesNoJob) {
  QString error;
  const std::unique_ptr<PrintJob> job =
      AskPrintJob(nullptr, QStringLiteral("Print"), QPageSize(QPageSize::A4), error,
                  [](QDialog&) { return int{QDialog::Rejected}; });
  EXPECT_EQ(job, nullptr);
  EXPECT_TRUE(error.isEmpty());
}

// The real print dialog without the module: a box says why, as the preview's does.
TEST(PrintPreviewTest, WithoutTheModuleTheRealPrintDialogShowsTheReason) {
  TempFolder modules;
  test::ScriptedDialogs messages;
  messages.expected_messages = 1;
  QtExportDialogs dialogs(messages, {modules.Path()});
  EXPECT_EQ(dialogs.AskPrintJob(nullptr, QStringLiteral("Imprimir")), nullptr);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].title, QStringLiteral("Imprimir"));
  EXPECT_EQ(messages.messages[0].icon, Dialogs::Icon::Error);
  EXPECT_TRUE(messages.messages[0].text.contains(QString::fromLatin1(kPrintModuleFile)));
}

TEST(PrintPreviewTest, WithoutTheModuleThereIsNoPrintDialogAndTheReasonNamesIt) {
  TempFolder modules;
  bool asked = false;
  QString error;
  const std::unique_ptr<PrintJob> job =
      AskPrintJob(nullptr, QStringLiteral("Print"), QPageSize(QPageSize::A4), error,
                  [&asked](QDialog&) {
                    asked = true;
                    return int{QDialog::Accepted};
                  },
                  {modules.Path()});
  EXPECT_EQ(job, nullptr);
  EXPECT_FALSE(asked);
  EXPECT_TRUE(error.contains(QString::fromLatin1(kPrintModuleFile))) << error.toStdString();
}

}  // namespace
}  // namespace orvanta::ui
