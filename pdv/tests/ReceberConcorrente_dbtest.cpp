#include "pdv/encerramento/ConvenioEncerramento.h"
#include "pdv/encerramento/ReceberEncerramento.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/tests/support/BaseEncerramento.h"
#include "pdv/tests/support/CaixasConcorrentes.h"
#include "pdv/tests/support/VendaDigitada.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <map>

using namespace pdv;

namespace {

constexpr int kProcessos = 4, kVendas = 30, kItens = 3;

Decimal totalDaVenda(int filho, int venda)
{
    Decimal t;
    for (int k = 0; k < kItens; ++k)
        t += teste::quantidadeDoItem(filho, venda, k) * D("10.10");
    return t;
}

// How a sale is paid, by its number: 0 all by term 003 (three monthly), 1 all by two free
// instalments, 2 a third by agreement 0001 and the rest by term 030.
int formaDaVenda(int venda)
{
    return venda % 3;
}
int titulosDaVenda(int venda)
{
    return formaDaVenda(venda) == 0 ? 3 : 2;
}
Decimal convenioDaVenda(int filho, int venda)
{
    return formaDaVenda(venda) == 2 ? shell::FArredonda(2, totalDaVenda(filho, venda) / Decimal(3))
                                    : Decimal();
}

QString observacao(int filho, int venda)
{
    return S("CAIXA %1 VENDA %2").arg(filho).arg(venda);
}

// Operation 003 makes receivables without cash; client ANA buys on credit, agreement 0001 bills
// client 00000009 after 30 days.
void prepara(db::Conexao &c)
{
    teste::preparaBalcao(c);
    c.executar(S("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000009', 'CONVENIO A')"));
    c.executar(
        S("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST, GERAREC, INTCXA) VALUES "
          "('003', 'VENDA A PRAZO', '2', 'S', 'S', 'S', '1')"));
    teste::preparaPrazoAVista(c);
    c.executar(
        S("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('030', '30 DIAS', 0, "
          "30)"));
    c.executar(
        S("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('003', '3 VEZES', 3, 0)"));
    c.executar(S("INSERT INTO CARTCON (CODIGO, NOME, CODCLIENTE, CODPRAZO, CONTACXA, DIASCOMPENSACAO) VALUES "
                 "('0001', 'CONVENIO A', '00000009', '', '1003', 30)"));
    c.executar(S("INSERT INTO PARAREC (OPENTDOCREC) VALUES ('050')"));
    teste::preparaCaixa(c);
    teste::preparaProdutos(c);
    c.executar(S("UPDATE PRODUTO SET PRECO = 10.10 WHERE CODPROD IN ('000010', '000011', '000012')"));
    for (const auto &[tabela, coluna, valor] : {std::tuple{"PARATLM", "BAIXAESTGRVPDV", "S"},
                                                {"PARAFAT", "NUMERARPDVAUTO", "S"},
                                                {"PARAFAT", "TPDOCPDVN", "PD"},
                                                {"PARAFAT", "TPDOCPDVCART", "CV"},
                                                {"PARACAD", "USARLOG", "N"}})
        teste::parametro(c, tabela, coluna, valor);
    PGaranteNPDV(c, S("01"));
}

ParcelaEncerramento parcela(const QString &data, const Decimal &valor)
{
    ParcelaEncerramento p;
    p.Vencimento = data;
    p.Valor = valor;
    return p;
}

} // namespace

// A child of the test below: keys its sales and closes each on credit as its number says, the
// receivables tab's writer and the agreement's registered as the closing form registers them.
TEST(ReceberConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("QuatroCaixasGeramReceberAoMesmoTempo");
    auto c = teste::conexaoDoFilho();
    const shell::Sessao sessao = teste::sessaoDoFilho();
    const int filho = teste::numeroDoFilho();
    teste::DigitacaoVenda digitacao(*c, S("01"));
    EstadoEncerramento estado;
    CondicaoReceberTab tab;
    tab.tipoDocto = S("PD");
    tab.codCliente = S("00000007");
    tab.dataReceber = QDate(2026, 3, 10);
    ServicoEncerramento servico(*c, sessao);
    PRegistraReceber(
        servico, sessao, estado, [&tab] { return tab; }, [] { return false; });
    registraConvenios(servico);
    for (int n = 0; n < teste::gravacoesDoFilho(); ++n) {
        PedidoAEncerrar p = teste::pedidoAEncerrar("003");
        p.pedido.cabecalho.observacoes[0] = observacao(filho, n);
        p.dataReceber = QDate(2026, 3, 10);
        std::vector<std::pair<QString, Decimal>> linhas;
        for (int k = 0; k < kItens; ++k)
            linhas.emplace_back(
                QString::fromLatin1(teste::kProdutosBalcao[teste::produtoDoItem(filho, n, k)]),
                teste::quantidadeDoItem(filho, n, k));
        try {
            digitacao.digita(p.pedido, linhas);
        } catch (const shell::ErroNegocio &e) {
            ADD_FAILURE() << e.texto().toStdString();
            continue;
        }
        const Decimal total = p.pedido.totalGeral;
        const Decimal convenio = convenioDaVenda(filho, n);
        const Decimal receber = total - convenio;
        estado = EstadoEncerramento{};
        tab.codPrazo = formaDaVenda(n) == 0 ? S("003") : formaDaVenda(n) == 2 ? S("030") : QString();
        if (formaDaVenda(n) == 1) {
            const Decimal primeira = shell::FArredonda(2, receber / Decimal(3));
            estado.ArrayParcelas.adiciona(parcela(S("10/04/2026"), primeira));
            estado.ArrayParcelas.adiciona(parcela(S("10/05/2026"), receber - primeira));
        }
        estado.TotalReceber = receber;
        estado.ReceberInformado = true;
        PagamentoEncerramento pg;
        pg.totalGeral = pg.totalVenda = pg.valorPago = total;
        pg.totalReceber = receber;
        pg.receberInformado = true;
        pg.codCliente = S("00000007");
        pg.codPrazo = tab.codPrazo;
        if (!convenio.zero()) {
            pg.convenioInformado = true;
            pg.totalConvenio = convenio;
            pg.convenios = {{S("0001"), S("%1-%2").arg(filho).arg(n), S("MARIA"), convenio, S("1003")}};
        }
        const ResultadoFechamento r = servico.encerra(pg, p, {});
        if (!r.gravado)
            ADD_FAILURE() << observacao(filho, n).toStdString() << ": " << r.texto.toStdString();
    }
}

