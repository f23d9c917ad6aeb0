// The status machine of an RPS and the storage of the cities' answers, on a test database.
#include "nfse/ProcessaNFSe.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/ErroDe.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace nfse;
using teste::linhasTexto;

namespace {

class ProcessaNFSe : public ::testing::Test
{
protected:
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx = banco.conectar();
    QStringList despertares;

    void SetUp() override
    {
        instalaDespertaPublicacaoNFSe([this](db::Conexao &c, const QString &e) {
            despertares << e + (c.emTransacao() ? S(" na transacao") : S(" fora"));
        });
    }
    void TearDown() override { instalaDespertaPublicacaoNFSe({}); }
    void exec(const char *sql) { cx->executar(S(sql)); }
    // One RPS of branch 01 in batch Lote, with its invoice.
    void rps(int lote, int numero, int st, const char *numNf = "00000100", const char *numeroNfse = nullptr)
    {
        cx->executar(
            S("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, NUMNF, SERIENF, "
              "NUMERONFSE, CODCLIENTE) VALUES ('01', :L, :N, '00001', '1', :S, :NF, 'A', :NFSE, '00000007')"),
            {{S("L"), std::int64_t(lote)},
             {S("N"), QString::number(numero)},
             {S("S"), QString::number(st)},
             {S("NF"), S(numNf)},
             {S("NFSE"), numeroNfse ? db::Valor(S(numeroNfse)) : db::Valor()}});
    }
    QStringList status()
    {
        return linhasTexto(*cx, S("SELECT LOTE, NUMERORPS, STATUS FROM LOTENFSE ORDER BY 1, 2"));
    }
};

} // namespace

// Every (status, new status) pair: where the row ends.
TEST_F(ProcessaNFSe, MaquinaDeStatus)
{
    // Rows: the status a row is in; columns: the status asked for (0..7); the cell: where it ends.
    const char *tabela[] = {
        // 0  1  2  3  4  5  6  7
        "0"
        "1"
        "2"
        "3"
        "4"
        "5"
        "0"
        "7", // recorded: any answer, no cancellation before the NFS-e
        "1"
        "1"
        "2"
        "3"
        "4"
        "5"
        "1"
        "7", // not received
        "2"
        "1"
        "2"
        "3"
        "4"
        "5"
        "2"
        "7", // being processed
        "3"
        "1"
        "2"
        "3"
        "4"
        "5"
        "3"
        "7", // errors
        "4"
        "1"
        "2"
        "3"
        "4"
        "5"
        "6"
        "7", // processed by the city
        "5"
        "5"
        "5"
        "5"
        "5"
        "5"
        "6"
        "7", // NFS-e recorded: only cancelled or removed
        "6"
        "6"
        "6"
        "6"
        "6"
        "6"
        "6"
        "6", // cancelled: final
        "7"
        "7"
        "7"
        "7"
        "7"
        "7"
        "7"
        "7", // removed: final
    };
    for (int de = 0; de <= 7; ++de)
        for (int para = 0; para <= 7; ++para) {
            const int esperado = tabela[de][para] - '0';
            if (de != para) {
                EXPECT_EQ(FTransicaoPermitida(de, para), esperado == para) << de << "->" << para;
            }
            exec("DELETE FROM LOTENFSE");
            rps(1, 1, de);
            TClassProcessaNFSe(*cx, S("01")).PAtualizaStatus(1, 0, {}, {}, para, true);
            EXPECT_EQ(status(), QStringList{S("1|1|%1").arg(esperado)}) << de << "->" << para;
        }
}

TEST_F(ProcessaNFSe, StatusDeUmRpsSoComNumeroSerieETipo)
{
    struct Caso
    {
        qint64 numero;
        const char *serie, *tipo;
        QStringList esperado;
    } casos[] = {
        {2, "00001", "1", {S("1|1|0"), S("1|2|3"), S("2|2|0")}},
        {0, "00001", "1", {S("1|1|3"), S("1|2|3"), S("2|2|0")}},
        {2, "", "1", {S("1|1|3"), S("1|2|3"), S("2|2|0")}},
        {2, "00001", "", {S("1|1|3"), S("1|2|3"), S("2|2|0")}},
    };
    for (const Caso &c : casos) {
        exec("DELETE FROM LOTENFSE");
        rps(1, 1, 0);
        rps(1, 2, 0);
        rps(2, 2, 0);
        TClassProcessaNFSe(*cx, S("01")).PAtualizaStatus(1, c.numero, S(c.serie), S(c.tipo), 3, true);
        EXPECT_EQ(status(), c.esperado) << c.numero << c.serie << c.tipo;
    }
}

