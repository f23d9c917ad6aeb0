#include "billing/digitacao/ItensEntrada.h"
#include "billing/digitacao/ItensEspeciaisEntrada.h"
#include "billing/digitacao/MensagensItens.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "billing/regras/EstoqueEntrada.h"

#include "security/SenhaLiberacao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "tests/support/LinhasTexto.h"

#include <stdexcept>

using faturamento::AcaoItem;
using faturamento::AposExclusao;
using faturamento::ItensEntrada;
using faturamento::ResultadoItem;
using shell::ModoTela;

namespace {

// Order 00000012 of client 00000007 under operation 001 (sale, CFOP 5102), with the products the
// cases key: 000010 CAMISA (10.00, UN, 50 in stock), the generic lines P00012 and S00000.
class ItensEntradaBanco : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        daOperacao("001", "ATUALEST", db::Valor(S("S")));
        produto("000010", "CAMISA", "10");
        produto("P00012", "PRODUTO AVULSO", "0");
        produto("S00000", "SERVICO AVULSO", "0");
        exec("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = 'S00000'");
        exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000010', '0000', "
             "50)");
        pedido("00000012");
    }

    // The entry with the order shown and its items half open, idle.
    ItensEntrada &itens(faturamento::NivelEntrada nivel = faturamento::NivelEntrada::Total)
    {
        e = entradaNosItens("00000012", nivel);
        it = std::make_unique<ItensEntrada>(*e);
        it->PAbreItens();
        it->HabilitaOpcaoItem(true);
        return *it;
    }

    // An inclusion with the product typed and left with Enter.
    ResultadoItem inclui(const char *codigo)
    {
        EXPECT_TRUE(it->BtIncItemClick().aceita());
        it->item.codProd.texto = QString::fromLatin1(codigo);
        return it->CodProdExit2(false, true);
    }

    QStringList pedidoI(const char *colunas = "CODPROD, CODGRADE, QUANTIDADE")
    {
        return teste::linhasTexto(
            *cx, S("SELECT %1 FROM PEDIDOI ORDER BY CODPROD").arg(QString::fromLatin1(colunas)));
    }

    std::unique_ptr<faturamento::DigitacaoPedido> e;
    std::unique_ptr<ItensEntrada> it;
};

