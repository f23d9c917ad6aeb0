#include "pdv/encerramento/ContabilidadeEncerramento.h"

#include "pdv/tests/support/BaseEncerramento.h"
#include "shell/db/Erros.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>

using namespace pdv;

namespace {

const char *kFalhaExtracao =
    "Não conformidade durante a gravação/faturamento do PDV:\rNão foi possivel extrair os dados para a "
    "Contabilidade!";

// The closing's database (BaseEncerramento) with a cash sale of 60.00 paid with 100.00, operation
// 001 marked for accounting, 10/03/2026 inside branch 01's accounting period; accounts 10 (cash)
// and 20 (sales) through the mapping codes CX and VENDAS, 30 for an agreement; history 00001
// "VENDA PDV *PEDIDO, CLIENTE *CLIENTE.".
class ContabilidadeEncerramentoTest : public teste::BaseEncerramento
{
protected:
    void SetUp() override
    {
        BaseEncerramento::SetUp();
        exec("UPDATE CDOPERC SET GERACTB = 'S' WHERE CODOPER = '001'");
        periodo("2026-03-01", "2026-03-31");
        conta(10, "1.1.01.001", "D");
        conta(20, "3.1.01.001", "C");
        conta(30, "1.1.02.001", "D");
        mapeamento("CX", "CR", 10);
        mapeamento("VENDAS", "CR", 20);
        exec("INSERT INTO HISTCTB (CODIGOHIS, DESCRICAO) VALUES ('00001', 'VENDA PDV *PEDIDO, CLIENTE "
             "*CLIENTE.')");
        servico = std::make_unique<ServicoEncerramento>(*cx, sessao);
    }

    // The next case of a table: the configuration and the entries gone, a new service.
    void reinicia()
    {
        for (const char *t : {"INTCONTABILC", "INTCONTABILI", "LANCCTB", "CONTABILIZACAOFUTURA"})
            exec(S("DELETE FROM ") + QString::fromLatin1(t));
        exec("UPDATE CDOPERC SET GERACTB = 'S' WHERE CODOPER = '001'");
        periodo("2026-03-01", "2026-03-31");
        estado = EstadoEncerramento{};
        servico = std::make_unique<ServicoEncerramento>(*cx, sessao);
    }
    int pedidos() { return linhas("SELECT COUNT(*) FROM PEDIDOC").value(0).toInt(); }
    // The texts with "{P}" as the order written.
    static QStringList doPedido(const QStringList &l, const QString &numero)
    {
        QStringList r;
        for (const QString &x : l)
            r << QString(x).replace(S("{P}"), numero);
        return r;
    }

    void periodo(const char *inicio, const char *fim)
    {
        exec(S("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, LANCINICIO, LANCFIM) VALUES ('01', :I, :F) "
               "MATCHING (CODEMPRESA)"),
             {{S("I"), QDate::fromString(QString::fromLatin1(inicio), Qt::ISODate)},
              {S("F"), QDate::fromString(QString::fromLatin1(fim), Qt::ISODate)}});
    }
    // An analytic account of the chart.
    void conta(std::int64_t redu, const char *anal, const char *natSaldo)
    {
        exec(S("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, ANALSINT, NATSALDO, NATLANCAMENTOS) VALUES "
               "(:R, :A, 'A', :N, 'I')"),
             {{S("R"), redu}, {S("A"), QString::fromLatin1(anal)}, {S("N"), QString::fromLatin1(natSaldo)}});
    }
    void mapeamento(const char *codigo, const char *tipo, std::int64_t conta, const char *tabela = "",
                    const char *campo = "")
    {
        exec(
            S("INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU, TABELA, CAMPO) VALUES "
              "(:C, '01', :T, :R, :TB, :CP)"),
            {{S("C"), QString::fromLatin1(codigo)},
             {S("T"), QString::fromLatin1(tipo)},
             {S("R"), conta},
             {S("TB"), QString::fromLatin1(tabela)},
             {S("CP"), QString::fromLatin1(campo)}});
    }
    // The header and one entry of operation 001.
    struct Entrada
    {
        const char *tipo = "1"; // TPCONTABPOSTERIOR
        const char *formula = "TAB_ENCEFAT.VLRDINHEIRO - TAB_ENCEFAT.VLRTROCO";
        const char *debito = "CX";
        const char *credito = "VENDAS";
        const char *hist1 = "TAB_PEDIDOC.CODPEDIDO";
        const char *hist2 = "Tab_PedidoC.CodCliente";
        const char *codigoHis = "1";
    };
    void configura(const Entrada &e)
    {
        exec(S("INSERT INTO INTCONTABILC (CODEMPRESA, CODOPER, FORM, TPCONTABPOSTERIOR) VALUES ('01', '001', "
               "'TFPDVEnc', :T)"),
             {{S("T"), QString::fromLatin1(e.tipo)}});
        entrada(e);
    }
    void entrada(const Entrada &e)
    {
        exec(S("INSERT INTO INTCONTABILI (CODEMPRESA, CODOPER, FORM, DEBITO, CREDITO, CODIGOHIS, FORMULA, "
               "FORMULAHISTPD1, FORMULAHISTPD2) VALUES ('01', '001', 'TFPDVEnc', :D, :C, :H, :F, :H1, :H2)"),
             {{S("D"), QString::fromUtf8(e.debito)},
              {S("C"), QString::fromUtf8(e.credito)},
              {S("H"), QString::fromUtf8(e.codigoHis)},
              {S("F"), QString::fromUtf8(e.formula)},
              {S("H1"), QString::fromUtf8(e.hist1)},
              {S("H2"), QString::fromUtf8(e.hist2)}});
    }

