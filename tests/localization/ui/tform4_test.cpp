/*
 * Drives the language window as a user would, with keys, typed text and clicks, and checks its
 * texts, its message boxes and the LC.INI it leaves behind. A test usually puts LC.INI into the
 * work folder first and then calls Abrir(), because the window takes its starting language and
 * country from that file. Messages go to the scripted dialogs passed to the form, where they are
 * recorded for the checks. Tests that loop over several cases open a new form for each one.
 */
#include "localization/ui/tform4.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "support/ui/scripted_dialogs.hpp"
#include "support/ui/events.hpp"
#include "support/ui/temp_folder.hpp"
#include "support/ui/qt_gtest.hpp"
#include "support/ui/clipped_texts.hpp"

namespace orvanta::ui {
namespace {

using namespace orvanta::ui::teste;

class TForm4Teste : public ::testing::Test {
 protected:
  // Destroys the form while the dialogs object it was given is still alive.
  void TearDown() override { form_.reset(); }

  void Abrir() {
    // The new form is built before the assignment destroys the previous one, so for a moment both
    // exist when a test reopens the window.
    form_ = std::make_unique<TForm4>(dialogos_);
    AtivarJanela(form_.get());
  }

  template <typename T>
  T* Filho(const char* nome) const {
    return teste::Filho<T>(form_.get(), nome);
  }
  QComboBox* Idioma() const { return Filho<QComboBox>("ComboBox_Idioma"); }
  QComboBox* Pais() const { return Filho<QComboBox>("ComboBox_Pais"); }
  // Looks for a button of that name first and takes it for a label otherwise, so one helper serves
  // both kinds of control.
  QString Texto(const char* nome) const {
    if (auto* botao = form_->findChild<QPushButton*>(QString::fromLatin1(nome))) {
      return botao->text();
    }
    return Filho<QLabel>(nome)->text();
  }
  static QStringList Itens(const QComboBox* lista) {
    QStringList itens;
    for (int i = 0; i < lista->count(); ++i) itens << lista->itemText(i);
    return itens;
  }
  // Picks an entry of the language box as the user does: arrow keys in the box.
  void EscolherIdioma(int entrada) {
    // One key press moves one entry, so going from Português (2) to English (0) takes two presses
    // of Up. If the entry is already current, no key is sent.
    Focar(Idioma());
    while (Idioma()->currentIndex() < entrada) Pressionar(Qt::Key_Down, Qt::NoModifier, Idioma());
    while (Idioma()->currentIndex() > entrada) Pressionar(Qt::Key_Up, Qt::NoModifier, Idioma());
    // Moves on to the country box, so that the language box is also left as it would be in real
    // use.
    Focar(Pais());
  }
  void Salvar() { Clicar(Filho<QPushButton>("Button_Salvar")); }