// What the product field makes of what is typed.
TEST_F(ItensEntradaBanco, ConsultaDoProdutoPorCodigoDigitado)
{
    const struct
    {
        const char *digitado, *codigo, *mensagem;
    } casos[] = {
        {"p12", "P00012", ""},
        {"S", "S00000", ""},
        {"P77", "", "Código de produto avulso inválido!"},
        {"P12A", "", "Código não cadastrado!"}, // a registered product's key, not a generic line
        {"10", "000010", ""},
        {"999", "", "Código não cadastrado!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        SetUp();
        daOperacao("001", "TPOPERACAO", db::Valor(S("4"))); // products and services
        itens();
        const ResultadoItem r = inclui(c.digitado);
        EXPECT_EQ(r.texto, S(c.mensagem));
        EXPECT_EQ(it->item.codProd.texto, S(c.codigo));
        if (r.texto.isEmpty())
            EXPECT_FALSE(it->item.codProd.habilitado); // the product of an item is not changed afterwards
        else
            EXPECT_TRUE(r.limpaCampo);
    }
}

TEST_F(ItensEntradaBanco, ProdutoAvulsoAbreADescricaoELiberaOImpostoDoTipo)
{
    itens();
    const ResultadoItem r = inclui("S");
    EXPECT_EQ(r.acao, AcaoItem::AbreDescricao);
    EXPECT_TRUE(it->item.aliqIss.habilitado);
    EXPECT_FALSE(it->item.aliqIcm.habilitado);
    EXPECT_EQ(it->item.grade.texto, S("0000 - GRADE PADRÃO"));
}

// A service without a rate of its own or a default one takes its NFS-e activity's rate, only on a
// branch that issues NFS-e.
TEST_F(ItensEntradaBanco, IssDaAtividadeDoServicoNaFilialDeNFSe)
{
    for (const bool nfse : {true, false}) {
        SCOPED_TRACE(nfse);
        SetUp();
        exec("INSERT INTO PRODUTODETALHE (CODPROD, CODIGOATIVIDADE, CODIGOLISTASERVICO) VALUES ('S00000', "
             "'A1', '7.02')");
        exec("INSERT INTO LISTASERVICOSNFSE (CODIGOATIVIDADE, CODIGOLISTASERVICO, ALIQUOTAISS) VALUES ('A1', "
             "'7.02', 5)");
        daOperacao("001", "TPOPERACAO", db::Valor(S("4"))); // products and services
        if (nfse)
            exec("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2')");
        itens();
        inclui("S");
        EXPECT_EQ(it->item.aliqIss.texto, nfse ? S("5,00") : S("0,00"));
    }
}

TEST_F(ItensEntradaBanco, ProdutoRecusadoPeloCadastroOuPelaOperacao)
{
    const struct
    {
        const char *sql, *tipoOperacao, *mensagem;
    } casos[] = {
        {"UPDATE PRODUTO SET ATIVO = 'N' WHERE CODPROD = '000010'", "2", "Produto desativado!"},
        {"UPDATE PRODUTO SET PRODBLOQUEADO = 'S' WHERE CODPROD = '000010'", "2",
         "Produto bloqueado para movimentação."},
        {"UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000010'", "2",
         "Tipo de operação inválida para um produto de serviço!"},
        {"UPDATE PRODUTO SET TIPOPROD = 'P' WHERE CODPROD = '000010'", "1",
         "Apenas produtos de serviço podem ser informados para este tipo de operação!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        SetUp();
        exec(c.sql);
        daOperacao("001", "TPOPERACAO", db::Valor(QString::fromLatin1(c.tipoOperacao)));
        itens();
        const ResultadoItem r = inclui("000010");
        EXPECT_EQ(r.texto, QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(it->item.codProd.vazio());
        EXPECT_TRUE(it->item.codProd.habilitado);
    }
}

TEST_F(ItensEntradaBanco, ProdutoJaNoPedidoOuFora)
{
    teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("1"), D("10"));
    itens();
    // Inclusion of a product the order holds: refused, a fresh inclusion.
    ResultadoItem r = inclui("000010");
    EXPECT_EQ(r.texto, S("Item já cadastrado!"));
    EXPECT_EQ(r.acao, AcaoItem::ReiniciaInclusao);
    // Alteration of a product the order does not hold.
    it->PCancelaItem();
    e->ItemSelecionado = false;
    ASSERT_TRUE(it->BtAltItemClick().aceita());
    it->item.codProd.texto = S("P12");
    r = it->CodProdExit2(false, true);
    EXPECT_EQ(r.texto, S("Item não cadastrado!"));
}

// Several active products under one reference: the grid to choose from, inactive ones left out.
TEST_F(ItensEntradaBanco, ReferenciaRepetidaMostraAGrade)
{
    parametro("PARAPESQ", "CHAVE1", "Referência");
    parametro("PARAPESQ", "CHAVE2", "Código Produto");
    parametro("PARAPESQ", "GRIDREFREP", "S");
    for (const char *c : {"000021", "000022", "000023", "000024"}) {
        produto(c, "PARAFUSO", "1.5");
        exec(S("UPDATE PRODUTO SET REFERENCIA = 'REF9' WHERE CODPROD = :C"),
             {{S("C"), QString::fromLatin1(c)}});
    }
    exec("UPDATE PRODUTO SET ATIVO = 'N' WHERE CODPROD = '000024'");
    itens();
    const ResultadoItem r = inclui("REF9");
    EXPECT_EQ(r.acao, AcaoItem::MostraReferencias);
    ASSERT_EQ(it->referencias.size(), 3u);
    EXPECT_EQ(it->referencias[1].celulas.value(8), S("000022"));
    EXPECT_EQ(it->referencias[1].celulas.value(4), S("1,50"));
    EXPECT_EQ(it->titulosReferencias().value(0), S("Referência"));
    const ResultadoItem escolhido = it->FEscolheReferencia(1);
    EXPECT_TRUE(escolhido.aceita()) << escolhido.texto.toStdString();
    EXPECT_EQ(it->item.codProd.texto, S("000022"));
    EXPECT_TRUE(it->referencias.empty());
}

// QUANTIDADE 2 with 1 kept aside by the CFOP split is shown as 3, and saving the alteration stores 2
// again however many times it is saved.
TEST_F(ItensEntradaBanco, AlteracaoNaoInflaAQuantidadeGuardadaAParte)
{
    teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("2"), D("10"));
    exec("UPDATE PEDIDOI SET QTAUXRECPORCFOP = 1, CODTRIBUT = '000', CFOP = '5102', UNIDADESAIDA = 'UN'");
    itens();
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        it->PAbreItens();
        it->VoltaConsItem();
        EXPECT_EQ(it->item.quantidade.texto, S("3,000"));
        ASSERT_TRUE(it->BtAltItemClick().aceita());
        const ResultadoItem r = it->PGravaItem();
        ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
        EXPECT_EQ(pedidoI("CODPROD, QUANTIDADE, QTAUXRECPORCFOP"), QStringList{S("000010|2.0000|1.0000")});
    }
}

TEST_F(ItensEntradaBanco, InclusaoGravaOItemComOsTotaisDoBanco)
{
    itens();
    ASSERT_TRUE(inclui("10").aceita());
    EXPECT_EQ(it->item.precoNf.texto, S("10,00"));
    EXPECT_EQ(it->item.cfopItens.texto, S("5102"));
    EXPECT_EQ(it->item.estoqueAtual, D("50"));
    it->item.quantidade.texto = S("3");
    it->item.ct.texto = S("000");
    const ResultadoItem r = it->PGravaItem();
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(
        pedidoI("CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, CFOP, UNIDADESAIDA, PRECOTABELA, COMISSAOPERC"),
        QStringList{S("000010|0000|3.0000|10.0000|5102|UN|10.0000|0.0000")});
    // The triggers keep the header's total; the entry shows it.
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT TOTALPEDIDO FROM PEDIDOC WHERE CODPEDIDO = '00000012'")),
              QStringList{S("30.0000")});
    EXPECT_EQ(e->cab.valorTotal, D("30"));
    EXPECT_EQ(e->opcaoItem, ModoTela::Nenhum);
    EXPECT_TRUE(e->ItemSelecionado);
    EXPECT_EQ(r.proximo, S("BtIncItem"));
    // MENSAGEMTRIB and COMISSAOPERC are the inclusion's: an alteration leaves them.
    exec("UPDATE PEDIDOI SET MENSAGEMTRIB = 'X01', COMISSAOPERC = 4");
    it->PAbreItens();
    it->VoltaConsItem();
    ASSERT_TRUE(it->BtAltItemClick().aceita());
    it->item.quantidade.texto = S("4");
    ASSERT_TRUE(it->PGravaItem().aceita());
    EXPECT_EQ(pedidoI("QUANTIDADE, MENSAGEMTRIB, COMISSAOPERC"), QStringList{S("4.0000|X01|4.0000")});
}

