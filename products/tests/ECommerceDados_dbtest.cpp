#include "products/ECommerceDados.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ErroDe.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <QDate>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

using namespace produtos;

namespace {

// The branch the SKUs are numbered for.
const QString kFilial = QStringLiteral("01");

QString L(const char *s)
{
    return QString::fromUtf8(s);
}

class ECommerceDadosTest : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }

    void produto(const char *cod, const char *pai = "", const char *descricao = "CAMISA",
                 const char *preco = "10")
    {
        cx->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, CODPRODPAI, DESCRICAO, ATIVO, PRECO, PRECO2, "
                           "CODGRUPO, REFFABRICANTE, UNIDADESAIDA) VALUES (:PC, :PP, :PD, 'S', :PR, 12, "
                           "'001', :PREF, 'UN')"),
            {{QStringLiteral("PC"), L(cod)},
             {QStringLiteral("PP"), L(pai)},
             {QStringLiteral("PD"), L(descricao)},
             {QStringLiteral("PR"), D(preco)},
             {QStringLiteral("PREF"), QStringLiteral("REF") + L(cod)}});
    }
    void ecom(const char *cod, const char *status = "2", const char *titulo = "TITULO")
    {
        cx->executar(
            QStringLiteral("INSERT INTO ECOM_PRODUTO (CODPROD, TITULOPROD, STATUSINTEGRACAO, ATIVOECOM, "
                           "TIPOPRODWEB, PRESENTE) VALUES (:PC, :PT, :PS, 'S', '1', '2')"),
            {{QStringLiteral("PC"), L(cod)},
             {QStringLiteral("PT"), L(titulo)},
             {QStringLiteral("PS"), L(status)}});
    }
    QString valor(const char *sql, const char *cod)
    {
        const db::Resultado r = cx->consultar(L(sql), {{QStringLiteral("PC"), L(cod)}});
        return r.vazio() ? QStringLiteral("<nenhum>") : db::paraTexto(r.primeira().valor(0));
    }
    QString status(const char *cod)
    {
        return valor("SELECT STATUSINTEGRACAO FROM ECOM_PRODUTO WHERE CODPROD = :PC", cod);
    }
    QString ativoEcom(const char *cod)
    {
        return valor("SELECT ATIVOECOM FROM ECOM_PRODUTO WHERE CODPROD = :PC", cod);
    }
    QString ativo(const char *cod) { return valor("SELECT ATIVO FROM PRODUTO WHERE CODPROD = :PC", cod); }
    QString flag(const char *cod)
    {
        return valor("SELECT COALESCE(FLAG_REPLICACAO_ECOM, '<nulo>') FROM PRODUTO WHERE CODPROD = :PC", cod);
    }
    static QStringList codigos(const TListaInformacaoSKU &lista)
    {
        QStringList r;
        for (int i = 0; i < lista.FQuantidade(); ++i)
            r << lista.FSKU(i).CodProd;
        return r;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

} // namespace

