#pragma once

#include <array>
#include <string_view>

#include "calculation/inputs.hpp"
#include "calculation/operation_list.hpp"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QObject;
class QPushButton;
class QSpacerItem;
class QSplitter;
class QWidget;

namespace orvanta::ui {

class CalculationList;
class HtmlPanel;
class PicturesPane;
class ResultView;

// The main window's components, each with its name as objectName so that code and tests find
// them with findChild. Build makes them and their places; the window connects their events.
struct TForm1Components {
  QLabel* Image_logo = nullptr;
  QLabel* Label_Calculo = nullptr;
  QComboBox* ComboBox_Calculo = nullptr;
  CalculationList* calculation_list = nullptr;  // ComboBox_Calculo's entries
  QPushButton* Button_Calculo_Ir = nullptr;
  QPushButton* Button_Calculo_Novo = nullptr;
  QLabel* Label_CalculoAtual = nullptr;
  QFrame* Panel_Divisoria = nullptr;
  QLabel* Label_Valor01 = nullptr;
  QLabel* Label_Valor02 = nullptr;
  std::array<QLineEdit*, kFieldCount> Edit_Valor{};
  QPushButton* Button_Calcular = nullptr;
  QPushButton* Button_Explicacao = nullptr;
  QGroupBox* GroupBox_Operacao = nullptr;
  // CheckBox_Fatoracao, CheckBox_MMC, ...: one for each operation, in the order of
  // kOperationList, named by its entry.
  std::array<QCheckBox*, kOperationCount> operation_boxes{};
  QLabel* Label_Resultado = nullptr;
  ResultView* SynEdit_Resultado = nullptr;
  PicturesPane* pictures_pane = nullptr;  // beside the result view, hidden until asked for
  QLabel* Label_Publicidade = nullptr;
  HtmlPanel* IpHtmlPanel_Publicidade = nullptr;
  QMenu* PopupMenu_Resultado = nullptr;  // made with the menus
  QSpacerItem* result_gap = nullptr;     // above Label_Resultado; see TForm1::Dimensoes_Iniciais
  QSplitter* result_splitter = nullptr;  // the result view and the pictures' pane side by side

  // The components on a central widget of `window`, in their places.
  void Build(QMainWindow* window);
  // Places the advertising column, which keeps to the right edge outside the layouts.
  void PlaceAdvertising(const QMainWindow* window) const;

 private:
  void Place(QMainWindow* window, QWidget* central);
};

// Texts that Qt's own code asks for through its translations, in the language in force: the
// key names of shortcuts ("Ctrl", "Alt", "Shift") in one form in every language, wherever Qt
// writes a shortcut (the menus), in place of Qt's own ("Control" in Spanish); and the names of
// the print preview's controls (kPrintPreviewContext) from the catalogue. Called after Qt's
// translations are installed, each time, so that it is asked before them; belongs to `owner`.
void ApplyOwnQtTexts(QObject* owner, std::string_view language_code);

}  // namespace orvanta::ui
