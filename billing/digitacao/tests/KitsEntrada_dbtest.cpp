#include "billing/digitacao/AlteraKit.h"
#include "billing/digitacao/KitsEntrada.h"
#include "billing/digitacao/LiberacaoEntrada.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "security/SenhaLiberacao.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"

using faturamento::GravacaoKit;
using faturamento::ItemKit;
using faturamento::PrecoKit;

namespace {

// Kit 000500: two of 000501, one of 000502 and one service 000503 per kit; the order 00000001
// sells two kits.
class Kits : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        teste::BancoEntrada::SetUp();
        produto("000500", "KIT FERRAMENTAS", 100, "P");
        produto("000501", "CHAVE", 10, "P");
        produto("000502", "ALICATE", 20, "P");
        produto("000503", "MONTAGEM", 5, "S");
        exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000500', '000501', 2)");
        exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000500', '000502', 1)");
        exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000500', '000503', 1)");
        estoque("000501", 10);
        estoque("000502", 10);
        estoque("000503", 0);
        pedido("00000001");
        teste::insereItemNF(*cx, chave("00000001"), S("000500"), 2, 100);
    }
    void produto(const char *cod, const char *descricao, int preco, const char *tipo)
    {
        exec(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, PRECO, PRECO2, TIPOPROD, UNIDADESAIDA, ATIVO) VALUES "
              "(:C, :D, :P, :P2, :T, 'UN', 'S')"),
            {{S("C"), QString::fromLatin1(cod)},
             {S("D"), QString::fromLatin1(descricao)},
             {S("P"), preco},
             {S("P2"), preco * 2},
             {S("T"), QString::fromLatin1(tipo)}});
    }
    void estoque(const char *cod, int quantidade)
    {
        exec(S("UPDATE OR INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE, PRECOCUSTO) VALUES "
               "('01', "
               ":C, '0000', :Q, 3) MATCHING (CODEMPRESA, CODPROD, CODGRADE)"),
             {{S("C"), QString::fromLatin1(cod)}, {S("Q"), quantidade}});
    }
    GravacaoKit gravacao(bool altera = false) const
    {
        GravacaoKit g;
        g.codEmpresa = S("01");
        g.tipoPedido = S("51");
        g.codPedido = S("00000001");
        g.codKit = S("000500");
        g.quantidade = 2;
        g.alteraComponentes = altera;
        g.preco = PrecoKit{S("01"), S("N"), 1};
        return g;
    }
    QStringList baixaNf()
    {
        return teste::linhasTexto(*cx,
                                  S("SELECT CODPROD, QUANTIDADE, PRECOVENDA, PRECOCUSTO, UNIDADESAIDA FROM "
                                    "BAIXANF ORDER BY CODPROD"));
    }
    ItemKit item(shell::ModoTela opcao = shell::ModoTela::Inclusao) const
    {
        return ItemKit{S("01"), S("00000001"), S("000500"), opcao, Decimal(2)};
    }
};

TEST_F(Kits, SoCodigoDeSeisComKitPadraoEKit)
{
    EXPECT_TRUE(faturamento::FEhKit(*cx, S("000500")));
    EXPECT_FALSE(faturamento::FEhKit(*cx, S("000501")));
    EXPECT_FALSE(faturamento::FEhKit(*cx, S("0005001")));
    EXPECT_TRUE(faturamento::FLocalizaComponentesKit(*cx, S("0005001"), PrecoKit{}).empty());
    const auto c = faturamento::FLocalizaComponentesKit(*cx, S("000500"), PrecoKit{S("01"), S("N"), 2});
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].preco, Decimal(20)); // PRECO2
}

TEST_F(Kits, ColunaDePrecoDeUmaListaFixa)
{
    const std::pair<int, const char *> casos[] = {{1, "PRECO"},  {2, "PRECO2"}, {3, "PRECO3"},
                                                  {4, "PRECO4"}, {9, "PRECO4"}, {0, "PRECO4"}};
    for (const auto &[n, coluna] : casos)
        EXPECT_EQ(faturamento::PCampoPrecoKit(n), QString::fromLatin1(coluna)) << n;
    EXPECT_EQ(faturamento::FModoPrecoKit(*cx), 1);
    parametro("PARAPDV", "PRECOKIT", db::Valor(3));
    EXPECT_EQ(faturamento::FModoPrecoKit(*cx), 3);
}

