// Controls apart from their events: declaring them, ownership, layout, pictures, the gauge, the
// memo, colours, string lists, file-dialog filters, the message box on the screen and grabs.
#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "Capturas.h"
#include "UiTest.h"
#include "gui/platform/ui/Buttons.h"
#include "gui/platform/ui/CGauges.h"

namespace {

// Each test starts from a new plain form created in SetUp. Every control is created on this form
// or on a panel of it.
class Controls : public UiTest {
 protected:
  void SetUp() override { Application->CreateForm(&form); }
  TPlainForm* form = nullptr;
};

// The bounds are given as left, top, width, height. The caption or text comes last.
TEST_F(Controls, CreateDeclaresAControlOnItsParentOwnedByTheForm) {
  auto* panel = Create<TPanel>(form, "Panel9", {10, 20, 300, 200});
  auto* label = Create<TLabel>(panel, "Label5", {8, 12, 90, 13}, "Nº de expediente:");
  auto* edit = Create<TEdit>(panel, "ENExpediente", {120, 8, 145, 21}, "2024/17");
  // The owner is the form even though the parent is the panel. The form holds every control for
  // lookup and deletion, while the parent decides where it is drawn.
  EXPECT_EQ(edit->Owner(), form);
  EXPECT_EQ(edit->Parent(), panel);
  EXPECT_EQ(edit->Widget()->parentWidget(), panel->Widget());
  EXPECT_EQ((std::vector<int>{edit->Left(), edit->Top(), edit->Width(), edit->Height()}),
            (std::vector<int>{120, 8, 145, 21}));
  EXPECT_EQ(edit->Text(), "2024/17");
  EXPECT_EQ(label->Caption(), "Nº de expediente:");
  EXPECT_EQ(static_cast<QLabel*>(label->Widget())->text().toStdString(), "Nº de expediente:");
  // FindComponent ignores case: "enexpediente" finds "ENExpediente". An unknown name answers
  // nullptr.
  EXPECT_EQ(form->FindComponent("enexpediente"), edit);
  EXPECT_EQ(form->FindComponent("Nada"), nullptr);

  // Deleting a control takes it (and what it holds) off its parent and its form.
  delete panel;
  EXPECT_EQ(form->ComponentCount(), 0);
  EXPECT_EQ(form->ControlCount(), 0);
}

// The controls take their edges in the order their Align is set: top bar, then bottom bar, then
// left side, then what is left over.
TEST_F(Controls, AlignedControlsFollowTheirParentsEdges) {
  form->SetBounds(0, 0, 600, 400);
  auto* toolbar = Create<TPanel>(form, "ToolBarPrincipal", {0, 0, 10, 41});
  toolbar->SetAlign(alTop);
  auto* status = Create<TPanel>(form, "Panel2", {0, 0, 10, 20});
  status->SetAlign(alBottom);
  auto* side = Create<TPanel>(form, "Panel3", {0, 0, 100, 10});
  side->SetAlign(alLeft);
  auto* pages = Create<TPageControl>(form, "PageControl1");
  pages->SetAlign(alClient);
  const auto rect = [](TControl* c) {
    return std::vector<int>{c->Left(), c->Top(), c->Width(), c->Height()};
  };
  // Worked numbers on a 600×400 form: the status bar sits at 400 − 20 = 380. The side panel starts
  // below the 41-high toolbar and is 400 − 41 − 20 = 339 tall. The pages take x from 100 and a
  // width of 600 − 100 = 500.
  EXPECT_EQ(rect(toolbar), (std::vector<int>{0, 0, 600, 41}));
  EXPECT_EQ(rect(status), (std::vector<int>{0, 380, 600, 20}));
  EXPECT_EQ(rect(side), (std::vector<int>{0, 41, 100, 339}));
  EXPECT_EQ(rect(pages), (std::vector<int>{100, 41, 500, 339}));

  form->SetBounds(0, 0, 800, 500);
  // After the form grows to 800×500 the pages become 800 − 100 = 700 wide and 500 − 41 − 20 = 439
  // tall.
  EXPECT_EQ(rect(pages), (std::vector<int>{100, 41, 700, 439}));
  toolbar->SetVisible(false);
  // Hiding the toolbar gives its 41 rows back: the pages start at y 0 and are 500 − 20 = 480 tall.
  EXPECT_EQ(rect(pages), (std::vector<int>{100, 0, 700, 480}));
}

TEST_F(Controls, ImagesLoadBitmapsWhateverTheCaseOfThePathAndKeepTheirPictureOnFailure) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkpath("Bmp"));
  QImage bitmap(30, 20, QImage::Format_RGB32);
  bitmap.fill(Qt::darkGreen);
  // The file is saved as "Bmp/Caratula.BMP". It is then loaded with backslashes and in lower case,
  // so the loader has to match the path regardless of case.
  ASSERT_TRUE(bitmap.save(folder.path() + "/Bmp/Caratula.BMP", "BMP"));
  const std::string carpeta = folder.path().toStdString();

  auto* image = Create<TImage>(form, "Image7", {0, 0, 100, 100});
  // With AutoSize on, the 100×100 control shrinks to the bitmap's 30×20.
  image->SetAutoSize(true);
  image->Picture().LoadFromFile(carpeta + "\\bmp\\caratula.bmp");
  EXPECT_EQ(image->Picture().Width(), 30);
  EXPECT_EQ(image->Width(), 30);
  EXPECT_EQ(image->Height(), 20);

  try {
    // The file is missing, so the load throws EFOpenError. Its message holds "No se encuentra la
    // imagen", and the 30-wide picture from before stays in place.
    image->Picture().LoadFromFile(carpeta + "\\bmp\\DibujoHE.bmp");
    FAIL() << "no exception";
  } catch (const EFOpenError& error) {
    EXPECT_NE(std::string(error.what()).find("No se encuentra la imagen"), std::string::npos) << error.what();
  }
  EXPECT_EQ(image->Picture().Width(), 30);

  // Not a picture at all.
  QFile text(folder.path() + "/Bmp/roto.bmp");
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("no es un mapa de bits");
  text.close();
  EXPECT_THROW(image->Picture().LoadFromFile(carpeta + "/BMP/roto.bmp"), EFOpenError);

  // Callers copy the scratch image's picture.
  auto* copy = Create<TImage>(form, "Image3Comodin", {0, 0, 10, 10});
  copy->SetStretch(true);
  // Assign makes the copy's Image compare equal to the source's. Stretch then draws it over all of
  // the 10×10 control, which keeps its own size.
  copy->Picture().Assign(image->Picture());
  EXPECT_EQ(copy->Picture().Image(), image->Picture().Image());
  EXPECT_EQ(copy->Width(), 10) << "no AutoSize: the control keeps its size";
  EXPECT_EQ(copy->Grab().pixelColor(5, 5), QColor(Qt::darkGreen)) << "stretched over the whole control";
}