TEST_F(ProcessaNFSe, ListaDeErrosDesfeitaPeloChamadorNaoDeixaNada)
{
    rps(5, 1, 2);
    exec("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE) VALUES ('01', 5)");
    TClassProcessaNFSe p(*cx, S("01"));
    cx->iniciarTransacao();
    p.PGravaListaErros(5, S("E10 - RPS já informado\r"), false);
    EXPECT_EQ(status(), QStringList{S("5|1|3")});
    cx->desfazerTransacao();
    EXPECT_EQ(status(), QStringList{S("5|1|2")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COALESCE(LISTAERROS, 'nada') FROM COMPLNFSE")),
              QStringList{S("nada")});
    // On its own: both stay.
    p.PGravaListaErros(5, S("E10 - RPS já informado\r"), true);
    EXPECT_EQ(status(), QStringList{S("5|1|3")});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT LISTAERROS FROM COMPLNFSE")),
              QStringList{S("E10 - RPS já informado\r")});
    p.PGravaProtocolo(5, S("PROT-123"), true);
    EXPECT_EQ(linhasTexto(*cx, S("SELECT PROTOCOLO FROM COMPLNFSE")), QStringList{S("PROT-123")});
}

TEST_F(ProcessaNFSe, FalhasComOPrefixoDaOperacao)
{
    TClassProcessaNFSe p(*cx, S("01"));
    rps(1, 1, 0);
    EXPECT_EQ(
        teste::erroDe([&] { p.PRemoveLoteRPS(0, 0, S("00001"), S("1")); }),
        S("Erro ao excluir Lote/RPS. Motivo: Informe ao menos um lote ou número de RPS para ser removido"));
    EXPECT_EQ(
        teste::erroDe([&] { p.PRemoveLoteRPS(0, 1, S(""), S("1")); }),
        S("Erro ao excluir Lote/RPS. Motivo: Informe ao menos um lote ou número de RPS para ser removido"));
    EXPECT_EQ(status(), QStringList{S("1|1|0")});
    // A protocol longer than its column: the database's refusal behind the prefix.
    exec("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE) VALUES ('01', 1)");
    EXPECT_TRUE(teste::erroDe([&] {
                    p.PGravaProtocolo(1, QString(60, QLatin1Char('9')), true);
                }).startsWith(S("Erro ao gravar protocolo do retorno: ")));
    EXPECT_FALSE(cx->emTransacao());
}

TEST_F(ProcessaNFSe, RemocaoDoLoteOuDeUmRps)
{
    rps(1, 1, 0);
    rps(1, 2, 5);
    rps(1, 3, 6);
    rps(2, 4, 0);
    TClassProcessaNFSe p(*cx, S("01"));
    p.PRemoveLoteRPS(0, 4, S("00001"), S("1"));
    p.PRemoveLoteRPS(1, 0, {}, {});
    // The cancelled NFS-e stays cancelled.
    EXPECT_EQ(status(), (QStringList{S("1|1|7"), S("1|2|7"), S("1|3|6"), S("2|4|7")}));
}

TEST_F(ProcessaNFSe, AtualizaRpsSoComOsValoresDados)
{
    rps(1, 1, 2);
    TClassProcessaNFSe p(*cx, S("01"));
    p.PAtualizaRPS(S("1"), S("00001"), S("1"), {}, {}, {}, {}, {}, {}, {}, S("2026/55"), S("AB12"),
                   S("<Nfse/>"), {});
    p.PAtualizaRPS(S("1"), S("00001"), S("1"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, S("<Cancelamento/>"));
    EXPECT_EQ(
        linhasTexto(*cx, S("SELECT NUMERONFSE, CODIGOVERIFICACAO, NFSEGERADA, CANCELXML, CODCLIENTE, NUMNF "
                           "FROM LOTENFSE")),
        QStringList{S("2026/55|AB12|<Nfse/>|<Cancelamento/>|00000007|00000100")});
    // A value with a quote is bound, not written into the statement.
    p.PAtualizaRPS(S("1"), S("00001"), S("1"), {}, S("NF"), S("1' OR '1'='1"), {}, {}, {}, {}, {}, {}, {},
                   {});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT CODDOCTO FROM LOTENFSE")), QStringList{S("1' OR '1'='1")});
}

TEST_F(ProcessaNFSe, NumeroESerieDaNotaDeServico)
{
    TClassProcessaNFSe p(*cx, S("01"));
    exec("DELETE FROM NUMERNF");
    // Without a row: made with every counter at 0, the first number is 1.
    EXPECT_EQ(p.FProximoNumeroNFServico(), S("00000001"));
    EXPECT_EQ(p.FProximoNumeroNFServico(), S("00000002"));
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMNF, NUMNFD, NUMNFA FROM NUMERNF")), QStringList{S("0|0|2")});
    exec("UPDATE NUMERNF SET NUMNFA = NULL");
    EXPECT_EQ(p.FProximoNumeroNFServico(), S("00000001"));

    exec("DELETE FROM FILIAIS");
    EXPECT_EQ(p.FSerieNFServico(), S("A"));
    exec("INSERT INTO FILIAIS (CODEMPRESA, SERIEFILIAISSERVICO, ESTADO) VALUES ('01', '', 'MG')");
    EXPECT_EQ(p.FSerieNFServico(), S("A"));
    EXPECT_EQ(p.FEstadoFilial(), S("MG"));
    exec("UPDATE FILIAIS SET SERIEFILIAISSERVICO = 'U'");
    EXPECT_EQ(p.FSerieNFServico(), S("U"));
    EXPECT_EQ(p.FNaturezaOperacao(S("999")), QString());
}

TEST_F(ProcessaNFSe, LoteComDocumento)
{
    rps(1, 1, 0);
    rps(2, 2, 0);
    exec("UPDATE LOTENFSE SET CODDOCTO = '000123', TIPODOCTO = 'DR' WHERE LOTE = 2");
    TClassProcessaNFSe p(*cx, S("01"));
    EXPECT_FALSE(p.FLotePossuiDocumento(1));
    EXPECT_TRUE(p.FLotePossuiDocumento(2));
    EXPECT_FALSE(p.FLotePossuiDocumento(3));
}

TEST_F(ProcessaNFSe, CancelamentoForcadoMarcaEEnfileira)
{
    rps(1, 1, 5, "00000100", "55");
    rps(1, 2, 5, "00000101", "56");
    TClassProcessaNFSe p(*cx, S("01"));
    // The NFS-e number under another invoice or series is not found, and nothing moves.
    EXPECT_EQ(teste::erroDe([&] { p.PForcaCancelamento(S("55"), S("00000101"), S("A")); }),
              S("NFS-e não encontrada ao forçar cancelamento"));
    EXPECT_EQ(teste::erroDe([&] { p.PForcaCancelamento(S("55"), S("00000100"), S("B")); }),
              S("NFS-e não encontrada ao forçar cancelamento"));
    cx->iniciarTransacao();
    p.PForcaCancelamento(S("55"), S("00000100"), S("A"));
    cx->confirmarTransacao();
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMERORPS, STATUS, SINCCANCELAMENTO FROM LOTENFSE ORDER BY 1")),
              (QStringList{S("1|6|1"), S("2|5|0")}));
    EXPECT_EQ(despertares, QStringList{S("01 na transacao")});
}

