#include "billing/digitacao/LiberacaoEntrada.h"
#include "billing/digitacao/LotesConsignacao.h"
#include "billing/digitacao/LotesEntrada.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "security/SenhaLiberacao.h"

#include "shell/db/Erros.h"
#include "shell/db/UnidadeTrabalho.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"

#include <functional>

using estoque::LinhaLoteTmp;
using faturamento::ItemConsignacao;
using faturamento::ModeloLotesConsignacao;

namespace {

// Product 000800 by lot: in branch 01 L1 (10, expired) and L2 (5), in branch 02 L9 (20); product
// 000801 has lots only in branch 02. Client 00000007 holds in consignment (document C1) 10 of L1
// and 3 of L2 given back, (document C2) 2 of L2.
class Lotes : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        teste::BancoEntrada::SetUp();
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLELOTE, ATIVO) VALUES ('000800', 'VACINA', 'S', "
             "'S')");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLELOTE, ATIVO) VALUES ('000801', 'SORO', 'S', "
             "'S')");
        lote("01", "000800", "L1", 10, "2026-01-01");
        lote("01", "000800", "L2", 5, "2027-01-01");
        lote("02", "000800", "L9", 20, "2027-06-01");
        lote("02", "000801", "L7", 20, "2027-06-01");
        consignacao(1, "C1", "C", "00000007");
        consignacao(2, "C2", "C", "00000007");
        movimento(1, 1, "01", "L1", 10);
        movimento(2, 1, "01", "L2", 3);
        movimento(3, 1, "03", "L2", 3);
        movimento(4, 2, "01", "L2", 2);
    }
    void lote(const char *filial, const char *prod, const char *codLote, int q, const char *validade)
    {
        exec(S("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
               "QTDEBAIXADA, DT_ENTRADA, DT_VALIDADE) VALUES (:E, '01', '000009', 'NF1', :P, :L, :Q, 0, "
               "'2025-01-01', "
               ":V)"),
             {{S("E"), QString::fromLatin1(filial)},
              {S("P"), QString::fromLatin1(prod)},
              {S("L"), QString::fromLatin1(codLote)},
              {S("Q"), q},
              {S("V"), QDate::fromString(QString::fromLatin1(validade), Qt::ISODate)}});
    }
    void consignacao(int id, const char *documento, const char *tipoAgente, const char *agente)
    {
        exec(S("INSERT INTO CONSIGNACAO (IDCONSIGNACAO, CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, "
               "CODPROD, "
               "CODGRADE) VALUES (:I, '01', :T, :A, :D, '000800', '0000')"),
             {{S("I"), id},
              {S("T"), QString::fromLatin1(tipoAgente)},
              {S("A"), QString::fromLatin1(agente)},
              {S("D"), QString::fromLatin1(documento)}});
    }
    // One movement of one lot of a consignment; the lot is listed with it once.
    void movimento(int id, int idConsig, const char *tipo, const char *codLote, int q)
    {
        exec(S("INSERT INTO MVCONSIGNACAO (IDMVCONSIGNACAO, IDCONSIGNACAO, TIPOMOV, QUANTIDADE) VALUES (:I, "
               ":C, :T, "
               ":Q)"),
             {{S("I"), id}, {S("C"), idConsig}, {S("T"), QString::fromLatin1(tipo)}, {S("Q"), q}});
        exec(S("INSERT INTO MVCONSIGNACAOLOTE (IDMVCONSIGNACAO, CODLOTE, QUANTIDADE) VALUES (:I, :L, :Q)"),
             {{S("I"), id}, {S("L"), QString::fromLatin1(codLote)}, {S("Q"), q}});
        exec(S("UPDATE OR INSERT INTO CONSIGNACAOLOTE (IDCONSIGNACAO, CODLOTE, QUANTIDADE) VALUES (:C, :L, "
               ":Q) "
               "MATCHING (IDCONSIGNACAO, CODLOTE)"),
             {{S("C"), idConsig}, {S("L"), QString::fromLatin1(codLote)}, {S("Q"), q}});
    }
    static LinhaLoteTmp linha(const char *codLote, const Decimal &q, const char *origem = "00000001")
    {
        LinhaLoteTmp l;
        l.codEmpresa = S("01");
        l.tipoMov = S("51");
        l.documento = S("00000001");
        l.codProd = S("000800");
        l.codLote = QString::fromLatin1(codLote);
        l.quantidade = q;
        l.doctoOrig = QString::fromLatin1(origem);
        return l;
    }
    static faturamento::PedidoLotes pedidoLotes()
    {
        faturamento::PedidoLotes p;
        p.codEmpresa = S("01");
        p.tipoMov = S("51");
        p.codPedido = S("00000001");
        p.codCliente = S("00000007");
        return p;
    }
    QStringList linhas(const char *sql) { return teste::linhasTexto(*cx, QString::fromUtf8(sql)); }
    ItemConsignacao itemConsig(int quantidade = 3)
    {
        ItemConsignacao i;
        i.codEmpresa = S("01");
        i.codCliente = S("00000007");
        i.codFornecCliente = S("000009");
        i.codProd = S("000800");
        i.quantidade = quantidade;
        i.codEmpresaPedido = S("01");
        i.codPedido = S("00000001");
        i.tipoMov = S("51");
        return i;
    }
};

