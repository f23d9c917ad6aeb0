#include "shell/nucleo/ErroNegocio.h"
#include "stock/ConfereMvGeral.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LeiturasTabela.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using estoque::ConferenciaMvGeral;
using estoque::PConfereMvGeral;

namespace {

class ConfereMvGeralTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *p : {"000001P", "000002S", "000003P"})
            cx->executar(
                QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES (:P, :D, :T)"),
                {{QStringLiteral("P"), QString::fromLatin1(p, 6)},
                 {QStringLiteral("D"), QStringLiteral("Produto ") + QLatin1String(p)},
                 {QStringLiteral("T"), QString(QLatin1Char(p[6]))}});
        configuraLog(QStringLiteral("logs/estoque"));
    }

    void configuraLog(const QString &diretorio)
    {
        QFile ini(QDir(pasta.path()).filePath(QStringLiteral("Corvane.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QStringLiteral("[Estoque]\nDiretorioLogErro=%1\n").arg(diretorio).toUtf8());
    }
    QString arquivoLog() const
    {
        return estoque::FArquivoLogErroEstoque(QDir(pasta.path()).filePath(QStringLiteral("logs/estoque")),
                                               QDate::currentDate());
    }
    QString log() const
    {
        QFile f(arquivoLog());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    void movimento(const char *codProd, const char *grade, const char *quantidade,
                   const char *documento = "0000000123", const char *tipoMov = "51")
    {
        cx->executar(
            QStringLiteral("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, "
                           "CODIGOAGENTE, TIPOMOV, DOCUMENTO, QUANTIDADE) VALUES ('01', :P, :G, :D, 'C', "
                           "'00000042', :T, :DOC, :Q)"),
            {{QStringLiteral("P"), QLatin1String(codProd)},
             {QStringLiteral("G"), QLatin1String(grade)},
             {QStringLiteral("D"), QDate(2026, 12, 1)},
             {QStringLiteral("T"), QLatin1String(tipoMov)},
             {QStringLiteral("DOC"), QLatin1String(documento)},
             {QStringLiteral("Q"), D(quantidade)}});
    }
    void serie(const char *numSerie)
    {
        cx->executar(
            QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                           "CODIGOAGENTE) VALUES (:S, '000001', '01', '51', '0000000123', '00000042')"),
            {{QStringLiteral("S"), QLatin1String(numSerie)}});
    }

    ConferenciaMvGeral conferencia(const char *codProd, const char *esperado, const char *grade = "",
                                   bool series = false)
    {
        ConferenciaMvGeral c;
        c.codEmpresa = QStringLiteral("01");
        c.tipoAgente = QStringLiteral("C");
        c.codigoAgente = QStringLiteral("00000042");
        c.codProd = QLatin1String(codProd);
        c.codGrade = QLatin1String(grade);
        c.tipoMov = QStringLiteral("51");
        c.documento = QStringLiteral("0000000123");
        c.quantidadeEsperada = D(esperado);
        c.confereSeries = series;
        c.pastaPrograma = pasta.path() + QLatin1Char('/');
        return c;
    }

    // The message of the refusal, or empty when the check passed.
    QString recusa(const ConferenciaMvGeral &c)
    {
        try {
            PConfereMvGeral(*cx, c);
        } catch (const shell::ErroNegocio &e) {
            return e.texto();
        }
        return {};
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    QTemporaryDir pasta;
};

TEST_F(ConfereMvGeralTest, ServicoPassaSemLerOMovimento)
{
    movimento("000002", "0000", "5");
    const teste::Leituras l = teste::leiturasDe(*cx, QStringLiteral("MVGERAL"), [&] {
        EXPECT_EQ(recusa(conferencia("000002", "1", "", true)), QString());
    });
    EXPECT_EQ(l.sequenciais + l.indexadas, 0);
    EXPECT_FALSE(QFile::exists(arquivoLog()));
}

TEST_F(ConfereMvGeralTest, QuantidadesComparadasExatamente)
{
    movimento("000001", "0000", "2.003");
    const struct
    {
        const char *esperado;
        bool passa;
    } casos[] = {{"2.003", true}, {"2.004", false}, {"2", false}, {"0", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(recusa(conferencia("000001", c.esperado)).isEmpty(), c.passa);
    }
    // Both print as 2,00 and still differ.
    EXPECT_EQ(recusa(conferencia("000001", "2.004")),
              QStringLiteral("A quantidade gravada no movimento de estoque do produto 000001\rdo documento "
                             "0000000123 na filial 01 não confere com a quantidade esperada.\r"
                             "esperado: 2,00  encontrado: 2,00"));
}

TEST_F(ConfereMvGeralTest, EsperadoZeroProvaQueOEstoqueVoltou)
{
    EXPECT_EQ(recusa(conferencia("000001", "0")), QString());
    movimento("000001", "0000", "1");
    EXPECT_NE(recusa(conferencia("000001", "0")), QString());
    // A row of another document, type or product does not count.
    movimento("000003", "0000", "1", "0000000999", "55");
    EXPECT_EQ(recusa(conferencia("000003", "0")), QString());
}

TEST_F(ConfereMvGeralTest, ProdutoEmDuasGradesConferidoPorGrade)
{
    movimento("000001", "0001", "1");
    movimento("000001", "0002", "2");
    const struct
    {
        const char *grade;
        const char *esperado;
        bool passa;
    } casos[] = {{"0001", "1", true},  {"0002", "2", true},  {"", "3", true},
                 {"0001", "3", false}, {"0002", "1", false}, {"0003", "0", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.grade) + " " + c.esperado);
        EXPECT_EQ(recusa(conferencia("000001", c.esperado, c.grade)).isEmpty(), c.passa);
    }
}

TEST_F(ConfereMvGeralTest, FaltaDeSeriesRecusadaComAMensagemDasSeries)
{
    movimento("000001", "0000", "2");
    serie("S1");
    const QString msg = recusa(conferencia("000001", "2", "", true));
    EXPECT_EQ(msg,
              QStringLiteral("A quantidade gravada no movimento de estoque do produto 000001\rdo documento "
                             "0000000123 na filial 01 não confere com a quantidade esperada,\r"
                             "ou com os números de série gravados.\r"
                             "esperado: 2,00  mov. estoque: 2,00  séries: 1,00"));
    EXPECT_TRUE(log().contains(QStringLiteral("esperado: 2,00  mov. estoque: 2,00  séries: 1,00")));
    serie("S2");
    EXPECT_EQ(recusa(conferencia("000001", "2", "", true)), QString());
    // Without the flag the serials are not counted.
    serie("S3");
    EXPECT_EQ(recusa(conferencia("000001", "2")), QString());
}

TEST_F(ConfereMvGeralTest, LogDoDiaComecaComOInicioERecebeCadaEntradaAntesDoErro)
{
    movimento("000001", "0000", "1");
    ASSERT_FALSE(QFile::exists(arquivoLog()));
    EXPECT_TRUE(recusa(conferencia("000001", "3"))
                    .startsWith(QStringLiteral("A quantidade gravada no movimento de estoque do produto ")));
    EXPECT_NE(recusa(conferencia("000001", "4")), QString());
    const QString hora = QStringLiteral("[0-2][0-9]:[0-5][0-9]");
    const QString entrada =
        QStringLiteral("Erro gravando movimentação do produto 000001 do documento 0000000123 do "
                       "tipo 51\r\nda filial 01, agente C 00000042\r\nesperado: %1  encontrado: "
                       "1,00\r\n\r\n");
    const QRegularExpression esperado(
        QStringLiteral("^Log iniciado às ") + hora + QStringLiteral("\r\n\r\n") + hora +
        QStringLiteral("\r\n") + QRegularExpression::escape(entrada.arg(QStringLiteral("3,00"))) + hora +
        QStringLiteral("\r\n") + QRegularExpression::escape(entrada.arg(QStringLiteral("4,00"))) +
        QLatin1Char('$'));
    EXPECT_TRUE(esperado.match(log()).hasMatch()) << log().toStdString();
    EXPECT_TRUE(QFileInfo(arquivoLog())
                    .fileName()
                    .contains(QRegularExpression(QStringLiteral("^ERRO_EST_\\d{4}_\\d{2}_\\d{2}\\.TXT$"))));
}

TEST_F(ConfereMvGeralTest, LogQueNaoPodeSerGravadoNaoEscondeADivergencia)
{
    QFile bloqueio(QDir(pasta.path()).filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    configuraLog(bloqueio.fileName() + QStringLiteral("/logs")); // a folder under a plain file
    movimento("000001", "0000", "1");
    EXPECT_TRUE(
        recusa(conferencia("000001", "2"))
            .startsWith(QStringLiteral("A quantidade gravada no movimento de estoque do produto 000001")));
}

} // namespace