TEST_F(Controls, TheGaugeKeepsItsProgressWithinItsRange) {
  auto* gauge = Create<TCGauge>(form, "CGauge5", {0, 0, 100, 20});
  const struct {
    int set;
    int progress;
    int percent;
  } cases[] = {{50, 50, 50}, {-3, 0, 0}, {140, 100, 100}, {99, 99, 99}};
  for (const auto& c : cases) {
    gauge->SetProgress(c.set);
    EXPECT_EQ(gauge->Progress(), c.progress) << c.set;
    EXPECT_EQ(gauge->PercentDone(), c.percent) << c.set;
  }
  gauge->SetMaxValue(8760);
  gauge->SetProgress(2190);
  // 2190 out of 8760 is 25 %.
  EXPECT_EQ(gauge->PercentDone(), 25);
  gauge->SetMaxValue(1000);
  // Lowering the maximum to 1000 cuts the stored 2190 down to 1000.
  EXPECT_EQ(gauge->Progress(), 1000);
}

TEST_F(Controls, MemoLinesAndTheShownTextFollowEachOther) {
  auto* memo = Create<TMemo>(form, "Memo1", {0, 0, 300, 200});
  auto* widget = static_cast<QPlainTextEdit*>(memo->Widget());
  // Each Add appears at once in the widget. The lines are joined there with "\n", and a tab stays
  // a tab.
  memo->Lines().Add("TALVO v2.0");
  memo->Lines().Add("Versión\tbeta");
  EXPECT_EQ(widget->toPlainText().toStdString(), "TALVO v2.0\nVersión\tbeta");
  memo->Lines().Clear();
  EXPECT_EQ(widget->toPlainText().toStdString(), "");
  memo->Lines().Add("una");
  EXPECT_EQ(widget->toPlainText().toStdString(), "una");

  // Text typed with a trailing newline gives two lines, not an empty third. Text() joins them with
  // "\r\n" and ends with one.
  widget->setPlainText("tecleado\npor el usuario\n");
  EXPECT_EQ(memo->Lines().Lines(), (std::vector<std::string>{"tecleado", "por el usuario"}));
  EXPECT_EQ(memo->Text(), "tecleado\r\npor el usuario\r\n");
}