struct CasoPreenche
{
    const char *nome;
    const char *codProd;
    int quantidade, avisa;
    int avisos;
    bool recusa;
    QStringList lotes;
};

TEST_F(Lotes, PreenchimentoAutomatico)
{
    const CasoPreenche casos[] = {
        // The expired L1 is offered like any other, the earliest expiry first.
        {"lotes da filial", "000800", 3, 1, 0, false, {S("L1|10"), S("L2|5")}},
        {"lotes só em outra filial contam mas não vêm", "000801", 3, 1, 0, false, {}},
        {"mais que os lotes de todas as filiais avisa", "000800", 40, 1, 1, false, {S("L1|10"), S("L2|5")}},
        {"com o aviso que recusa", "000800", 40, 0, 0, true, {}},
        {"sem avisos", "000800", 40, 2, 0, false, {S("L1|10"), S("L2|5")}},
        {"sem lote algum: os dois avisos", "000802", 1, 1, 2, false, {}},
    };
    for (const CasoPreenche &c : casos) {
        SCOPED_TRACE(c.nome);
        faturamento::PreenchimentoLote p;
        p.codEmpresa = S("01");
        p.tipoMov = S("51");
        p.codPedido = S("00000001");
        p.codProd = QString::fromLatin1(c.codProd);
        p.quantidade = c.quantidade;
        p.avisaNaoExisteLote = c.avisa;
        const auto r = faturamento::FPreencheLoteAuto(*cx, p);
        EXPECT_EQ(int(r.avisos.size()), c.avisos);
        EXPECT_EQ(r.recusada(), c.recusa);
        QStringList lotes;
        for (const LinhaLoteTmp &l : r.lotes)
            lotes << l.codLote + S("|") + l.quantidade.texto(0);
        EXPECT_EQ(lotes, c.lotes);
    }
}

TEST_F(Lotes, BotaoLote)
{
    faturamento::BotaoLote b;
    b.preenchimento.codEmpresa = S("01");
    b.preenchimento.tipoMov = S("51");
    b.preenchimento.codPedido = S("00000001");
    b.preenchimento.codProd = S("000800");
    b.preenchimento.quantidade = 3;
    auto a = faturamento::FAberturaLote(*cx, b);
    EXPECT_EQ(a.janela, faturamento::JanelaLote::LancamentoLote);
    EXPECT_TRUE(a.preencheu);
    EXPECT_EQ(a.oferecidos.size(), 2u);
    // An incoming order needs the client's supplier; it offers no preselection.
    b.tpOperacaoA = true;
    a = faturamento::FAberturaLote(*cx, b);
    EXPECT_EQ(a.texto,
              S("Para cadastrar lotes com esta operação, o cliente do pedido deve estar relacionado com "
                "um fornecedor!"));
    b.codFornecCliente = S("000009");
    a = faturamento::FAberturaLote(*cx, b);
    EXPECT_EQ(a.janela, faturamento::JanelaLote::LancamentoLote);
    EXPECT_FALSE(a.preencheu);
    b.preenchimento.quantidade = 0;
    a = faturamento::FAberturaLote(*cx, b);
    EXPECT_EQ(a.texto, S("Para cadastrar lotes com esta operação, você deve informar a quantidade total de "
                         "produtos."));
    EXPECT_EQ(a.campo, S("Quantidade"));
    b.consignacao = true;
    EXPECT_EQ(faturamento::FAberturaLote(*cx, b).janela, faturamento::JanelaLote::Consignacao);
}

TEST_F(Lotes, QuantidadeDosLotesDoItem)
{
    EXPECT_EQ(faturamento::FVerificaLote({}, 10).texto, S("O lote do produto não foi informado!"));
    EXPECT_EQ(faturamento::FVerificaLote({linha("L1", Decimal::doTexto(u"9.99"))}, 10).texto,
              S("A quantidade do item não confere com quantidade total do lote!"));
    EXPECT_TRUE(faturamento::FVerificaLote({linha("L1", 4), linha("L2", 6)}, 10).aceita());
}

