#include "clients/ui/DadosOftalmologicos.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

using namespace clientes;

namespace {

class DadosOftalmologicosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        cx = banco.conectar();
        tela = std::make_unique<TFDadosOftalmologicos>(cache, *cx);
        tela->nomeCliente = [] { return QStringLiteral("JOSE DA SILVA"); };
        tela->codCliente = [] { return QStringLiteral("00000005"); };
        tela->modoCliente = [] { return shell::ModoTela::Inclusao; };
    }
    void digita(const char *data, const char *medico)
    {
        tela->BtIncOftClick();
        tela->DataConsulta->setText(QLatin1String(data));
        tela->Medico->setText(QLatin1String(medico));
        tela->Valor->setText(QStringLiteral("80,00"));
        tela->GravarOftClick();
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    TConsultasCliente cache;
    std::unique_ptr<TFDadosOftalmologicos> tela;
    shell::MensageiroGravador mensagens{true};
};

// The patient takes the client's name; a duplicate shows its message and keeps what was typed.
TEST_F(DadosOftalmologicosTest, DuplicadaMantemDigitacao)
{
    digita("10/01/2024", "DR A");
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    ASSERT_EQ(tela->GridConsultas->rowCount(), 1);
    EXPECT_EQ(tela->GridConsultas->item(0, 2)->text(), QStringLiteral("JOSE DA SILVA"));
    digita("10/01/2024", "DR B");
    EXPECT_EQ(mensagens.textos().join(u'|'),
              S("Já existe esta consulta cadastrada. Não sera possível recadastra-la."));
    EXPECT_EQ(tela->Medico->text(), QStringLiteral("DR B")); // kept for correction
    EXPECT_EQ(tela->DataConsulta->text(), QStringLiteral("10/01/2024"));
    EXPECT_TRUE(tela->GravarOft->isEnabled());
    tela->DataConsulta->setText(QStringLiteral("11/01/2024"));
    tela->GravarOftClick();
    EXPECT_EQ(tela->GridConsultas->rowCount(), 2);
    EXPECT_EQ(cache.localiza(QDate(2024, 1, 11), QStringLiteral("JOSE DA SILVA"))->valor, D("80.00"));
}

// Alteração and Exclusão without a selected consultation are refused and change nothing.
TEST_F(DadosOftalmologicosTest, AlteracaoEExclusaoSemSelecao)
{
    digita("10/01/2024", "DR A");
    tela->GridConsultas->setCurrentCell(-1, -1);
    for (const auto &[nome, clica] : {std::pair{"Alteração", &TFDadosOftalmologicos::BtAltOftClick},
                                      std::pair{"Exclusão", &TFDadosOftalmologicos::BtExcOftClick}}) {
        SCOPED_TRACE(nome);
        mensagens.limpa();
        tela->ModoConsulta = shell::ModoTela::Nenhum;
        (tela.get()->*clica)();
        EXPECT_EQ(mensagens.textos().join(u'|'),
                  S("Favor selecionar uma consulta antes de selecionar está opção."));
        EXPECT_TRUE(tela->ModoConsulta == shell::ModoTela::Nenhum);
        EXPECT_EQ(tela->GridConsultas->rowCount(), 1);
    }
}

// The sheet goes to a PDF; without a selection nothing is printed.
TEST_F(DadosOftalmologicosTest, FolhaEmPdf)
{
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("consulta.pdf"));
    tela->destinoPdf = [pdf] { return pdf; };
    tela->ImprimirOftClick();
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Selecione a consulta a ser impressa."));
    digita("10/01/2024", "DR A");
    tela->GridConsultas->setCurrentCell(0, 0);
    tela->ImprimirOftClick();
    EXPECT_GT(QFileInfo(pdf).size(), 500);

    // The painting itself, on an image, with a logo.
    ConsultaOftalmologica c = *cache.localiza(QDate(2024, 1, 10), QStringLiteral("JOSE DA SILVA"));
    c.medidas[QStringLiteral("LONGEODESF")] = D("-1.25");
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray bmp;
    {
        QBuffer b(&bmp);
        b.open(QIODevice::WriteOnly);
        logo.save(&b, "BMP");
    }
    QPdfWriter escritor(pasta.filePath(QStringLiteral("logo.pdf")));
    PDesenhaConsulta(
        escritor, c,
        {QStringLiteral("MATRIZ"), QStringLiteral("10/01/2024"), {}, {}, QStringLiteral("NASAL"), bmp},
        QStringLiteral("00000005 - JOSE"));
    EXPECT_GT(QFileInfo(pasta.filePath(QStringLiteral("logo.pdf"))).size(), 500);
}