TEST_F(Kits, BotaoDuasVezesGuardaUmKitComPrecosAtuais)
{
    parametro("PARANF", "ALTERACOMPONENTESKIT", "S");
    estoque::TColecaoKit colecao;
    int chamadas = 0;
    bool editavel = false;
    const auto editor = [&](estoque::TKit &kit, bool pode) {
        ++chamadas;
        editavel = pode;
        kit.FRetornaComponentes()->item(0)->PAtribuiQuantidade(Decimal(5));
        return true;
    };
    const PrecoKit preco{S("01"), S("N"), 1};
    ASSERT_TRUE(faturamento::PMontaKitItem(*cx, colecao, item(), preco, editor));
    EXPECT_TRUE(editavel);
    exec("UPDATE PRODUTO SET PRECO = 11 WHERE CODPROD = '000501'");
    ASSERT_TRUE(faturamento::PMontaKitItem(*cx, colecao, item(), preco, editor));
    EXPECT_EQ(chamadas, 2);
    ASSERT_EQ(colecao.quantidade(), 1);
    const estoque::TComponenteKit &chave = *colecao.FRetornaKit(0)->FRetornaComponentes()->item(0);
    EXPECT_EQ(chave.FRetornaPreco(), Decimal(11));
    estoque::TColecaoKit outra;
    EXPECT_FALSE(faturamento::PMontaKitItem(
        *cx, outra, ItemKit{S("01"), S("00000001"), S("000501"), shell::ModoTela::Inclusao, Decimal()}, preco,
        editor));
    EXPECT_EQ(outra.quantidade(), 0);
    // Only in options "I" and "A" with the setting may the components change.
    faturamento::PMontaKitItem(*cx, colecao, item(shell::ModoTela::Consulta), preco, editor);
    EXPECT_FALSE(editavel);
}

TEST_F(Kits, AlteracaoTomaAsQuantidadesVendidasPorKit)
{
    estoque::TColecaoKit colecao;
    const PrecoKit preco{S("01"), S("N"), 1};
    faturamento::PMontaKitItem(*cx, colecao, item(), preco, {});
    faturamento::PGravaComponentesKit(*cx, &colecao, gravacao());
    // The sold 4 of 000501 are 2 per kit of the two sold; a stored quantity that is not the current
    // one stays.
    colecao.FRetornaKit(0)->FRetornaComponentes()->item(0)->PAtribuiQuantidade(Decimal(4));
    colecao.FRetornaKit(0)->FRetornaComponentes()->item(1)->PAtribuiQuantidade(Decimal(7));
    faturamento::PMontaKitItem(*cx, colecao, item(shell::ModoTela::Alteracao), preco, {});
    const estoque::TComponentesKit &l = *colecao.FRetornaKit(0)->FRetornaComponentes();
    EXPECT_EQ(l.item(0)->FRetornaQuantidade(), Decimal(2));
    EXPECT_EQ(l.item(1)->FRetornaQuantidade(), Decimal(7));
}

TEST_F(Kits, GravaUmaLinhaPorComponenteParaOItemTodo)
{
    faturamento::PGravaComponentesKit(*cx, nullptr, gravacao());
    EXPECT_EQ(baixaNf(),
              (QStringList{S("000501|4.0000|10.0000|3.0000|UN"), S("000502|2.0000|20.0000|3.0000|UN"),
                           S("000503|2.0000|5.0000|3.0000|UN")}));
    // Rewritten from the collection as the dialog left it, the register's quantities kept while the
    // setting forbids changing them.
    estoque::TColecaoKit colecao;
    faturamento::PMontaKitItem(*cx, colecao, item(), gravacao().preco, {});
    colecao.FRetornaKit(0)->FRetornaComponentes()->item(0)->PAtribuiQuantidade(Decimal(3));
    faturamento::PRegravaComponentesKit(*cx, &colecao, gravacao(false));
    EXPECT_EQ(baixaNf().value(0), S("000501|4.0000|10.0000|3.0000|UN"));
    faturamento::PRegravaComponentesKit(*cx, &colecao, gravacao(true));
    EXPECT_EQ(baixaNf().value(0), S("000501|6.0000|10.0000|3.0000|UN"));
    EXPECT_EQ(baixaNf().size(), 3);
    faturamento::PExcluiComponentesKit(*cx, S("01"), S("00000001"), S("000500"), S("51"));
    EXPECT_TRUE(baixaNf().isEmpty());
}

