#include "pdv/encerramento/ChequesEncerramento.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/tests/support/BaseEncerramento.h"
#include "pdv/tests/support/ChaveProvisoria.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

const QDate kMovimento(2026, 3, 10);

// A 300.00 sale of branch 01 (movement 10/03/2026) paid by cheques of client 00000007; operation
// 004's INTCXA is "2", the cash account 1005 and the cash period March, the branch's balance started.
class ChequesEncerramentoTest : public teste::GravacaoPedidosPdv
{
protected:
    void SetUp() override
    {
        GravacaoPedidosPdv::SetUp();
        produto("000010");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC, INTCXA) VALUES "
             "('004', 'VENDA A VISTA', '2', 'S', 'N', 'N', '2')");
        exec("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')");
        parametro("PARAFAT", "NUMERARPDVAUTO", "S");
        parametro("PARAFAT", "CTACXAVDPRE", "1005");
        exec("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2026-01-01', 0)");
        parametro("PARACAD", "USARLOG", "N");
        PGaranteNPDV(*cx, S("01"));
        estado.TotalGeral = D("300");
        PValorTroco(estado);
        regras.movimento = kMovimento;
        regras.codEmpresa = S("01");
        regras.gravado = [this](const ChequeEncerramento &c) { return FLancadoPreTerc(*cx, S("01"), c); };
        regras.valorGravado = [this](const ChequeEncerramento &c) { return FValorPreTerc(*cx, S("01"), c); };
        regras.pergunta = [this](const QString &p) {
            perguntas << p;
            return sim;
        };
        regras.limite = [this](const Decimal &v) {
            limites.push_back(v);
            return limite;
        };
    }

    static ChequeDigitado cheque(const char *numero, const char *valor, int diasEntrada = 0,
                                 const char *cgccpf = "123.456.789-01")
    {
        ChequeDigitado d;
        d.dtEmissao = S("10/03/2026");
        d.dtEntrada = kMovimento.addDays(diasEntrada).toString(S("dd/MM/yyyy"));
        d.codCliente = S("00000007");
        d.cgccpf = QString::fromUtf8(cgccpf);
        d.sacado = S("ANA");
        d.codBanco = S("0341");
        d.nomeBanco = S("BANCO A");
        d.codAgen = S("00123");
        d.conta = S("4567");
        d.numCheque = QString::fromLatin1(numero);
        d.valor = D(valor);
        return d;
    }

    OkCheque ok(const ChequeDigitado &d) { return BtOkChClick(estado, d, regras); }

    ResultadoFechamento fecha(const std::function<void(ServicoEncerramento &)> &extra = {})
    {
        ServicoEncerramento servico(*cx, sessao);
        registraCheques(servico);
        if (extra)
            extra(servico);
        PedidoAEncerrar p = teste::pedidoAEncerrar("004");
        p.pedido.itens = {itemPedido("000010", "30")};
        p.pedido.totalGeral = D("300");
        return servico.encerra(estado, CamposEncerramento{}, p, RespostasEncerramento{});
    }

    void preTerc(const char *numero, const char *lancado, const char *valor = "50")
    {
        exec(S("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, VLRCHEQUE, LANCADO, "
               "CODCLIENTE, DT_ENTRADA) VALUES ('01', '0341', '00123', '4567', :N, :V, :L, '00000008', "
               "'2026-03-01')"),
             {{S("N"), QString::fromLatin1(numero)},
              {S("V"), D(valor)},
              {S("L"), QString::fromLatin1(lancado)}});
    }

    EstadoEncerramento estado;
    RegrasCheque regras;
    QStringList perguntas;
    bool sim = true;
    LimiteCheque limite;
    std::vector<Decimal> limites;
};