TEST_F(Lotes, GravaUmaLinhaPorLoteEOrigem)
{
    faturamento::PGravaLotes(*cx, S("01"), S("51"), S("00000001"), S("000800"),
                             {linha("L1", 2), linha("L1", 3), linha("L1", 1, "C1"), linha("L2", 1)});
    faturamento::PGravaLotes(*cx, S("01"), S("51"), S("00000001"), S("000800"),
                             {linha("L1", 2), linha("L1", 3), linha("L1", 1, "C1"), linha("L2", 1)});
    EXPECT_EQ(linhas("SELECT CODLOTE, DOCTOORIG, QUANTIDADE FROM MVLOTES ORDER BY CODLOTE, DOCTOORIG"),
              (QStringList{S("L1|00000001|5.0000"), S("L1|C1|1.0000"), S("L2|00000001|1.0000")}));
    EXPECT_EQ(faturamento::PMostraLotes(*cx, S("01"), S("51"), S("00000001"), S("000800")).size(), 3u);
    // Written inside the item's transaction: its rollback takes the lots back with the item.
    cx->iniciarTransacao();
    faturamento::PGravaLotes(*cx, S("01"), S("51"), S("00000001"), S("000800"), {linha("L2", 9)});
    EXPECT_TRUE(cx->emTransacao());
    cx->desfazerTransacao();
    EXPECT_EQ(faturamento::PMostraLotes(*cx, S("01"), S("51"), S("00000001"), S("000800")).size(), 3u);
    faturamento::PExcluiLotes(*cx, S("01"), S("51"), S("00000001"), S("000800"));
    EXPECT_TRUE(linhas("SELECT CODLOTE FROM MVLOTES").isEmpty());
}

TEST_F(Lotes, SaidasDosLotesNoFaturamento)
{
    faturamento::PGravaLotes(*cx, S("01"), S("51"), S("00000001"), S("000800"),
                             {linha("L1", 4), linha("L2", 1)});
    faturamento::PGravaLoteMovBaixa(*cx, S("01"), S("51"), S("00000001"), S("000800"), S("00000007"),
                                    QDate(2026, 3, 10), true);
    EXPECT_EQ(linhas("SELECT CODLOTE, QUANTIDADE, QUANTENVIADACONS FROM LOTEMOVBAIXA ORDER BY CODLOTE"),
              (QStringList{S("L1|4.0000|4.0000"), S("L2|1.0000|1.0000")}));
    // Written again (another invoicing try) the balances are taken once.
    faturamento::PGravaLoteMovBaixa(*cx, S("01"), S("51"), S("00000001"), S("000800"), S("00000007"),
                                    QDate(2026, 3, 10), false);
    EXPECT_EQ(
        linhas(
            "SELECT CODLOTE, QUANTIDADE, COALESCE(QUANTENVIADACONS, -1) FROM LOTEMOVBAIXA ORDER BY CODLOTE"),
        (QStringList{S("L1|4.0000|-1.0000"), S("L2|1.0000|-1.0000")}));
    EXPECT_EQ(linhas("SELECT CODLOTE, QTDEBAIXADA FROM LOTES WHERE CODEMPRESA = '01' ORDER BY CODLOTE"),
              (QStringList{S("L1|4.0000"), S("L2|1.0000")}));
    faturamento::PGravaLotes(*cx, S("01"), S("51"), S("00000001"), S("000800"), {linha("L2", 6)});
    EXPECT_THROW(faturamento::PGravaLoteMovBaixa(*cx, S("01"), S("51"), S("00000001"), S("000800"),
                                                 S("00000007"), QDate(2026, 3, 10), false),
                 db::ErroBanco);
}

TEST_F(Lotes, EntradaDosLotesDuasVezesDeixaUmConjunto)
{
    faturamento::PGravaLotes(*cx, S("01"), S("06"), S("00000001"), S("000800"),
                             {linha("N1", 2), linha("N1", 1, "X"), linha("N2", 4)});
    for (int i = 0; i < 2; ++i)
        faturamento::PGravaLoteEntrada(*cx, S("01"), S("06"), 7, QDate(2026, 3, 10), S("000009"), S("000800"),
                                       S("00000001"));
    EXPECT_EQ(linhas("SELECT TIPOMOV, DOCUMENTO, CODLOTE, QUANTIDADE, PRECO FROM LOTES WHERE DOCUMENTO = "
                     "'0600000001' ORDER BY CODLOTE"),
              (QStringList{S("01|0600000001|N1|3.0000|7.0000"), S("01|0600000001|N2|4.0000|7.0000")}));
}