TEST_F(Kits, KitSemComponentesRecusaAGravacao)
{
    estoque::TColecaoKit colecao;
    auto kit = std::make_unique<estoque::TKit>();
    kit->PAtribuiCodKit(S("000500"));
    kit->PAtribuiComponentes(std::make_unique<estoque::TComponentesKit>());
    colecao.adiciona(std::move(kit));
    try {
        faturamento::PGravaComponentesKit(*cx, &colecao, gravacao(true));
        FAIL();
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Não há itens selecionados para o kit 000500."));
    }
}

TEST_F(Kits, CarregaOKitComoVendido)
{
    faturamento::PGravaComponentesKit(*cx, nullptr, gravacao());
    std::unique_ptr<estoque::TColecaoKit> colecao;
    faturamento::PCarregaKitItem(*cx, colecao, S("01"), S("00000001"), S("000500"));
    ASSERT_TRUE(colecao);
    ASSERT_EQ(colecao->quantidade(), 1);
    EXPECT_EQ(colecao->FRetornaKit(0)->FRetornaComponentes()->quantidade(), 3);
    EXPECT_EQ(colecao->FRetornaKit(0)->FRetornaComponentes()->item(1)->FRetornaQuantidade(), Decimal(2));
    std::unique_ptr<estoque::TColecaoKit> nenhum;
    faturamento::PCarregaKitItem(*cx, nenhum, S("01"), S("00000001"), S("000501"));
    EXPECT_FALSE(nenhum);
    // 10 of 000501 make 2 whole kits of 4; the service 000503, without stock, limits nothing.
    EXPECT_EQ(faturamento::FEstoqueKit(*cx, colecao.get(), S("000500"), S("01")), std::optional<Decimal>(2));
}

struct CasoEstoqueKit
{
    const char *acao;
    const char *senha; // typed at the prompt; null: not asked yet
    int avisos;
    bool recusa, pedeLiberacao;
};

TEST_F(Kits, EstoqueDosComponentesAntesDeFaturar)
{
    // Both goods components short (4 and 2 needed, 1 in stock); the service never counts.
    faturamento::PGravaComponentesKit(*cx, nullptr, gravacao());
    estoque("000501", 1);
    estoque("000502", 1);
    seguranca::PDefineSenhaLiberacao(*cx, S("LIB1"));
    const CasoEstoqueKit casos[] = {
        {"A", nullptr, 2, false, false}, {"B", nullptr, 0, true, false}, {"I", nullptr, 0, false, false},
        {"S", "LIB1", 0, false, false},  {"S", "ERRADA", 0, true, true}, {"S", nullptr, 0, true, true},
    };
    for (const CasoEstoqueKit &c : casos) {
        SCOPED_TRACE(std::string(c.acao) + " " + (c.senha ? c.senha : "-"));
        parametro("PARATLM", "ACAONFSEMESTOQUE", c.acao);
        const shell::Recusa r = faturamento::FEstoqueKitsPedido(
            *cx, S("01"), S("51"), S("00000007"), S("00000001"),
            c.senha ? std::optional(QString::fromLatin1(c.senha)) : std::nullopt);
        EXPECT_EQ(int(r.avisos.size()), c.avisos);
        EXPECT_EQ(r.recusada(), c.recusa);
        EXPECT_EQ(r.campo == faturamento::kCampoSenhaLiberacao, c.pedeLiberacao);
        if (QString::fromLatin1(c.acao) == S("B")) {
            EXPECT_EQ(r.texto,
                      S("O estoque do componente 000501 - CHAVE do KIT não é suficiente para compor todo "
                        "o KIT. O KIT não poderá ser informado."));
        }
        if (c.pedeLiberacao) {
            EXPECT_EQ(r.texto, S("O estoque do componente 000501 - CHAVE do KIT não é suficiente para compor "
                                 "todo o KIT. Informe a senha para que o KIT possa ser utilizado."));
        }
    }
    // Covered components pass whatever the setting.
    estoque("000501", 4);
    estoque("000502", 2);
    parametro("PARATLM", "ACAONFSEMESTOQUE", "B");
    EXPECT_TRUE(
        faturamento::FEstoqueKitsPedido(*cx, S("01"), S("51"), S("00000007"), S("00000001"), {}).aceita());
}

} // namespace