TEST(Colours, PlainAndDesktopColoursBecomeTheColoursShown) {
  // RGB packs red in the low byte, then green, then blue. So 241 + 205·256 + 122·65536 = 8048113,
  // and 32 + 60·256 + 125·65536 = 8207392.
  EXPECT_EQ(RGB(241, 205, 122), 8048113);
  EXPECT_EQ(RGB(32, 60, 125), 8207392);
  const struct {
    TColor colour;
    QColor shown;
  } cases[] = {
      {clSilver, QColor(192, 192, 192)}, {8048113, QColor(241, 205, 122)},    {clRed, QColor(255, 0, 0)},
      {clBlue, QColor(0, 0, 255)},       {5759649, QColor(0xA1, 0xE2, 0x57)},
  };
  // A plain colour is read back the same way: 5759649 is 0x57E2A1, which is red 0xA1, green 0xE2
  // and blue 0x57. The system colours clBtnFace and clWindow are taken from the application
  // palette's Button and Base roles instead.
  for (const auto& c : cases) EXPECT_EQ(ToQColor(c.colour), c.shown) << c.colour;
  EXPECT_EQ(ToQColor(clBtnFace), QApplication::palette().color(QPalette::Active, QPalette::Button));
  EXPECT_EQ(ToQColor(clWindow), QApplication::palette().color(QPalette::Active, QPalette::Base));
}