// A failure inside the save leaves nothing of the item: PEDIDOI, its description, the audit row.
TEST_F(ItensEntradaBanco, FalhaNaGravacaoNaoDeixaNada)
{
    parametro("PARACAD", "USARLOG", "S");
    itens();
    ASSERT_TRUE(inclui("P12").aceita());
    it->item.descLivre = S("PORTA\nMADEIRA");
    it->item.quantidade.texto = S("1");
    it->item.precoNf.texto = S("5");
    it->item.ct.texto = S("000");
    const ResultadoItem r = it->PGravaItem(false, [] { throw std::runtime_error("disco cheio"); });
    EXPECT_EQ(r.texto, S("Ocorreu um erro durante a gravação do item:\rdisco cheio"));
    EXPECT_TRUE(pedidoI().isEmpty());
    EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT CODPROD FROM PRDNCAD")).isEmpty());
    EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT NOMETAB FROM MOVLOG WHERE NOMETAB = 'PEDIDOI'")).isEmpty());
    EXPECT_FALSE(cx->emTransacao());
    // The fields keep what was typed; the next try saves.
    EXPECT_EQ(it->item.codProd.texto, S("P00012"));
    ASSERT_TRUE(it->PGravaItem().aceita());
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT LINHA1, LINHA2, LINHA3, DESCLIVRE FROM PRDNCAD")),
              QStringList{S("PORTA|MADEIRA||PORTA\nMADEIRA")});
    EXPECT_EQ(it->item.primLinha, S("PORTA / MADEIRA"));
}

// Work another routine left open on the connection is not committed with the item.
TEST_F(ItensEntradaBanco, TransacaoAbertaNaGravacaoEhErro)
{
    itens();
    ASSERT_TRUE(inclui("10").aceita());
    it->item.quantidade.texto = S("1");
    it->item.ct.texto = S("000");
    cx->iniciarTransacao();
    exec("UPDATE CLIENTE SET NOME = 'PENDENTE' WHERE CODCLIENTE = '00000007'");
    const ResultadoItem r = it->PGravaItem();
    EXPECT_TRUE(r.texto.startsWith(S("Ocorreu um erro durante a gravação do item:\r")));
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT NOME FROM CLIENTE WHERE CODCLIENTE = '00000007'")),
              QStringList{S("ANA")});
    EXPECT_TRUE(pedidoI().isEmpty());
}

// The save's own checks, in their order, each with its message.
TEST_F(ItensEntradaBanco, ChecagensDaGravacao)
{
    const struct
    {
        const char *caso, *codigo, *quantidade, *preco, *descricao, *mensagem;
    } casos[] = {
        {"quantidade", "10", "0", "10", "", "A quantidade deve ser maior que zero!"},
        {"preço", "10", "1", "0", "", "Preço unitário"},
        {"avulso sem descrição", "P12", "1", "5", "",
         "A descrição do produto avulso não pode ficar em branco!"},
        {"quantidade que não é número", "10", "abc", "10", "", "\"abc\" não é um valor numérico válido."},
        {"quantidade de dois pontos", "10", "1.2.3", "10", "", "\"1.2.3\" não é um valor numérico válido."},
        {"preço que não é número", "10", "1", "12a", "", "\"12a\" não é um valor numérico válido."},
        {"quantidade além da coluna", "10", "1000000000000000", "10", "",
         "Quantidade maior que o campo permite"},
        {"quantidade de 21 dígitos", "10", "100000000000000000000", "10", "",
         "Quantidade maior que o campo permite"},
        {"preço além da coluna", "10", "1", "1000000000000000", "",
         "Preço unitário maior que o campo permite"},
        {"total que o banco não multiplica", "10", "100000000000", "10", "",
         "Total do item maior que o campo permite"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        SetUp();
        itens();
        ASSERT_TRUE(inclui(c.codigo).aceita() || it->item.codProd.texto.startsWith(u'P'));
        it->item.quantidade.texto = QString::fromLatin1(c.quantidade);
        it->item.precoNf.texto = QString::fromLatin1(c.preco);
        it->item.descLivre = QString::fromLatin1(c.descricao);
        it->item.ct.texto = S("000");
        const ResultadoItem r = it->PGravaItem();
        EXPECT_TRUE(r.texto.contains(QString::fromUtf8(c.mensagem))) << r.texto.toStdString();
        EXPECT_TRUE(pedidoI().isEmpty());
    }
}

// 60 of a product with 50 in stock: "B" refuses, "A" warns and takes it, "S" takes it without a word
// and keeps what it let past for the release of the list (the later check of the product replacing
// it); a quantity released earlier in the entry passes "B" only for exactly that quantity.
TEST_F(ItensEntradaBanco, QuantidadeSemEstoquePelaAcaoConfigurada)
{
    const struct
    {
        const char *acao, *quantidade, *liberada;
        bool aceita;
        const char *mensagem, *semEstoque;
    } casos[] = {
        {"B", "60", "", false, "Não há estoque disponível!", ""},
        {"A", "60", "", true, "Não há estoque disponível!", ""},
        {"S", "60", "", true, "", "000010|0000|60"},
        {"S", "50", "", true, "", ""},
        {"I", "60", "", true, "", ""},
        {"B", "50", "", true, "", ""},
        {"B", "60", "60", true, "", ""},
        {"B", "61", "60", false, "Não há estoque disponível!", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.acao) + " " + c.quantidade + " " + c.liberada);
        SetUp();
        parametro("PARATLM", "ACAONFSEMESTOQUE", c.acao);
        itens();
        if (*c.liberada)
            e->ProdutosAutoriz().PLogaQuantProd(S("000010"), D(c.liberada), S("0000"));
        ASSERT_TRUE(inclui("10").aceita());
        it->item.quantidade.texto = QString::fromLatin1(c.quantidade);
        const ResultadoItem r = it->QuantidadeExit2();
        EXPECT_EQ(r.aceita(), c.aceita) << r.texto.toStdString();
        QString dito = r.texto; // refused, or told and accepted
        for (const shell::Aviso &a : r.avisos)
            dito += a.texto;
        EXPECT_EQ(dito, QString::fromUtf8(c.mensagem));
        if (*c.semEstoque) {
            // The same product checked again keeps one row, with the later quantity.
            it->item.quantidade.texto = S("70");
            ASSERT_TRUE(it->QuantidadeExit2().aceita());
            it->item.quantidade.texto = QString::fromLatin1(c.quantidade);
            ASSERT_TRUE(it->QuantidadeExit2().aceita());
        }
        QStringList semEstoque;
        for (const faturamento::QuantidadeProduto &l : e->ProdutosSemEst().linhas())
            semEstoque << l.codProd + S("|") + l.codGrade + S("|") + shell::FTextoNumero(l.quantidade, 0);
        EXPECT_EQ(semEstoque.join(S(";")), QString::fromLatin1(c.semEstoque));
    }
}

