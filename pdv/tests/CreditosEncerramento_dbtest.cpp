#include "pdv/encerramento/CreditosEncerramento.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/tests/support/BaseEncerramento.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// A 60.00 cash sale of branch 01 to client 00000007, whose credits each case writes; the closing
// offers the credit as the form's activation does and closes with the credit accepted.
class CreditosEncerramentoTest : public teste::GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        produto("000010");
        teste::preparaCreditos(*cx);
        parametro("PARACAD", "USARLOG", "N");
        estado.TotalGeral = estado.TotalVenda = D("60");
        PValorTroco(estado);
    }

    void credito(const char *filial, const char *documento, const char *data, const char *valor,
                 const char *aproveitado = "0")
    {
        teste::creditoCliente(*cx, filial, documento,
                              QDate::fromString(QString::fromLatin1(data), S("yyyy-MM-dd")), D(valor),
                              D(aproveitado));
    }

    // The activation's offer; the question is answered Yes and kept.
    bool oferece()
    {
        const std::optional<OfertaCredito> o =
            PGeraCredito(*cx, sessao, FCarregaParametrosCredito(*cx), estado, S("00000007"));
        if (!o || !o->oferece())
            return false;
        pergunta = FPerguntaCredito(S("00000007"), o->saldo);
        PLimpaEncerrameto(estado);
        PAplicaCredito(estado, *o);
        return true;
    }

    ResultadoFechamento fecha(bool trocoParaCredito = false)
    {
        ServicoEncerramento servico(*cx, sessao);
        registraCreditos(servico, estado.CreditoUtilizado, FCarregaParametrosCredito(*cx).todasFiliais);
        PedidoAEncerrar p = teste::pedidoAEncerrar("001");
        p.pedido.itens = {itemPedido("000010", "6")};
        p.pedido.totalGeral = D("60");
        CamposEncerramento campos;
        campos.codCliente = S("00000007");
        campos.trocoParaCredito = trocoParaCredito;
        return servico.encerra(estado, campos, p, RespostasEncerramento{});
    }

    EstadoEncerramento estado;
    QString pergunta;
};

struct CasoCredito
{
    const char *nome;
    std::vector<std::tuple<const char *, const char *, const char *, const char *>> creditos; // branch, doc,
                                                                                              // date, value
    bool todasFiliais;
    const char *oferta;         // the question; empty: nothing offered
    QStringList usos;           // "M" rows: branch|document|written-off order|value
    QStringList creditosDepois; // "C" rows: branch|document|used
    const char *descCredito;
};

void PrintTo(const CasoCredito &c, std::ostream *o)
{
    *o << c.nome;
}

class CreditoUsado : public CreditosEncerramentoTest, public ::testing::WithParamInterface<CasoCredito>
{
};