// Lenses, colours, manufacturers and the near texts are typed and kept, also through an
// alteration (the panel had no place for them, so an altered consultation lost them); a
// manufacturer code is padded and described, an unknown one refused, an empty one searched.
TEST_F(DadosOftalmologicosTest, LentesEFabricantes)
{
    cx->executarDireto(
        QStringLiteral("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00012', 'ZEISS')"));
    tela->BtIncOftClick();
    tela->DataConsulta->setText(QStringLiteral("10/01/2024"));
    tela->LongeLentes->setText(QStringLiteral("MULTIFOCAL"));
    tela->PertoCor->setText(QStringLiteral("AZUL"));
    tela->PertoSai->setText(QStringLiteral("2 MESES"));
    tela->LongeCodFabric->setText(QStringLiteral("12"));
    EXPECT_TRUE(tela->confereFabricante(tela->LongeCodFabric));
    EXPECT_EQ(tela->LongeCodFabric->text(), QStringLiteral("00012"));
    EXPECT_EQ(tela->LongeMostraFabric->text(), QStringLiteral("ZEISS"));
    tela->PertoCodFabric->setText(QStringLiteral("13"));
    EXPECT_FALSE(tela->confereFabricante(tela->PertoCodFabric));
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Fabricante não cadastrado."));
    EXPECT_TRUE(tela->PertoCodFabric->text().isEmpty());
    int pesquisas = 0;
    FPesquisaFabricanteOptica = [&pesquisas](QWidget *, db::Conexao &, QString &cod, QString &desc) {
        ++pesquisas;
        cod = QStringLiteral("00012");
        desc = QStringLiteral("ZEISS");
        return true;
    };
    EXPECT_TRUE(tela->confereFabricante(tela->PertoCodFabric));
    FPesquisaFabricanteOptica = nullptr;
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(tela->PertoCodFabric->text(), QStringLiteral("00012"));
    tela->GravarOftClick();

    const ConsultaOftalmologica *c = cache.localiza(QDate(2024, 1, 10), QStringLiteral("JOSE DA SILVA"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->longeLentes, QStringLiteral("MULTIFOCAL"));
    EXPECT_EQ(c->longeFabric, QStringLiteral("00012"));
    EXPECT_EQ(c->pertoFabric, QStringLiteral("00012"));
    tela->GridConsultas->setCurrentCell(0, 0);
    tela->BtAltOftClick();
    EXPECT_EQ(tela->LongeMostraFabric->text(), QStringLiteral("ZEISS"));
    EXPECT_EQ(tela->PertoCor->text(), QStringLiteral("AZUL"));
    tela->Medico->setText(QStringLiteral("DR C"));
    tela->GravarOftClick();
    c = cache.localiza(QDate(2024, 1, 10), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(c->medico, QStringLiteral("DR C"));
    EXPECT_EQ(c->longeLentes, QStringLiteral("MULTIFOCAL"));
    EXPECT_EQ(c->pertoCor, QStringLiteral("AZUL"));
    EXPECT_EQ(c->pertoSai, QStringLiteral("2 MESES"));
}

// Enter walks a consultation across its sub-tabs: the patient leads to the far values, the far
// manufacturer to the near ones, "Sai:" to the prism, whose base is reached only above zero; an
// impossible date is refused and cleared; in an alteration the remarks lead to the far values.
TEST_F(DadosOftalmologicosTest, EnterPelasSubAbas)
{
    cx->executarDireto(
        QStringLiteral("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00012', 'ZEISS')"));
    tela->resize(1200, 420);
    tela->show();
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    tela->BtIncOftClick();
    struct Caso
    {
        const char *campo, *digitado;
        int subAbaDoCampo;
        const char *destino;
        int subAba;
        const char *fica; // the field's text afterwards, when it matters
    };
    const Caso casos[] = {
        {"DataConsulta", "32/01/2024", 0, "DataConsulta", 0, ""},
        {"DataConsulta", "10/01/2024", 0, "Medico", 0, nullptr},
        {"Obs", "ORIENTADO", 0, "Paciente", 0, nullptr},
        {"Paciente", nullptr, 0, "LONGEODESF", 1, nullptr},
        {"LONGEODESF", "-1,25", 1, "LONGEODCIL", 1, nullptr},
        {"LONGEOEALTCO", nullptr, 1, "LongeLentes", 1, nullptr},
        {"LongeCodFabric", "12", 1, "PERTOODESF", 2, "00012"},
        {"PERTOOEALTCO", "0,50", 2, "PertoLentes", 2, nullptr},
        {"PertoSai", nullptr, 2, "Prisma", 3, nullptr},
        {"Prisma", "0", 3, "GravarOft", 3, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + (c.digitado ? c.digitado : ""));
        auto *campo = tela->findChild<QLineEdit *>(QLatin1String(c.campo));
        ASSERT_NE(campo, nullptr);
        mensagens.limpa();
        tela->PageOftal->setCurrentIndex(c.subAbaDoCampo);
        campo->setFocus();
        if (c.digitado)
            campo->setText(QLatin1String(c.digitado));
        EXPECT_TRUE(tela->teclaEnter(campo));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.destino));
        EXPECT_EQ(tela->PageOftal->currentIndex(), c.subAba);
        // What Enter reaches is typed over, not appended to.
        if (auto *e = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
            EXPECT_EQ(e->selectedText(), e->text());
        }
        if (c.fica) {
            EXPECT_EQ(campo->text(), QLatin1String(c.fica));
        }
    }
    EXPECT_FALSE(tela->TipoPrisma->isEnabled());
    // Above zero the base is reached and chosen.
    tela->Prisma->setFocus();
    tela->Prisma->setText(QStringLiteral("1,50"));
    EXPECT_TRUE(tela->TipoPrisma->isEnabled());
    EXPECT_TRUE(tela->teclaEnter(tela->Prisma));
    auto *base = qobject_cast<QRadioButton *>(QApplication::focusWidget());
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->text(), QStringLiteral("Nasal"));
    for (QRadioButton *r : tela->TipoPrisma->findChildren<QRadioButton *>())
        if (r->text() == u"Inferior")
            r->click();
    EXPECT_TRUE(tela->teclaEnter(QApplication::focusWidget()));
    EXPECT_TRUE(tela->GravarOft->hasFocus());
    EXPECT_TRUE(tela->teclaEnter(tela->GravarOft)); // Enter presses it

    const ConsultaOftalmologica *c = cache.localiza(QDate(2024, 1, 10), QStringLiteral("JOSE DA SILVA"));
    ASSERT_NE(c, nullptr) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(c->medidas.at(QStringLiteral("LONGEODESF")), D("-1.25"));
    EXPECT_EQ(c->medidas.at(QStringLiteral("PERTOOEALTCO")), D("0.50"));
    EXPECT_EQ(c->prisma, D("1.50"));
    EXPECT_EQ(c->tipoPrisma, 2);
    EXPECT_EQ(c->observacao, QStringLiteral("ORIENTADO"));

    // Alteração: date and patient are the key, so the remarks lead on to the far values, which
    // show what was stored.
    tela->GridConsultas->setCurrentCell(0, 0);
    tela->BtAltOftClick();
    EXPECT_EQ(tela->Medidas.at(QStringLiteral("LONGEODESF"))->text(), QStringLiteral("-1.25"));
    tela->Obs->setFocus();
    EXPECT_TRUE(tela->teclaEnter(tela->Obs));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("LONGEODESF"));
    EXPECT_EQ(tela->PageOftal->currentIndex(), 1);
}