// A purchase return's item refused at its save: one outside the returned invoice (or returned
// already) ends the item operation, a quantity above what is left keeps it open for another; neither
// is written.
TEST_F(ItensEntradaBanco, DevolucaoRecusadaNaGravacao)
{
    struct Porta : faturamento::PortaItensEspeciais
    {
        bool encerra = false;
        faturamento::ResultadoDevolucao FValidaItemDevolucao(const QString &, const QString &) override
        {
            faturamento::ResultadoDevolucao r;
            r.texto = S("RECUSADO");
            r.campo = encerra ? S("BtIncItem") : S("Quantidade");
            r.encerraItem = encerra;
            return r;
        }
    };
    for (const bool encerra : {true, false}) {
        SCOPED_TRACE(encerra);
        SetUp();
        itens();
        Porta porta;
        porta.encerra = encerra;
        it->especiais = &porta;
        ASSERT_TRUE(inclui("10").aceita());
        it->item.quantidade.texto = S("3");
        it->item.ct.texto = S("000");
        const ResultadoItem r = it->PGravaItem();
        EXPECT_EQ(r.texto, S("RECUSADO"));
        EXPECT_TRUE(pedidoI().isEmpty());
        EXPECT_EQ(e->opcaoItem, encerra ? ModoTela::Nenhum : ModoTela::Inclusao);
        EXPECT_EQ(it->item.codProd.texto, encerra ? QString() : S("000010"));
        EXPECT_EQ(it->botoes.inclusao, encerra);
        EXPECT_EQ(r.zeraTecla, encerra);
        it->especiais = nullptr;
    }
}

// Down on the price steps the levels 1, 2, 3, 4 and back to 1, each with its price and its hint; leaving
// the field puts the status text back as it was before.
TEST_F(ItensEntradaBanco, SetaParaBaixoNoPrecoPassaPelosNiveis)
{
    exec("UPDATE PRODUTO SET PRECO2 = 11, PRECO3 = 12, PRECO4 = 13 WHERE CODPROD = '000010'");
    itens();
    ASSERT_TRUE(inclui("10").aceita());
    it->item.precoNf.habilitado = true;
    const QString antes = e->status1;
    it->PrecoNfEnter();
    EXPECT_EQ(e->status1, antes + S(" - Pressione <Seta para Baixo> para selecionar preço"));
    const struct
    {
        const char *preco, *dica;
    } passos[] = {
        {"10", " - (Preço 1) - Pressione <Seta p/ Baixo> p/ visualizar Preço 2"},
        {"11", " - (Preço 2) - Pressione <Seta p/ Baixo> p/ visualizar Preço 3"},
        {"12", " - (Preço 3) - Pressione <Seta p/ Baixo> p/ visualizar Preço 4"},
        {"13", " - (Preço 4) - Pressione <Seta p/ Baixo> p/ visualizar Preço 1"},
        {"10", " - (Preço 1) - Pressione <Seta p/ Baixo> p/ visualizar Preço 2"},
    };
    for (const auto &p : passos) {
        SCOPED_TRACE(p.dica);
        it->PrecoNfProximoNivel();
        EXPECT_EQ(shell::FLeNumeroDigitado(it->item.precoNf.texto), D(p.preco))
            << it->item.precoNf.texto.toStdString();
        EXPECT_EQ(e->status1, antes + QString::fromUtf8(p.dica));
    }
    it->PrecoNfSai();
    EXPECT_EQ(e->status1, antes);
}