// Without a shop row: the defaults; the first save inserts it with "2", later saves update it.
TEST_F(ECommerceDadosTest, PrimeiraGravacaoIncluiOsDadosDaLoja)
{
    produto("000001");
    TDmProdutoECommerce dm(*cx);
    TProdutoECom p;
    dm.PCarregaProduto(QStringLiteral("000001"), p);
    EXPECT_FALSE(p.TemDadosECommerce);
    EXPECT_EQ(p.TituloProd, QStringLiteral("CAMISA"));
    EXPECT_EQ(p.TipoProdWeb, TipoProdutoWeb::Produto);
    EXPECT_EQ(p.Presente, TipoPresente::Nao);
    EXPECT_EQ(p.Referencia.PrecoPor, D("10"));
    EXPECT_EQ(p.Referencia.PrecoCheio, D("12"));
    EXPECT_TRUE(p.Referencia.Ativo);
    EXPECT_FALSE(p.SKU.TemPai);

    p.TituloProd = QStringLiteral("CAMISA AZUL");
    p.DescricaoECom = S("<p>Algodão &amp; linho</p>");
    p.PesoProd = D("0.35");
    p.QtdeMaxPorVenda = 3;
    p.Presente = TipoPresente::Sim;
    p.Referencia.AtivoECom = true;
    p.Referencia.PrecoPor = D("11.5");
    p.Referencia.Ativo = false;
    shell::PIniciaTransacao(*cx);
    dm.PGravaProduto(p);
    shell::PConfirmaTransacao(*cx);
    EXPECT_EQ(status("000001"), QStringLiteral("2"));
    EXPECT_EQ(flag("000001"), QStringLiteral("*"));
    EXPECT_EQ(ativo("000001"), QStringLiteral("N"));

    TProdutoECom lido;
    dm.PCarregaProduto(QStringLiteral("000001"), lido);
    EXPECT_TRUE(lido.TemDadosECommerce);
    EXPECT_EQ(lido.TituloProd, QStringLiteral("CAMISA AZUL"));
    EXPECT_EQ(lido.DescricaoECom, S("<p>Algodão &amp; linho</p>"));
    EXPECT_EQ(lido.PesoProd, D("0.35"));
    EXPECT_EQ(lido.QtdeMaxPorVenda, 3);
    EXPECT_EQ(lido.Presente, TipoPresente::Sim);
    EXPECT_TRUE(lido.Referencia.AtivoECom);
    EXPECT_EQ(lido.Referencia.PrecoPor, D("11.5"));
    lido.Modelo = QStringLiteral("M2");
    dm.PGravaProduto(lido); // an update now, not a second row
    EXPECT_EQ(valor("SELECT MODELO FROM ECOM_PRODUTO WHERE CODPROD = :PC", "000001"), QStringLiteral("M2"));

    EXPECT_EQ(teste::erroDe([&] { dm.PCarregaProduto(QStringLiteral("999999"), p); }),
              S("Não foi encontrado nenhum produto com o código \"999999\""));
}

TEST_F(ECommerceDadosTest, TiposGuardadosNaLeitura)
{
    produto("000001");
    ecom("000001");
    TDmProdutoECommerce dm(*cx);
    const struct
    {
        const char *tipo, *presente;
        const char *erro;
        int tipoLido, presenteLido;
    } casos[] = {
        {"5", "1", "Tipo de produto web desconhecido: 5", 0, 0},
        {"1", "3", "Tipo de produto presente desconhecido: 3", 0, 0},
        {"", "", "", 0, 0}, // blank reads as not set
        {"4", "1", "", 4, 1},
    };
    for (const auto &c : casos) {
        cx->executar(QStringLiteral("UPDATE ECOM_PRODUTO SET TIPOPRODWEB = :PT, PRESENTE = :PP"),
                     {{QStringLiteral("PT"), L(c.tipo)}, {QStringLiteral("PP"), L(c.presente)}});
        TProdutoECom p;
        EXPECT_EQ(teste::erroDe([&] { dm.PCarregaProduto(QStringLiteral("000001"), p); }), L(c.erro))
            << c.tipo << c.presente;
        if (!*c.erro) {
            EXPECT_EQ(int(p.TipoProdWeb), c.tipoLido) << c.tipo;
            EXPECT_EQ(int(p.Presente), c.presenteLido) << c.presente;
        }
    }
}