  // Members are destroyed in reverse order, so the form declared last goes before the dialogs and
  // the folder it works with.
  PastaTrabalho pasta_;
  DialogosRoteirizados dialogos_;
  std::unique_ptr<TForm4> form_;
};

TEST_F(TForm4Teste, OpensPresetFromAValidLcIni) {
  pasta_.Escrever("LC.INI", "PT\r\nBR\r\n");
  Abrir();
  EXPECT_EQ(form_->size(), QSize(238, 118));
  // Equal minimum and maximum sizes mean that the user cannot resize the window.
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  EXPECT_EQ(form_->windowTitle(), U("Opções de Idioma"));
  EXPECT_EQ(Idioma()->currentText(), U("Português"));
  EXPECT_EQ(Pais()->currentText(), U("Brasil"));
  EXPECT_EQ(Texto("Label_Idioma"), U("Idioma:"));
  EXPECT_EQ(Texto("Label_Pais"), U("País:"));
  EXPECT_EQ(Texto("Button_Salvar"), U("Salvar e Sair"));
  EXPECT_EQ(Texto("Button_N_Salvar"), U("Sair, Não Salvar"));
  // With both values preset, typing starts in the country box.
  EXPECT_EQ(QApplication::focusWidget(), Pais());
  EXPECT_EQ(Itens(Idioma()), (QStringList{U("English"), U("Español"), U("Português")}));
  EXPECT_TRUE(Idioma()->isEditable());
  EXPECT_TRUE(Pais()->isEditable());
  EXPECT_EQ(Filho<QLabel>("Image_logo")->geometry(), QRect(3, 3, 136, 40));
  EXPECT_FALSE(Filho<QLabel>("Image_logo")->pixmap().isNull());
  EXPECT_EQ(Pais()->geometry().topLeft(), QPoint(3, 64));
  EXPECT_EQ(Filho<QPushButton>("Button_Salvar")->geometry(), QRect(3, 88, 114, 28));
  EXPECT_EQ(Filho<QPushButton>("Button_N_Salvar")->geometry(), QRect(121, 88, 114, 28));
  // Both tags start at 0; a successful save or the exit button sets its own tag to 1, which tells
  // how the window was used.
  EXPECT_EQ(form_->Tag_Button_Salvar(), 0);
  EXPECT_EQ(form_->Tag_Button_N_Salvar(), 0);
}

TEST_F(TForm4Teste, WithoutAValidLanguageAndCountryNothingIsPreset) {
  // In order: an empty file, an unknown country, a country in lower case, a language in lower case
  // and a file without a country. Even where PT itself is valid, the window opens in English.
  for (const char* conteudo : {"", "PT\r\nXX\r\n", "EN\r\nbr\r\n", "es\r\nAR\r\n", "PT"}) {
    SCOPED_TRACE(conteudo);
    pasta_.Escrever("LC.INI", conteudo);
    Abrir();
    EXPECT_EQ(form_->windowTitle(), U("Language Options"));
    EXPECT_EQ(Texto("Label_Idioma"), U("Language:"));
    EXPECT_EQ(Idioma()->currentText(), U("English"));
    EXPECT_EQ(Pais()->currentText(), QString());
    // The list is still filled; just the edit field is empty.
    EXPECT_EQ(Pais()->count(), 117);
  }
}

TEST_F(TForm4Teste, PickingALanguageRetranslatesAndEmptiesTheCountry) {
  pasta_.Escrever("LC.INI", "EN\r\nBR\r\n");
  Abrir();
  // Makes sure there is a country to lose, as the check for an empty field would otherwise prove
  // nothing.
  ASSERT_EQ(Pais()->currentText(), U("Brazil"));
  EscolherIdioma(1);
  EXPECT_EQ(Idioma()->currentText(), U("Español"));
  EXPECT_EQ(form_->windowTitle(), U("Opciones de idioma"));
  EXPECT_EQ(Texto("Label_Idioma"), U("Idioma:"));
  EXPECT_EQ(Texto("Label_Pais"), U("País:"));
  EXPECT_EQ(Texto("Button_Salvar"), U("Guardar y salir"));
  EXPECT_EQ(Texto("Button_N_Salvar"), U("Salir, no guardar"));
  EXPECT_EQ(Pais()->currentText(), QString());
  EXPECT_EQ(Pais()->count(), 117);
  EXPECT_EQ(Pais()->itemText(116), U("ZZ (Otros Países)"));
  // Picking a listed language must not bring up a message.
  EXPECT_TRUE(dialogos_.mensagens.empty());
}

TEST_F(TForm4Teste, ATypedLanguageIsRepairedToEnglishOnLeaving) {
  pasta_.Escrever("LC.INI", "ES\r\nAR\r\n");
  Abrir();
  // Set before the key press that brings the message up.
  dialogos_.mensagens_esperadas = 1;
  Focar(Idioma());
  Idioma()->lineEdit()->selectAll();
  // Replaces the selected text as typing does. The entry is not judged while the box keeps the
  // focus, hence the check for no message before Tab.
  Idioma()->lineEdit()->insert(U("Deutsch"));
  EXPECT_TRUE(dialogos_.mensagens.empty());
  Pressionar(Qt::Key_Tab, Qt::NoModifier, Idioma());
  // The repair must not hold the user in the box: the focus has moved on although the entry was
  // wrong.
  EXPECT_NE(QApplication::focusWidget(), Idioma());
  EXPECT_EQ(Idioma()->currentText(), U("English"));
  EXPECT_EQ(Texto("Label_Pais"), U("Country:"));
  EXPECT_EQ(form_->windowTitle(), U("Language Options"));
  EXPECT_EQ(Pais()->currentText(), QString());
  // Stops here if the count is wrong, so the element read next does exist.
  ASSERT_EQ(dialogos_.mensagens.size(), 1u);
  EXPECT_EQ(dialogos_.mensagens[0].texto,
            U("(English)Please choose an option of language.\r\n"
              "(Español)Por favor, elija una opción de idioma.\r\n"
              "(Português)Por favor, escolha uma opção válida de idioma."));
}

TEST_F(TForm4Teste, SaveWritesOnlyACountryOfTheEntrysList) {
  struct Caso {
    int idioma;
    const char* pais;
    const char* arquivo;   // nullptr: nothing written
    const char* mensagem;  // nullptr: none
  };
  // The English rows show that case is forgiven but a missing final space is not: "brazil" is
  // saved as BR, while "Mexico" without its space brings the message. "Mexico" is the Spanish
  // spelling, so it is accepted in the second language and "México" is not. "Áustria" is stored as
  // AU.
  const Caso casos[] = {
      {0, "Mexico ", "EN\r\nMX\r\n", nullptr},
      {0, "ZZ (Other Countries)", "EN\r\nOU\r\n", nullptr},
      {0, "Mexico", nullptr, "Choose your country of residence, the list or ZZ(Other Countries)"},
      // Leaving the box completes a name typed in another case to the listed one.
      {0, "brazil", "EN\r\nBR\r\n", nullptr},
      {1, "Mexico", "ES\r\nMX\r\n", nullptr},
      {1, "México", nullptr, "Elige tu país de residencia, la lista o ZZ(Otros Países)"},
      {2, "", nullptr, "Escolha o país de sua residência, ou ZZ(Outros Países)."},
      {2, "Áustria", "PT\r\nAU\r\n", nullptr},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.pais);
    // Removes the file of the previous case; otherwise a case that must write nothing would find
    // the old one, and the window would open preset from it.
    QFile::remove(pasta_.Caminho() + U("/LC.INI"));
    dialogos_.mensagens.clear();
    dialogos_.mensagens_esperadas = caso.mensagem != nullptr ? 1 : 0;
    Abrir();
    EscolherIdioma(caso.idioma);
    // Must come after the choice of language, because picking another language empties the country
    // field.
    Pais()->setEditText(U(caso.pais));
    Salvar();
    if (caso.arquivo != nullptr) {
      EXPECT_EQ(pasta_.Ler("LC.INI"), std::string(caso.arquivo));
      EXPECT_EQ(form_->Tag_Button_Salvar(), 1);
      EXPECT_TRUE(dialogos_.mensagens.empty());
    } else {
      EXPECT_FALSE(pasta_.Ler("LC.INI").has_value());
      // A refused save leaves the tag at 0, so it cannot be mistaken for a completed one.
      EXPECT_EQ(form_->Tag_Button_Salvar(), 0);
      ASSERT_EQ(dialogos_.mensagens.size(), 1u);
      EXPECT_EQ(dialogos_.mensagens[0].texto, U(caso.mensagem));
    }
    EXPECT_EQ(form_->Tag_Button_N_Salvar(), 0);
  }
}

TEST_F(TForm4Teste, AFailedWriteIsShownInTheEntrysLanguageAndTheWindowStays) {
  // A folder under the file's name makes the write fail whatever rights the user running the tests
  // has.
  pasta_.CriarPasta("LC.INI");
  Abrir();
  EscolherIdioma(1);
  Pais()->setEditText(U("Argentina"));
  dialogos_.mensagens_esperadas = 1;
  Salvar();
  ASSERT_EQ(dialogos_.mensagens.size(), 1u);
  EXPECT_EQ(dialogos_.mensagens[0].icone, Dialogos::Icone::Erro);
  // The window opened in English, so Spanish here shows that the message follows the entry picked
  // afterwards.
  EXPECT_TRUE(dialogos_.mensagens[0].texto.startsWith(U("No se pudo guardar el archivo LC.INI: ")))
      << dialogos_.mensagens[0].texto.toStdString();
  // The file name comes once, from the sentence itself; the reason after the colon must not repeat
  // it.
  EXPECT_EQ(dialogos_.mensagens[0].texto.count(U("LC.INI")), 1);
  EXPECT_EQ(form_->Tag_Button_Salvar(), 0);
  EXPECT_TRUE(form_->isVisible());
}

TEST_F(TForm4Teste, ExitNotSaveWritesNothing) {
  Abrir();
  // A listed name that could be saved, so the missing file is due to the button and not to a
  // refused country.
  Pais()->setEditText(U("Brazil"));
  Clicar(Filho<QPushButton>("Button_N_Salvar"));
  EXPECT_EQ(form_->Tag_Button_N_Salvar(), 1);
  EXPECT_EQ(form_->Tag_Button_Salvar(), 0);
  EXPECT_FALSE(pasta_.Ler("LC.INI").has_value());

  int fechada = 0;
  // Connected after the click, so the count covers just the close() below, which must give the
  // signal once.
  QObject::connect(form_.get(), &TForm4::Fechada, [&fechada] { ++fechada; });
  form_->close();
  EXPECT_EQ(fechada, 1);
}

TEST_F(TForm4Teste, CountriesAreSortedWithAccentedLettersBesideThePlainOnes) {
  struct Caso {
    const char* lc;
    const char* primeiro;
    const char* ultimo;
    std::vector<const char*> seguidos;  // names that must stand next to each other, in order
  };
  // Each row gives the ends of the list and a run of neighbours. "Irán", "Irlanda", "Israel" holds
  // because á counts as a: the third letters are a, l... and r before s separates the last.
  // "Suiza" precedes "Sur África" since i comes before r.
  const Caso casos[] = {
      {"EN\r\nBR\r\n", "Algeria", "ZZ (Other Countries)", {"Mauritius", "Mexico "}},
      {"ES\r\nBR\r\n", "Alemania", "ZZ (Otros Países)", {"Suiza", "Sur África"}},
      {"PT\r\nBR\r\n", "África do Sul", "ZZ(Outros Países)", {"Austrália", "Áustria", "Bahamas"}},
      {"PT\r\nBR\r\n", "África do Sul", "ZZ(Outros Países)", {"Hungria", "Índia", "Indonésia"}},
      {"ES\r\nBR\r\n", "Alemania", "ZZ (Otros Países)", {"Irán", "Irlanda", "Israel"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.lc);
    pasta_.Escrever("LC.INI", caso.lc);
    Abrir();
    const QStringList itens = Itens(Pais());
    ASSERT_EQ(itens.size(), 117);
    EXPECT_EQ(itens.first(), U(caso.primeiro));
    EXPECT_EQ(itens.last(), U(caso.ultimo));
    const qsizetype inicio = itens.indexOf(U(caso.seguidos[0]));
    // indexOf() gives -1 for a name that is not listed, and the loop would then compare the wrong
    // entries.
    ASSERT_GE(inicio, 0);
    for (std::size_t i = 1; i < caso.seguidos.size(); ++i) {
      // value() gives an empty string past the end of the list, so a run that is too short fails
      // the comparison instead of reading out of range.
      EXPECT_EQ(itens.value(inicio + static_cast<qsizetype>(i)), U(caso.seguidos[i]));
    }
  }
}

TEST_F(TForm4Teste, EveryTextIsWholeInEachLanguage) {
  for (const char* idioma : {"EN", "ES", "PT"}) {
    SCOPED_TRACE(idioma);
    // BR is valid with all three languages, so the window opens preset in the language under test
    // and its own labels and buttons are measured.
    pasta_.Escrever("LC.INI", std::string(idioma) + "\r\nBR\r\n");
    Abrir();
    EXPECT_EQ(TextosCortados(*form_), QStringList{});
  }
}

}  // namespace
}  // namespace orvanta::ui
