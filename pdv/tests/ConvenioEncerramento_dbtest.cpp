#include "pdv/encerramento/ConvenioEncerramento.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/tests/support/BaseEncerramento.h"
#include "pdv/tests/support/ChaveProvisoria.h"
#include "shell/db/Medidas.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace pdv;

namespace {

// A 60.00 sale of branch 01 paid by agreement 0001 (client 00000009, term "000", cash account
// 1003); operation 003 makes receivables and its INTCXA is set per case.
class ConvenioEncerramentoTest : public teste::GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        produto("000010");
        exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000009', 'CONVENIO A')");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC, INTCXA) VALUES "
             "('003', 'VENDA A PRAZO', '2', 'S', 'N', 'S', '1')");
        exec("UPDATE CONDPAG SET NUMPARCELAS = 1, PRAZO1 = 0 WHERE CODPRAZO = '000'");
        exec("INSERT INTO CARTCON (CODIGO, NOME, CODCLIENTE, CODPRAZO, CONTACXA, DIASCOMPENSACAO) VALUES "
             "('0001', 'CONVENIO A', '00000009', '000', '1003', 0)");
        exec("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')");
        parametro("PARAFAT", "NUMERARPDVAUTO", "S");
        parametro("PARAFAT", "TPDOCPDVCART", "CV");
        parametro("PARACAD", "USARLOG", "N");
        PGaranteNPDV(*cx, S("01"));
        estado.TotalGeral = D("60");
        PValorTroco(estado);
    }

    OkConvenio ok(const char *matricula, const char *valor, bool sim = true)
    {
        return BtOkConvClick(estado, FCarregaCartCon(*cx), {S("1"), S(matricula), S("MARIA"), D(valor)},
                             [sim](const QString &) { return sim; });
    }

    ResultadoFechamento fecha()
    {
        ServicoEncerramento servico(*cx, sessao);
        registraConvenios(servico);
        PedidoAEncerrar p = teste::pedidoAEncerrar("003");
        p.pedido.itens = {itemPedido("000010", "6")};
        p.pedido.totalGeral = D("60");
        return servico.encerra(estado, CamposEncerramento{}, p, RespostasEncerramento{});
    }

    EstadoEncerramento estado;
};

struct CasoConvenio
{
    const char *nome;
    std::vector<std::pair<const char *, const char *>> oks; // registration, amount
    const char *intCxa;
    bool saldo; // the branch's cash balance was started
    QStringList convencefat, docurec, movimen;
    const char *falha; // part of the refusal; empty: committed
};

void PrintTo(const CasoConvenio &c, std::ostream *o)
{
    *o << c.nome;
}

class ConvenioGravado : public ConvenioEncerramentoTest, public ::testing::WithParamInterface<CasoConvenio>
{
};

// The entries taken, and what the closing writes of them: one CONVENCEFAT row per entry, the
// receivable of the agreement's client per entry (order + position), cash only under INTCXA "2";
// a cash entry the branch's balance cannot take rolls the whole closing back.
TEST_P(ConvenioGravado, Entradas)
{
    const CasoConvenio &c = GetParam();
    exec(S("UPDATE CDOPERC SET INTCXA = :I WHERE CODOPER = '003'"),
         {{S("I"), QString::fromLatin1(c.intCxa)}});
    if (c.saldo)
        exec("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2026-01-01', 0)");
    for (const auto &[matricula, valor] : c.oks)
        ASSERT_TRUE(ok(matricula, valor).tomado);
    const ResultadoFechamento r = fecha();
    if (*c.falha) {
        EXPECT_FALSE(r.gravado);
        EXPECT_TRUE(r.texto.contains(QString::fromUtf8(c.falha))) << r.texto.toStdString();
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM PEDIDOC"), QStringList{S("0")});
        EXPECT_EQ(estado.ArrayConvenio.tamanho(), int(c.oks.size()));
    } else {
        ASSERT_TRUE(r.gravado) << r.texto.toStdString();
    }
    EXPECT_EQ(linhas("SELECT CONVENIO, MATRICULA, CONVENIADO, VALOR FROM CONVENCEFAT ORDER BY MATRICULA"),
              c.convencefat);
    EXPECT_EQ(linhas("SELECT CODDOCTO, CODCLIENTE, VALORDOCTO, TIPOVINCULO, CODVINCULO FROM DOCUREC "
                     "ORDER BY CODDOCTO"),
              c.docurec);
    EXPECT_EQ(linhas("SELECT DC, VALORMOV, CONTACX, NUMDOCORIG, LANCAVULSO, HISTORICO FROM MOVIMEN"),
              c.movimen);
}