// Standard price 100, typed 95 less 2 of discount: 7 % off, above a maximum of 5 the release password is
// asked; with 7 it saves at once.
TEST_F(ItensEntradaBanco, DescontoMaximoPedeASenha)
{
    parametro("PARACAD", "USARDESCMAXPROD", "S");
    exec("UPDATE PRODUTO SET PRECO = 100 WHERE CODPROD = '000010'");
    for (const char *maximo : {"5", "7"}) {
        SCOPED_TRACE(maximo);
        exec("DELETE FROM PEDIDOI");
        exec(S("UPDATE PRODUTO SET DESCONTOMAXIMO = :M WHERE CODPROD = '000010'"), {{S("M"), D(maximo)}});
        itens();
        ASSERT_TRUE(inclui("10").aceita());
        it->item.quantidade.texto = S("1");
        it->item.precoNf.texto = S("95");
        it->item.descVlr.texto = S("2");
        it->item.descPerc.habilitado = false;
        it->item.ct.texto = S("000");
        ResultadoItem r = it->PGravaItem();
        if (QLatin1String(maximo) == QLatin1String("5")) {
            EXPECT_TRUE(r.pedeSenha);
            EXPECT_TRUE(pedidoI().isEmpty());
            r = it->PGravaItem(true);
            EXPECT_EQ(
                teste::linhasTexto(*cx, S("SELECT NOMETAB FROM MOVLOG WHERE NOMETAB = 'LIBERACAO'")).size(),
                1);
        }
        EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
        EXPECT_EQ(pedidoI("CODPROD, PRECOUNIT, DESCONTOVLR"), QStringList{S("000010|95.0000|2.0000")});
    }
}

TEST_F(ItensEntradaBanco, CsosnCompletadoOuRecusadoEmBranco)
{
    exec("INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('01', '1')");
    exec(
        "UPDATE OR INSERT INTO CSOSN (CODCSOSN, DESCRICAO) VALUES ('0101', 'TRIBUTADA') MATCHING (CODCSOSN)");
    itens();
    it->item.codCsosn.habilitado = true;
    it->item.codCsosn.texto = S("101");
    EXPECT_TRUE(it->CodCsosnExit2().aceita());
    EXPECT_EQ(it->item.codCsosn.texto, S("0101"));
}

// A lot-controlled item is confirmed only with its lots adding up to its quantity, then saved with them;
// with the lots off at the operation (no stock moved) none is asked.
TEST_F(ItensEntradaBanco, ItemComLoteSoComSeusLotes)
{
    const struct
    {
        const char *atualEst;
        std::vector<const char *> lotes;
        const char *mensagem;
        bool grava;
    } casos[] = {
        {"S", {}, "O lote do produto não foi informado!", false},
        {"S", {"1", "1", "1"}, "A quantidade do item não confere com quantidade total do lote!", false},
        {"S", {"1", "1"}, "", true},
        {"N", {}, "", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.atualEst) + " " + std::to_string(c.lotes.size()));
        SetUp();
        parametro("PARAFAT", "CONTROLELOTE", "S");
        parametro("PARAFAT", "BAIXARLOTENAVENDA", "S");
        daOperacao("001", "ATUALEST", db::Valor(S(c.atualEst)));
        exec("UPDATE PRODUTO SET CONTROLELOTE = 'S' WHERE CODPROD = '000010'");
        itens();
        faturamento::ItensEspeciaisEntrada especiais(*it);
        it->especiais = &especiais;
        ASSERT_TRUE(inclui("10").aceita());
        EXPECT_EQ(it->botoes.lote, *c.atualEst == 'S');
        std::vector<estoque::LinhaLoteTmp> lotes;
        int n = 0;
        for (const char *q : c.lotes) {
            estoque::LinhaLoteTmp l;
            l.codEmpresa = S("01");
            l.tipoMov = S("51");
            l.documento = S("00000012");
            l.codProd = S("000010");
            l.codLote = S("L%1").arg(++n);
            l.quantidade = D(q);
            lotes.push_back(l);
        }
        e->defineMvLotesTmp(lotes);
        it->item.quantidade.texto = S("2");
        it->item.ct.texto = S("000");
        const ResultadoItem r = it->PGravaItem();
        EXPECT_EQ(r.texto, S(c.mensagem));
        if (r.recusada()) {
            EXPECT_EQ(r.campo, S("btLote"));
        }
        EXPECT_EQ(pedidoI("CODPROD").size(), c.grava ? 1 : 0);
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODLOTE FROM MVLOTES ORDER BY CODLOTE")).size(),
                  c.grava ? int(c.lotes.size()) : 0);
        it->especiais = nullptr;
    }
}