TEST_F(Controls, ColourAndFontReachTheWidget) {
  auto* panel = Create<TPanel>(form, "Panel9", {0, 0, 100, 50});
  // On a panel the colour becomes the palette's Window role, and the grab shows it painted.
  panel->SetColor(clSilver);
  EXPECT_EQ(panel->Widget()->palette().color(QPalette::Window), QColor(192, 192, 192));
  EXPECT_EQ(panel->Grab().pixelColor(50, 25), QColor(192, 192, 192));
  // The fields the user types in take the colour as their base, not as the window around them.
  TControl* fields[] = {Create<TEdit>(panel, "EditVersion", {0, 0, 80, 21}),
                        Create<TMemo>(panel, "MemoNotas", {0, 0, 80, 40}),
                        Create<TComboBox>(panel, "CBTipo", {0, 0, 80, 21}),
                        Create<TDateTimePicker>(panel, "Fecha", {0, 0, 80, 21})};
  for (TControl* field : fields) {
    field->SetColor(clSilver);
    EXPECT_EQ(field->Widget()->palette().color(QPalette::Base), QColor(192, 192, 192)) << field->Name();
  }
  auto* label = Create<TLabel>(panel, "LabelG", {0, 0, 10, 10}, "G");
  label->Font().SetSize(12);
  label->Font().SetStyle(fsBold);
  label->Font().SetColor(clRed);
  // A 12-point font becomes a 16-pixel one, which is 12 × 96 / 72.
  EXPECT_EQ(label->Widget()->font().pixelSize(), 16);
  EXPECT_TRUE(label->Widget()->font().bold());
  EXPECT_EQ(label->Widget()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// A label that words its text (the reason a building is not rated, on "Resultados") and holds a
// run without a blank wider than itself (a record's name of 700 letters) words the run across
// lines within its width, and again when it is made narrower; its caption stays as given. A word
// that fits, and a label that does not word its text, are left as they are.
TEST_F(Controls, AWordWrappedLabelWordsARunWiderThanItselfWithinItsWidth) {
  // The name is 700 letters with no blank, so no ordinary break point exists inside it.
  const std::string nombre(700, 'N');
  const std::string motivo = "No se puede calificar el edificio: el equipo \"" + nombre + "\" no es posible.";
  auto* label = Create<TLabel>(form, "LSinCalificar", {8, 8, 380, 16}, "");
  label->SetWordWrap(true);
  label->SetCaption(motivo);
  auto* qlabel = static_cast<QLabel*>(label->Widget());
  // Measures the widget's text wrapped to the label's current width inside a box tall enough
  // (2^20) never to clip it. The result gives the widest line and the total height.
  const auto lineas = [&] {
    return QFontMetrics(qlabel->font())
        .boundingRect(QRect(0, 0, qlabel->width(), 1 << 20), Qt::TextWordWrap, qlabel->text());
  };
  // The test runs once at 380 and again at 200, so narrowing the label must re-break the run.
  for (const int ancho : {380, 200}) {
    SCOPED_TRACE(ancho);
    label->SetBounds(8, 8, ancho, label->Height());
    // The new bounds are applied before the text is measured.
    QApplication::processEvents();
    EXPECT_LE(lineas().width(), qlabel->width()) << "no line wider than the label";
    label->SetCaption(motivo);  // sizes itself to its lines
    EXPECT_GE(qlabel->height(), lineas().height()) << "every line within the label";
    EXPECT_EQ(label->Caption(), motivo);
    QString leido = qlabel->text();
    // The widget's text carries U+200B zero-width spaces where the run may break. With them
    // removed it must equal the caption, and Caption() itself stays as given.
    leido.remove(QChar(0x200B));
    EXPECT_EQ(leido.toStdString(), motivo);
  }
  EXPECT_TRUE(SaveCapture(label->Grab(), "TLabel-NombreLargo"));
  // Words that fit, and a label that does not word, keep their text as given.
  label->SetCaption("No se puede calificar el edificio: no tiene ningún sistema de ACS.");
  EXPECT_EQ(qlabel->text().toStdString(), label->Caption());
  // This label has no word wrap, so the 700-letter run reaches its widget unchanged.
  auto* corto = Create<TLabel>(form, "Label5", {8, 8, 40, 13}, nombre);
  EXPECT_EQ(static_cast<QLabel*>(corto->Widget())->text().toStdString(), nombre);
}

TEST(Strings, ListsIndexWithoutRegardToCaseAndJoinWithCrLf) {
  TStrings items{"Base", "Mejorado"};
  // IndexOf ignores case and answers −1 when the item is absent.
  EXPECT_EQ(items.IndexOf("MEJORADO"), 1);
  EXPECT_EQ(items.IndexOf("Referencia"), -1);
  // Text ends every line with "\r\n", including the last one. SetText splits on both "\r\n" and
  // "\n".
  EXPECT_EQ(items.Text(), "Base\r\nMejorado\r\n");
  items.SetText("uno\r\ndos\ntres");
  EXPECT_EQ(items.Lines(), (std::vector<std::string>{"uno", "dos", "tres"}));
  // With three items, index 3 and index −1 are out of range and throw EStringListError for
  // reading, writing and deleting.
  EXPECT_THROW(items[3], EStringListError);
  EXPECT_THROW(items.Put(-1, "x"), EStringListError);
  EXPECT_THROW(items.Delete(3), EStringListError);
}

TEST(FileDialogFilters, DescriptionsStayAndPatternsMatchWhateverTheCase) {
  const struct {
    const char* filter;
    std::vector<std::string> filters;
  } cases[] = {
      {"Text files (*.txt)|*.TXT", {"Text files (*.txt) (*.[tT][xX][tT])"}},
      {"Proyectos|*.txt;*.TXT|Todos|*.*", {"Proyectos (*.[tT][xX][tT] *.[tT][xX][tT])", "Todos (*.*)"}},
      {"Batería|bateria.txt", {"Batería ([bB][aA][tT][eE][rR][iI][aA].[tT][xX][tT])"}},
      {"Sin patrón", {"Sin patrón (*)"}},
      {"", {}},
  };
  // Each letter of a pattern becomes a two-case class such as [tT], and the patterns are added in
  // brackets after the description. "*.*" stays as it is. A description with no pattern gets
  // "(*)", and an empty filter gives no entries.
  for (const auto& c : cases) EXPECT_EQ(NameFilters(c.filter), c.filters) << c.filter;
}

TEST_F(Controls, TheMessageBoxOnTheScreenHasTheButtonsOfItsFlagsAndAnswersTheOnePressed) {
  const struct {
    int flags;
    std::vector<std::string> buttons;
    const char* press;  // nullptr: Escape
    int answer;
  } cases[] = {
      {MB_OK, {"Aceptar"}, "Aceptar", IDOK},
      {MB_OK | MB_ICONERROR, {"Aceptar"}, nullptr, IDOK},
      {MB_OKCANCEL, {"Aceptar", "Cancelar"}, nullptr, IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, {"Sí", "No"}, "Sí", IDYES},
      {MB_YESNO, {"Sí", "No"}, nullptr, IDNO},
      {MB_YESNOCANCEL, {"Sí", "No", "Cancelar"}, "No", IDNO},
      {MB_OKNOCANCEL | MB_ICONQUESTION, {"Aceptar", "No", "Cancelar"}, "No", IDNO},
      {MB_OKNOCANCEL | MB_ICONQUESTION, {"Aceptar", "No", "Cancelar"}, nullptr, IDCANCEL},
  };
  for (const auto& c : cases) {
    std::vector<std::string> shown;
    std::string title;
    // The timer fires once the message box is running modally. It records the title and the button
    // texts, then clicks the named button, or rejects the box as Escape does when press is
    // nullptr. If no modal box is up, it does nothing and the expected buttons are not matched.
    QTimer::singleShot(20, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      title = box->windowTitle().toStdString();
      QAbstractButton* pressed = nullptr;
      for (QAbstractButton* button : box->buttons()) {
        shown.push_back(button->text().toStdString());
        if (c.press && button->text().toStdString() == c.press) pressed = button;
      }
      if (pressed) {
        pressed->click();
      } else {
        box->reject();
      }
    });
    // The answer for Escape depends on the flags: IDOK with OK alone, IDNO with Yes/No, and
    // IDCANCEL wherever Cancel is shown.
    EXPECT_EQ(MessageBoxOnScreen("¿Quiere guardar el proyecto?", "Confirm", c.flags), c.answer) << c.flags;
    // Both lists are sorted, so only the set of buttons is compared, not their order on the
    // screen.
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> expected = c.buttons;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected) << c.flags;
    EXPECT_EQ(title, "Confirm");
  }
}