// "1" (set by the synchronisation) survives the product data save, not the SKU save.
TEST_F(ECommerceDadosTest, StatusUmFicaNaGravacaoDoProdutoENaoNaDosSkus)
{
    produto("000001");
    ecom("000001", "1");
    TDmProdutoECommerce dm(*cx);
    TProdutoECom p;
    dm.PCarregaProduto(QStringLiteral("000001"), p);
    EXPECT_TRUE(p.StatusIntegracaoUm);
    shell::PIniciaTransacao(*cx);
    dm.PGravaProduto(p);
    EXPECT_EQ(status("000001"), QStringLiteral("1"));
    TListaInformacaoSKU lista;
    dm.PCarregaSKUs(QStringLiteral("000001"), lista);
    lista.FSKU(0).CorSKU = QStringLiteral(" AZUL ");
    dm.PGravaSKUs(lista, kFilial);
    shell::PConfirmaTransacao(*cx);
    EXPECT_EQ(status("000001"), QStringLiteral("2"));
    EXPECT_EQ(valor("SELECT CORSKU FROM ECOM_PRODUTO WHERE CODPROD = :PC", "000001"), QStringLiteral("AZUL"));
}

TEST_F(ECommerceDadosTest, ArvoreEmProfundidadeELaco)
{
    produto("000010");
    produto("000011", "000010"); // C1
    produto("000012", "000010"); // C2
    produto("000013", "000011"); // D1
    produto("000014", "000011"); // D2
    ecom("000011");
    TDmProdutoECommerce dm(*cx);
    TListaInformacaoSKU lista;
    dm.PCarregaSKUs(QStringLiteral("000010"), lista);
    EXPECT_EQ(codigos(lista), (QStringList{"000010", "000011", "000013", "000014", "000012"}));
    EXPECT_FALSE(lista.FSKU(0).TemPai);
    EXPECT_TRUE(lista.FSKU(1).TemPai);
    EXPECT_EQ(lista.FSKU(2).CodProdPai, QStringLiteral("000011"));
    EXPECT_TRUE(lista.FSKU(1).TemDadosECommerce);
    EXPECT_FALSE(lista.FSKU(2).TemDadosECommerce);
    dm.PCarregaSKUs(QStringLiteral("000011"), lista); // a subtree, the list emptied first
    EXPECT_EQ(codigos(lista), (QStringList{"000011", "000013", "000014"}));

    // Mutual parents: either start names itself.
    produto("000020", "000021");
    produto("000021", "000020");
    for (const char *inicio : {"000020", "000021"})
        EXPECT_EQ(
            teste::erroDe([&] { dm.PCarregaSKUs(L(inicio), lista); }),
            S("Detectado loop na hierarquia pai-filho do produto %1. Favor entrar em contato com o suporte "
              "técnico.")
                .arg(L(inicio)))
            << inicio;
    produto("000030", "000030"); // its own parent
    EXPECT_FALSE(teste::erroDe([&] { dm.PCarregaSKUs(QStringLiteral("000030"), lista); }).isEmpty());
}

