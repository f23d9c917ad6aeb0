// The checks and completion steps of invoicing on a real database: a second invoice of an order, the
// original invoice of a complement, the NF-e environment, the bonus points of a PDV sale's return, the
// unsigned XML of each invoice of a transfer, the fuel on an invoice, the fills and the delivery log
// through the faces the program installs.
#include "billing/faturamento/ConclusaoFatura.h"
#include "billing/faturamento/ValidacaoFatura.h"

#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

void executa(db::Conexao &cx, std::initializer_list<const char *> sqls)
{
    for (const char *sql : sqls)
        cx.executar(QString::fromUtf8(sql));
}

QStringList linhas(db::Conexao &cx, const char *sql)
{
    return teste::linhasTexto(cx, QString::fromUtf8(sql));
}

} // namespace

TEST(ConclusaoFatura, PedidoJaFaturadoENotaDeComplemento)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    executa(*cx,
            {"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CANCELADO) "
             "VALUES ('01', '00000007', 'U', '00000003', '51', '00000001', 's')",
             "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CANCELADO) "
             "VALUES ('02', '00000008', 'U', '00000003', '51', '00000001', 'N')"});
    // A cancelled invoice (lower case) and another branch's leave the order free.
    EXPECT_TRUE(FPedidoSemNotaAtiva(*cx, S("01"), S("00000003"), S("00000001")).aceita());
    executa(*cx,
            {"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CANCELADO) "
             "VALUES ('01', '00000009', 'U', '00000003', '51', '00000001', NULL)"});
    const shell::Recusa r = FPedidoSemNotaAtiva(*cx, S("01"), S("00000003"), S("00000001"));
    // The client's documents as the register has them now.
    executa(*cx,
            {"INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, PESSOA_FJ, ESTADO, INSCEST) VALUES ('00000001', "
             "'ANA', '11222333000181', 'J', 'SP', 'ISENTO')"});
    const std::optional<DocumentosCliente> d = FDocumentosCliente(*cx, S("00000001"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->cgcCpf, S("11222333000181"));
    EXPECT_EQ(d->inscEst, S("ISENTO"));
    EXPECT_FALSE(FDocumentosCliente(*cx, S("00000099")));
    EXPECT_EQ(r.texto,
              S("O Pedido (00000003) já gerou a nota (00000009).\rNão será possível emitir uma nova nota "
                "fiscal para esse pedido."));
    EXPECT_TRUE(FPedidoSemNotaAtiva(*cx, S("01"), S("00000003"), S("00000002")).aceita()) << "another client";

    // Complements: 10 has no items, 11 no client, 12 cancelled, 13 not electronic, 14 electronic.
    executa(
        *cx,
        {"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CANCELADO) VALUES ('01', '00000010', "
         "'U', '00000001', 'N')",
         "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CANCELADO) VALUES ('01', '00000011', "
         "'U', "
         "'', 'N')",
         "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CANCELADO) VALUES ('01', '00000012', "
         "'U', "
         "'00000001', 'S')",
         "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CANCELADO) VALUES ('01', '00000013', "
         "'U', "
         "'00000001', 'N')",
         "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CANCELADO) VALUES ('01', '00000014', "
         "'U', "
         "'00000001', 'N')",
         "INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', '00000013', 'U', '')",
         "INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', '00000014', 'U', "
         "'35260311222333000181550010000000141000000140')"});
    for (const char *n : {"00000011", "00000012", "00000013", "00000014"})
        cx->executar(
            S("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE) VALUES ('01', :N, 'U', "
              "'000001', '0000')"),
            {{S("N"), S(n)}});
    struct Caso
    {
        const char *numero, *texto, *campo;
        bool limpa;
    } casos[] = {
        {"10",
         "Nota Fiscal não possui itens. Verifique se a nota fiscal original informada não é uma nota "
         "complementar.",
         "ValorIcm", false},
        {"11", "Número da nota fiscal original não cadastrada no sistema.", "NotaComplemento", false},
        {"12", "A nota fiscal já foi cancelada.", "NotaComplemento", true},
        {"13", "A nota fiscal informada não é uma nota eletrônica.", "NotaComplemento", true},
        {"14", "", "", false},
        {"", "", "", false},
    };
    for (const Caso &c : casos) {
        const ResultadoNotaComplemento n = FValidaNotaComplemento(*cx, S("01"), S("U"), S(c.numero));
        EXPECT_EQ(n.recusa.texto, S(c.texto)) << c.numero;
        EXPECT_EQ(n.recusa.campo, S(c.campo)) << c.numero;
        EXPECT_EQ(n.recusa.limpaCampo, c.limpa) << c.numero;
    }
    EXPECT_EQ(FValidaNotaComplemento(*cx, S("01"), S("U"), S("14")).numero, S("00000014"));
    EXPECT_TRUE(FValidaNotaComplemento(*cx, S("01"), S("D"), S("14")).recusa.recusada()) << "another series";
}

