// The .docx of the reports: a valid zip of well-formed XML with the word processors' conventions,
// texts escaped, and (where LibreOffice is installed) a document that LibreOffice reads back in
// order and converts to a PDF of at least one page more than its page breaks. With TALVO_CAPTURAS
// set, the documents and pictures of their pages are saved there.
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>

#include "core/engine/ViviendaPrueba.h"
#include "core/he1/TablasHE1.h"
#include "core/model/SistemaResidencial.h"
#include "core/model/composicion.h"
#include "core/reports/FichasHE1Prueba.h"
#include "core/reports/ImpresorPrueba.h"
#include "gui/forms/reports/UEtiqueta.h"
#include "gui/platform/word/Docx.h"

namespace {

using informes_prueba::InformeTest;
using informes_prueba::Resumen;

// Every file of the zip, by name; fails the test when the bytes are no zip.
std::map<std::string, QByteArray> Descomprime(const QByteArray& bytes) {
  // Libzip reads the bytes in place: the 0 passed as freep means it never frees them, and `bytes`
  // outlives the archive because `zip_close` runs before returning. If opening fails, the source
  // was not taken over, so it is freed here. ZIP_CHECKCONS makes libzip check the archive's
  // consistency up front, so a damaged zip fails at this point instead of partway through the
  // reads.
  std::map<std::string, QByteArray> partes;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* fuente = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &error);
  zip_t* z = fuente ? zip_open_from_source(fuente, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
  if (z == nullptr) {
    ADD_FAILURE() << "no es un zip: " << zip_error_strerror(&error);
    if (fuente) zip_source_free(fuente);
    zip_error_fini(&error);
    return partes;
  }
  // Each entry is read whole into a buffer of its uncompressed size. A short read fails the
  // expectation, naming the entry, but the zero-padded buffer is still stored. If two entries
  // share a name, the map keeps the later one.
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(z, i, 0, &st);
    QByteArray datos(static_cast<qsizetype>(st.size), '\0');
    zip_file_t* f = zip_fopen_index(z, i, 0);
    EXPECT_EQ(zip_fread(f, datos.data(), st.size), static_cast<zip_int64_t>(st.size)) << st.name;
    zip_fclose(f);
    partes[st.name] = datos;
  }
  // Closing a read-only archive also releases the buffer source it was opened from.
  zip_close(z);
  zip_error_fini(&error);
  return partes;
}

// Reads the document to its end and returns the parser's first error, or an empty string when the
// XML is well-formed; callers compare the result with "".
std::string ErrorXml(const QByteArray& xml) {
  QXmlStreamReader r(xml);
  while (!r.atEnd()) r.readNext();
  return r.hasError() ? r.errorString().toStdString() : "";
}

// Unset gives an empty string, and the callers take empty to mean that nothing is saved for
// capture.
std::string Capturas() {
  const char* c = std::getenv("TALVO_CAPTURAS");
  return c ? c : "";
}

QString Ejecutable(const char* nombre) { return QStandardPaths::findExecutable(nombre); }

// Runs `programa`; on failure `error` (when given) says how it ended and what it wrote.
bool Ejecuta(const QString& programa, const QStringList& argumentos, QString* salida = nullptr,
             QString* error = nullptr) {
  QProcess p;
  p.start(programa, argumentos);
  // On a timeout the process is killed and its output is never read, so `salida` stays untouched.
  if (!p.waitForFinished(180000)) {
    p.kill();
    if (error) *error = "no terminó en 180 s";
    return false;
  }
  if (salida) *salida = QString::fromUtf8(p.readAllStandardOutput());
  // Success needs both a normal exit and code 0; a crash counts as a failure whatever code it
  // leaves.
  const bool bien = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  // The message joins the exit code, then stderr, then stdout, so a tool that reports its errors
  // on stdout still explains the failure.
  if (!bien && error) {
    *error = QString("código %1: %2%3")
                 .arg(p.exitCode())
                 .arg(QString::fromUtf8(p.readAllStandardError()))
                 .arg(QString::fromUtf8(p.readAllStandardOutput()));
  }
  return bien;
}

