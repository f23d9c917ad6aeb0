#include "pdv/AtivacaoPdv.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/TextosAvisos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

class AtivacaoPdvTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = S("01");
        sessao.UsuarioAtual = S("JOAO");
        sessao.CodSistema = S("PST");
        sessao.DataMovAtual = S("10/03/2026");
        exec("INSERT INTO CADUSUA (USUARIO, NOME, CODVENDEDOR) VALUES ('JOAO', 'JOAO', '0002')");
    }
    void exec(const char *sql) { cx->executar(QString::fromUtf8(sql)); }
    QStringList codigos(const std::vector<OperacaoPdv> &ops)
    {
        QStringList r;
        for (const OperacaoPdv &o : ops)
            r << o.codigo;
        return r;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

// The user's authorised codes limit the list; an empty value lists every active sale, resale and
// service operation; a code that tries to change the statement is only a code nobody has.
TEST_F(AtivacaoPdvTest, OperacoesDoUsuario)
{
    for (const char *sql : {
             "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('01', 'VENDA', '2', 'S')",
             "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('05', 'REVENDA', '3', "
             "NULL)",
             "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('07', 'SERVICO', '4', 'S')",
             "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('08', 'ANTIGA', '2', 'N')",
             "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('09', 'COMPRA', '1', 'S')",
         })
        exec(sql);
    struct Caso
    {
        const char *autorizados;
        QStringList esperados; // by description
    };
    const Caso casos[] = {
        {"", {S("05"), S("07"), S("01")}},
        {"01/05", {S("05"), S("01")}},
        {" 07 / 08 ", {S("07")}}, // an inactive code stays out even when authorised
        {"01') OR (1=1", {}},
        {"01/01') OR (1=1", {S("01")}},
    };
    for (const Caso &c : casos) {
        cx->executar(S("UPDATE CADUSUA SET CODOPERCAUTORIZADOS = :C WHERE USUARIO = 'JOAO'"),
                     {{S("C"), QString::fromLatin1(c.autorizados)}});
        EXPECT_EQ(codigos(FOperacoesPdv(*cx, sessao)), c.esperados) << c.autorizados;
    }
}

TEST_F(AtivacaoPdvTest, VendedoresDaFilial)
{
    for (const char *sql : {
             "INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, CODEMPRESA, COMISSAO) VALUES ('0001', 'CARLA', "
             "'S', "
             "'01', 2)",
             "INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, CODEMPRESA) VALUES ('0002', 'ANA', 'S', NULL)",
             "INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, CODEMPRESA) VALUES ('0003', 'BIA', 'S', '02')",
             "INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, CODEMPRESA) VALUES ('0004', 'DORA', 'N', '01')",
             "INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, CODEMPRESA) VALUES ('0005', 'EVA', 'S', '')",
         })
        exec(sql);
    const auto nomes = [this] {
        QStringList r;
        for (const VendedorListaPdv &v : FVendedoresPdv(*cx, sessao))
            r << v.nome;
        return r;
    };
    exec("UPDATE PARAPDV SET FILTRARVENDEDOREMP = 'N'");
    EXPECT_EQ(nomes(), (QStringList{S("ANA"), S("BIA"), S("CARLA"), S("EVA")}));
    exec("UPDATE PARAPDV SET FILTRARVENDEDOREMP = 'S'");
    EXPECT_EQ(nomes(), (QStringList{S("ANA"), S("CARLA"), S("EVA")}));
    EXPECT_EQ(FVendedoresPdv(*cx, sessao)[1].comissao, D("2"));
}

TEST_F(AtivacaoPdvTest, ParametrosDaCriacao)
{
    exec("DELETE FROM TABPDV");
    exec("UPDATE PARAPDV SET USAVENDEDORCADUSUARIO = 'S', MOSTRAPROFISSIONAL = 'S'");
    exec("UPDATE PARAFAT SET COMISSAOVISIVEL = 1, "
         "USUARIOALTPRECO = 'ana/ Beto /', USARESERVA = 'N', GERALANTROCO = 'S', CONTACXTROCO = '1122333'");
    exec("UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = 'X', GRAVARRECEITAS = 'P', DADOSOFTALMOLOGICOSCLI = 'S'");
    exec("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1122333', 'Caixa', 'C')");
    const ParametrosCriacaoPdv p = FCarregaParametrosCriacao(*cx, sessao);
    EXPECT_EQ(p.codVendedorFixo, S("0002"));
    EXPECT_TRUE(p.comissao);
    EXPECT_TRUE(p.linhaProfissional);
    EXPECT_FALSE(p.linhaOperacao);
    EXPECT_FALSE(p.importaReserva);
    EXPECT_TRUE(p.usaReceitas);
    EXPECT_EQ(p.liquidarDocAVistaRec, S("S"));
    EXPECT_EQ(p.usuariosAltPreco, (QStringList{S("ANA"), S("BETO")}));
    EXPECT_EQ(p.qtdItensImpressao, 999);
    // A credit account cannot take the change out.
    EXPECT_EQ(teste::textosAvisos(p.avisos), QStringList{kMsgContaTroco});

    exec("UPDATE PCONTAS SET DC = 'D'");
    exec("UPDATE PARAFAT SET USARESERVA = 'S'");
    exec("INSERT INTO TABPDV (POSICAO, NOME, TAMANHO) VALUES (1, 'Qtd. De Itens', 12)");
    sessao.UsuarioAtual = S("ADMIN");
    const ParametrosCriacaoPdv q = FCarregaParametrosCriacao(*cx, sessao);
    EXPECT_TRUE(q.avisos.empty());
    EXPECT_TRUE(q.importaReserva);
    EXPECT_EQ(q.codVendedorFixo, QString()); // ADMIN has no seller
    EXPECT_EQ(q.qtdItensImpressao, 12);
}

TEST_F(AtivacaoPdvTest, ColunasAusentesAvisam)
{
    exec("ALTER TABLE PARAPDV DROP USAVENDEDORCADUSUARIO");
    exec("ALTER TABLE PARAFAT DROP ACEITARPRODUTOSREPETIDOS");
    cx = banco.conectar();
    const ParametrosCriacaoPdv p = FCarregaParametrosCriacao(*cx, sessao);
    EXPECT_EQ(
        teste::textosAvisos(p.avisos),
        (QStringList{S("Atenção!\rO Campo \"UsaVendedorCadUsuario\" não existe na tabela \"PARAPDV\"."),
                     S("Atenção!\rO Campo \"ACEITARPRODUTOSREPETIDOS\" não existe na tabela \"PARAFAT\".")}));
    EXPECT_EQ(p.codVendedorFixo, QString());
}

TEST_F(AtivacaoPdvTest, LinhaDoTipoDeVenda)
{
    exec("UPDATE PARAFAT SET INFTVENDA = 'S'");
    EXPECT_FALSE(FLinhaTipoVenda(*cx)); // no sale type registered
    exec("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO) VALUES ('0001', 'BALCAO')");
    EXPECT_TRUE(FLinhaTipoVenda(*cx));
    exec("UPDATE PARAFAT SET INFTVENDA = 'N'");
    EXPECT_FALSE(FLinhaTipoVenda(*cx));
}

// The chosen reservation of the branch: its client and seller with the seller's commission, the items
// whose products are registered; a reservation without a client is refused.
TEST_F(AtivacaoPdvTest, ReservaParaImportar)
{
    for (const char *sql : {
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'ARROZ')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000003', 'FEIJAO')",
             "INSERT INTO VENDEND (CODVENDEDOR, NOME, COMISSAO) VALUES ('0002', 'ANA', 3.5)",
             "INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODCLIENTE, CODVENDEDOR) VALUES ('00000009', "
             "'01', "
             "'00000007', '0002')",
             "INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE, PRECO) VALUES ('00000009', "
             "'000001', '0000', 2, 10.5)",
             "INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE, PRECO) VALUES ('00000009', "
             "'000002', '0000', 1, 4)",
             "INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE, PRECO) VALUES ('00000009', "
             "'000003', '0101', 3, 7)",
             "INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODVENDEDOR) VALUES ('00000010', '01', '0002')",
             "INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODCLIENTE) VALUES ('00000011', '02', "
             "'00000007')",
         })
        exec(sql);

    ReservaParaImportar r = FLeReservaParaImportar(*cx, S("01"), S("00000009"), S("0002"));
    EXPECT_TRUE(r.aceita());
    EXPECT_TRUE(r.encontrada);
    EXPECT_EQ(r.codCliente, S("00000007"));
    EXPECT_EQ(r.codVendedor, S("0002"));
    EXPECT_EQ(r.comissao, D("3.5"));
    ASSERT_EQ(r.itens.size(), 2u);
    EXPECT_EQ(r.itens[0].codProd, S("000001"));
    EXPECT_EQ(r.itens[0].quantidade, D("2"));
    EXPECT_EQ(r.itens[0].preco, D("10.5"));
    EXPECT_EQ(r.itens[1].codProd, S("000003"));
    EXPECT_EQ(r.itens[1].codGrade, S("0101"));
    EXPECT_EQ(
        teste::textosAvisos(r.avisos),
        QStringList{S("Divergencia de dados\rConsta um produto na reserva e este não está no cadastro de "
                      "produtos.")});

    // Another seller on screen: warned, the reservation's wins.
    r = FLeReservaParaImportar(*cx, S("01"), S("00000009"), S("0005"));
    EXPECT_EQ(r.codVendedor, S("0002"));
    ASSERT_FALSE(r.avisos.empty());
    EXPECT_EQ(r.avisos.front().texto,
              S("Divergência de Valores!\rO vendedor da reserva é diferente do vendedor "
                "que você já informou!\rO sistema irá considerá o vendedor da reserva."));

    r = FLeReservaParaImportar(*cx, S("01"), S("00000010"), {});
    EXPECT_TRUE(r.encontrada);
    EXPECT_EQ(r.texto,
              S("Importação Não Permitida\rA Reserva que você deseja importar não é de um cliente "
                "cadastrado!\rVocê terá que colocar uma código de cliente na Reserva\rantes de fazer a "
                "importação"));
    EXPECT_EQ(r.tipo, shell::TipoMensagem::Informacao);
    EXPECT_TRUE(r.itens.empty());

    // Another branch's reservation is not there.
    r = FLeReservaParaImportar(*cx, S("01"), S("00000011"), {});
    EXPECT_FALSE(r.encontrada);
    EXPECT_TRUE(r.aceita());
    EXPECT_TRUE(r.itens.empty());
}

} // namespace