// "Inclui Fabricante" opens the manufacturer register through the main window's menu item, and
// only while a consultation is typed.
TEST_F(DadosOftalmologicosTest, IncluiFabricanteAbreOCadastro)
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    const auto anterior = forms.find(QStringLiteral("Cad00011"));
    const std::optional<shell::TMenuPrin::FormDoMenu> guardado =
        anterior == forms.end() ? std::nullopt : std::optional(anterior->second);
    int aberturas = 0;
    shell::TMenuPrin::FormDoMenu substituto;
    substituto.executa = [&aberturas](shell::TMenuPrin &) { ++aberturas; };
    forms[QStringLiteral("Cad00011")] = substituto;
    {
        QTemporaryDir pasta;
        shell::AmbienteInicio ambiente;
        ambiente.pastaAtual = pasta.path();
        ambiente.pastaExecutavel = pasta.path();
        shell::TMenuPrin janela(ambiente);
        tela->PHabilitaDadosOftalmologicos(false);
        EXPECT_FALSE(tela->BtLongeFabric->isEnabled());
        tela->BtIncOftClick();
        ASSERT_TRUE(tela->BtLongeFabric->isEnabled());
        EXPECT_TRUE(tela->btPertoFabric->isEnabled());
        EXPECT_EQ(tela->BtLongeFabric->toolTip(), QStringLiteral("Inclui Fabricante"));
        tela->BtLongeFabric->click();
        tela->btPertoFabric->click();
    }
    if (guardado)
        forms[QStringLiteral("Cad00011")] = *guardado;
    else
        forms.erase(QStringLiteral("Cad00011"));
    EXPECT_EQ(aberturas, 2);
    // Without the main window there is nothing to open it in.
    tela->BtIncOftClick();
    EXPECT_FALSE(tela->BtLongeFabric->isEnabled());
}

} // namespace
