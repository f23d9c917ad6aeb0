#include "shell/inicio/Sondas.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace shell;
using teste::BancoTeste;

class SondasTest : public ::testing::Test
{
protected:
    void SetUp() override { c = banco.conectar(); }
    void sql(const char *texto) { c->executar(QString::fromUtf8(texto)); }

    BancoTeste banco;
    std::unique_ptr<db::Conexao> c;
};

TEST_F(SondasTest, TurnoAbertoDoVendedor)
{
    sql("INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('01', 'MANHA')");
    sql("INSERT INTO TURNOS (CODTURNO, DESCRICAO) VALUES ('03', 'NOITE')");
    // Planned end missing: never chosen; closed, other branch, other seller: not looked at.
    sql("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, HRABERTURA, DTTERMINO, HRTERMINO, CODTURNO, "
        "CODVENDEDOR, "
        "STATUS, CONTROLE) VALUES ('01', '2026-12-26', '22:00', NULL, '06:00', '01', '0007', 'N', 1)");
    sql("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, HRABERTURA, DTTERMINO, HRTERMINO, CODTURNO, "
        "CODVENDEDOR, "
        "STATUS, CONTROLE) VALUES ('01', '2026-12-26', '22:00', '2026-12-27', '06:00', '01', '0007', 'S', "
        "2)");
    sql("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, HRABERTURA, DTTERMINO, HRTERMINO, CODTURNO, "
        "CODVENDEDOR, "
        "STATUS, CONTROLE) VALUES ('02', '2026-12-26', '22:00', '2026-12-27', '06:00', '01', '0007', 'N', "
        "3)");
    sql("INSERT INTO MVTURNO (CODEMPRESA, DTMOVIMENTO, HRABERTURA, DTTERMINO, HRTERMINO, CODTURNO, "
        "CODVENDEDOR, "
        "STATUS, CONTROLE) VALUES ('01', '2026-12-26', '22:00', '2026-12-27', '06:00', '03', '0007', 'N', "
        "4)");

    const TurnoAberto g = FVerificaTurnoAberto(*c, QStringLiteral("01"), QStringLiteral("0007"),
                                               QDate(2026, 12, 27), QTime(5, 59));
    EXPECT_TRUE(g.aberto());
    EXPECT_EQ(g.CodTurno, QStringLiteral("03"));
    EXPECT_EQ(g.Controle, QStringLiteral("4"));
    EXPECT_EQ(g.Descricao, QStringLiteral("( TURNO: 03 - NOITE   ") +
                               QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
                               QStringLiteral(" )"));
    EXPECT_TRUE(g.recusa.aceita());
    EXPECT_TRUE(g.recusa.avisos.empty());

    const struct
    {
        const char *vendedor;
        QDate d;
        QTime h;
    } semTurno[] = {
        {"0007", QDate(2026, 12, 27), QTime(6, 1)},
        {"0008", QDate(2026, 12, 27), QTime(5, 0)},
    };
    for (const auto &s : semTurno) {
        const TurnoAberto nenhum =
            FVerificaTurnoAberto(*c, QStringLiteral("01"), QLatin1String(s.vendedor), s.d, s.h);
        EXPECT_FALSE(nenhum.aberto());
        EXPECT_TRUE(nenhum.CodTurno.isEmpty());
        EXPECT_TRUE(nenhum.Controle.isEmpty());
        EXPECT_TRUE(nenhum.Descricao.isEmpty());
        EXPECT_TRUE(nenhum.recusa.avisos.empty());
        EXPECT_EQ(nenhum.recusa.tipo, TipoMensagem::Aviso);
        EXPECT_EQ(nenhum.recusa.texto, QStringLiteral("Não há turno aberto para este usuário!"));
    }

    // The filters: a valid movement date narrows, an invalid one adds nothing.
    db::Resultado r;
    FiltroMvTurno f;
    f.CodEmpresa = QStringLiteral("01");
    f.DtMovimento = QStringLiteral("26/12/2026");
    f.Controle = QStringLiteral("2");
    EXPECT_TRUE(FAbreMvTurno(*c, r, f));
    ASSERT_EQ(r.quantidade(), 1);
    EXPECT_EQ(r.primeira().texto(u"DESCRICAO"), QStringLiteral("MANHA"));
    f.Controle.clear();
    f.DtMovimento = QStringLiteral("32/12/2026");
    EXPECT_TRUE(FAbreMvTurno(*c, r, f));
    EXPECT_EQ(r.quantidade(), 3);
    f.CodTurno = QStringLiteral("'"); // a quote is only a value
    EXPECT_FALSE(FAbreMvTurno(*c, r, f));
}

TEST_F(SondasTest, NossoNumeroOrdemDeServicoEIss)
{
    const qint64 n = FProximoNossoNumero(*c);
    EXPECT_EQ(FProximoNossoNumero(*c), n + 1);

    sql("INSERT INTO OS_OSCABECALHO (IDOS_OSCABECALHO, TIPOPEDIDO, CODCLIENTE, CODEMPRESA) "
        "VALUES (15, '55', '00000001', '01')");
    sql("INSERT INTO OS_OSENCERRAMENTO (IDOS_OSCABECALHO, CODPEDIDO) VALUES (15, '00000042')");
    QString id = QStringLiteral("x");
    FIdOrdemServico(*c, QStringLiteral("55"), QStringLiteral("00000042"), QStringLiteral("00000001"),
                    QStringLiteral("01"), id);
    EXPECT_EQ(id, QStringLiteral("15"));
    FIdOrdemServico(*c, QStringLiteral("55"), QStringLiteral("00000043"), QStringLiteral("00000001"),
                    QStringLiteral("01"), id);
    EXPECT_TRUE(id.isEmpty());

    sql("INSERT INTO PRODUTODETALHE (CODPROD, CODIGOATIVIDADE, CODIGOLISTASERVICO) VALUES ('000010', 'A1', "
        "'7.02')");
    sql("INSERT INTO LISTASERVICOSNFSE (CODIGOATIVIDADE, CODIGOLISTASERVICO, ALIQUOTAISS) VALUES ('A1', "
        "'7.02', 5)");
    sql("INSERT INTO LISTASERVICOSNFSE (CODIGOATIVIDADE, CODIGOLISTASERVICO, ALIQUOTAISS) VALUES ('A1', "
        "'7.03', 3)");
    EXPECT_EQ(FAliquotaISSProduto(*c, QStringLiteral("000010")), Decimal(5));
    EXPECT_EQ(FAliquotaISSProduto(*c, QStringLiteral("000011")), Decimal());
}