// LibreOffice converting `docx` with its own profile. A first start on a new profile can end
// early (it sets the profile up and asks to be restarted) when the machine is busy, so a failed
// conversion is tried again before it counts; the last failure's message is kept in `error`.
bool ConvierteConLibreOffice(const QString& soffice, const QString& perfil, const QString& formato,
                             const QString& salida, const QString& docx, QString* error) {
  // Makes at most three attempts and returns at the first success. `Ejecuta` rewrites `error` on
  // each failure, so after three failures it holds the last one.
  for (int intento = 0; intento < 3; ++intento) {
    if (Ejecuta(soffice, {perfil, "--headless", "--convert-to", formato, "--outdir", salida, docx}, nullptr,
                error)) {
      return true;
    }
  }
  return false;
}

class DocxTest : public InformeTest {
 protected:
  // The base setup runs first; then the data folder and the label painter are set, so report
  // writing can find both.
  void SetUp() override {
    InformeTest::SetUp();
    impresor.Contexto.CarpetaPrograma = TALVO_DATA_DIR;
    impresor.DibujaEtiqueta = PintaEtiqueta;
    informes_prueba::Unifamiliar(*gestor.m_activo);
    // The general data are read, changed and written back, so every other field stays as
    // `Unifamiliar` left it. The title carries markup characters, quotes and two control
    // characters; TextsAreEscapedAndControlCharactersDropped checks how they come out.
    DatosGenerales g = gestor.m_activo->GetDatosGenerales();
    g.EdifTitulo = "Casa <Sol> & \"Mar\"\x01\x07 fin";  // escaped; control characters dropped
    gestor.m_activo->SetDatosGenerales(g);
    Resume(gestor.m_activo, Resumen("C", 23.456f, 40.0f, 10.0f, 15.5f));
  }