// An item grouped under 000050 agrees with the item already grouped under it (000011, CFOP by case);
// an unregistered grouped product is refused before.
TEST_F(ItensEntradaBanco, AgrupamentoConfereComOJaAgrupado)
{
    const struct
    {
        const char *agrupado, *cfopGuardado, *mensagem;
    } casos[] = {
        {"50", "5102", ""},
        {"50", "6102",
         "Para agrupar um produto, todos os produtos a serem agrupados tem que ter os dados iguais!\r- O "
         "CFOP "
         "está diferente\r"},
        {"51", "5102", "Produto não cadastrado!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.agrupado) + " " + c.cfopGuardado);
        SetUp();
        parametro("PARAFAT", "GRUPOSAGRUPAVEIS", "*.*");
        parametro("PARAFAT", "IMPRIMEQTD1AGRUPAVEIS", "S");
        produto("000050", "KIT LIMPEZA", "0");
        produto("000011", "MEIA", "4");
        teste::insereItemNF(*cx, chave("00000012"), S("000011"), D("1"), D("4"));
        itens();
        ASSERT_TRUE(inclui("10").aceita());
        exec(S("UPDATE PEDIDOI SET CODPRODAGRUPADO = '000050', CODTRIBUT = '000', UNIDADESAIDA = 'UN', "
               "MENSAGEMTRIB = :M, CFOP = :C WHERE CODPROD = '000011'"),
             {{S("M"), it->item.mensagemTrib}, {S("C"), S(c.cfopGuardado)}});
        it->item.cfopItens.texto = S("5102");
        it->item.codProdAgrup.habilitado = true;
        it->item.codProdAgrup.texto = S(c.agrupado);
        it->item.quantidade.texto = S("1");
        it->item.precoNf.texto = S("10");
        it->item.ct.texto = S("000");
        const ResultadoItem r = it->PGravaItem();
        EXPECT_EQ(r.texto, S(c.mensagem));
        EXPECT_EQ(pedidoI("CODPROD").size(), r.aceita() ? 2 : 1);
    }
}

// Deleting the only item asks whether to go on; "Não" removes the order with all its rows in one go.
TEST_F(ItensEntradaBanco, ExclusaoDoUnicoItem)
{
    parametro("PARACAD", "USARLOG", "S");
    for (bool informar : {true, false}) {
        SCOPED_TRACE(informar);
        SetUp();
        parametro("PARACAD", "USARLOG", "S");
        teste::insereItemNF(*cx, chave("00000012"), S("P00012"), D("1"), D("5"));
        exec(
            "INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, DESCLIVRE) VALUES ('01', '51', "
            "'00000012', 'P00012', 'PORTA')");
        exec("INSERT INTO PARCPEDC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRPARC01) VALUES ('01', '51', "
             "'00000012', 5)");
        itens();
        it->VoltaConsItem();
        ASSERT_EQ(it->BtExcItemClick().acao, AcaoItem::PerguntaExclusao);
        ASSERT_EQ(it->FExcluiItem(), AposExclusao::PerguntaPedido);
        EXPECT_TRUE(pedidoI().isEmpty());
        EXPECT_TRUE(teste::linhasTexto(*cx, S("SELECT CODPROD FROM PRDNCAD")).isEmpty());
        it->PRespostaPedidoSemItens(informar);
        const QStringList cab = teste::linhasTexto(*cx, S("SELECT CODPEDIDO FROM PEDIDOC"));
        const QStringList parcelas = teste::linhasTexto(*cx, S("SELECT CODPEDIDO FROM PARCPEDC"));
        if (informar) {
            EXPECT_EQ(cab.size(), 1);
            EXPECT_EQ(e->opcaoItem, ModoTela::Inclusao);
        } else {
            EXPECT_TRUE(cab.isEmpty());
            EXPECT_TRUE(parcelas.isEmpty());
            EXPECT_EQ(
                teste::linhasTexto(*cx, S("SELECT NOMETAB FROM MOVLOG WHERE NOMETAB = 'PEDIDOC'")).size(), 1);
        }
    }
}

// The entry's total is the one each invoice of the order is written with: lines rounded to the
// invoice's decimals, then the percentage's value rounded and taken off. 2 lines of 1.5 x 0.75
// (1.125 each) with the product decimals at 5.
TEST_F(ItensEntradaBanco, TotalNasCasasDaNota)
{
    const struct
    {
        const char *precoDigNf, *desconto, *total;
    } casos[] = {
        {"0", "0", "2.26"},  // 1.13 + 1.13, not 2.25
        {"0", "25", "1.69"}, // 2.26 - 0.57 (0.565 rounded), not 1.70
        {"3", "0", "2.25"},  // at 3 places 1.125 + 1.125
        {"3", "20", "1.8"},  // 2.25 - 0.45
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.precoDigNf + std::string(" / ") + c.desconto);
        SetUp();
        parametro("PARAFAT", "DECIMAISPRECOSPRODUTO", "0");
        parametro("PARAFAT", "DECIMAISPRECODIGNF", c.precoDigNf);
        teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("1.5"), D("0.75"));
        teste::insereItemNF(*cx, chave("00000012"), S("P00012"), D("1.5"), D("0.75"));
        exec(S("UPDATE PEDIDOC SET DESCONTOPERC = :P WHERE CODPEDIDO = '00000012'"),
             {{S("P"), D(c.desconto)}});
        itens();
        EXPECT_EQ(e->cab.valorTotal, D(c.total)) << "as the order is shown";
        it->PAtualizaTotal();
        EXPECT_EQ(e->cab.valorTotal, D(c.total)) << "as an item's change leaves it";
    }
}

// Receivables by CFOP (PARANF.GERARECEBERBASECFOP "S"): the order shown counts the quantity the
// invoicing set apart from the receivables, by the same rounding and discount as the invoice. One line
// of 1.5 x 0.75 and one of 0 + 1.5 apart, with the product decimals at 5.
TEST_F(ItensEntradaBanco, TotalPorCfopNasCasasDaNota)
{
    const struct
    {
        const char *desconto, *total;
    } casos[] = {{"0", "2.26"}, {"25", "1.69"}}; // not 2.25 and 1.6875 at the product's 5 places
    for (const auto &c : casos) {
        SCOPED_TRACE(c.desconto);
        SetUp();
        parametro("PARAFAT", "DECIMAISPRECOSPRODUTO", "0");
        parametro("PARAFAT", "DECIMAISPRECODIGNF", "0");
        parametro("PARANF", "GERARECEBERBASECFOP", "S");
        teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("1.5"), D("0.75"));
        teste::insereItemNF(*cx, chave("00000012"), S("P00012"), D("1.5"), D("0.75"));
        exec("UPDATE PEDIDOI SET QUANTIDADE = 0, QTAUXRECPORCFOP = 1.5 WHERE CODPROD = 'P00012'");
        exec(S("UPDATE PEDIDOC SET DESCONTOPERC = :P WHERE CODPEDIDO = '00000012'"),
             {{S("P"), D(c.desconto)}});
        itens();
        EXPECT_EQ(e->cab.valorTotal, D(c.total));
    }
}