// Four counters close sales on credit at once through the server: every sale has all its titles,
// each with its movement, summing to the sale's value; no title number and no movement number is
// given to two sales.
TEST(ReceberConcorrente, QuatroCaixasGeramReceberAoMesmoTempo)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    prepara(*c);
    teste::rodaFilhos(S("ReceberConcorrente.ProcessoFilho"), banco.parametros().banco, kProcessos, kVendas);

    const auto conta = [&](const char *sql) {
        return c->consultar(QString::fromUtf8(sql)).primeira().inteiro(u"N");
    };
    int titulos = 0, convenios = 0;
    std::map<QString, std::pair<Decimal, int>> esperado; // per sale: its value and its titles
    for (int f = 0; f < kProcessos; ++f)
        for (int n = 0; n < kVendas; ++n) {
            esperado[observacao(f, n)] = {totalDaVenda(f, n), titulosDaVenda(n)};
            titulos += titulosDaVenda(n);
            convenios += formaDaVenda(n) == 2;
        }
    const int vendas = kProcessos * kVendas;
    EXPECT_EQ(conta("SELECT COUNT(DISTINCT CODPEDIDO) AS N FROM PEDIDOC WHERE FATURADO = 'S'"), vendas);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM DOCUREC"), titulos);
    // Every title has its one entry movement.
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM DOCUREC D JOIN MOVIREC M ON M.CODEMPRESA = D.CODEMPRESA AND "
                    "M.TIPODOCTO = D.TIPODOCTO AND M.CODDOCTO = D.CODDOCTO AND M.CODCLIENTE = D.CODCLIENTE "
                    "AND M.TIPOMOV = '01' AND M.VALORMOV = D.VALORDOCTO AND M.NUMORD = D.NUMORD"),
              titulos);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM MOVIREC"), titulos);
    // Each title is numbered after its own sale.
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM DOCUREC WHERE POSITION(SUBSTRING(NUMDOCORIG FROM 3) IN "
                    "CODDOCTO) <> 1 AND POSITION('55' || SUBSTRING(NUMDOCORIG FROM 3) IN CODDOCTO) <> 1"),
              0);
    // One movement number per receivable of a sale (the tab's and the agreement's), none shared.
    EXPECT_EQ(conta("SELECT COUNT(DISTINCT NUMORD) AS N FROM DOCUREC"), vendas + convenios);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM (SELECT NUMORD FROM DOCUREC GROUP BY NUMORD HAVING "
                    "COUNT(DISTINCT NUMDOCORIG || CODCLIENTE) > 1)"),
              0);

    std::map<QString, std::pair<Decimal, int>> gravado;
    for (const db::Linha &l : c->consultar(
             S("SELECT P.OBSERVACAO1, SUM(D.VALORDOCTO) AS V, COUNT(*) AS N FROM PEDIDOC P JOIN DOCUREC D "
               "ON D.NUMDOCORIG = '55' || P.CODPEDIDO GROUP BY P.OBSERVACAO1")))
        gravado[l.texto(u"OBSERVACAO1").trimmed()] = {l.decimal(u"V"), int(l.inteiro(u"N"))};
    EXPECT_EQ(gravado.size(), esperado.size());
    for (const auto &[venda, valor] : esperado) {
        SCOPED_TRACE(venda.toStdString());
        EXPECT_EQ(gravado[venda].first, valor.first);
        EXPECT_EQ(gravado[venda].second, valor.second);
    }
}