  // The document of report type `tipo`, written as .docx: checked as a zip of well-formed XML,
  // saved as `nombre` under TALVO_CAPTURAS (or a temporary folder), and given to LibreOffice.
  // `escribe` writes another report instead of the certificate.
  void CompruebaDocumento(const std::string& tipo, const std::string& nombre,
                          const std::function<bool()>& escribe = nullptr) {
    Tipo(tipo);
    // With `escribe` given, its result decides; otherwise the certificate is written. ASSERT in a
    // void helper only returns from the helper, so the test body continues after a failure here.
    ASSERT_TRUE(escribe ? escribe() : impresor.WriteInformeCertificado());
    const documento::Documento& d = *impresor.Documento();
    const QByteArray bytes = word::EscribeDocx(d);
    const auto partes = Descomprime(bytes);
    // A missing required part stops the check here, because the `at()` calls further down would
    // otherwise throw.
    for (const char* parte : {"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                              "word/_rels/document.xml.rels", "word/styles.xml", "word/settings.xml"}) {
      ASSERT_TRUE(partes.count(parte)) << parte;
    }
    for (const auto& [nombreParte, datos] : partes) {
      if (nombreParte.ends_with(".xml") || nombreParte.ends_with(".rels")) {
        EXPECT_EQ(ErrorXml(datos), "") << nombreParte;
      }
    }
    const QByteArray& xml = partes.at("word/document.xml");
    EXPECT_TRUE(xml.contains("w:rFonts w:ascii=\"Times New Roman\""))
        << "TimesRoman written as the real font";
    EXPECT_TRUE(xml.contains("<w:u w:val=\"words\"/>"));
    // A page break element must appear exactly when the model has page breaks, and an inline
    // drawing exactly when some paragraph holds an Imagen. Only blocks that are paragraphs are
    // scanned for images.
    EXPECT_EQ(xml.contains("<w:br w:type=\"page\"/>"), d.SaltosPagina() > 0);
    bool imagenes = false;
    for (const auto& b : d.Bloques()) {
      if (const auto* p = std::get_if<documento::Parrafo>(&b)) {
        for (const auto& e : p->Elementos)
          imagenes = imagenes || std::holds_alternative<documento::Imagen>(e);
      }
    }
    EXPECT_EQ(xml.contains("<wp:inline"), imagenes);
    // 11906 × 16838 twips is A4 portrait: 210 mm / 25.4 × 1440 ≈ 11906.
    EXPECT_TRUE(xml.contains("w:pgSz w:w=\"11906\" w:h=\"16838\""));
    EXPECT_TRUE(partes.at("word/settings.xml").contains("<w:hideSpellingErrors/><w:hideGrammaticalErrors/>"));
    EXPECT_TRUE(partes.at("word/styles.xml").contains("w:val=\"es-ES\""));

    // The temporary folder always holds the LibreOffice profile and its output, even when the
    // .docx itself goes to the capture folder.
    QTemporaryDir temporal;
    const QString carpeta = Capturas().empty() ? temporal.path() : QString::fromStdString(Capturas());
    const QString docx = carpeta + "/" + QString::fromStdString(nombre) + ".docx";
    // The file LibreOffice reads is written by `GuardaDocx`, separately from the bytes checked
    // above.
    word::GuardaDocx(d, docx.toStdString());

    const QString soffice = Ejecutable("soffice");
    // The skip comes after the zip and XML checks, so their results still count on machines
    // without LibreOffice.
    if (soffice.isEmpty()) {
      GTEST_SKIP() << "LibreOffice (soffice) no está instalado: el documento no se ha convertido";
    }
    // A private profile in the temporary folder keeps the conversions away from the user's own
    // LibreOffice settings. Both conversions share it, so only the first one pays the cost of
    // setting it up.
    const QString perfil = "-env:UserInstallation=file://" + temporal.path() + "/perfil";
    const QString salida = temporal.path() + "/salida";
    QString error;
    ASSERT_TRUE(ConvierteConLibreOffice(soffice, perfil, "txt:Text (encoded):UTF8", salida, docx, &error))
        << error.toStdString();
    QFile txt(salida + "/" + QString::fromStdString(nombre) + ".txt");
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly)) << "LibreOffice no pudo leer " << docx.toStdString();
    const QString leido = QString::fromUtf8(txt.readAll());
    // `desde` makes the search ordered: each text is looked for after the end of the previous
    // match. For texts "A" and "B" in "xAyB", "A" is found at 1, the search resumes at 2, and "B"
    // is found at 3. Texts are trimmed and stripped of characters 0x00–0x1f, as the writer drops
    // them; texts left empty are skipped.
    qsizetype desde = 0;
    for (const std::string& t : d.Textos()) {
      const QString buscado = QString::fromStdString(t).trimmed().remove(QRegularExpression("[\\x00-\\x1f]"));
      if (buscado.isEmpty()) continue;
      const qsizetype en = leido.indexOf(buscado, desde);
      ASSERT_GE(en, 0) << "no se lee, o no en orden: \"" << t << "\"";
      desde = en + buscado.size();
    }

    ASSERT_TRUE(ConvierteConLibreOffice(soffice, perfil, "pdf", salida, docx, &error))
        << "la conversión a PDF falló: " << error.toStdString();
    const QString pdf = salida + "/" + QString::fromStdString(nombre) + ".pdf";
    ASSERT_TRUE(QFile::exists(pdf)) << "la conversión a PDF falló";
    const QString pdfinfo = Ejecutable("pdfinfo");
    if (!pdfinfo.isEmpty()) {
      QString info;
      ASSERT_TRUE(Ejecuta(pdfinfo, {pdf}, &info));
      // pdfinfo prints a "Pages:" line. The count must be at least the number of page breaks plus
      // one, so two breaks need three pages or more. Without pdfinfo the page check is skipped.
      const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
      ASSERT_TRUE(m.hasMatch()) << info.toStdString();
      EXPECT_GE(m.captured(1).toInt(), d.SaltosPagina() + 1);
    }
    const QString pdftoppm = Ejecutable("pdftoppm");
    // Only when capturing and pdftoppm is present. An older PDF of that name is removed first
    // because QFile::copy does not overwrite. The pages are then rendered as PNG at 50 dpi, with
    // `nombre` as the file prefix in the capture folder.
    if (!Capturas().empty() && !pdftoppm.isEmpty()) {
      QFile::remove(carpeta + "/" + QString::fromStdString(nombre) + ".pdf");
      QFile::copy(pdf, carpeta + "/" + QString::fromStdString(nombre) + ".pdf");
      EXPECT_TRUE(
          Ejecuta(pdftoppm, {"-png", "-r", "50", pdf, carpeta + "/" + QString::fromStdString(nombre)}));
    }
  }
};