TEST_F(Controls, AWindowCanBeSavedAsAPicture) {
  form->SetCaption("Nuevo.txt");
  auto* label = Create<TLabel>(form, "Label2", {20, 20, 10, 10}, "Versión beta");
  label->Font().SetSize(14);
  QTemporaryDir folder;
  const std::string path = folder.path().toStdString() + "/form.png";
  ASSERT_TRUE(form->SaveGrab(path));
  QImage saved(QString::fromStdString(path));
  // The form was never resized, so it saves at its default 400×300.
  EXPECT_EQ(saved.size(), QSize(400, 300));
  EXPECT_EQ(form->Widget()->windowTitle().toStdString(), "Nuevo.txt");
  // A caption that names a file whose name keeps its Windows-1252 bytes shows that name.
  form->SetCaption("/p/Copia Bego\xF1" "a.txt");
  EXPECT_EQ(form->Widget()->windowTitle().toStdString(), "/p/Copia Begoña.txt");
  form->SetCaption("Nuevo.txt");
  // Some pixel of the caption is dark.
  bool dark = false;
  // The loops scan the label's area in the saved picture and stop at the first pixel with
  // lightness below 100.
  for (int y = 20; y < 20 + label->Height() && !dark; ++y) {
    for (int x = 20; x < 20 + label->Width() && !dark; ++x) dark = saved.pixelColor(x, y).lightness() < 100;
  }
  EXPECT_TRUE(dark);
}