// Today for today is a cheque à vista, a day later a pre-dated one and only that runs the credit
// check; a CNPJ typed with punctuation is kept as its 14 digits.
TEST_F(ChequesEncerramentoTest, AVistaEPreDatado)
{
    ASSERT_TRUE(ok(cheque("1", "100", 0, "12.345.678/0001-90")).tomado);
    EXPECT_TRUE(limites.empty());
    ASSERT_TRUE(ok(cheque("2", "50", 1)).tomado);
    EXPECT_EQ(limites, std::vector<Decimal>{D("50")});
    EXPECT_EQ(estado.TotalChVista, D("100"));
    EXPECT_EQ(estado.TotalChPreDatado, D("50"));
    EXPECT_EQ(estado.ValorPago, D("150"));
    EXPECT_EQ(estado.TotalRestante, D("150"));
    EXPECT_TRUE(estado.ChequeInformado);
    EXPECT_EQ(estado.ArrayCh[0].CGCCPF, S("12345678000190"));

    const PrazoCheque hoje = FPrazoCheque(kMovimento, kMovimento);
    EXPECT_EQ(hoje.prazo, S("000 DIAS."));
    EXPECT_EQ(hoje.pagamento, S("A VISTA"));
    const PrazoCheque trinta = FPrazoCheque(kMovimento, kMovimento.addDays(30));
    EXPECT_EQ(trinta.prazo, S("030 DIAS."));
    EXPECT_EQ(trinta.pagamento, S("A PRAZO"));
}

// F8: a blocked client and a paid sale refuse; a client whose payment forms leave cheques out is
// warned and goes on.
TEST_F(ChequesEncerramentoTest, Abertura)
{
    EXPECT_EQ(BtChequeClick(estado, true).texto,
              S("Esta forma de pagamento não pode ser usada para cliente bloqueado!"));
    AberturaCheque a = BtChequeClick(estado, false, false);
    EXPECT_TRUE(a.aceita());
    EXPECT_EQ(a.valorCh, D("300"));
    ASSERT_EQ(a.avisos.size(), 1u);
    EXPECT_EQ(a.avisos[0].texto, S("Atenção: este cliente não tem autorização para pagar com cheque."));
    ASSERT_TRUE(ok(cheque("1", "300")).tomado);
    EXPECT_EQ(BtChequeClick(estado, false).texto, S("Valor pago maior ou igual ao total da venda."));
}

// The same cheque twice asks to overwrite; Yes takes the first out of every total and the next OK
// takes the new one; No leaves the list as it was and clears the fields.
TEST_F(ChequesEncerramentoTest, MesmoChequeDuasVezes)
{
    ASSERT_TRUE(ok(cheque("1", "100")).tomado);
    sim = false;
    OkCheque o = ok(cheque("1", "300"));
    EXPECT_FALSE(o.tomado);
    EXPECT_TRUE(o.limpaCampos);
    EXPECT_EQ(estado.ArrayCh.tamanho(), 1);
    EXPECT_EQ(estado.ValorPago, D("100"));

    sim = true;
    perguntas.clear();
    o = ok(cheque("1", "300"));
    EXPECT_FALSE(o.tomado);
    EXPECT_EQ(perguntas, QStringList{kMsgChequeDuplicadoLista});
    EXPECT_EQ(o.campo, S("Dt_Emissao"));
    EXPECT_TRUE(estado.ArrayCh[0].substituido());
    EXPECT_EQ(estado.ValorPago, D("0"));
    EXPECT_EQ(estado.TotalChVista, D("0"));

    ASSERT_TRUE(ok(cheque("1", "300")).tomado);
    EXPECT_EQ(estado.ArrayCh.tamanho(), 2);
    EXPECT_EQ(estado.ValorPago, D("300"));
    EXPECT_EQ(estado.TotalChVista, D("300"));

    const ResultadoFechamento r = fecha();
    ASSERT_TRUE(r.gravado) << r.texto.toStdString();
    EXPECT_EQ(linhas("SELECT NUMCHEQUE, VLRCHEQUE FROM PRETERC"), QStringList{S("1|300.0000")});
}

struct CasoRecusa
{
    const char *nome;
    std::function<void(ChequeDigitado &, RegrasCheque &)> prepara;
    const char *texto;
    const char *campo;
};

void PrintTo(const CasoRecusa &c, std::ostream *o)
{
    *o << c.nome;
}