TEST_F(SondasTest, ModulosDaFilial)
{
    const QString f01 = QStringLiteral("01"), f02 = QStringLiteral("02");
    EXPECT_FALSE(FUsaNFe(*c, f01));
    sql("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2')");
    sql("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', NULL)");
    sql("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('02', '1')");
    EXPECT_TRUE(FUsaNFe(*c, f01));
    EXPECT_FALSE(FUsaNFSe(*c, f01));
    EXPECT_FALSE(FUsaNFe(*c, f02));
    EXPECT_TRUE(FUsaNFSe(*c, f02));

    // Without the tables: false, no error.
    BancoTeste vazio(BancoTeste::Conteudo::Vazio);
    auto cv = vazio.conectar();
    EXPECT_FALSE(FUsaNFe(*cv, f01));
    EXPECT_FALSE(FUsaNFSe(*cv, f01));
    EXPECT_FALSE(FUtilizaREDF(*cv, f01));
    QString nome = QStringLiteral("antes");
    FNomeCertificadoNFe(*cv, QStringLiteral("01"), nome);
    EXPECT_EQ(nome, QStringLiteral("antes"));
}

TEST_F(SondasTest, RedfECertificado)
{
    sql("UPDATE FILIAIS SET ESTADO = 'SP' WHERE CODEMPRESA = '01'");
    sql("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) VALUES ('02', 'Norte', 'MG')");
    EXPECT_FALSE(FUtilizaREDF(*c, QStringLiteral("01")));
    sql("UPDATE PARANF SET UTILIZAREDF = 'S'"); // the table holds its one row from the start
    EXPECT_TRUE(FUtilizaREDF(*c, QStringLiteral("01")));
    EXPECT_FALSE(FUtilizaREDF(*c, QStringLiteral("02")));

    sql("INSERT INTO NFECERT (CODEMPRESA, TEXTOCERTIFICADO) VALUES ('01', "
        "'serie=1\nnomeCertificado= POSTO LTDA:123 \nnomeCSP=Provider')");
    QString nome;
    FNomeCertificadoNFe(*c, QStringLiteral("01"), nome);
    EXPECT_EQ(nome, QStringLiteral("POSTO LTDA:123"));
    QString outro;
    FNomeCertificadoNFe(*c, QStringLiteral("02"), outro);
    EXPECT_TRUE(outro.isEmpty());
}

TEST_F(SondasTest, ParametrosNFeEContingencia)
{
    const auto textos = [](const std::vector<Aviso> &avisos) {
        QStringList t;
        for (const Aviso &a : avisos)
            t << a.texto;
        return t;
    };
    QString legenda = QStringLiteral("Emissão de NF ");
    std::vector<Aviso> avisos;
    EXPECT_TRUE(FVerificaParametrosNFe(*c, QStringLiteral("01"), legenda, avisos)); // no NF-e: at once
    EXPECT_TRUE(avisos.empty());
    sql("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, PORTALFISCAL) VALUES ('01', '1', 'http://portal')");
    EXPECT_FALSE(FVerificaParametrosNFe(*c, QStringLiteral("01"), legenda, avisos));
    EXPECT_EQ(
        textos(avisos),
        QStringList{"Falta informação de parâmetro da nota fiscal eletrônica, portal fiscal e/ou versão de "
                    "distribuição do XML.\rFavor entrar em contato com a KVZ Infomática."});
    EXPECT_EQ(legenda, QStringLiteral("Emissão de NF "));

    avisos.clear();
    sql("UPDATE PARANFE SET VERSAOPROCDISTXML = '2.00'");
    sql("INSERT INTO COMPLNFE (CODEMPRESA, STATUS) VALUES ('02', 'T')");
    EXPECT_TRUE(FVerificaParametrosNFe(*c, QStringLiteral("01"), legenda, avisos));
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].titulo, QStringLiteral("Atenção!"));
    EXPECT_EQ(avisos[0].texto, QStringLiteral("Existe NF-e em contingência que não foi transmitida.\r\n"
                                              "Utilize a rotina Transmissão NF-e em Contingência no "
                                              "menu NF-e."));
    EXPECT_EQ(legenda, QStringLiteral("Emissão de NF - EXISTE NF-E EM CONTINGÊNCIA QUE NÃO FOI TRANSMITIDA"));

    // Both: the missing parameters come first, as the form shows them.
    avisos.clear();
    sql("UPDATE PARANFE SET PORTALFISCAL = NULL");
    EXPECT_FALSE(FVerificaParametrosNFe(*c, QStringLiteral("01"), legenda, avisos));
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_TRUE(avisos[0].texto.startsWith(QStringLiteral("Falta informação de parâmetro")));
    EXPECT_EQ(avisos[0].titulo, QStringLiteral("Aviso"));
    EXPECT_TRUE(avisos[1].texto.startsWith(QStringLiteral("Existe NF-e em contingência")));
}
