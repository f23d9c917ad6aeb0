// The closing printouts on one fixture station: gasoline tank 01/02 with nozzles 01/01 and 01/02,
// diesel tank 02/03 with nozzle 02/03; shift 01 MANHA opened on 15/03/2012 for attendants 0001
// (ANA) and 0002 (BETO). Pages are compared byte for byte with the files in tests/dados.
#include "BasePosto.h"
#include "shell/nucleo/Mensagens.h"
#include "station/Encerrantes.h"
#include "station/ImpEncerrante.h"
#include "station/tests/support/TurnoTeste.h"

#include "printing/tests/Golden.h"

using testeposto::BasePosto;

namespace {

const QDate k15(2012, 3, 15);

class ImpEncerranteTest : public BasePosto
{
protected:
    void SetUp() override
    {
        BasePosto::SetUp();
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        shell::globais().UsuarioAtual = QStringLiteral("TESTE");
        ASSERT_EQ(gravaTanque(tanque("01", "01/02", "000045")), QString());
        ASSERT_EQ(gravaTanque(tanque("01", "02/03", "000046")), QString());
        ASSERT_EQ(gravaBico(bico("01/01", "01/02", "001")), QString());
        ASSERT_EQ(gravaBico(bico("01/02", "01/02", "002")), QString());
        ASSERT_EQ(gravaBico(bico("02/03", "02/03", "003")), QString());
        sql("UPDATE BOMBAS SET ENCERRANTEINI = 1000, VIRABOMBA = 999999, PRECOVENDA = 5.899");
        sql("UPDATE BOMBAS SET DESCRICAO = 'BICO DIESEL S10 ILHA DOIS LADO' WHERE CODBICO = '02/03'");
        sql("DELETE FROM PARAPOSTO");
        sql("INSERT INTO PARAPOSTO (PERMITEDIFENC, SUPENCERRANTE, SANENCERRANTE, CTACXENCDINHEIRO, "
            "CTACXENCCARTAO) VALUES ('S', 'S', 'S', '1010001', '1010002')");
        sql("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2012-03-01', 0)");
        turnos = std::make_unique<teste::ConstrutorTurno>(*cx);
        turnos->cadastraTurno(QStringLiteral("01"), QStringLiteral("MANHA"));
        turnos->cadastraVendedor(QStringLiteral("0001"), QStringLiteral("ANA"));
        turnos->cadastraVendedor(QStringLiteral("0002"), QStringLiteral("BETO"));
        controles = turnos->abre(QStringLiteral("01"), k15, QTime(6, 0), k15, QTime(14, 0),
                                 {QStringLiteral("0001"), QStringLiteral("0002")});
    }

    QByteArray pagina(const std::function<void(impressao::TPrintFast &)> &prepara,
                      const std::function<void(impressao::TPrintFast &)> &escreve)
    {
        impressao::TPrintFast pf;
        pf.Preview = true;
        pf.relogio = [] { return QDateTime(QDate(2012, 3, 15), QTime(14, 30)); };
        prepara(pf);
        EXPECT_TRUE(pf.FIniciaImpressao());
        escreve(pf);
        pf.PFinaliza();
        return pf.textoPreview().join(QLatin1Char('\n')).toUtf8() + '\n';
    }

    void leitura(const QString &controle, const char *bico, const char *ini, const char *fim,
                 const char *hora)
    {
        cx->executar(
            QStringLiteral("INSERT INTO MVENCERRANTES (CODEMPRESA, CODTURNO, CODBICO, ENCERRANTEINI, "
                           "ENCERRANTEFIM, SAIDA, DATALEITURA, HORALEITURA) VALUES ('01', :PT, :PB, "
                           ":PI, :PF, :PS, '2012-03-15', :PH)"),
            {{S("PT"), controle},
             {S("PB"), QString::fromLatin1(bico)},
             {S("PI"), D(ini)},
             {S("PF"), D(fim)},
             {S("PS"), D(fim) - D(ini)},
             {S("PH"), QString::fromLatin1(hora)}});
    }

    std::unique_ptr<teste::ConstrutorTurno> turnos;
    QStringList controles;
};

} // namespace

// --- Automatic readings ---

TEST_F(ImpEncerranteTest, LeiturasAutomaticasDosControlesDoTurnoPorBico)
{
    leitura(controles.at(1), "02/03", "1000", "1085.5", "14:05:00");
    leitura(controles.at(0), "01/02", "1000", "12345678.125", "13:58:10");
    leitura(controles.at(0), "01/01", "1000", "1040", "13:58:00");
    leitura(controles.at(0), "09/09", "1", "2", "13:00:00"); // nozzle no longer registered
    leitura(S("\"OUTRO\""), "01/01", "5", "6", "12:00:00");  // another shift's control
    sql("INSERT INTO MVENCERRANTES (CODEMPRESA, CODTURNO, CODBICO, ENCERRANTEINI) VALUES ('02', 'X', "
        "'01/01', 1)");
    const auto lidas = posto::FLeiturasAutomaticas(*cx, S("01"), controles);
    ASSERT_EQ(lidas.size(), 3u);
    EXPECT_EQ(lidas.front().codBico, S("01/01"));
    EXPECT_EQ(lidas.back().codBico, S("02/03"));

    const QByteArray texto = pagina(
        [](impressao::TPrintFast &pf) {
            posto::PPreparaEncerrantesAutomaticos(pf, S("POSTO CENTRAL"), S("CorvanePosto"));
        },
        [&](impressao::TPrintFast &pf) {
            posto::PEscreveEncerrantesAutomaticos(pf, lidas, S("15/03/2012"), S("01"), S("MANHA"));
        });
    comparaComDados(S("encerrantes_automaticos.txt"), texto);
    const QStringList linhas = QString::fromUtf8(texto).split(QLatin1Char('\n'));
    // The heading's time is the lowest nozzle's; every row is as wide as the heading.
    EXPECT_TRUE(linhas.contains(S("DATA/HORA DE LEITURA DOS ENCERRANTES: 15/03/2012 13:58:00h")));
    const int cabecalho = int(linhas.indexOf(
        S("BICO    PRODUTO                            INICIAL          FINAL              SAIDA")));
    ASSERT_GE(cabecalho, 0);
    for (int i = cabecalho + 2; i < cabecalho + 5; ++i)
        EXPECT_EQ(linhas.at(i).size(), 84) << linhas.at(i).toStdString();
    EXPECT_TRUE(linhas.at(cabecalho + 4).startsWith(S("02/03   BICO DIESEL S10 ILHA DOIS L ")));
}

TEST_F(ImpEncerranteTest, SemLeituraAutomaticaSoAvisa)
{
    leitura(controles.at(0), "09/09", "1", "2", "13:00:00");
    shell::MensageiroGravador gravador;
    const auto lidas = posto::FLeiturasAutomaticas(*cx, S("01"), controles);
    EXPECT_FALSE(posto::FHaLeiturasAutomaticas(lidas));
    EXPECT_EQ(gravador.textos(), QStringList{S("Não houve leitura automatica de encerrantes neste turno!")});
    // No control: no statement error, nothing read.
    EXPECT_TRUE(posto::FLeiturasAutomaticas(*cx, S("01"), {}).empty());
}