TEST_F(DocxTest, CertificateOpensInLibreOffice) {
  // The building description with a floor, walls, a window group and a heating service.
  Edificio& e = *gestor.m_activo;
  Recinto& z = *e.GetRecinto(0);
  z.ASUELOTE1 = 80;
  z.AMUROS1 = 12.5f;
  z.AMUROOL1 = 10;
  z.AMUROOL3 = 15;
  e.GetComposicion(0)->U = 0.45f;
  e.GetComposicion(31)->U = 0.5f;
  // Column 3 gets two openings and an obstacle in slot 1; column 5 gets one opening.
  auto* grupo = new Huecos(&e);
  grupo->GetColumna(3)->AddHuecos(2, &z);
  grupo->GetColumna(3)->AlturaObstaculo[1] = 6;
  grupo->GetColumna(3)->DistanciaObstaculo[1] = 12;
  grupo->GetColumna(5)->AddHuecos(1, &z);
  grupo->CajaPersiana = 0;
  e.AddHuecos(grupo);
  Instalaciones r;
  r.TipoCaldera = "Condensacion";
  r.CombustibleCaldera = "GasNatural";
  r.Radiadores = "Si";
  r.PotCalorNRadiad = 24;
  r.RendNRadiad = 105;
  r.NumEquiposCalefaccion = 1;
  auto* servicio = new SistemaResidencial("Caldera", 0, 100, 0, "Calefaccion");
  servicio->AddInstalaciones(r);
  e.AddSistemaResidencial(servicio);
  CompruebaDocumento("Terminado", "certificado");
}

TEST_F(DocxTest, CertificateOfATertiaryBuildingOpensInLibreOffice) {
  // Named a tertiary building in its global data and on its label, without the dwelling data the
  // house it was made from carries.
  DatosGenerales g = gestor.m_activo->GetDatosGenerales();
  g.Tipologia = "2";
  g.EdifTitulo = "Oficinas del puerto";
  gestor.m_activo->SetDatosGenerales(g);
  CompruebaDocumento("Existente", "certificado-terciario");
  const auto t = impresor.Documento()->Textos();
  // The texts are matched exactly, leading spaces included: the tertiary label must be present and
  // the dwelling data heading absent.
  EXPECT_NE(std::find(t.begin(), t.end(), "    Edificio terciario"), t.end());
  EXPECT_EQ(std::find(t.begin(), t.end(), "    Datos de la vivienda. Cálculo renovaciones según CTE-HS3"),
            t.end());
}