// A new SKU copies its parent under the installation's next code.
TEST_F(ECommerceDadosTest, NovoSkuCopiaOPaiComCodigoDaNumeracao)
{
    cx->executarDireto(
        QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('03', 'F3') "
                       "MATCHING (CODEMPRESA)"));
    produto("000100", "", "TENIS", "99.9");
    cx->executarDireto(
        QStringLiteral("UPDATE PRODUTO SET ALIQICMSREG00 = 18, CODCLASFIS = '12', DT_CADASTRO = "
                       "'2020-01-01' WHERE CODPROD = '000100'"));
    ecom("000100", "2", "TENIS CORRIDA");
    cx->executarDireto(QStringLiteral("UPDATE ECOM_PRODUTO SET TAMANHOSKU = '40', PESOPROD = 1.2"));
    const struct
    {
        const char *modo, *filial, *codigo;
    } casos[] = {
        {"S", "03", "030001"},
        {"E", "03", "300001"},
        {"M", "03", "000101"}, // typed codes: the highest plus one
        {"", "01", "000101"},
    };
    for (const auto &c : casos) {
        cx->executarDireto(QStringLiteral("DELETE FROM ECOM_PRODUTO WHERE CODPROD <> '000100'"));
        cx->executarDireto(QStringLiteral("DELETE FROM PRODUTO WHERE CODPROD <> '000100'"));
        cx->executarDireto(QStringLiteral("DELETE FROM NPRODUTOS"));
        cx->executar(QStringLiteral("UPDATE PARACAD SET CODEMPRESAPROD = :PM"),
                     {{QStringLiteral("PM"), L(c.modo)}});
        TDmProdutoECommerce dm(*cx);
        TListaInformacaoSKU lista;
        dm.PCarregaSKUs(QStringLiteral("000100"), lista);
        TInformacaoSKU novo;
        novo.CodProd = TInformacaoSKU::codigoNovo();
        novo.CodProdPai = QStringLiteral("000100");
        novo.TemPai = true;
        novo.RefFabricante = QStringLiteral("TEN-41");
        novo.PrecoPor = D("89.9");
        novo.TamanhoSKU = QStringLiteral("41");
        novo.Ativo = true;
        lista.PAdiciona(novo);
        db::Transacao t(*cx);
        dm.PGravaSKUs(lista, L(c.filial));
        t.confirmar();
        const QString cod = lista.FSKU(1).CodProd;
        EXPECT_EQ(cod, L(c.codigo)) << c.modo;
        const db::Linha p =
            cx->consultar(
                  QStringLiteral("SELECT P.*, E.TITULOPROD, E.TAMANHOSKU, E.PESOPROD AS PESOECOM, "
                                 "E.STATUSINTEGRACAO FROM PRODUTO P JOIN ECOM_PRODUTO E ON E.CODPROD = "
                                 "P.CODPROD WHERE P.CODPROD = :PC"),
                  {{QStringLiteral("PC"), cod}})
                .primeira();
        EXPECT_EQ(p.texto(u"DESCRICAO"), QStringLiteral("TENIS"));
        EXPECT_EQ(p.texto(u"REFERENCIA"), cod);
        EXPECT_EQ(p.texto(u"REFFABRICANTE"), QStringLiteral("TEN-41"));
        EXPECT_EQ(p.texto(u"CODPRODPAI"), QStringLiteral("000100"));
        EXPECT_EQ(p.decimal(u"PRECO"), D("89.9"));
        EXPECT_EQ(p.decimal(u"PRECO2"), D("12"));
        EXPECT_EQ(p.decimal(u"ALIQICMSREG00"), D("18"));
        EXPECT_EQ(p.texto(u"CODCLASFIS"), QStringLiteral("12"));
        EXPECT_EQ(p.texto(u"UNIDADESAIDA"), QStringLiteral("UN"));
        EXPECT_EQ(p.data(u"DT_CADASTRO"), QDate::currentDate());
        EXPECT_EQ(p.texto(u"FLAG_REPLICACAO_ECOM"), QStringLiteral("*"));
        EXPECT_EQ(p.texto(u"TITULOPROD"), QStringLiteral("TENIS CORRIDA"));
        EXPECT_EQ(p.decimal(u"PESOECOM"), D("1.2"));
        EXPECT_EQ(p.texto(u"TAMANHOSKU"), QStringLiteral("41"));
        EXPECT_EQ(p.texto(u"STATUSINTEGRACAO"), QStringLiteral("2"));
    }
}

// A tree member without a shop row keeps the characteristics typed for it.
TEST_F(ECommerceDadosTest, SkuSemLinhaDaLojaGanhaUma)
{
    produto("000001");
    produto("000002", "000001");
    ecom("000001");
    TDmProdutoECommerce dm(*cx);
    TListaInformacaoSKU lista;
    dm.PCarregaSKUs(QStringLiteral("000001"), lista);
    lista.FSKU(1).CorSKU = QStringLiteral("VERDE");
    lista.FSKU(1).Ativo = false;
    lista.FSKU(1).PrecoPor = D("7.25");
    db::Transacao t(*cx);
    dm.PGravaSKUs(lista, kFilial);
    t.confirmar();
    EXPECT_EQ(valor("SELECT CORSKU FROM ECOM_PRODUTO WHERE CODPROD = :PC", "000002"),
              QStringLiteral("VERDE"));
    EXPECT_EQ(ativo("000002"), QStringLiteral("N"));
    EXPECT_EQ(valor("SELECT PRECO FROM PRODUTO WHERE CODPROD = :PC", "000002"), QStringLiteral("7.2500"));
}