class ChequeRecusado : public ChequesEncerramentoTest, public ::testing::WithParamInterface<CasoRecusa>
{
};

// Each refusal of OK, with its field; nothing is listed.
TEST_P(ChequeRecusado, Ok)
{
    ChequeDigitado d = cheque("1", "100");
    GetParam().prepara(d, regras);
    const OkCheque o = ok(d);
    EXPECT_FALSE(o.tomado);
    EXPECT_EQ(o.texto, QString::fromUtf8(GetParam().texto));
    EXPECT_EQ(o.campo, QString::fromLatin1(GetParam().campo));
    EXPECT_TRUE(estado.ArrayCh.vazia());
    EXPECT_EQ(estado.ValorPago, D("0"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ChequeRecusado,
    ::testing::Values(
        CasoRecusa{"so_a_vista",
                   [](ChequeDigitado &d, RegrasCheque &r) {
                       r.somenteAVista = true;
                       d.dtEntrada = S("11/03/2026");
                   },
                   "O tipo de venda usado só permite vendas à vista!", "Dt_Entrada"},
        CasoRecusa{"emissao_vazia", [](ChequeDigitado &d, RegrasCheque &) { d.dtEmissao = S("  /  /    "); },
                   "Data de emissão não pode ficar em branco!", "Dt_Emissao"},
        CasoRecusa{"cliente_vazio", [](ChequeDigitado &d, RegrasCheque &) { d.codCliente = S(" "); },
                   "O cliente não pode ficar em branco!", "CodClienteCh"},
        CasoRecusa{"data_invalida", [](ChequeDigitado &d, RegrasCheque &) { d.dtEntrada = S("31/02/2026"); },
                   "Data inválida!", "Dt_Entrada"},
        CasoRecusa{"entrada_antes_da_emissao",
                   [](ChequeDigitado &d, RegrasCheque &) { d.dtEmissao = S("12/03/2026"); },
                   "Data de entrada não pode ser menor que a de emissão!", "Dt_Entrada"},
        CasoRecusa{"emissao_antes_do_movimento",
                   [](ChequeDigitado &d, RegrasCheque &) { d.dtEmissao = S("09/03/2026"); },
                   "A Data de emissão não pode ser menor que a data de venda!", "Dt_Emissao"},
        CasoRecusa{
            "cliente_com_cheque_pendente",
            [](ChequeDigitado &, RegrasCheque &r) { r.pendente = [](const QString &) { return true; }; },
            "Cliente possui cheques devolvidos ou não liquidados.\rNão será possível encerrar o PDV com "
            "pagamento em cheque.",
            "Dt_Entrada"},
        CasoRecusa{"banco_vazio", [](ChequeDigitado &d, RegrasCheque &) { d.nomeBanco = S(" "); },
                   "Nome do Banco não pode ficar em branco!", "Banco"},
        CasoRecusa{"numero_vazio", [](ChequeDigitado &d, RegrasCheque &) { d.numCheque.clear(); },
                   "Número do Cheque não pode ficar em branco!", "NumCheque"},
        CasoRecusa{"valor_zero", [](ChequeDigitado &d, RegrasCheque &) { d.valor = D("0"); },
                   "Valor do cheque não pode ser inferior ou igual a 0 (Zero)", "ValorCh"}),
    [](const ::testing::TestParamInfo<CasoRecusa> &i) { return std::string(i.param.nome); });

// A stored cheque already settled is refused whatever is answered; one not settled is replaced on
// Yes (its row deleted by the closing) and on No its value is proposed.
TEST_F(ChequesEncerramentoTest, ChequeGravado)
{
    preTerc("1", "S");
    OkCheque o = ok(cheque("1", "100"));
    EXPECT_EQ(o.texto, S("Não é possível utilizar este cheque, pois o mesmo já está baixado."));
    EXPECT_EQ(o.campo, S("NumCheque"));
    EXPECT_TRUE(perguntas.isEmpty());

    preTerc("2", "N", "45");
    sim = false;
    o = ok(cheque("2", "300"));
    EXPECT_FALSE(o.tomado);
    EXPECT_EQ(perguntas, QStringList{kMsgChequeGravado});
    EXPECT_EQ(o.valorGravado, D("45"));
    EXPECT_TRUE(estado.ArrayCh.vazia());

    sim = true;
    ASSERT_TRUE(ok(cheque("2", "300")).tomado);
    EXPECT_TRUE(estado.ArrayCh[0].ExcluiGravado);
    const ResultadoFechamento r = fecha();
    ASSERT_TRUE(r.gravado) << r.texto.toStdString();
    EXPECT_EQ(linhas("SELECT NUMCHEQUE, VLRCHEQUE, LANCADO, CODCLIENTE FROM PRETERC ORDER BY NUMCHEQUE"),
              (QStringList{S("1|50.0000|S|00000008"), S("2|300.0000|N|00000007")}));
}

// A pre-dated cheque over the client's credit: under "P" the tab is cancelled; under "S" it is
// taken only once the release password is granted.
TEST_F(ChequesEncerramentoTest, LimiteDeCredito)
{
    limite.texto = S("limite");
    OkCheque o = ok(cheque("1", "100", 1));
    EXPECT_TRUE(o.cancelaAba);
    EXPECT_EQ(o.texto, S("limite"));
    EXPECT_TRUE(estado.ArrayCh.vazia());

    limite.pedeSenha = true;
    bool liberar = false;
    regras.senha = [&] { return liberar; };
    o = ok(cheque("1", "100", 1));
    EXPECT_FALSE(o.tomado);
    EXPECT_FALSE(o.cancelaAba);
    EXPECT_TRUE(estado.ArrayCh.vazia());
    liberar = true;
    EXPECT_TRUE(ok(cheque("1", "100", 1)).tomado);
}

// The list holds 100 cheques; the 101st is refused with the run form's text.
TEST_F(ChequesEncerramentoTest, CentoEUmCheques)
{
    estado.TotalGeral = D("100000");
    PValorTroco(estado);
    for (int i = 1; i <= 100; ++i)
        ASSERT_TRUE(ok(cheque(QByteArray::number(i).constData(), "1")).tomado) << i;
    const OkCheque o = ok(cheque("101", "1"));
    EXPECT_EQ(o.texto, kMsgListaChequesCheia.arg(0));
    EXPECT_EQ(estado.ArrayCh.tamanho(), 100);
    EXPECT_EQ(estado.ValorPago, D("100"));
}

struct CasoGravacao
{
    const char *nome;
    const char *gerarCxaPre;
    const char *semCaixa; // FinanceiroSemCaixaCheckout
    bool saldo;
    QStringList movimen;
    const char *falha;
};

void PrintTo(const CasoGravacao &c, std::ostream *o)
{
    *o << c.nome;
}

class ChequesGravados : public ChequesEncerramentoTest, public ::testing::WithParamInterface<CasoGravacao>
{
};

// Two cheques à vista and one pre-dated: three PRETERC rows, and the cash entry by GerarCxaPre; a cash
// entry the branch's balance cannot take rolls the closing back.
TEST_P(ChequesGravados, Caixa)
{
    const CasoGravacao &c = GetParam();
    parametro("PARAFAT", "GERARCXAPRE", c.gerarCxaPre);
    parametro("PARAPDV", "FINANCEIROSEMCAIXACHECKOUT", c.semCaixa);
    if (!c.saldo)
        exec("DELETE FROM SALDOST");
    ASSERT_TRUE(ok(cheque("11", "100")).tomado);
    ASSERT_TRUE(ok(cheque("12", "120")).tomado);
    ASSERT_TRUE(ok(cheque("13", "80", 30)).tomado);
    const QString provisoria = teste::chaveProvisoriaSeguinte(*cx);
    const ResultadoFechamento r = fecha();
    // Numbered at its end: no row keeps the key it was written under.
    EXPECT_EQ(teste::colunasCom(*cx, provisoria), QStringList{});
    if (*c.falha) {
        EXPECT_FALSE(r.gravado);
        EXPECT_TRUE(r.texto.contains(QString::fromUtf8(c.falha))) << r.texto.toStdString();
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM PRETERC"), QStringList{S("0")});
        EXPECT_EQ(estado.ArrayCh.tamanho(), 3);
        return;
    }
    ASSERT_TRUE(r.gravado) << r.texto.toStdString();
    EXPECT_EQ(linhas("SELECT NUMCHEQUE, VLRCHEQUE, DT_ENTRADA, HISTORICO, NUMDOCORIG, LANCADO, CODMOEDA, "
                     "CODBANCOCUSTODIA, CODCARTCUSTODIA, CGCCPF FROM PRETERC ORDER BY NUMCHEQUE"),
              (QStringList{
                  S("11|100.0000|10/03/2026|Ref.PDV 00000001 do dia 10/03/2026 Ch 000000011|5500000001|N|01|"
                    "9999|999|12345678901"),
                  S("12|120.0000|10/03/2026|Ref.PDV 00000001 do dia 10/03/2026 Ch 000000012|5500000001|N|01|"
                    "9999|999|12345678901"),
                  S("13|80.0000|09/04/2026|Ref.PDV 00000001 do dia 10/03/2026 Ch 000000013|5500000001|N|01|"
                    "9999|999|12345678901")}));
    EXPECT_EQ(linhas("SELECT DC, VALORMOV, CONTACX, NUMDOCORIG, HISTORICO FROM MOVIMEN"), c.movimen);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ChequesGravados,
    ::testing::Values(CasoGravacao{"so_a_vista_no_caixa",
                                   "N",
                                   "N",
                                   true,
                                   {S("C|220.0000|1005|5500000001|Ref. ao(s) 2 Cheque(s) do PDV 00000001")},
                                   ""},
                      CasoGravacao{"todos_no_caixa",
                                   "S",
                                   "N",
                                   true,
                                   {S("C|300.0000|1005|5500000001|Ref. ao(s) 3 Cheque(s) do PDV 00000001")},
                                   ""},
                      CasoGravacao{"sem_caixa", "X", "N", true, {}, ""},
                      CasoGravacao{"financeiro_sem_caixa", "S", "S", true, {}, ""},
                      CasoGravacao{"caixa_sem_saldo_iniciado", "N", "N", false, {}, "Saldo desta empresa"}),
    [](const ::testing::TestParamInfo<CasoGravacao> &i) { return std::string(i.param.nome); });

// With ChecaTotaisFinalPDV the stored cheques must match the closing record within 0.10.
TEST_F(ChequesEncerramentoTest, ConfereTotal)
{
    parametro("PARAFAT", "GERARCXAPRE", "X");
    parametro("PARACAD", "CHECATOTAISFINALPDV", "S");
    for (const auto &[diferenca, falha] : std::vector<std::pair<const char *, const char *>>{
             {"0.10", ""},
             {"-0.10", ""},
             {"0.11", "O valor total dos cheques (300,11) não "
                      "bate com o total do informado (300,00)!"}}) {
        SCOPED_TRACE(diferenca);
        exec("DELETE FROM PRETERC");
        estado = EstadoEncerramento{};
        estado.TotalGeral = D("300");
        PValorTroco(estado);
        ASSERT_TRUE(ok(cheque("1", "300")).tomado);
        const ResultadoFechamento r = fecha([&](ServicoEncerramento &s) {
            s.registraPasso(PassoEncerramento::Cheques, [&](const ContextoPassoEncerramento &k) {
                k.escopo.conexao().executar(S("UPDATE PRETERC SET VLRCHEQUE = VLRCHEQUE + :D"),
                                            {{S("D"), D(diferenca)}});
            });
        });
        if (*falha) {
            EXPECT_FALSE(r.gravado);
            EXPECT_TRUE(r.texto.contains(QString::fromUtf8(falha))) << r.texto.toStdString();
        } else {
            EXPECT_TRUE(r.gravado) << r.texto.toStdString();
            exec("DELETE FROM PEDIDOI");
        }
    }
}

} // namespace