// A sale by agreement takes its number from the branch's row in its last step, after the agreement's
// rows: the agreement, its title with its movement and audit rows and its cash entry, written under
// the provisional key, all hold the number once committed, and none the key.
TEST_F(ConvenioEncerramentoTest, NumeroTomadoNoFimChegaAoConvenio)
{
    parametro("PARACAD", "USARLOG", "S");
    exec("UPDATE CDOPERC SET INTCXA = '2' WHERE CODOPER = '003'");
    exec("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2026-01-01', 0)");
    exec("UPDATE NPDV SET NUMEROPDV = 41 WHERE CODEMPRESA = '01'");
    ASSERT_TRUE(ok("123", "60").tomado);
    const QString provisoria = teste::chaveProvisoriaSeguinte(*cx);
    std::vector<db::PassoGravado> passos;
    db::gravaPassos(*cx, &passos);
    const ResultadoFechamento r = fecha();
    db::gravaPassos(*cx, nullptr);
    ASSERT_TRUE(r.gravado) << r.texto.toStdString();
    EXPECT_EQ(r.numero, S("00000042"));
    const auto convenio = std::find_if(passos.begin(), passos.end(), [](const db::PassoGravado &k) {
        return k.sql.startsWith("INSERT INTO CONVENCEFAT");
    });
    const auto numero = std::find_if(passos.begin(), passos.end(), [](const db::PassoGravado &k) {
        return k.sql.contains("UPDATE NPDV SET NUMEROPDV = :NUMERO");
    });
    ASSERT_NE(convenio, passos.end());
    ASSERT_NE(numero, passos.end());
    EXPECT_GT(numero - passos.begin(), convenio - passos.begin());
    EXPECT_EQ(std::count_if(passos.begin(), passos.end(),
                            [](const db::PassoGravado &k) { return k.sql.contains("FROM NPDV"); }),
              1);
    EXPECT_EQ(teste::colunasCom(*cx, provisoria), QStringList{});
    EXPECT_EQ(linhas("SELECT CODPEDIDO, VALOR FROM CONVENCEFAT"), QStringList{S("00000042|60.0000")});
    EXPECT_EQ(linhas("SELECT CODDOCTO, NUMDOCORIG FROM DOCUREC"), QStringList{S("0000004201-A|5500000042")});
    EXPECT_EQ(linhas("SELECT DISTINCT CODDOCTO FROM MOVIREC"), QStringList{S("0000004201-A")});
    EXPECT_EQ(linhas("SELECT NUMDOCORIG, HISTORICO FROM MOVIMEN"),
              QStringList{S("5500000042|Ref. ao convênio do PDV 00000042 10/03/2026")});
    EXPECT_EQ(
        linhas("SELECT NOMETAB, CHAVE FROM MOVLOG WHERE NOMETAB IN ('DOCUREC', 'MOVIREC') ORDER BY 1, 2"),
        (QStringList{S("DOCUREC|0100000009CV0000004201-A"), S("MOVIREC|01CV0000004201-A00000009011")}));
    EXPECT_EQ(linhas("SELECT NUMEROPDV FROM NPDV WHERE CODEMPRESA = '01'"), QStringList{S("42")});
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConvenioGravado,
    ::testing::Values(
        CasoConvenio{"mesma_matricula_somada",
                     {{"123", "20"}, {"123", "40"}},
                     "1",
                     true,
                     {S("0001|123|MARIA|60.0000")},
                     {S("0000000101-A|00000009|60.0000|A|0001")},
                     {},
                     ""},
        CasoConvenio{"duas_matriculas",
                     {{"123", "20"}, {"456", "40"}},
                     "1",
                     true,
                     {S("0001|123|MARIA|20.0000"), S("0001|456|MARIA|40.0000")},
                     {S("0000000101-A|00000009|20.0000|A|0001"), S("0000000102-A|00000009|40.0000|A|0001")},
                     {},
                     ""},
        CasoConvenio{"a_vista_com_caixa",
                     {{"123", "60"}},
                     "2",
                     true,
                     {S("0001|123|MARIA|60.0000")},
                     {S("0000000101-A|00000009|60.0000|A|0001")},
                     {S("C|60.0000|1003|5500000001|N|Ref. ao convênio do PDV 00000001 10/03/2026")},
                     ""},
        CasoConvenio{
            "caixa_sem_saldo_iniciado", {{"123", "60"}}, "2", false, {}, {}, {}, "Saldo desta empresa"}),
    [](const ::testing::TestParamInfo<CasoConvenio> &i) { return std::string(i.param.nome); });

} // namespace