    static PagamentoEncerramento emDinheiro()
    {
        PagamentoEncerramento p;
        p.totalGeral = p.totalVenda = D("60");
        p.totalDinheiro = p.valorPago = D("100");
        p.troco = D("40");
        p.pagamentoAVista = true;
        p.codCliente = S("00000007");
        return p;
    }

    // The accounting registered as the form does; `escolhe` picks each account the closing stops at,
    // and the closing runs again with it (none: the request comes back).
    using Escolhe = std::function<std::optional<QString>(const shell::PedidoConta &)>;
    ResultadoFechamento fecha(const Escolhe &escolhe = {}, PagamentoEncerramento pg = emDinheiro())
    {
        registraContabilidade(*servico, estado);
        PedidoAEncerrar p = pedido();
        RespostasEncerramento r;
        for (;;) {
            ResultadoFechamento f = servico->encerra(pg, p, r);
            if (!f.pedidoConta || !escolhe)
                return f;
            r.respostas.escolhe(f.pedidoConta->chave(), escolhe(*f.pedidoConta));
        }
    }

    QStringList lancamentos()
    {
        return linhas("SELECT CODEMPRESA, SEQUENCIA, CONTAREDU, CONTAANAL, TIPOLANC, CODDOCTO, DT_LANC, "
                      "NATUREZA, VALORLANC, CODIGOHIS, USUARIO, HISTORICO FROM LANCCTB ORDER BY NUMEROLANC, "
                      "SEQUENCIA");
    }
    QStringList futuros()
    {
        return linhas("SELECT CODEMPRESA, ORIGEMLANCAMENTO, CHAVE, CONTAREDUDEB, CONTAREDUCRED, HISTORICO, "
                      "DATALANCAMENTO, VALORLANCAMENTO, USUARIO, SITUACAO FROM CONTABILIZACAOFUTURA ORDER BY "
                      "VALORLANCAMENTO");
    }
    QString numOrdCtb(const QString &numero)
    {
        return teste::linhasTexto(*cx,
                                  S("SELECT NUMORDCTB FROM PEDIDOC WHERE CODPEDIDO = '") + numero + u'\'')
            .value(0);
    }
    static QStringList textos(const std::vector<shell::Aviso> &avisos)
    {
        QStringList r;
        for (const shell::Aviso &a : avisos)
            r << a.texto;
        return r;
    }