TEST_F(DocxTest, ANewDocumentReplacesNoneAndAFolderThatCannotBeMadeIsSaidInSpanish) {
  Tipo("Nuevo");
  ASSERT_TRUE(impresor.WriteInformeCertificado());
  QTemporaryDir temporal;
  const std::string carpeta = temporal.path().toStdString() + "/obras";
  // The missing "obras" folder is created, and the first name is taken as it is.
  const std::string primero = word::GuardaDocxNuevo(*impresor.Documento(), carpeta, "casa-certificado");
  EXPECT_EQ(primero, carpeta + "/casa-certificado.docx") << "the folder is made";
  {
    QFile f(QString::fromStdString(carpeta + "/casa-certificado (2).docx"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("de otro");
  }
  // Both "casa-certificado.docx" and "(2)" already exist, so the next free name is "(3)".
  EXPECT_EQ(word::GuardaDocxNuevo(*impresor.Documento(), carpeta, "casa-certificado"),
            carpeta + "/casa-certificado (3).docx");
  QFile otro(QString::fromStdString(carpeta + "/casa-certificado (2).docx"));
  ASSERT_TRUE(otro.open(QIODevice::ReadOnly));
  EXPECT_EQ(otro.readAll(), QByteArray("de otro")) << "a file of the name is never replaced";

  // A file where the folder should be.
  QFile(QString::fromStdString(carpeta + "/fichero")).open(QIODevice::WriteOnly);
  // A plain file named "fichero" stands where a folder is needed, so "fichero/sub" cannot be made.
  // Only runtime_error is caught here; any other exception escapes to gtest as a failure.
  try {
    word::GuardaDocxNuevo(*impresor.Documento(), carpeta + "/fichero/sub", "casa");
    ADD_FAILURE() << "written into a file";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "No se pudo crear la carpeta " + carpeta + "/fichero/sub para escribir el documento.");
  }
}

TEST_F(DocxTest, CertificateOfTheTerracedHouseOfTheGoldenTranscriptsOpensInLibreOffice) {
  // Roofs, walls and floors with their details, a window and a skylight group, two services.
  informes_prueba::Adosada(*gestor.m_activo);
  Resume(gestor.m_activo, informes_prueba::ResumenAdosada());
  CompruebaDocumento("Nuevo", "certificado-adosada");
}

TEST_F(DocxTest, ImprovementReportOpensInLibreOffice) {
  EstudioModificaciones r;
  // Case 0 keeps its defaults. For i = 1 … kNumCasos−1, the value is 40 + (i mod 7) − 3, between
  // 37 and 43, and the letter is "E" when i mod 7 > 3. So i = 5 gives 42 and "E", and i = 2 gives
  // 39 and "D".
  for (int i = 1; i < EstudioModificaciones::kNumCasos; ++i) {
    r.Valores4[i] = 40.0f + static_cast<float>(i % 7) - 3.0f;
    r.Textos1[i] = i % 7 > 3 ? "E" : "D";
  }
  // The study of the building as it is: its starting case is the building's last run.
  estudio::GuardaCasoCalculado(1, gestor.m_activo->GetCalculo()->GetBaseCalculo(), r);
  // Every entry of `Huellas` gets the same fingerprint, that of the active building as it stands
  // now.
  for (std::uint64_t& h : r.Huellas) h = estudio::HuellaEstudio(*gestor.m_activo);
  gestor.m_activo->SetEstudioModificaciones(r);
  impresor.TipoResultadoMejora = 8;
  CompruebaDocumento("Existente", "mejoras", [this] { return impresor.WriteInformeMejoras(); });
}

TEST_F(DocxTest, HE1SimplifiedReportOpensInLibreOffice) {
  informes_prueba::FichasHE1Prueba fichas;
  // With no database the helper returns false and the test is skipped rather than failed.
  if (!fichas.EntregaConFachadaQueFalla(impresor)) GTEST_SKIP() << "no database";
  // The opening groups' detail: a window group with overhang, setback, awning and shutter box as a
  // calculation leaves it, and the fixture's skylight with a well.
  Edificio& e = *gestor.m_activo;
  Huecos& ventanas = *e.GetHuecos(0);
  ventanas.GetColumna(3)->AddHuecos(2, e.GetRecinto(0));
  ventanas.GetColumna(5)->AddHuecos(1, e.GetRecinto(0));
  ventanas.LongitudAlero = 0.5f;
  ventanas.DistanciaAlero = 0.2f;
  ventanas.Retranqueo = 0.15f;
  ventanas.IndiceSombraFija = 12;
  ventanas.CajaPersiana = 0;
  ventanas.UCaja = 2.1f;
  ventanas.UHueco = 3.4f;
  ventanas.FSHueco = 0.62f;
  ventanas.GetColumna(3)->FactorAlero = 0.78f;
  ventanas.GetColumna(3)->FactorRetranqueo = 0.9f;
  ventanas.GetColumna(3)->FactorSombraFija = 0.45f;
  // The skylight is taken as the last opening group of the fixture.
  Huecos& lucernario = *e.GetHuecos(e.GetNumHuecos() - 1);
  lucernario.GetColumna(7)->AddHuecos(2, e.GetRecinto(0));
  lucernario.LongitudAlero = 0.4f;
  CompruebaDocumento("Nuevo", "informe-he1-simplificado",
                     [this] { return impresor.WriteInformeHE1Simplificado(); });
  // The report's last text is the failing verdict, with its indentation written exactly.
  EXPECT_EQ(impresor.Documento()->Textos().back(), "              NO CUMPLE");
  const std::vector<std::string> t = impresor.Documento()->Textos();
  EXPECT_NE(std::find(t.begin(), t.end(), "    Al existir Toldos Caso A opacos 45º. Tabla E14."), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "    Con la Tabla E.15 y los valores X/Z=5,00    y  Y/Z=2,50"),
            t.end());
}

