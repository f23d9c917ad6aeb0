#include "clients/ui/DadosOftalmologicos.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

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
        tela->modoCliente = [] { return QStringLiteral("I"); };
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

} // namespace