struct CasoEstoqueLote
{
    const char *acao;
    const char *senha; // typed at the prompt; null: not asked yet
    int avisos;
    bool recusa, pedeLiberacao;
};

TEST_F(Lotes, EstoqueDosLotesAntesDeFaturar)
{
    pedido("00000001");
    teste::insereItemNF(*cx, chave("00000001"), S("000800"), 8, 10);
    // L2 holds 5: the message names it, though L1 comes last.
    faturamento::PGravaLotes(*cx, S("01"), S("51"), S("00000001"), S("000800"),
                             {linha("L2", 6), linha("L1", 2)});
    seguranca::PDefineSenhaLiberacao(*cx, S("LIB1"));
    const QString falta =
        S("O Estoque do lote L2 para o Produto 000800 - VACINA não é suficiente para compor a Nota Fiscal.");
    const CasoEstoqueLote casos[] = {
        {"A", nullptr, 1, false, false}, {"B", nullptr, 0, true, false}, {"S", "LIB1", 0, false, false},
        {"S", "ERRADA", 0, true, true},  {"S", nullptr, 0, true, true},  {"I", nullptr, 0, false, false},
    };
    for (const CasoEstoqueLote &c : casos) {
        SCOPED_TRACE(std::string(c.acao) + " " + (c.senha ? c.senha : "-"));
        faturamento::PedidoLotes p = pedidoLotes();
        p.acaoSemEstoque = QString::fromLatin1(c.acao);
        const auto r = faturamento::FVerificaLotePedidoC(
            *cx, p, c.senha ? std::optional(QString::fromLatin1(c.senha)) : std::nullopt);
        EXPECT_EQ(int(r.avisos.size()), c.avisos);
        EXPECT_EQ(r.recusada(), c.recusa);
        EXPECT_EQ(r.campo == faturamento::kCampoSenhaLiberacao, c.pedeLiberacao);
        if (c.avisos) {
            EXPECT_EQ(r.avisos[0].texto, falta);
        }
        if (c.pedeLiberacao) {
            EXPECT_EQ(r.texto, falta + S("\rInforme a senha para que a Nota Fiscal possa ser faturada."));
        }
    }
    faturamento::PedidoLotes p = pedidoLotes();
    faturamento::PGravaLotes(*cx, S("01"), S("51"), S("00000001"), S("000800"), {linha("L2", 5)});
    EXPECT_EQ(
        faturamento::FVerificaLotePedidoC(*cx, p, {}).texto,
        S("A quantidade total do lote do produto 000800 não confere com a quantidade do item do pedido!"));
    faturamento::PExcluiLotes(*cx, S("01"), S("51"), S("00000001"), S("000800"));
    EXPECT_EQ(faturamento::FVerificaLotePedidoC(*cx, p, {}).texto,
              S("O lote do produto 000800 não foi digitado!"));
    p.consignacao = true;
    EXPECT_TRUE(faturamento::FVerificaLotePedidoC(*cx, p, {})
                    .texto.startsWith(S("Esta nota fiscal faz parte de uma consignação e foi cancelada")));
}

TEST_F(Lotes, SaldoConsignado)
{
    ItemConsignacao i = itemConsig();
    EXPECT_EQ(faturamento::FSaldoConsignado(*cx, i), Decimal(12));
    i.codPedidoDevol = S("C2");
    EXPECT_EQ(faturamento::FSaldoConsignado(*cx, i), Decimal(2));
    EXPECT_EQ(faturamento::FSaldoConsignado(*cx, i, S("02")), Decimal(0));
}