TEST(ConclusaoFatura, AmbienteEPontosBonusDaDevolucao)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    executa(*cx, {"INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '1')",
                  "INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('02', '2')"});
    EXPECT_TRUE(FAmbienteProducaoNFe(*cx, S("01")));
    EXPECT_FALSE(FAmbienteProducaoNFe(*cx, S("02")));
    EXPECT_FALSE(FAmbienteProducaoNFe(*cx, S("03")));

    // 2.9 units of 10 points and 3 of 1; a product without detail counts 0.
    executa(*cx,
            {"INSERT INTO PRODUTODETALHE (CODPROD, PONTOBONUS) VALUES ('000001', 10)",
             "INSERT INTO PRODUTODETALHE (CODPROD, PONTOBONUS) VALUES ('000002', 1)",
             "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
             "QUANTIDADE) VALUES ('01', '51', '00000005', '00000001', '000001', '0000', 2.9)",
             "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
             "QUANTIDADE) VALUES ('01', '51', '00000005', '00000001', '000002', '0000', 3)",
             "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
             "QUANTIDADE) VALUES ('01', '51', '00000005', '00000001', '000003', '0000', 7)",
             "INSERT INTO COMPPEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, PONTOBONUS) VALUES "
             "('01', '51', '00000004', '00000001', 50)"});
    const int pontos = FPontosBonusPedido(*cx, S("01"), S("00000005"), S("00000001"));
    EXPECT_EQ(pontos, -23);

    PontosBonusDevolucao p{pontos, true, S("A"), S("51"), S("00000004"), S("01"), S("00000001")};
    cx->iniciarTransacao();
    EXPECT_FALSE(PGravaPontosBonusDevolucao(*cx, p)) << "a return of an order, not of a PDV sale";
    EXPECT_EQ(linhas(*cx, "SELECT PONTOBONUS FROM COMPPEDIDOC"), QStringList{S("50.0000")});
    p.tipoPedidoDevol = S("55");
    p.devVenda = false;
    EXPECT_FALSE(PGravaPontosBonusDevolucao(*cx, p));
    p.devVenda = true;
    EXPECT_TRUE(PGravaPontosBonusDevolucao(*cx, p));
    cx->confirmarTransacao();
    EXPECT_EQ(linhas(*cx, "SELECT PONTOBONUS FROM COMPPEDIDOC"), QStringList{S("-23.0000")});
}