TEST_F(ECommerceDadosTest, ExclusaoDesativacaoERemocaoRemota)
{
    produto("000001");
    produto("000002", "000001");
    produto("000003");
    for (const char *c : {"000001", "000002", "000003"})
        ecom(c);
    cx->executarDireto(
        QStringLiteral("INSERT INTO ECOM_SINCRONIZACAO (TABELA, CHAVE, EXCLUSAO_REMOTA) VALUES "
                       "('PRODUTO', '000003', 'N')"));
    cx->executarDireto(
        QStringLiteral("INSERT INTO ECOM_SINCRONIZACAO (TABELA, CHAVE, EXCLUSAO_REMOTA) VALUES "
                       "('PRODUTO', '000002', 'N')"));
    TDmProdutoECommerce dm(*cx);
    EXPECT_TRUE(dm.FTemFilhos(QStringLiteral("000001")));
    EXPECT_FALSE(dm.FTemFilhos(QStringLiteral("000002")));

    dm.PExcluiProdutoECom(QStringLiteral("000001")); // with children: only deactivated
    EXPECT_EQ(ativoEcom("000001"), QStringLiteral("S"));
    EXPECT_EQ(ativo("000001"), QStringLiteral("N"));
    dm.PExcluiProdutoECom(QStringLiteral("000002"));
    EXPECT_EQ(ativoEcom("000002"), QStringLiteral("<nenhum>"));
    EXPECT_EQ(ativo("000002"), QStringLiteral("N"));

    dm.PMarcaExclusaoRemota(QStringLiteral("000003"));
    EXPECT_EQ(ativo("000003"), QStringLiteral("N"));
    EXPECT_EQ(valor("SELECT EXCLUSAO_REMOTA FROM ECOM_SINCRONIZACAO WHERE CHAVE = :PC", "000003"),
              QStringLiteral("S"));
    EXPECT_EQ(valor("SELECT EXCLUSAO_REMOTA FROM ECOM_SINCRONIZACAO WHERE CHAVE = :PC", "000002"),
              QStringLiteral("N"));

    dm.PDesativaProdutoECom(QStringLiteral("000003"));
    EXPECT_EQ(ativoEcom("000003"), QStringLiteral("N"));
}

TEST_F(ECommerceDadosTest, ConsultasEAvisoDeDesativacao)
{
    produto("000001");
    produto("000002", "000001");
    produto("000003");
    TDmProdutoECommerce dm(*cx);
    EXPECT_TRUE(dm.FProdutoAtivo(QStringLiteral("000001")));
    EXPECT_FALSE(dm.FProdutoAtivo(QStringLiteral("999999")));
    EXPECT_EQ(dm.FCodProdPorRefFabricante(QStringLiteral("REF000002")), QStringLiteral("000002"));
    EXPECT_EQ(dm.FCodProdPorRefFabricante(QStringLiteral("REF' OR '1'='1")), QString());
    const struct
    {
        const char *cod;
        bool novoAtivo;
        const char *inicio; // of the notice; empty: none
    } casos[] = {
        {"000001", false, "Você está desativando um produto com filhos."},
        {"000001", true, ""},  // no change
        {"000003", false, ""}, // no children
    };
    for (const auto &c : casos)
        EXPECT_EQ(dm.FAvisoDesativacao(L(c.cod), c.novoAtivo).left(int(S(c.inicio).size())), S(c.inicio))
            << c.cod;
    cx->executarDireto(QStringLiteral("UPDATE PRODUTO SET ATIVO = 'N' WHERE CODPROD = '000001'"));
    EXPECT_TRUE(dm.FAvisoDesativacao(QStringLiteral("000001"), true).startsWith(S("Você está reativando")));
}