TEST_F(DocxTest, HE1GeneralReportOpensInLibreOffice) {
  informes_prueba::FichasHE1Prueba fichas;
  if (!fichas.EntregaConFachadaQueFalla(impresor)) GTEST_SKIP() << "no database";
  // The reference building, calculated: 40 / 60 and 10 / 12 comply.
  Edificio* usuario = gestor.m_activo;
  gestor.CreateReferencia();
  new calculo(gestor.m_referencia);
  Resume(gestor.m_referencia, Resumen("C", 20.0f, 60.0f, 12.0f, 15.5f));
  // The active building is put back after the reference is made; the final check shows that
  // writing the report leaves it on the user's building.
  gestor.m_activo = usuario;
  // A demand chart: the building's bars beside the reference's.
  QImage grafico(640, 400, QImage::Format_RGB32);
  grafico.fill(Qt::white);
  QPainter pintor(&grafico);
  // Each bar is 5 px per unit and stands on the bottom edge of the 400 px image. The building's 40
  // becomes 200 px starting at y = 200; the reference's 60 becomes 300 px starting at y = 100.
  pintor.fillRect(120, 400 - 40 * 5, 80, 40 * 5, QColor(0, 255, 0));
  pintor.fillRect(200, 400 - 60 * 5, 80, 60 * 5, Qt::gray);
  pintor.fillRect(380, 400 - 10 * 5, 80, 10 * 5, QColor(0, 255, 0));
  pintor.fillRect(460, 400 - 12 * 5, 80, 12 * 5, Qt::gray);
  pintor.end();
  impresor.GraficoHE1 = ImagenDocumento(grafico);
  CompruebaDocumento("Nuevo", "he1-general", [this] { return impresor.WriteInformeHE1General(); });
  const std::vector<std::string> t = impresor.Documento()->Textos();
  // The third text from the end is the passing verdict and the last one is the failing verdict.
  EXPECT_EQ(t[t.size() - 3], "Cumple");
  EXPECT_EQ(t.back(), "No Cumple") << "the check's thermal bridges, of no surface factor, fail";
  EXPECT_EQ(gestor.m_activo, usuario);
}

TEST_F(DocxTest, EvaluationOfARehabilitatedBuildingOpensInLibreOffice) {
  CompruebaDocumento("Rehabilitado", "evaluacion");
}

TEST_F(DocxTest, ComparisonOpensInLibreOffice) {
  Mejorado(Resumen("A", 8.5f, 20.0f, 5.0f, 15.5f));
  for (int i = 0; i < 6; ++i) {
    QImage grafico(420, 260, QImage::Format_RGB32);
    grafico.fill(QColor(230, 236, 250));
    GraficoAhorro g;
    g.Imagen = ImagenDocumento(grafico);
    // The labels run from "Ahorro: 10,0 %" for i = 0 to "Ahorro: 60,0 %" for i = 5.
    g.Rotulo = "Ahorro: " + std::to_string(10 * (i + 1)) + ",0 %";
    impresor.Graficos.push_back(g);
  }
  CompruebaDocumento("Comparacion", "comparativa");
}

TEST_F(DocxTest, TextsAreEscapedAndControlCharactersDropped) {
  Tipo("Nuevo");
  ASSERT_TRUE(impresor.WriteInformeCertificado());
  const auto partes = Descomprime(word::EscribeDocx(*impresor.Documento()));
  const QByteArray& xml = partes.at("word/document.xml");
  // The escaped text must end straight at " fin": the two control characters are gone and leave no
  // space behind.
  EXPECT_TRUE(xml.contains("Título: Casa &lt;Sol&gt; &amp; &quot;Mar&quot; fin</w:t>"));
  // xml:space="preserve" keeps the leading spaces of the number line, which Word would otherwise
  // drop.
  EXPECT_TRUE(xml.contains("<w:t xml:space=\"preserve\">            NºExpediente: EXP-7</w:t>"));
  EXPECT_EQ(ErrorXml(xml), "");
}