TEST_F(Lotes, JanelaDaBaixaDeLotesNaConsignacao)
{
    ModeloLotesConsignacao m(*cx, itemConsig(3));
    ASSERT_TRUE(m.carrega({}).aceita());
    // L2 of C1 went back in full and is not listed.
    ASSERT_EQ(m.linhas().size(), 2u);
    EXPECT_EQ(m.linhas()[0].codLote + m.linhas()[0].documento, S("L1C1"));
    EXPECT_EQ(m.linhas()[1].codLote + m.linhas()[1].documento, S("L2C2"));
    EXPECT_EQ(m.produto(), S("Produto 000800 - VACINA"));
    EXPECT_EQ(m.informa(0, S("5")).texto,
              S("A quantidade de lotes não pode se superior à quantidade da venda!"));
    EXPECT_EQ(m.informa(0, S("x")).texto, S("Valor inválido para a quantidade!"));
    EXPECT_EQ(m.informa(0, S("0")).texto, S("A quantidade não pode ser menor ou igual a zero!"));
    EXPECT_EQ(m.informa(1, S("2,5")).texto,
              S("A quantidade informada não pode ser maior que a quantidade disponível!"));
    EXPECT_TRUE(m.informa(0, S("2")).aceita());
    EXPECT_EQ(m.informa(1, S("2")).texto,
              S("A quantidade de lotes não pode se superior à quantidade da venda!"));
    EXPECT_EQ(
        m.confirma().texto,
        S("A quantidade informada para os lotes não pode ser menor que a quantidade total do produto."));
    EXPECT_TRUE(m.informa(1, S("1")).aceita());
    ASSERT_TRUE(m.confirma().aceita());
    ASSERT_EQ(m.resultado().size(), 2u);
    EXPECT_EQ(m.resultado()[0].doctoOrig, S("C1"));
    EXPECT_EQ(m.resultado()[1].quantidade, Decimal(1));
    EXPECT_EQ(m.resultado()[1].codFornec, S("000009"));
    // Opened again: the quantities chosen before.
    ModeloLotesConsignacao de_novo(*cx, itemConsig(3));
    ASSERT_TRUE(de_novo.carrega(m.resultado()).aceita());
    EXPECT_EQ(de_novo.linhas()[0].baixar, std::optional<Decimal>(2));
    de_novo.limpa();
    EXPECT_FALSE(de_novo.temQuantidade());
}

TEST_F(Lotes, ConsignacaoNaoVendidaLimitadaAoEstoqueDoLote)
{
    // The supplier's consignment of 10 of L1 while the branch's L1 holds 4.
    consignacao(3, "C3", "F", "000009");
    movimento(5, 3, "01", "L1", 10);
    exec("UPDATE LOTES SET QTDEBAIXADA = 6 WHERE CODLOTE = 'L1'");
    ItemConsignacao i = itemConsig(3);
    i.devConsigNaoVend = true;
    ModeloLotesConsignacao m(*cx, i);
    ASSERT_TRUE(m.carrega({}).aceita());
    ASSERT_EQ(m.linhas().size(), 1u);
    EXPECT_EQ(faturamento::FFormataQuantConsig(m.linhas()[0].saldo), S("4,00"));
    i.codCliente = S("00000099");
    i.devConsigNaoVend = false;
    ModeloLotesConsignacao nenhum(*cx, i);
    EXPECT_EQ(nenhum.carrega({}).texto,
              S("Não foram encontrados movimentos de consignação para o cliente informado!"));
}

// Two workstations invoice orders that take 6 of the same lot of 10 at once: the lot's balance is
// taken by one of them, the other is refused, and the balance never goes below zero.
TEST(LotesEntradaConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("BaixaPeloServidor");
    auto c = teste::conexaoDoFilho();
    const QString pedido = S("0000020%1").arg(teste::numeroDoFilho());
    try {
        shell::PExecutaUnidade(*c, [&] {
            c->executar(S("DELETE FROM MVLOTES WHERE DOCUMENTO = :D"), {{S("D"), pedido}});
            c->executar(
                S("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
                  "DOCTOORIG) VALUES ('01', '51', :D, '000800', 'L1', 6, :D)"),
                {{S("D"), pedido}});
            faturamento::PGravaLoteMovBaixa(*c, S("01"), S("51"), pedido, S("000800"), S("00000007"),
                                            QDate(2026, 3, 10), false);
        });
    } catch (const db::ErroBanco &x) {
        EXPECT_TRUE(QString::fromUtf8(x.what()).contains(S("saldo do lote"))) << x.what();
    }
}

TEST(LotesEntradaConcorrentes, BaixaPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(
        S("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
          "QTDEBAIXADA, DT_ENTRADA) VALUES ('01', '01', '000009', 'NF1', '000800', 'L1', 10, 0, "
          "'2025-01-01')"));
    teste::rodaFilhos(S("LotesEntradaConcorrentes.ProcessoFilho"), banco.parametros().banco, 3, 1);
    EXPECT_EQ(teste::linhasTexto(*c, S("SELECT COUNT(*), SUM(QUANTIDADE) FROM LOTEMOVBAIXA")),
              QStringList{S("1|6.0000")});
    EXPECT_EQ(teste::linhasTexto(*c, S("SELECT QTDEBAIXADA FROM LOTES")), QStringList{S("6.0000")});
}

} // namespace