TEST_F(ECommerceDadosTest, PesquisaPorDescricaoOuTituloComFilhosAposOPai)
{
    produto("000005", "", "BOLA");
    produto("000001", "000005", "BOLA AZUL");
    produto("000009", "", "CHUTEIRA");
    produto("000002", "", "BOLA 50%");
    for (const char *c : {"000005", "000001", "000002"})
        ecom(c);
    ecom("000009", "2", "CHUTEIRA PARA BOLA");
    TDmProdutoECommerce dm(*cx);
    const struct
    {
        const char *filtro;
        QStringList codigos;
    } casos[] = {
        {"BOLA", {"000002", "000005", "000001", "000009"}},
        {"bola", {}},      // case as typed
        {"%", {"000002"}}, // the text itself, no wildcard
        {"' OR ''='", {}},
        {"", {"000002", "000005", "000001", "000009"}},
    };
    for (const auto &c : casos) {
        std::vector<ProdutoListadoECom> r;
        dm.PPesquisaProdutos(L(c.filtro), r);
        QStringList cods;
        for (const auto &p : r)
            cods << p.CodProd;
        EXPECT_EQ(cods, c.codigos) << c.filtro;
    }
    std::vector<ProdutoListadoECom> r(1); // appended, not emptied first
    dm.PPesquisaProdutos(QStringLiteral("CHUTEIRA"), r);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].TituloProd, QStringLiteral("CHUTEIRA PARA BOLA"));
    EXPECT_EQ(r[1].PrecoCheio, D("12"));
}

TEST_F(ECommerceDadosTest, ReplicacaoDepoisDaGravacao)
{
    produto("000001");
    produto("000002", "000001");
    cx->executarDireto(QStringLiteral("UPDATE PRODUTO SET FLAG_REPLICACAO_ECOM = '*'"));
    TDmProdutoECommerce dm(*cx);
    for (const char *c : {"000001", "000002"}) {
        TProdutoECom p;
        dm.PCarregaProduto(L(c), p);
        dm.PReplicaFilhos(p);
        EXPECT_EQ(flag(c), QString()) << c;
    }
}

// The form's one save: the product, its values, the SKUs, the shop deactivation of its own
// subtree, the replication; inside the caller's transaction.
TEST_F(ECommerceDadosTest, GravacaoDoFormularioDesativaSoAPropriaSubarvore)
{
    produto("000010");
    produto("000011", "000010"); // C1
    produto("000013", "000011"); // D1 under C1
    produto("000012", "000010"); // C2
    for (const char *c : {"000010", "000011", "000012", "000013"})
        ecom(c);
    TDmProdutoECommerce dm(*cx);
    TProdutoECom p;
    dm.PCarregaProduto(QStringLiteral("000011"), p);
    p.Referencia.AtivoECom = false;
    TListaInformacaoSKU arvore;
    dm.PCarregaSKUs(QStringLiteral("000010"), arvore); // the root's tree, as the form reads it
    TInformacaoSKU novo;
    novo.CodProd = TInformacaoSKU::codigoNovo();
    novo.CodProdPai = QStringLiteral("000010");
    novo.RefFabricante = QStringLiteral("NOVO");
    novo.Ativo = true;
    arvore.PAdiciona(novo);
    TListaEComDadoCaracteGrupo caracteristicas;

    EXPECT_THROW(PGravaDadosECommerce(*cx, kFilial, p, caracteristicas, &arvore),
                 db::ErroUso); // no transaction
    db::Transacao t(*cx);
    const ResultadoGravacaoECom r = PGravaDadosECommerce(*cx, kFilial, p, caracteristicas, &arvore);
    t.confirmar();
    EXPECT_EQ(ativoEcom("000011"), QStringLiteral("N"));
    EXPECT_EQ(ativoEcom("000013"), QStringLiteral("N"));
    EXPECT_EQ(ativoEcom("000010"), QStringLiteral("S"));
    EXPECT_EQ(ativoEcom("000012"), QStringLiteral("S"));
    EXPECT_EQ(r.quantidadeSkus, 5);
    EXPECT_EQ(r.atualizados.size(), 4);
    EXPECT_EQ(r.incluidos, (QStringList{QStringLiteral("000014 (NOVO)")}));
    EXPECT_EQ(flag("000011"), QString()); // a child: through the replication procedure
    EXPECT_TRUE(
        FMensagemGravacao(QStringLiteral("000011"), true, r).endsWith(S("\rSKU's incluídos: 000014 (NOVO)")));
}