TEST_F(DocxTest, TablesHaveTheirGridAndWidthsInTwipsAndWidePicturesFitThePage) {
  impresor.OpenWord();
  impresor.SetFont("TimesRoman", "Bold", 0, 10, "Negro");
  impresor.AddTable(2, 3);
  impresor.WriteHeaderCell("A", "Centrado", 1, 1, 1, 120);
  impresor.WriteHeaderCell("B", "Centrado", 1, 1, 2, 55);
  impresor.WriteCell("x", "Derecha", 1, 2, 3, 1);
  impresor.MoveBelowTable(2);
  // The picture is wider than the text, so it is scaled with its aspect ratio kept: cy = 500 ×
  // 5400040 / 950 ≈ 2842126.
  documento::Imagen ancha;
  ancha.Ancho = 950;
  ancha.Alto = 500;
  impresor.PastePicture(ancha);
  impresor.WriteParagraph("");
  const auto partes = Descomprime(word::EscribeDocx(*impresor.Documento()));
  const QByteArray& xml = partes.at("word/document.xml");
  EXPECT_TRUE(xml.contains("<w:tblStyle w:val=\"TablaCuadricula1\"/>"));
  // Point widths become twips at ×20: 120 → 2400 and 55 → 1100. The last column takes what is left
  // of the 8504-twip text width: 8504 − 2400 − 1100 = 5004.
  EXPECT_TRUE(xml.contains("<w:gridCol w:w=\"2400\"/><w:gridCol w:w=\"1100\"/><w:gridCol w:w=\"5004\"/>"));
  EXPECT_TRUE(xml.contains("<w:jc w:val=\"right\"/>"));
  // 950 px would be 9048750 EMU; the text width is 8504 twips = 5400040 EMU.
  EXPECT_TRUE(xml.contains("<wp:extent cx=\"5400040\" cy=\"2842126\"/>")) << xml.toStdString();
  EXPECT_TRUE(partes.count("word/media/imagen1.png"));
  EXPECT_TRUE(partes.at("word/styles.xml").contains("w:styleId=\"TablaCuadricula1\""));
  // Both columns are 30 points or wider, so the table keeps its style's margins and writes none of
  // its own.
  EXPECT_FALSE(xml.contains("<w:tblCellMar>")) << "no narrow column: the style's cell margins";
}

// A table with a column under 30 points (the 24-point columns of the 8-point condensation form)
// takes narrow cell margins, so that a four-digit number stays on one line of its cell.
TEST_F(DocxTest, ATableWithANarrowColumnTakesNarrowCellMargins) {
  impresor.OpenWord();
  impresor.SetFont("TimesRoman", "Bold", 0, 8, "Negro");
  impresor.AddTable(2, 2);
  impresor.WriteHeaderCell("Tipo", "Centrado", 1, 1, 1, 54);
  // The 24-point column is under 30 points, so the table takes narrow margins; the 54-point column
  // alone would not.
  impresor.WriteHeaderCell("CAPA 0", "Centrado", 1, 1, 2, 24);
  impresor.WriteCell("1022", "Centrado", 1, 2, 2, 1);
  impresor.MoveBelowTable(2);
  const auto partes = Descomprime(word::EscribeDocx(*impresor.Documento()));
  const QByteArray& xml = partes.at("word/document.xml");
  // The exact string checks both the margin values of 28 twips and where they sit: after the fixed
  // layout and before tblLook.
  EXPECT_TRUE(
      xml.contains("<w:tblLayout w:type=\"fixed\"/><w:tblCellMar><w:left w:w=\"28\" w:type=\"dxa\"/>"
                   "<w:right w:w=\"28\" w:type=\"dxa\"/></w:tblCellMar><w:tblLook"))
      << xml.toStdString();
  EXPECT_EQ(ErrorXml(xml), "");
}

}  // namespace