TEST_F(ItensEntradaBanco, ExclusaoComFalhaDesfazTudo)
{
    teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("1"), D("10"));
    teste::insereItemNF(*cx, chave("00000012"), S("P00012"), D("2"), D("5"));
    itens();
    it->VoltaConsItem();
    try {
        it->FExcluiItem([] { throw std::runtime_error("sem espaço"); });
        ADD_FAILURE() << "a falha devia chegar";
    } catch (const shell::ErroNegocio &x) {
        EXPECT_EQ(x.texto(), S("Ocorreu um erro durante a exclusão do ítem 000010/0000:\rsem espaço"));
    }
    EXPECT_EQ(pedidoI("CODPROD").size(), 2);
    EXPECT_EQ(it->FExcluiItem(), AposExclusao::Excluido);
    EXPECT_EQ(pedidoI("CODPROD"), QStringList{S("P00012")});
    EXPECT_EQ(it->item.codProd.texto, S("P00012")); // the next item is shown
    EXPECT_EQ(e->cab.valorTotal, D("10"));
}

TEST_F(ItensEntradaBanco, BotoesPorNivelEPassoPelosItens)
{
    teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("1"), D("10"));
    teste::insereItemNF(*cx, chave("00000012"), S("P00012"), D("2"), D("5"));
    const struct
    {
        faturamento::NivelEntrada nivel;
        bool inclusao, exclusao, pesquisa, listaExclui;
    } casos[] = {
        {faturamento::NivelEntrada::Total, true, true, true, true},
        {faturamento::NivelEntrada::SemExclusao, true, false, true, false},
        {faturamento::NivelEntrada::Consulta, false, false, true, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(int(c.nivel));
        itens(c.nivel);
        EXPECT_EQ(it->botoes.inclusao, c.inclusao);
        EXPECT_EQ(it->botoes.exclusao, c.exclusao);
        EXPECT_EQ(it->botoes.pesquisa, c.pesquisa);
        EXPECT_EQ(it->FPodeExcluirDaLista(), c.listaExclui);
    }
    EXPECT_TRUE(it->FItemVizinho(true));
    EXPECT_EQ(it->item.codProd.texto, S("P00012"));
    EXPECT_FALSE(it->FItemVizinho(true)); // past the end: the first again
    EXPECT_EQ(it->item.codProd.texto, S("000010"));
    EXPECT_FALSE(it->FItemVizinho(false));
    EXPECT_EQ(it->item.codProd.texto, S("P00012"));
}

TEST_F(ItensEntradaBanco, PedidoFaturadoRecusaOsItens)
{
    exec("UPDATE PEDIDOC SET FATURADO = 'S'");
    teste::insereItemNF(*cx, chave("00000012"), S("000010"), D("1"), D("10"));
    itens();
    EXPECT_EQ(it->BtIncItemClick().texto, S("Não é permitida a alteração dos itens de um pedido faturado!"));
    EXPECT_EQ(it->BtAltItemClick().texto, S("Não é permitida a alteração dos itens de um pedido faturado!"));
    EXPECT_EQ(it->BtExcItemClick().texto, S("Não é permitida a exclusão dos itens de um pedido faturado!"));
    exec("UPDATE PEDIDOC SET FATURADO = 'N'");
    exec("DELETE FROM PEDIDOI");
    itens();
    EXPECT_EQ(it->BtAltItemClick().texto, S("Não existem itens cadastrados para este pedido!"));
}

} // namespace