namespace {

using faturamento::ModeloAlteraKit;

class EditorKit : public Kits
{
protected:
    ModeloAlteraKit editor(bool editavel = true)
    {
        return ModeloAlteraKit(*cx, S("000500"),
                               {{S("000501"), S("CHAVE"), 2, 10},
                                {S("000502"), S("ALICATE"), 1, 20},
                                {S("000503"), S("MONTAGEM"), 1, 5}},
                               editavel);
    }
};

struct CasoComponente
{
    const char *nome;
    const char *preparo; // SQL run first; empty: none
    const char *codigo;
    const char *texto; // empty: accepted
    bool limpa;
};

TEST_F(EditorKit, ComponenteDigitado)
{
    const CasoComponente casos[] = {
        {"o próprio kit", "", "500", "Produto não pode ser o mesmo produto do kit.", true},
        {"inexistente", "", "999", "Produto não encontrado.", false},
        {"inativo", "UPDATE PRODUTO SET ATIVO = 'N' WHERE CODPROD = '000600'", "600",
         "Produto não encontrado.", false},
        {"bloqueado", "UPDATE PRODUTO SET PRODBLOQUEADO = 'S' WHERE CODPROD = '000600'", "600",
         "Produto bloqueado para venda.", true},
        {"com grade", "UPDATE PRODUTO SET GRADE = 1 WHERE CODPROD = '000600'", "600",
         "Este produto controla grade e não poderá fazer parte da composição de um kit.", true},
        {"com série", "UPDATE PRODUTO SET CONTROLESERIE = 'S' WHERE CODPROD = '000600'", "600",
         "Este produto controla série e não poderá fazer parte da composição de um kit.", true},
        {"com lote", "UPDATE PRODUTO SET CONTROLELOTE = 'S' WHERE CODPROD = '000600'", "600",
         "Este produto controla lote e não poderá fazer parte da composição de um kit.", true},
        {"já na lista", "", "501", "Produto já informado para essa listagem.", false},
        {"aceito com o preço da coluna do orçamento",
         "UPDATE OR INSERT INTO PARAORC (PRECOKIT) VALUES (2) MATCHING (PRECOKIT)", "600", "", false},
    };
    for (const CasoComponente &c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        produto("000600", "MARTELO", 30, "P");
        if (*c.preparo)
            exec(c.preparo);
        ModeloAlteraKit m = editor();
        ASSERT_TRUE(m.insere());
        m.linhas[3].codigo = QString::fromLatin1(c.codigo);
        const shell::Recusa r = m.validaLinha(3);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(r.limpaCampo, c.limpa);
        if (r.aceita()) {
            EXPECT_EQ(m.linhas[3].codigo, S("000600"));
            EXPECT_EQ(m.linhas[3].descricao, S("MARTELO"));
            EXPECT_EQ(m.linhas[3].preco, Decimal(60)); // PRECO2
        }
    }
}

TEST_F(EditorKit, QuantidadeExclusaoEConfirmacao)
{
    ModeloAlteraKit m = editor();
    m.linhas[0].quantidade = S("0");
    EXPECT_EQ(m.validaQuantidade(0).texto,
              S("Atenção! Valor não permitido.\rA quantidade deve ser maior que zero!"));
    int linha = -1;
    EXPECT_TRUE(m.confirma(linha).recusada());
    EXPECT_EQ(linha, 0);
    m.linhas[0].quantidade = S("3");
    m.exclui(1);
    ASSERT_EQ(m.linhas.size(), 2u);
    ASSERT_TRUE(m.confirma(linha).aceita());
    const auto r = m.resultado();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].codProd + r[1].codProd, S("000501000503"));
    EXPECT_EQ(r[0].quantidade, Decimal(3));
    EXPECT_EQ(r[1].precoUnit, Decimal(5));
    // Insert adds no second blank row; a one-row grid is only cleared.
    EXPECT_TRUE(m.insere());
    EXPECT_FALSE(m.insere());
    ModeloAlteraKit um(*cx, S("000500"), {{S("000501"), S("CHAVE"), 2, 10}}, true);
    um.exclui(0);
    ASSERT_EQ(um.linhas.size(), 1u);
    EXPECT_TRUE(um.linhas[0].vazia());
    // Read-only: nothing changes.
    ModeloAlteraKit leitura = editor(false);
    leitura.exclui(0);
    EXPECT_FALSE(leitura.insere());
    EXPECT_EQ(leitura.linhas.size(), 3u);
}

} // namespace