TEST_F(ProcessaNFSe, FilaNaTransacaoDoChamadorDepoisAcorda)
{
    rps(1, 1, 5, "00000100", "55");
    rps(1, 2, 5, "00000101", "56");
    TClassProcessaNFSe p(*cx, S("01"));
    // Marked inside the caller's transaction: its rollback takes the mark, not the wake-up.
    cx->iniciarTransacao();
    p.PAdicionaFilaSincronizacao(TipoSinc::tsEMISSAO, S("01"), S("A"), S("00000100"));
    EXPECT_EQ(despertares, QStringList{S("01 na transacao")});
    cx->desfazerTransacao();
    EXPECT_EQ(linhasTexto(*cx, S("SELECT SINCEMISSAO FROM LOTENFSE ORDER BY NUMERORPS")),
              (QStringList{S("0"), S("0")}));
    cx->iniciarTransacao();
    p.PAdicionaFilaSincronizacao(TipoSinc::tsEMISSAO, S("01"), S("A"), S("00000100"));
    cx->confirmarTransacao();
    EXPECT_EQ(linhasTexto(*cx, S("SELECT SINCEMISSAO FROM LOTENFSE ORDER BY NUMERORPS")),
              (QStringList{S("1"), S("0")}));
    // The note's key as the queue takes it: a series of one character.
    EXPECT_THROW(p.PAdicionaFilaSincronizacao(TipoSinc::tsEMISSAO, S("01"), S("AB"), S("00000100")),
                 shell::ErroNegocio);
    EXPECT_EQ(despertares.size(), 2);
}

TEST(ProcessaNFSeConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("ProcessaNFSeConcorrente.DuasEstacoesNumeramNotasDeServico");
    auto cx = teste::conexaoDoFilho();
    TClassProcessaNFSe p(*cx, S("01"));
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        // As the return processing does: one unit, retried after a conflict with the other workstation.
        shell::PExecutaUnidade(*cx, [&] {
            const QString numero = p.FProximoNumeroNFServico();
            cx->executar(S("INSERT INTO NOTAS_SERVICO_TESTE (NUMERO) VALUES (:N)"), {{S("N"), numero}});
        });
    }
}

TEST(ProcessaNFSeConcorrente, DuasEstacoesNumeramNotasDeServico)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    cx->executar(S("DELETE FROM NUMERNF"));
    cx->executarDireto(S("CREATE TABLE NOTAS_SERVICO_TESTE (NUMERO VARCHAR(8) NOT NULL PRIMARY KEY)"));
    constexpr int kVezes = 30;
    teste::rodaFilhos(S("ProcessaNFSeConcorrente.ProcessoFilho"), banco.parametros().banco, 2, kVezes);
    EXPECT_EQ(linhasTexto(*cx, S("SELECT COUNT(*), MIN(NUMERO), MAX(NUMERO) FROM NOTAS_SERVICO_TESTE")),
              QStringList{S("%1|00000001|%2").arg(2 * kVezes).arg(2 * kVezes, 8, 10, QLatin1Char('0'))});
    EXPECT_EQ(linhasTexto(*cx, S("SELECT NUMNFA FROM NUMERNF")), QStringList{QString::number(2 * kVezes)});
}