// A failed save leaves the lists as typed: new SKUs still "*", so a retry creates them.
TEST_F(ECommerceDadosTest, FalhaDesfazENaoPerdeOsSkusNovos)
{
    produto("000010");
    ecom("000010");
    TDmProdutoECommerce dm(*cx);
    TProdutoECom p;
    dm.PCarregaProduto(QStringLiteral("000010"), p);
    TListaInformacaoSKU arvore;
    dm.PCarregaSKUs(QStringLiteral("000010"), arvore);
    for (const char *pai : {"000010", "999999"}) { // the second's parent does not exist
        TInformacaoSKU s;
        s.CodProd = TInformacaoSKU::codigoNovo();
        s.CodProdPai = L(pai);
        arvore.PAdiciona(s);
    }
    TListaEComDadoCaracteGrupo caracteristicas;
    {
        db::Transacao t(*cx);
        EXPECT_EQ(teste::erroDe([&] { PGravaDadosECommerce(*cx, kFilial, p, caracteristicas, &arvore); }),
                  S("Não foi encontrado nenhum produto com o código \"999999\""));
    }
    EXPECT_EQ(codigos(arvore), (QStringList{"000010", "*", "*"}));
    EXPECT_TRUE(arvore.FSKU(0).TemDadosECommerce);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PRODUTO WHERE CODPRODPAI = :PC", "000010"), QStringLiteral("0"));
    arvore.FSKU(2).CodProdPai = QStringLiteral("000010");
    db::Transacao t(*cx);
    PGravaDadosECommerce(*cx, kFilial, p, caracteristicas, &arvore);
    t.confirmar();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PRODUTO WHERE CODPRODPAI = :PC", "000010"), QStringLiteral("2"));
}

// What each child process of the test below does; skipped when run on its own.
TEST(ECommerceSkusConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto c = teste::conexaoDoFilho();
    const int filho = teste::numeroDoFilho();
    TDmProdutoECommerce dm(*c);
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        TListaInformacaoSKU lista;
        TInformacaoSKU s;
        s.CodProd = TInformacaoSKU::codigoNovo();
        s.CodProdPai = QStringLiteral("009000");
        s.RefFabricante = QStringLiteral("F%1-%2").arg(filho).arg(i);
        lista.PAdiciona(s);
        db::Transacao t(*c);
        EXPECT_NO_THROW(dm.PGravaSKUs(lista, kFilial));
        t.confirmar();
    }
}

// Workstations creating SKUs at once: every one gets its own code, in both numberings.
TEST(ECommerceSkusConcorrentes, VariosProcessosPeloServidor)
{
    TESTE_SO_PELO_SERVIDOR();
    constexpr int kProcessos = 4, kSkus = 10;
    for (const char *modo : {"S", ""}) {
        teste::BancoTeste banco;
        auto c = banco.conectar();
        c->executar(QStringLiteral("UPDATE PARACAD SET CODEMPRESAPROD = :PM"),
                    {{QStringLiteral("PM"), L(modo)}});
        c->executarDireto(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO) VALUES ('009000', 'PAI', "
                           "'S')"));
        c->executarDireto(
            QStringLiteral("INSERT INTO ECOM_PRODUTO (CODPROD, TITULOPROD) VALUES ('009000', 'PAI')"));
        teste::rodaFilhos(QStringLiteral("ECommerceSkusConcorrentes.ProcessoFilho"), banco.parametros().banco,
                          kProcessos, kSkus);
        const db::Linha r =
            c->consultar(
                 QStringLiteral("SELECT COUNT(*) AS N, COUNT(DISTINCT P.CODPROD) AS D, COUNT(E.CODPROD) AS E "
                                "FROM PRODUTO P LEFT JOIN ECOM_PRODUTO E ON E.CODPROD = P.CODPROD WHERE "
                                "P.CODPRODPAI = '009000'"))
                .primeira();
        EXPECT_EQ(r.inteiro(u"N"), kProcessos * kSkus) << modo;
        EXPECT_EQ(r.inteiro(u"D"), kProcessos * kSkus) << modo;
        EXPECT_EQ(r.inteiro(u"E"), kProcessos * kSkus) << modo;
    }
}