// The offer and the closing's use of it: the rows used whole then in part, oldest first, within
// the branch scope the offer used, and DescCredito the sum of the order's uses.
TEST_P(CreditoUsado, OfertaEUso)
{
    const CasoCredito &c = GetParam();
    if (c.todasFiliais)
        parametro("PARATLM", "USARCREDITOTODASFILIAIS", "S");
    for (const auto &[filial, doc, data, valor] : c.creditos)
        credito(filial, doc, data, valor);
    const bool aceito = oferece();
    EXPECT_EQ(pergunta, QString::fromUtf8(c.oferta));
    EXPECT_EQ(aceito, *c.oferta != 0);
    EXPECT_TRUE(estado.CreditoOferecido);
    EXPECT_FALSE(oferece()) << "offered twice";
    if (aceito) {
        EXPECT_EQ(estado.ValorVendaCredito, D("60"));
        EXPECT_EQ(estado.TotalVenda + estado.CreditoUtilizado, D("60"));
        // What the credit leaves is paid in cash.
        PEntradaTecla(estado, TeclaEntrada::Enter, estado.TotalVenda);
    } else {
        PEntradaTecla(estado, TeclaEntrada::Enter, D("60"));
    }
    const ResultadoFechamento r = fecha();
    ASSERT_TRUE(r.gravado) << r.texto.toStdString();
    EXPECT_EQ(linhas("SELECT CODEMPRESA, DOCUMENTO, TIPODOCUMENTOBAIXA || DOCUMENTOBAIXA, VALORMOVIMENTO, "
                     "VALORAPROVEITADO FROM CREDITOS WHERE TIPOREGISTRO = 'M' ORDER BY VALORMOVIMENTO DESC, "
                     "DOCUMENTO"),
              c.usos);
    EXPECT_EQ(linhas("SELECT CODEMPRESA, DOCUMENTO, VALORAPROVEITADO FROM CREDITOS WHERE TIPOREGISTRO = 'C' "
                     "ORDER BY CODEMPRESA, DOCUMENTO"),
              c.creditosDepois);
    EXPECT_EQ(linhas("SELECT COALESCE(DESCCREDITO, 0) FROM PEDIDOC"),
              QStringList{QString::fromUtf8(c.descCredito)});
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CreditoUsado,
    ::testing::Values(
        CasoCredito{"trinta_e_cinquenta",
                    {{"01", "00000001", "2026-03-01", "30"}, {"01", "00000002", "2026-03-02", "50"}},
                    false,
                    "O Cliente 00000007 tem um crédito de 80,00\rDeseja utilizá-lo agora?",
                    {S("01|00000001|5500000001|30.0000|0.0000"), S("01|00000002|5500000001|30.0000|0.0000")},
                    {S("01|00000001|30.0000"), S("01|00000002|30.0000")},
                    "60.0000"},
        CasoCredito{"cem_contra_sessenta",
                    {{"01", "00000001", "2026-03-01", "100"}},
                    false,
                    "O Cliente 00000007 tem um crédito de 100,00\rDeseja utilizá-lo agora?",
                    {S("01|00000001|5500000001|60.0000|0.0000")},
                    {S("01|00000001|60.0000")},
                    "60.0000"},
        // The older credit goes first, whatever its document number.
        CasoCredito{"mais_antigo_primeiro",
                    {{"01", "00000002", "2026-03-05", "50"}, {"01", "00000009", "2026-03-01", "40"}},
                    false,
                    "O Cliente 00000007 tem um crédito de 90,00\rDeseja utilizá-lo agora?",
                    {S("01|00000009|5500000001|40.0000|0.0000"), S("01|00000002|5500000001|20.0000|0.0000")},
                    {S("01|00000002|20.0000"), S("01|00000009|40.0000")},
                    "60.0000"},
        CasoCredito{"saldo_menor_que_a_venda",
                    {{"01", "00000001", "2026-03-01", "25"}},
                    false,
                    "O Cliente 00000007 tem um crédito de 25,00\rDeseja utilizá-lo agora?",
                    {S("01|00000001|5500000001|25.0000|0.0000")},
                    {S("01|00000001|25.0000")},
                    "25.0000"},
        CasoCredito{"sem_saldo", {}, false, "", {}, {}, "0.0000"},
        // Another branch's credit is not offered unless every branch's is used.
        CasoCredito{"outra_filial",
                    {{"02", "00000001", "2026-03-01", "50"}},
                    false,
                    "",
                    {},
                    {S("02|00000001|0.0000")},
                    "0.0000"},
        CasoCredito{"todas_as_filiais",
                    {{"02", "00000001", "2026-03-01", "50"}},
                    true,
                    "O Cliente 00000007 tem um crédito de 50,00\rDeseja utilizá-lo agora?",
                    {S("01|00000001|5500000001|50.0000|0.0000")},
                    {S("02|00000001|50.0000")},
                    "50.0000"}));

// A balance already spent (a credit used whole, and an overspent one) offers nothing.
TEST_F(CreditosEncerramentoTest, SaldoZeroOuNegativoNaoOferece)
{
    credito("01", "00000001", "2026-03-01", "30");
    exec("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
         "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO) VALUES "
         "('01', '99', '00000001', '00000007', 'M', '55', '00000099', '2026-03-02', 40, 0)");
    EXPECT_FALSE(oferece());
    EXPECT_TRUE(pergunta.isEmpty());
    EXPECT_FALSE(estado.CreditoInformado);
    EXPECT_EQ(estado.TotalVenda, D("60"));
}

// Spent meanwhile by another closing: the closing is refused and writes nothing.
TEST_F(CreditosEncerramentoTest, CreditoGastoNoIntervaloRecusa)
{
    credito("01", "00000001", "2026-03-01", "100");
    ASSERT_TRUE(oferece());
    exec("UPDATE CREDITOS SET VALORAPROVEITADO = 70");
    const ResultadoFechamento r = fecha();
    EXPECT_FALSE(r.gravado);
    EXPECT_TRUE(r.texto.contains(S("Ocorreu um erro durante a gravação dos créditos:\r")))
        << r.texto.toStdString();
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM PEDIDOC"), QStringList{S("0")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM CREDITOS WHERE TIPOREGISTRO = 'M'"), QStringList{S("0")});
}