namespace {

// Closing the free description of an item keyed without a code: the first generic line the order
// has not used, its unit, and a blank memo filled from the product.
TEST_F(ItensEntradaBanco, DescricaoLivreSemCodigoTomaOAvulsoLivre)
{
    produto("P00001", "AVULSO UM", "0");
    teste::insereItemNF(*cx, chave("00000012"), S("P00001"), D("1"), D("5"));
    itens();
    ASSERT_TRUE(it->BtIncItemClick().aceita());
    it->item.descLivre.clear();
    it->PFechaDescLivre();
    EXPECT_EQ(it->item.codProd.texto, S("P00012"));
    EXPECT_EQ(it->item.unidade.texto, S("UN"));
    EXPECT_EQ(it->item.descLivre, S("PRODUTO AVULSO"));
    EXPECT_EQ(it->item.primLinha, S("PRODUTO AVULSO"));
    EXPECT_TRUE(it->item.primLinhaVisivel);
}

// A user whose register forbids changing descriptions may still describe a generic line.
TEST_F(ItensEntradaBanco, PermissaoDeAlterarADescricao)
{
    exec("UPDATE CADUSUA SET ALTERADESCPRODORC = 'N' WHERE USUARIO = 'JOAO'");
    itens();
    ASSERT_TRUE(inclui("10").aceita());
    ResultadoItem r = it->PMostraDescLivre();
    EXPECT_EQ(r.texto,
              S("Usuário não tem permissão para alterar a descrição do produto!\rVerifique as permissões "
                "do usuário."));
    EXPECT_FALSE(it->item.painelDescricao);
    it->PCancelaItem();
    r = inclui("P12");
    EXPECT_EQ(r.acao, AcaoItem::AbreDescricao);
    EXPECT_TRUE(it->item.painelDescricao);
}

// A sale return of order 00000030 (3 × 10.00 of 000010, invoiced): a product the order never had, more
// than it sold, more than the other returns left, or above the sold price is refused with the limit put
// back; what it sold, at its price, is saved.
TEST_F(ItensEntradaBanco, DevolucaoDeVendaConfereOPedidoDevolvido)
{
    const QString naoFazParte =
        S("Este produto não pode ser devolvido, pois não faz parte do pedido \"00000030\"!");
    struct Caso
    {
        const char *nome, *produto, *quantidade, *preco;
        bool outraDevolucao; // order 00000013 returned 2 of it already
        bool serial;         // a serial product of which one serial left with the returned order
        QString mensagem;    // empty: saved
        const char *quantidadeFica, *precoFica; // the fields after the refusal (the limit put back)
    };
    const Caso casos[] = {
        {"what it sold", "10", "3", "10", false, false, {}, "3,000", "10,00"},
        {"a product not in the order", "11", "1", "5", false, false, naoFazParte, "", ""},
        {"more than the serials that left with it", "10", "2", "10", false, true,
         S("O documento de origem tem 1 seriais para disponíveis para devolução!"), "", ""},
        {"above the quantity sold", "10", "5", "10", false, false,
         S("Não é possível devolver uma quantidade maior do que 3,00, pois essa foi a quantidade vendida "
           "deste "
           "produto no pedido \"00000030\"!"),
         "3,000", "10"},
        {"above the sold price", "10", "3", "12", false, false,
         S("O preço do produto que será devolvido não pode ser maior do que o preço\r(R$ 10,00) que o mesmo "
           "foi vendido no Pedido \"00000030\"!"),
         "3", "10,00"},
        {"above what another return left", "10", "2", "10", true, false,
         S("Já existem pedidos de devolução para este produto e não é possível devolver uma quantidade maior "
           "do "
           "que 1,00, pois essa foi a quantidade disponível para devolução do pedido 00000030!"),
         "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        produto("000011", "CALCA", "5");
        exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000011', '0000', "
             "50)");
        operacao("007", "2", "1202");
        daOperacao("007", "DEVVENDA", S("S"));
        daOperacao("007", "ATUALEST", S("S"));
        pedido("00000030", "S");
        teste::insereItemNF(*cx, chave("00000030"), S("000010"), D("3"), D("10"));
        exec(
            "UPDATE PEDIDOC SET CODOPER = '007', TIPOPEDIDODEVOLUCAO = '51', CODPEDIDODEVOLUCAO = '00000030' "
            "WHERE CODPEDIDO = '00000012'");
        if (c.outraDevolucao) {
            pedido("00000013");
            teste::insereItemNF(*cx, chave("00000013"), S("000010"), D("2"), D("10"));
            exec("UPDATE PEDIDOC SET CODOPER = '007', TIPOPEDIDODEVOLUCAO = '51', CODPEDIDODEVOLUCAO = "
                 "'00000030' WHERE CODPEDIDO = '00000013'");
        }
        if (c.serial) {
            parametro("PARAFAT", "CONTROLESERIE", "S");
            exec("UPDATE PRODUTO SET CONTROLESERIE = 'S' WHERE CODPROD = '000010'");
            exec("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                 "DT_MOVIMENTO, MOVATUAL) VALUES ('SN1', '000010', '01', '51', '00000030', '00000007', "
                 "'2026-03-01', 'S')");
        }
        itens();
        ASSERT_TRUE(inclui(c.produto).aceita());
        // Reaching the quantity already tells a product the returned order never had.
        const ResultadoItem entrada = it->QuantidadeEnter();
        if (c.mensagem == naoFazParte) {
            EXPECT_EQ(entrada.texto, naoFazParte);
            EXPECT_EQ(e->opcaoItem, ModoTela::Nenhum);
            EXPECT_TRUE(entrada.zeraTecla);
            // Typed all the same, the save refuses it too.
            ASSERT_TRUE(inclui(c.produto).aceita());
        } else {
            EXPECT_TRUE(entrada.aceita()) << entrada.texto.toStdString();
        }
        it->item.quantidade.texto = QString::fromLatin1(c.quantidade);
        it->item.precoNf.texto = QString::fromLatin1(c.preco);
        it->item.ct.texto = S("000");
        const ResultadoItem r = it->PGravaItem();
        EXPECT_EQ(r.texto, c.mensagem);
        if (*c.quantidadeFica) {
            EXPECT_EQ(it->item.quantidade.texto, S(c.quantidadeFica));
            EXPECT_EQ(it->item.precoNf.texto, S(c.precoFica));
        }
        const QStringList gravado = teste::linhasTexto(
            *cx, S("SELECT CODPROD, QUANTIDADE, PRECOUNIT FROM PEDIDOI WHERE CODPEDIDO = '00000012'"));
        EXPECT_EQ(gravado, c.mensagem.isEmpty() ? QStringList{S("000010|3.0000|10.0000")} : QStringList{});
    }
}

} // namespace