TEST(ConclusaoFatura, XmlDeCadaNotaDaTransferenciaComSeuNumero)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    for (const char *n : {"00000021", "00000022", "00000023"})
        cx->executar(
            S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO) VALUES ('01', :N, "
              "'U', '00000006', '51')"),
            {{S("N"), S(n)}});
    for (const char *n : {"00000021", "00000022", "00000023"})
        cx->executar(
            S("INSERT INTO COMPLNF (CODEMPRESA, CODPEDIDO, NUMNF, SERIE) VALUES ('01', :P, :N, 'U')"),
            {{S("P"), S("7") + S(n).right(1)}, {S("N"), S(n)}});
    QStringList pastas;
    // Builds each invoice's file in its folder, except the last one's; the folder starts empty.
    const int feitas = PGravaXmlTransferencia(
        *cx, S("01"), S("00000006"), [&](const QString &numNf, const QString &serie, const QString &pasta) {
            EXPECT_TRUE(QDir(pasta).isEmpty(QDir::Files)) << numNf.toStdString();
            EXPECT_FALSE(pastas.contains(pasta));
            pastas << pasta;
            if (numNf == QLatin1String("00000023"))
                return;
            QFile f(QDir(pasta).filePath(FArquivoXmlNota(numNf)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("<NFe nNF=\"%1\" serie=\"%2\"/>").arg(numNf, serie).toUtf8());
        });
    EXPECT_EQ(feitas, 2);
    EXPECT_EQ(
        linhas(*cx, "SELECT NUMNF, COALESCE(CAST(XMLNAOASSINADO AS VARCHAR(100)), '-') FROM COMPLNF ORDER BY "
                    "NUMNF"),
        (QStringList{S("00000021|<NFe nNF=\"00000021\" serie=\"U\"/>"),
                     S("00000022|<NFe nNF=\"00000022\" serie=\"U\"/>"), S("00000023|-")}));
    for (const QString &p : pastas)
        EXPECT_FALSE(QDir(p).exists()) << "the temporary folder is removed";
}

TEST(ConclusaoFatura, CombustivelNaNotaEFacesInstaladas)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    EXPECT_FALSE(FUsaPosto(*cx)) << "USAPOSTO empty";
    // An older installation without the column is no station.
    cx->executarDireto(S("ALTER TABLE PARAMECF DROP USAPOSTO"));
    EXPECT_FALSE(FUsaPosto(*cx)) << "no USAPOSTO column";
    executa(*cx,
            {"INSERT INTO PARAMECF (CODEMPRESA, GRUPOCOMBUSTIVEL) VALUES ('01', '007')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) VALUES ('000001', 'GASOLINA', '007')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) VALUES ('000002', 'OLEO', '003')",
             "INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE) VALUES ('01', '00000031', "
             "'U', '000002', '0000')",
             "INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE) VALUES ('01', '00000032', "
             "'U', '000001', '0000')",
             "INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE) VALUES ('02', '00000031', "
             "'U', '000001', '0000')"});
    EXPECT_FALSE(FNotaTemCombustivel(*cx, S("01"), S("00000031"), S("U")))
        << "the other branch's 31 has fuel";
    EXPECT_TRUE(FNotaTemCombustivel(*cx, S("01"), S("00000032"), S("U")));
    EXPECT_FALSE(FNotaTemCombustivel(*cx, S("01"), S("00000032"), S("D")));
    cx->executar(S("ALTER TABLE PARAMECF ADD USAPOSTO VARCHAR(1)"));
    cx->executar(S("UPDATE PARAMECF SET USAPOSTO = 'S'"));
    EXPECT_TRUE(FUsaPosto(*cx));

    // Without the program's faces a step refuses instead of doing nothing.
    FacesConclusao guardadas = facesConclusao();
    facesConclusao() = {};
    EXPECT_THROW(
        PMarcaAbastecimentosFaturados(*cx, {{QDate(2026, 3, 15), S("10:00"), S("01")}}, S("1"), S("U")),
        shell::ErroNegocio);
    EXPECT_NO_THROW(PMarcaAbastecimentosFaturados(*cx, {}, S("1"), S("U"))) << "nothing ticked";
    std::vector<LogEntregaNota> logs;
    facesConclusao().gravaLogEntrega = [&](db::Conexao &, const LogEntregaNota &l) { logs.push_back(l); };
    shell::Sessao s;
    s.UsuarioAtual = S("JOSE");
    PGravaLogEntregaNFEmitida(*cx, FLogEntregaNFEmitida(S("01"), S("00000040"), S("00000001"), s,
                                                        QDateTime(QDate(2026, 3, 15), QTime(8, 7))));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].codStatus, S("02"));
    EXPECT_EQ(logs[0].descStatus, S("Em Trânsito"));
    EXPECT_EQ(logs[0].historico, S("Nota fiscal emitida"));
    EXPECT_EQ(logs[0].tipoPedido, S("55"));
    EXPECT_EQ(logs[0].usuario, S("JOSE"));
    facesConclusao() = guardadas;
}