    EstadoEncerramento estado;
    std::unique_ptr<ServicoEncerramento> servico;
};

// Immediate and deferred entries, a value of 0, one history formula, an operation not marked and
// a date out of the accounting period: the closing commits with these rows.
TEST_F(ContabilidadeEncerramentoTest, LancamentosDoEncerramento)
{
    const QString hist = S("VENDA PDV {P}, CLIENTE 00000007.");
    struct Caso
    {
        const char *nome;
        Entrada entrada;
        QStringList lancctb;
        QStringList futuros;
        bool numOrd;                   // PEDIDOC.NUMORDCTB set
        const char *prepara = nullptr; // a statement before the closing
        QStringList avisos = {};
    };
    const std::vector<Caso> casos = {
        {"imediato",
         {},
         {S("01|0|20|3.1.01.001|D|55{P}|10/03/2026|C|60.0000|00001|JOAO|") + hist,
          S("01|1|10|1.1.01.001|D|55{P}|10/03/2026|D|60.0000|00001|JOAO|") + hist},
         {},
         true},
        {"posterior",
         {.tipo = "2"},
         {},
         {S("01|06|01$%$55$%${P}$%$00000007$%$|10|20|") + hist + S("|10/03/2026|60.0000|JOAO|")},
         true},
        // No accounts are looked for an entry of 0.
        {"valor zero",
         {.formula = "TAB_ENCEFAT.VLRCHEQUE * 2", .debito = "NENHUMA", .credito = "NENHUMA"},
         {},
         {},
         true},
        {"um só histórico",
         {.tipo = "2", .hist2 = ""},
         {},
         {S("01|06|01$%$55$%${P}$%$00000007$%$|10|20|VENDA PDV {P}, CLIENTE *CLIENTE.|10/03/2026|"
            "60.0000|JOAO|")},
         true},
        {"outro tipo de contabilização", {.tipo = "3"}, {}, {}, true},
        {"operação sem contabilidade", {}, {}, {}, false, "UPDATE CDOPERC SET GERACTB = 'N'"},
        {"fora do período",
         {},
         {},
         {},
         false,
         "UPDATE FILIAIS SET LANCINICIO = '2026-02-01', LANCFIM = '2026-02-28' WHERE CODEMPRESA = '01'",
         {S("Data do Faturamento fora do período de lançamentos!\rNão será realizada a integração contábil "
            "desse pedido.")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        configura(c.entrada);
        if (c.prepara)
            exec(c.prepara);
        const ResultadoFechamento r = fecha();
        ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
        EXPECT_EQ(lancamentos(), doPedido(c.lancctb, r.numero));
        EXPECT_EQ(futuros(), doPedido(c.futuros, r.numero));
        EXPECT_EQ(textos(r.avisos), c.avisos);
        EXPECT_EQ(!numOrdCtb(r.numero).isEmpty(), c.numOrd);
        if (!c.lancctb.isEmpty()) {
            const QStringList dataHora = linhas("SELECT DISTINCT DATAHORA FROM LANCCTB");
            ASSERT_EQ(dataHora.size(), 1);
            EXPECT_TRUE(QRegularExpression(S("^100326\\d{6}$")).match(dataHora[0]).hasMatch())
                << dataHora[0].toStdString();
            EXPECT_EQ(linhas("SELECT COUNT(DISTINCT NUMEROLANC) FROM LANCCTB"), QStringList{S("1")});
        }
    }
}

// The accounting movement number is drawn for this sale: the cash entry written just before drew its
// own, and the order, the journal and the deferred rows carry the new one.
TEST_F(ContabilidadeEncerramentoTest, NumeroDoMovimentoContabilProprio)
{
    configura({});
    entrada({.formula = "TAB_ENCEFAT.VLRTROCO"});
    const ResultadoFechamento r = fecha();
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    const QString caixa = linhas("SELECT NUMORD FROM MOVIMEN").value(0);
    ASSERT_FALSE(caixa.isEmpty());
    const QString numOrd = numOrdCtb(r.numero);
    EXPECT_EQ(numOrd.size(), 12);
    EXPECT_NE(numOrd, caixa);
    EXPECT_EQ(linhas("SELECT DISTINCT NUMORD FROM LANCCTB"), QStringList{numOrd});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM LANCCTB"), QStringList{S("4")});
}

// Refusals inside the closing: nothing of the sale stays, and the reasons come as warnings.
TEST_F(ContabilidadeEncerramentoTest, RecusasDesfazemOEncerramento)
{
    struct Caso
    {
        const char *nome;
        Entrada entrada;
        const char *texto;
        QStringList avisos;
    };
    const QString semConta =
        S("Não irá gerar lançamentos na contabilidade, porque a conta contábil de crédito ou "
          "a de débito não foi encontrada!");
    const auto semValor = [](const char *formula, const char *motivo) {
        return S("Não irá realizar integração Contábil para este documento!\rMotivo: Não conseguiu calcular "
                 "o "
                 "Valor do Lançamento Contábil (A Fórmula \"") +
               QString::fromUtf8(formula) + S("\" não pôde ser calculada devido ao seguinte Erro:\r") +
               QString::fromUtf8(motivo) +
               S(").\rFavor verificar a validade dessa Fórmula no cadastro de Tipo de Operações.");
    };
    const std::vector<Caso> casos = {
        // Deferred without its credit account: refused, never written with account 0.
        {"posterior sem conta de crédito", {.tipo = "2", .credito = "NENHUMA"}, kFalhaExtracao, {semConta}},
        // Only the data sets of the closing are reachable by a formula.
        {"tabela fora do registro",
         {.formula = "TAB_CADUSUA.SENHA"},
         kFalhaExtracao,
         {semValor("TAB_CADUSUA.SENHA", "identificador desconhecido: TAB_CADUSUA.SENHA")}},
        {"cliente fora do registro",
         {.formula = "TAB_CLIENTE.LIMITECREDITO"},
         kFalhaExtracao,
         {semValor("TAB_CLIENTE.LIMITECREDITO", "identificador desconhecido: TAB_CLIENTE.LIMITECREDITO")}},
        {"campo inexistente",
         {.formula = "TAB_ENCEFAT.NAOEXISTE"},
         kFalhaExtracao,
         {semValor("TAB_ENCEFAT.NAOEXISTE", "identificador desconhecido: TAB_ENCEFAT.NAOEXISTE")}},
        // A history formula that fails rolls the sale back with the formula's own message.
        {"histórico com erro",
         {.hist1 = "TAB_PEDIDOI.CODPROD"},
         "Não conformidade durante a gravação/faturamento do PDV:\rA Fórmula \"PEDIDOI.CODPROD\" não pôde "
         "ser "
         "calculada devido ao seguinte Erro:\ridentificador desconhecido: PEDIDOI.CODPROD",
         {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        configura(c.entrada);
        const ResultadoFechamento r = fecha();
        EXPECT_EQ(r.texto, S(c.texto));
        EXPECT_FALSE(r.gravado);
        EXPECT_EQ(textos(r.avisos), c.avisos);
        EXPECT_EQ(pedidos(), 0);
        EXPECT_EQ(lancamentos(), QStringList{});
        EXPECT_EQ(futuros(), QStringList{});
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM MOVIMEN"), QStringList{S("0")});
    }
}

// An immediate entry without its debit account asks for it: the account chosen is written; the
// question cancelled rolls the whole sale back.
TEST_F(ContabilidadeEncerramentoTest, ContaDeDebitoPerguntada)
{
    for (const bool escolhe : {true, false}) {
        SCOPED_TRACE(escolhe ? "escolhida" : "cancelada");
        reinicia();
        configura({.debito = "NENHUMA"});
        const int antes = pedidos();
        std::vector<QString> perguntas;
        const ResultadoFechamento r = fecha([&](const shell::PedidoConta &pedido) -> std::optional<QString> {
            perguntas.push_back(pedido.codEmpresa + u'|' + pedido.natLancamentos + u'|' +
                                textos(pedido.avisos).join(u'|'));
            // Nothing of the sale is written while the clerk picks.
            EXPECT_EQ(pedidos(), antes);
            if (!escolhe)
                return std::nullopt;
            return S("10");
        });
        EXPECT_EQ(perguntas, std::vector<QString>{
                                 S("01|D|Favor informar a conta contábil de débito para este lançamento.")});
        if (escolhe) {
            ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
            EXPECT_EQ(linhas("SELECT NATUREZA, CONTAREDU FROM LANCCTB ORDER BY SEQUENCIA"),
                      (QStringList{S("C|20"), S("D|10")}));
        } else {
            EXPECT_EQ(r.texto, S(kFalhaExtracao));
            EXPECT_EQ(pedidos(), antes);
            EXPECT_EQ(lancamentos(), QStringList{});
        }
    }
}

// A value formula over the agreements makes one entry per agreement row of the sale, each with its
// agreement's accounts (a mapping of kind "AT" on COMPCARTCON) and name.
TEST_F(ContabilidadeEncerramentoTest, UmLancamentoPorConvenio)
{
    mapeamento("CONVDEB", "AT", 0, "CompCartCon", "ContaReduDeb");
    exec("INSERT INTO HISTCTB (CODIGOHIS, DESCRICAO) VALUES ('00002', 'CONVENIO *NOME')");
    configura({.tipo = "2",
               .formula = "TAB_CONVENCEFAT.VALOR",
               .debito = "CONVDEB",
               .hist1 = "TAB_CARTCON.NOME",
               .hist2 = "",
               .codigoHis = "2"});
    for (const char *conv : {"0001", "0002", "0003"}) {
        exec(S("INSERT INTO CARTCON (CODIGO, NOME) VALUES (:C, :N)"),
             {{S("C"), QString::fromLatin1(conv)}, {S("N"), S("CARTAO ") + QString::fromLatin1(conv)}});
        exec(S("INSERT INTO COMPCARTCON (CODEMPRESA, CODCARTCON, CONTAREDUDEB) VALUES ('01', :C, :D)"),
             {{S("C"), QString::fromLatin1(conv)},
              {S("D"), conv[3] == '2' ? std::int64_t(30) : std::int64_t(10)}});
    }
    // The agreement rows as the agreement writer leaves them.
    servico->registraPasso(PassoEncerramento::Convenios, [](const ContextoPassoEncerramento &k) {
        int i = 0;
        for (const char *conv : {"0001", "0002", "0003"})
            k.escopo.conexao().executar(S("INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, "
                                          "CONVENIO, MATRICULA, VALOR) VALUES "
                                          "('01', '55', :P, :C, :M, :V)"),
                                        {{S("P"), k.chave.codPedido},
                                         {S("C"), QString::fromLatin1(conv)},
                                         {S("M"), S("M") + QString::number(++i)},
                                         {S("V"), Decimal(10 * i)}});
    });
    PagamentoEncerramento pg = emDinheiro();
    pg.convenioInformado = true;
    const ResultadoFechamento r = fecha({}, pg);
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(
        linhas("SELECT CONTAREDUDEB, CONTAREDUCRED, HISTORICO, VALORLANCAMENTO FROM CONTABILIZACAOFUTURA "
               "ORDER BY VALORLANCAMENTO"),
        (QStringList{S("10|20|CONVENIO CARTAO 0001|10.0000"), S("30|20|CONVENIO CARTAO 0002|20.0000"),
                     S("10|20|CONVENIO CARTAO 0003|30.0000")}));
}

// A financed sale's entries read its FINANCIAMENTO row and the account of its plan for the form
// it was written with (a mapping of kind "AT" on COMPPLANOSFINANC); another form's account is not
// the plan's.
TEST_F(ContabilidadeEncerramentoTest, FinanciamentoEContaDoPlano)
{
    mapeamento("FINDEB", "AT", 0, "CompPlanosFinanc", "ContaRedu");
    for (const char *forma : {"01", "02"})
        exec(S("INSERT INTO COMPPLANOSFINANC (CODEMPRESA, CODFINANCEIRA, CODFORMAPGTO, CODPLANO, CONTAREDU) "
               "VALUES ('01', '01', :F, '0001', :C)"),
             {{S("F"), QString::fromLatin1(forma)}, {S("C"), std::int64_t(forma[1] == '2' ? 30 : 10)}});
    configura({.tipo = "2",
               .formula = "TAB_FINANCIAMENTO.VALORFINANCIADO",
               .debito = "FINDEB",
               .hist1 = "TAB_FINANCIAMENTO.CODPLANO",
               .hist2 = ""});
    // The row as the financing writer leaves it: pre-dated cheques of plan 0001.
    servico->registraPasso(PassoEncerramento::Financiamento, [](const ContextoPassoEncerramento &k) {
        k.escopo.conexao().executar(S("INSERT INTO FINANCIAMENTO (CODEMPRESA, CODVENDA, TIPOVENDA, "
                                      "CODFINANCEIRA, CODPLANO, VALORFINANCIADO, DESCFORMAPGTO) VALUES "
                                      "('01', :P, '55', '01', '0001', 60, 'Cheque_Pre_Datado')"),
                                    {{S("P"), k.chave.codPedido}});
    });
    PagamentoEncerramento pg = emDinheiro();
    pg.financiamentoInformado = true;
    const ResultadoFechamento r = fecha({}, pg);
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(
        linhas("SELECT CONTAREDUDEB, CONTAREDUCRED, HISTORICO, VALORLANCAMENTO FROM CONTABILIZACAOFUTURA"),
        QStringList{S("30|20|VENDA PDV 0001, CLIENTE *CLIENTE.|60.0000")});
}

// Only the names of the registry are taken as data sets.
TEST_F(ContabilidadeEncerramentoTest, RegistroDeConjuntosFixo)
{
    DadosContabeis d;
    EXPECT_THROW(d.define(S("CADUSUA"), cx->consultar(S("SELECT * FROM CADUSUA"))), db::ErroUso);
    d.define(S("EnceFat"), cx->consultar(S("SELECT 5 AS VLRDINHEIRO FROM RDB$DATABASE")));
    EXPECT_EQ(shell::FCalculaFormula(S("tab_encefat.vlrdinheiro * 2"), d.identificador()), S("10"));
    EXPECT_THROW(shell::FCalculaFormula(S("TAB_ENCEFAT.VLRDINHEIRO(1)"), d.identificador()),
                 shell::ErroNegocio);
}

} // namespace