// A change left with the client becomes its credit, and the closing says so.
TEST_F(CreditosEncerramentoTest, TrocoViraCredito)
{
    PEntradaTecla(estado, TeclaEntrada::Enter, D("75.5"));
    ServicoEncerramento servico(*cx, sessao);
    registraCreditos(servico, {}, false);
    PedidoAEncerrar p = teste::pedidoAEncerrar("001");
    p.pedido.itens = {itemPedido("000010", "6")};
    p.pedido.totalGeral = D("60");
    CamposEncerramento campos;
    campos.codCliente = S("00000007");
    campos.trocoParaCredito = true;
    const ResultadoFechamento r = servico.encerra(estado, campos, p, RespostasEncerramento{});
    ASSERT_TRUE(r.gravado) << r.texto.toStdString();
    EXPECT_EQ(linhas("SELECT CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, TIPOREGISTRO, TIPODOCUMENTOBAIXA, "
                     "DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO FROM CREDITOS"),
              QStringList{S("01|55|00000001|C|0|00000000|10/03/2026|15.5000|0.0000")});
    bool avisado = false;
    for (const shell::Aviso &a : r.avisos)
        avisado |= a.texto == S("Foi gerado um crédito de 15,50 para o cliente 00000007.");
    EXPECT_TRUE(avisado);
}

// The credit rows the closing writes reach the integration table only with the integration on and
// PARAINT.IMPPDVNAOFISCAL "S": the used credits as they stand after the use ("A"), their "M" rows
// and the change's new credit ("I").
TEST_F(CreditosEncerramentoTest, IntegracaoDosCreditos)
{
    struct Caso
    {
        bool usarIntegracao;
        const char *impPdv;
        QStringList linhas;
    };
    const QStringList todas = {
        S("01;55;00000001;00000007;C;0;00000000;|I"),
        S("01;99;00000001;00000007;C;0;00000000;|A"),
        S("01;99;00000001;00000007;M;55;00000001;|I"),
    };
    for (const Caso &c : {Caso{true, "S", todas}, Caso{false, "S", {}}, Caso{true, "N", {}}}) {
        SCOPED_TRACE(c.usarIntegracao);
        SCOPED_TRACE(c.impPdv);
        exec("DELETE FROM CREDITOS");
        exec("DELETE FROM MVINTEG");
        estado = EstadoEncerramento{};
        estado.TotalGeral = estado.TotalVenda = D("60");
        PValorTroco(estado);
        sessao.UsarIntegracao = c.usarIntegracao;
        parametro("PARAINT", "IMPPDVNAOFISCAL", c.impPdv);
        credito("01", "00000001", "2026-03-01", "30");
        ASSERT_TRUE(oferece());
        // 30.00 of credit, 45.50 in cash against the 30.00 left: 15.50 of change for the client.
        PEntradaTecla(estado, TeclaEntrada::Enter, D("45.5"));
        const ResultadoFechamento r = fecha(true);
        ASSERT_TRUE(r.gravado) << r.texto.toStdString();
        EXPECT_EQ(linhas("SELECT CHAVE, ACAO FROM MVINTEG WHERE TABELA = "
                         "'CREDITOS' ORDER BY CHAVE, ACAO"),
                  c.linhas);
        if (!c.linhas.isEmpty()) {
            // The used credit's row carries what was used of it.
            EXPECT_EQ(linhas("SELECT COUNT(*) FROM MVINTEG WHERE TABELA = 'CREDITOS' AND ACAO = 'A' AND "
                             "CAMPO1 CONTAINING '\"0000000000300000\"#\"0000000000300000\"'"),
                      QStringList{S("1")});
        }
    }
}

// The change account: GERALANTROCO "S" and a debit account of seven characters.
TEST_F(CreditosEncerramentoTest, ContaTrocoValida)
{
    exec("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1000001', 'TROCO', 'D')");
    exec("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('100002', 'CURTA', 'D')");
    exec("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2000001', 'CREDITO', 'C')");
    ParametrosCreditoEncerramento par;
    par.geraLanTroco = true;
    for (const auto &[conta, valida] :
         {std::pair{"1000001", true}, {"100002", false}, {"2000001", false}, {"9999999", false}}) {
        par.contaCxTroco = QString::fromLatin1(conta);
        EXPECT_EQ(FContaTrocoValida(*cx, par), valida) << conta;
    }
    par.contaCxTroco = S("1000001");
    par.geraLanTroco = false;
    EXPECT_FALSE(FContaTrocoValida(*cx, par));
}

} // namespace