// What another workstation changed since the loading does not swallow this save.
TEST_F(ECommerceDadosTest, GravacaoDepoisDeOutraEstacaoMexer)
{
    produto("000001");
    produto("000002", "000001");
    ecom("000001");
    TDmProdutoECommerce dm(*cx);
    TProdutoECom p;
    dm.PCarregaProduto(QStringLiteral("000001"), p);
    TListaInformacaoSKU lista;
    dm.PCarregaSKUs(QStringLiteral("000001"), lista);
    auto outra = banco.conectar();
    outra->executarDireto(QStringLiteral("DELETE FROM ECOM_PRODUTO WHERE CODPROD = '000001'"));
    p.TituloProd = QStringLiteral("NOVO TITULO");
    {
        db::Transacao t(*cx);
        dm.PGravaProduto(p); // its shop row was removed: written again
        t.confirmar();
    }
    EXPECT_EQ(valor("SELECT TITULOPROD FROM ECOM_PRODUTO WHERE CODPROD = :PC", "000001"),
              QStringLiteral("NOVO TITULO"));

    outra->executarDireto(QStringLiteral("DELETE FROM PRODUTO WHERE CODPROD = '000002'"));
    db::Transacao t(*cx);
    EXPECT_EQ(teste::erroDe([&] { dm.PGravaSKUs(lista, kFilial); }),
              S("Não foi encontrado nenhum produto com o código \"000002\""));
}

// Two workstations giving the same product its first shop row: the second waits for the first,
// then updates the row instead of failing on the key.
TEST_F(ECommerceDadosTest, DuasEstacoesIncluindoOsDadosDoMesmoProduto)
{
    produto("000001");
    auto a = banco.conectar(), b = banco.conectar();
    TDmProdutoECommerce dmA(*a), dmB(*b);
    TProdutoECom pa, pb;
    dmA.PCarregaProduto(QStringLiteral("000001"), pa);
    dmB.PCarregaProduto(QStringLiteral("000001"), pb);
    pa.TituloProd = QStringLiteral("DE A");
    pb.TituloProd = QStringLiteral("DE B");
    a->iniciarTransacao();
    dmA.PGravaDadosECom(pa);
    std::atomic<bool> terminou = false;
    QString falha;
    std::thread t([&] {
        try {
            db::Transacao tb(*b);
            dmB.PGravaDadosECom(pb);
            tb.confirmar();
        } catch (const std::exception &e) {
            falha = QString::fromUtf8(e.what());
        }
        terminou = true;
    });
    // A commits once B's insert is held by A's row.
    EXPECT_TRUE(teste::FOutraConexaoEspera(banco, QStringLiteral("INSERT INTO ECOM_PRODUTO"), 20000));
    EXPECT_FALSE(terminou); // B really waited on A
    a->confirmarTransacao();
    t.join();
    EXPECT_EQ(falha, QString());
    EXPECT_EQ(valor("SELECT TITULOPROD FROM ECOM_PRODUTO WHERE CODPROD = :PC", "000001"),
              QStringLiteral("DE B"));
}