// A drop-down list narrower than its longest item would shorten it ("SANTA CRU… TENERIFE"): the
// list opens as wide as that item, whatever the box's width, for a list-only and an editable box.
TEST_F(Controls, AComboBoxsListOpensWideEnoughForItsLongestItem) {
  form->Show();
  // The combo is deleted at the end of each round, so the next style can reuse the name
  // "CBProvincia".
  for (TComboBoxStyle estilo : {csDropDownList, csDropDown}) {
    auto* combo = Create<TComboBox>(form, "CBProvincia", {8, 8, 90, 21});
    combo->SetStyle(estilo);
    for (const char* p : {"ALAVA", "SANTA CRUZ DE TENERIFE", "ZARAGOZA"}) combo->Items().Add(p);
    combo->SetItemIndex(0);
    auto* qt = static_cast<QComboBox*>(combo->Widget());
    qt->showPopup();
    // The list's view, while open, must be at least as wide as the longest item's text in the
    // view's font, even though the box itself is only 90 wide.
    const int texto = QFontMetrics(qt->view()->font()).horizontalAdvance("SANTA CRUZ DE TENERIFE");
    EXPECT_GE(qt->view()->width(), texto) << estilo;
    qt->hidePopup();
    delete combo;
  }
}

// A radio group's columns share its width equally while every item fits; a column whose item
// would be cut so takes the width of its widest item, and the others the room left, as long as
// the widest items fit side by side.
TEST_F(Controls, ARadioGroupsColumnsWidenForAnItemThatWouldBeCut) {
  form->Show();
  struct Caso {
    std::vector<const char*> items;
    bool iguales;  // equal columns
  };
  const Caso casos[] = {
      {{"Uno", "Dos", "Tres", "Cuatro"}, true},
      {{"Uno", "Energía primaria no renovable (kWh/m2 año)", "Tres", "Cuatro"}, false},
  };
  for (const Caso& c : casos) {
    auto* grupo = Create<TRadioGroup>(form, "RGTipoDatos", {8, 8, 420, 50}, "Tipo de datos");
    // With 420 width and 4 columns, equal columns are 105 each. The long second item cannot fit in
    // 105, so the first and last columns end up with different widths.
    grupo->SetColumns(4);
    for (const char* item : c.items) grupo->Items().Add(item);
    const auto botones = grupo->Widget()->findChildren<QAbstractButton*>();
    ASSERT_EQ(botones.size(), static_cast<qsizetype>(c.items.size()));
    int derecha = 0;
    // The buttons are taken in the order findChildren gives them, as left to right. Each must be
    // at least its size hint wide and must start no further left than the end of the one before.
    for (const QAbstractButton* b : botones) {
      SCOPED_TRACE(b->text().toStdString());
      EXPECT_GE(b->width(), b->sizeHint().width()) << "cut";
      EXPECT_GE(b->x(), derecha) << "over the column before";
      derecha = b->geometry().right() + 1;
    }
    EXPECT_LE(derecha, grupo->Width());
    EXPECT_EQ(botones.front()->width() == botones.back()->width(), c.iguales);
    delete grupo;
  }
}

}  // namespace
