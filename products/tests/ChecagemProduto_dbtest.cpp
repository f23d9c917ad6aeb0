#include "products/ChecagemProduto.h"
#include "products/DescricaoCadProd.h"
#include "products/GravaProduto.h"
#include "products/NumeracaoProduto.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <future>

namespace {

using namespace produtos;
using shell::TipoMensagem;

// Products to deduct of every kind: plain, fractional, with serials, with lots, with common
// grades (0001 and 0003), one that deducts another, a service and one with special grades.
class ChecagemProduto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = QStringLiteral("01");
        for (const char *s : {
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, FRACIONADO, GRADE) VALUES ('000002', 'OLEO', 'N', "
                 "0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, FRACIONADO, GRADE) VALUES ('000003', 'GRANEL', "
                 "'S', 0)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE) VALUES ('000004', 'BATERIA', 'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLELOTE) VALUES ('000005', 'ADITIVO', 'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000006', 'CAMISETA', 1)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODPRODBAIXA) VALUES ('000007', 'OLEO 1L', "
                 "'000002')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000008', 'LAVAGEM', 'S')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000009', 'BONE', 2)",
                 "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000006', '0001')",
                 "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000006', '0003')",
                 "INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'GERAL')",
                 "UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000') MATCHING (CODTRIBUT)",
                 "UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('060') MATCHING (CODTRIBUT)",
             })
            cx->executar(QString::fromUtf8(s));
        p.controleLote = p.controleSerie = true;
        p.codEmpresa = QStringLiteral("01");
    }

    static ProdutoModelo produto(const char *cod = "000001")
    {
        ProdutoModelo m;
        m.Opcao = QStringLiteral("I");
        m.CodProd = QString::fromLatin1(cod);
        m.Descricao = QStringLiteral("CAMISA");
        m.TipoProd = QStringLiteral("T");
        m.ControleLote = m.ControleSerie = QStringLiteral("N");
        m.valores[QStringLiteral("UNIDADEENT")] = QStringLiteral("UN");
        m.valores[QStringLiteral("UNIDADESAIDA")] = QStringLiteral("UN");
        m.valores[QStringLiteral("CODTRIBUT00")] = QStringLiteral("060");
        m.SubsTrib = true;
        m.PrecoCusto = D("10");
        m.Precos[0].Preco = D("12");
        return m;
    }

    void movimento(const char *cod, const char *grade, const char *empresa = "01")
    {
        cx->executar(
            QStringLiteral("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, "
                           "CODIGOAGENTE, TIPOMOV, DOCUMENTO) VALUES (:E, :P, :G, '2026-01-02', 'C', "
                           "'00000001', 'S', '1')"),
            {{"E", QString::fromLatin1(empresa)},
             {"P", QString::fromLatin1(cod)},
             {"G", QString::fromLatin1(grade)}});
    }

    teste::BancoTeste banco;
    shell::Sessao sessao;
    std::unique_ptr<db::Conexao> cx;
    ParametrosProduto p;
};

TEST_F(ChecagemProduto, ControlesSeExcluem)
{
    const QString inicio = S("O Produto CAMISA não poderá utilizar ");
    const struct
    {
        const char *controle;
        int grade;
        const char *lote, *serie, *baixa;
        bool otica;
        const char *fim; // of M1; empty: allowed
    } casos[] = {
        {"GRADE", 1, "S", "N", "", false,
         "\"Controle de Grade\" pois o mesmo já utiliza \"Controle de Lote\"."},
        {"GRADE", 2, "N", "N", "000002", false,
         "\"Controle de Grade\" pois o mesmo já utiliza \"Produto a baixar\"."},
        {"GRADE", 2, "N", "N", "000002", true, ""},
        {"GRADE", 3, "N", "S", "", false,
         "\"Controle de Grade\" pois o mesmo já utiliza \"Controle de Série\"."},
        {"GRADE", 0, "S", "S", "000002", false, ""},
        {"LOTE", 0, "S", "S", "", false,
         "\"Controle de Lote\" pois o mesmo já utiliza \"Controle de Série\"."},
        {"LOTE", 0, "S", "N", "000002", false,
         "\"Controle de Lote\" pois o mesmo já utiliza \"Produto a baixar\"."},
        {"LOTE", 1, "S", "N", "", false,
         "\"Controle de Lote\" pois o mesmo já utiliza \"Controle de Grade\"."},
        {"LOTE", 1, "N", "S", "", false, ""},
        {"SERIE", 0, "S", "S", "", false,
         "\"Controle de Série\" pois o mesmo já utiliza \"Controle de Lote\"."},
        {"SERIE", 0, "N", "S", "000002", false,
         "\"Controle de Série\" pois o mesmo já utiliza \"Produto a baixar\"."},
        {"SERIE", 2, "N", "S", "", false,
         "\"Controle de Série\" pois o mesmo já utiliza \"Controle de Grade\"."},
        {"CODPRODBAIXA", 0, "S", "N", "000002", false,
         "\"Produto a baixar\" pois o mesmo já utiliza \"Controle de Lote\"."},
        {"CODPRODBAIXA", 0, "N", "S", "000002", false,
         "\"Produto a baixar\" pois o mesmo já utiliza \"Controle de Série\"."},
        {"CODPRODBAIXA", 1, "N", "N", "000002", false,
         "\"Produto a baixar\" pois o mesmo já utiliza \"Controle de Grade\"."},
        {"CODPRODBAIXA", 1, "N", "N", "000002", true, ""},
    };
    for (const auto &c : casos) {
        ProdutoModelo m = produto();
        if (c.grade)
            m.Grade[std::size_t(c.grade - 1)] = true;
        m.ControleLote = QString::fromLatin1(c.lote);
        m.ControleSerie = QString::fromLatin1(c.serie);
        m.valores[QStringLiteral("CODPRODBAIXA")] = QString::fromLatin1(c.baixa);
        m.valores[QStringLiteral("FATORCONVBAIXA")] = D("2");
        p.modoOtica = c.otica;
        const QString controle = QString::fromLatin1(c.controle);
        const auto r = FControlesCompativeis(*cx, p, m, controle);
        const QString esperada = *c.fim ? inicio + S(c.fim) : QString();
        EXPECT_EQ(r.texto, esperada) << c.controle << c.grade << c.lote << c.serie << c.baixa;
        if (r.aceita())
            continue;
        EXPECT_EQ(r.tipo, TipoMensagem::Informacao);
        // The refused control is undone.
        if (controle == u"GRADE") {
            EXPECT_EQ(m.tipoGrade(), 0);
        }
        if (controle == u"LOTE") {
            EXPECT_TRUE(m.ControleLote.isEmpty());
        }
        if (controle == u"SERIE") {
            EXPECT_TRUE(m.ControleSerie.isEmpty());
        }
        if (controle == u"CODPRODBAIXA") {
            EXPECT_TRUE(db::paraTexto(m.valores[QStringLiteral("CODPRODBAIXA")]).isEmpty());
            EXPECT_TRUE(db::paraDecimal(m.valores[QStringLiteral("FATORCONVBAIXA")]).zero());
        }
    }
    // Outside Inclusão and Alteração nothing is compared.
    ProdutoModelo m = produto();
    m.Opcao = QStringLiteral("C");
    m.Grade[0] = true;
    m.ControleLote = QStringLiteral("S");
    EXPECT_TRUE(FControlesCompativeis(*cx, p, m, QStringLiteral("GRADE")).aceita());
}

TEST_F(ChecagemProduto, BaixadoPorOutroEProdutoABaixar)
{
    // 000002 is deducted by 000007.
    const struct
    {
        const char *controle, *fim;
    } casos[] = {
        {"PRODUTOBAIXAR", "\"Produto Baixar\" pois o mesmo é baixado pelo produto "},
        {"LOTE", "\"Controle de Lote\" pois o mesmo é baixado pelo produto "},
        {"SERIE", "\"Controle de Série\" pois o mesmo é baixado pelo produto "},
        {"GRADE", "\"Controle de Grade\" pois o mesmo é baixado pelo produto "},
    };
    for (const auto &c : casos) {
        ProdutoModelo m = produto("000002");
        m.Descricao = QStringLiteral("OLEO");
        const auto r = FBaixadoPorOutro(*cx, m, QString::fromLatin1(c.controle));
        EXPECT_EQ(r.texto,
                  S("O Produto 000002 - OLEO não poderá utilizar ") + S(c.fim) + S("000007 - OLEO 1L."))
            << c.controle;
    }
    ProdutoModelo livre = produto("000003");
    EXPECT_TRUE(FBaixadoPorOutro(*cx, livre, QStringLiteral("SERIE")).aceita());

    const QString m5 = S("O Produto 000001 - CAMISA não poderá utilizar o produto ");
    const struct
    {
        const char *baixa;
        int unidades;
        bool otica;
        QString mensagem;
    } baixas[] = {
        {"000002", 0, false, {}},
        {"000002", 1, false,
         S("O Produto CAMISA não poderá utilizar \"Produto Baixar\" pois o mesmo está utilizando Múltiplas "
           "Unidades.")},
        {"000007", 0, false,
         S("O Produto 000007 - OLEO 1L não poderá ser utilizado como \"Produto Baixar\" pois o mesmo baixa o "
           "produto "
           "000002 - OLEO.")},
        {"000004", 0, false, m5 + S("000004 - BATERIA pois o mesmo utiliza \"Controle de Série\".")},
        {"000005", 0, false, m5 + S("000005 - ADITIVO pois o mesmo utiliza \"Controle de Lote\".")},
        {"000006", 0, false, m5 + S("000006 - CAMISETA pois o mesmo utiliza \"Controle de Grade\".")},
        {"000006", 0, true, {}},
    };
    for (const auto &c : baixas) {
        ProdutoModelo m = produto();
        m.valores[QStringLiteral("CODPRODBAIXA")] = QString::fromLatin1(c.baixa);
        if (c.unidades)
            m.Grades.UnidadesPendentes =
                std::vector<UnidadeProduto>(std::size_t(c.unidades), {"CX", "M", D("12")});
        p.modoOtica = c.otica;
        const auto r = FValidaProdutoBaixa(*cx, p, m);
        EXPECT_EQ(r.texto, c.mensagem) << c.baixa << c.unidades;
        if (r.recusada()) {
            EXPECT_TRUE(db::paraTexto(m.valores[QStringLiteral("CODPRODBAIXA")]).isEmpty());
        }
    }

    // Two stored sale units disable the field; one does not, but is refused on confirmation.
    ProdutoModelo m = produto("000010");
    cx->executar(QStringLiteral("INSERT INTO PRODUNID (CODPROD, UNIDADE) VALUES ('000010', 'CX')"));
    EXPECT_FALSE(VerificaUnidades(*cx, m));
    cx->executar(QStringLiteral("INSERT INTO PRODUNID (CODPROD, UNIDADE) VALUES ('000010', 'PC')"));
    EXPECT_TRUE(VerificaUnidades(*cx, m));
}

TEST_F(ChecagemProduto, ProdutoABaixarCampo)
{
    const struct
    {
        const char *baixa;
        int grade;
        bool temGrades;
        const char *mensagem, *fica;
    } casos[] = {
        {"2", 0, false, "", "000002"},
        {"99", 0, false, "Código do produto a baixar não cadastrado.", ""},
        {"000008", 0, false, "O produto a baixar não pode ser do tipo serviço.", ""},
        {"000001", 0, false, "O produto a baixar não pode ser igual ao produto principal.", ""},
        {"000002", 1, true,
         "O produto principal controla grade, portanto poderá baixar somente em outro que também controle "
         "grade.",
         ""},
        {"000006", 1, false,
         "O produto corrente não possui grade cadastrada. \rFavor cadastrar antes de selecionar o produto "
         "baixar.",
         "000006"},
        {"000009", 0, false,
         "O produto principal não controla grade, portanto poderá baixar somente em outro que também não "
         "controle "
         "grade.",
         ""},
        {"000009", 1, true,
         "O produto principal controla grade do tipo comum, portanto poderá baixar \rsomente em outro que "
         "também "
         "controle grade comum.",
         ""},
        {"000006", 1, true, "", "000006"},
    };
    p.modoOtica = true; // grades may deduct grades
    cx->executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'CAMISA')"));
    for (const auto &c : casos) {
        ProdutoModelo m = produto();
        m.Opcao = QStringLiteral("A");
        m.valores[QStringLiteral("CODPRODBAIXA")] = QString::fromLatin1(c.baixa);
        if (c.grade)
            m.Grade[std::size_t(c.grade - 1)] = true;
        if (c.temGrades)
            m.Grades.GradesSelecionadas = QStringList{"0001", "0002"};
        EstadoProduto e;
        const auto r = CodProdBaixaExit2(*cx, p, m, e);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.baixa << c.grade;
        EXPECT_EQ(db::paraTexto(m.valores[QStringLiteral("CODPRODBAIXA")]), QString::fromLatin1(c.fica))
            << c.baixa;
    }

    // Factor and multiply/divide of the product to deduct.
    const struct
    {
        const char *baixa, *fator, *mensagem;
    } fatores[] = {
        {"000002", "0.5", "O produto a baixar não pode ser fracionado."},
        {"000002", "2", ""},
        {"000003", "0.5", ""},
        {"000002", "0", "Fator de conversão não pode ficar em branco."},
        {"", "0", ""},
    };
    for (const auto &c : fatores) {
        ProdutoModelo m = produto();
        m.valores[QStringLiteral("CODPRODBAIXA")] = QString::fromLatin1(c.baixa);
        m.valores[QStringLiteral("FATORCONVBAIXA")] = D(c.fator);
        EXPECT_EQ(FatorConvBaixaExit2(*cx, m).texto, S(c.mensagem)) << c.baixa << c.fator;
    }
    ProdutoModelo m = produto();
    m.valores[QStringLiteral("CODPRODBAIXA")] = QStringLiteral("000002");
    EXPECT_EQ(MultDivBaixaExit2(m).texto, S("Campo multiplica/divide não pode Ficar em Branco."));
    m.valores[QStringLiteral("MULTDIVBAIXA")] = QStringLiteral("x");
    EXPECT_EQ(MultDivBaixaExit2(m).texto,
              S("Digite M -> Multiplica pelo fator de conversão ou ,\rD -> Divide pelo fator de conversão."));
    m.valores[QStringLiteral("MULTDIVBAIXA")] = QStringLiteral("d");
    EXPECT_TRUE(MultDivBaixaExit2(m).aceita());
}

TEST_F(ChecagemProduto, LoteESerieDepoisDeMovimentos)
{
    // 000011 has moved; its stored lot control is empty (counts as "N").
    cx->executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000011', 'FILTRO')"));
    movimento("000011", "0000", "02");
    const struct
    {
        const char *opcao, *lote;
        bool fracionado;
        const char *mensagem, *fica;
    } casos[] = {
        {"A", "S", false,
         "Já foram feitas movimentações para este produto\r não será possível modificar seu controle de "
         "lote.",
         "N"},
        {"A", "N", false, "", "N"},
        {"I", "S", true, "Produto que utiliza controle de lote não pode ser fracionado.", ""},
        {"I", "X", false,
         "Para informar o controle de lote do produto, \rdigite <S> - para sim ou <N> - para não.", ""},
        {"I", "", false, "Controle de lote não pode ficar em branco.", ""},
        {"I", "s", false, "", "S"},
    };
    for (const auto &c : casos) {
        ProdutoModelo m = produto("000011");
        m.Opcao = QString::fromLatin1(c.opcao);
        m.ControleLote = QString::fromLatin1(c.lote);
        m.Fracionado = c.fracionado;
        const auto r = ControleLoteExit2(*cx, p, m);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.opcao << c.lote;
        EXPECT_EQ(m.ControleLote, QString::fromLatin1(c.fica)) << c.opcao << c.lote;
        EXPECT_EQ(r.recusada(), *c.mensagem != '\0') << c.opcao << c.lote;
    }
    // Ticking "Fracionado" with a lot or serial control unticks it again.
    for (const char *controle : {"lote", "serie"}) {
        ProdutoModelo f = produto();
        (QLatin1String(controle) == u"lote" ? f.ControleLote : f.ControleSerie) = QStringLiteral("S");
        f.Fracionado = true;
        EstadoProduto estado;
        EXPECT_EQ(FVerificaCampo(*cx, p, f, estado, QStringLiteral("Fracionado")).texto,
                  QLatin1String(controle) == u"lote"
                      ? S("Produto fracionado não pode utilizar controle de lote.")
                      : S("Produto fracionado não pode utilizar controle de série."));
        EXPECT_FALSE(f.Fracionado);
    }
    ProdutoModelo entrega = produto();
    entrega.valores[QStringLiteral("LIMINILOTEENTREGA")] = D("10");
    entrega.valores[QStringLiteral("LIMFIMLOTEENTREGA")] = D("5");
    EXPECT_TRUE(FValidaLoteEntrega(p, entrega).aceita());
    p.controleEntrega = true;
    EXPECT_EQ(FValidaLoteEntrega(p, entrega).texto, S("Limite final para o lote de entrega inválido."));
    entrega.valores[QStringLiteral("LIMFIMLOTEENTREGA")] = D("10");
    EXPECT_TRUE(FValidaLoteEntrega(p, entrega).aceita());

    p.controleLote = false;
    ProdutoModelo oculto = produto("000011");
    oculto.ControleLote = QStringLiteral("X");
    EXPECT_TRUE(ControleLoteExit2(*cx, p, oculto).aceita()) << "hidden field";

    // Serial control: movements, a kit, the serial ledger.
    p.controleLote = true;
    ProdutoModelo m = produto("000011");
    m.Opcao = QStringLiteral("A");
    m.ControleSerie = QStringLiteral("S");
    EXPECT_EQ(ControleSerieExit2(*cx, p, m).texto,
              S("Já foram feitas movimentações para este produto\r não será possível modificar seu controle "
                "de serie."));
    EXPECT_EQ(m.ControleSerie, QStringLiteral("N"));
    cx->executar(QStringLiteral("INSERT INTO KITPADRAO (CODKIT, CODPROD) VALUES ('000020', '000012')"));
    ProdutoModelo kit = produto("000012");
    kit.ControleSerie = QStringLiteral("S");
    EXPECT_EQ(ControleSerieExit2(*cx, p, kit).texto,
              S("Este produto e um kit ou componente de um kit e não poderá controlar série."));
    EXPECT_EQ(kit.ControleSerie, QStringLiteral("N"));
    cx->executar(QStringLiteral(
        "INSERT INTO CONTSER (CODEMPRESA, CODPROD, NUMSERIE, TIPOMOV, DOCUMENTO, CODIGOAGENTE) "
        "VALUES ('01', '000004', 'X1', '05', 'D1', '0000000000')"));
    ProdutoModelo bateria = produto("000004");
    bateria.Opcao = QStringLiteral("A");
    bateria.ControleSerie = QStringLiteral("N");
    EXPECT_EQ(
        FControlesCompativeis(*cx, p, bateria, QStringLiteral("LOTE")).texto,
        S("Não será possível modificar o controle de série\r   deste produto, pois ja existe movimentação\r"
          "                 de série para ele."));
}

TEST_F(ChecagemProduto, EscolhaDeGrade)
{
    // "Especial" without grades: the question; No stores no grade.
    {
        shell::MensageiroGravador mensagens(false);
        ProdutoModelo m = produto();
        m.Grade[1] = true;
        EXPECT_EQ(FPerguntaGrade(m, {}),
                  S("O produto CAMISA não possui grade cadastrada.\rCaso não seja cadastrado uma grade para "
                    "o produto, "
                    "o mesmo será salvo como produto sem grade.\rDeseja cadastrar uma grade?"));
        EXPECT_EQ(FConfirmaGrade(m, {}, false), ConfirmacaoGrade::Segue);
        EXPECT_EQ(m.tipoGrade(), 0);
        EXPECT_TRUE(FPerguntaGrade(m, {}).isEmpty()); // no kind ticked: nothing to ask
        m.Grade[1] = true;
        // A kind changed without the grade button runs it first, asking nothing.
        EstadoProduto e;
        e.gradeAnterior = 1;
        EXPECT_TRUE(FPerguntaGrade(m, e).isEmpty());
        EXPECT_EQ(FConfirmaGrade(m, e, true), ConfirmacaoGrade::AbreGradeESegue);
        e.gradeConfirmada = true;
        EXPECT_FALSE(FPerguntaGrade(m, e).isEmpty());
        EXPECT_EQ(FConfirmaGrade(m, e, true), ConfirmacaoGrade::AbreGrade);
        EXPECT_EQ(m.tipoGrade(), 2);
        m.Grades.GradesSelecionadas = QStringList{"0001"};
        EXPECT_TRUE(FPerguntaGrade(m, e).isEmpty());
        EXPECT_EQ(FConfirmaGrade(m, e, true), ConfirmacaoGrade::Segue);
        // The checks ask nothing themselves.
        EXPECT_TRUE(mensagens.textos().isEmpty());
    }

    // Ticking a kind.
    cx->executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000013', 'PNEU')"));
    movimento("000013", "0000");
    ProdutoModelo movido = produto("000013");
    movido.Opcao = QStringLiteral("A");
    EXPECT_EQ(FPodeMarcarGrade(*cx, p, movido, 1).texto,
              S("Existe movimentações para este produto.\rNão é possivel incluir grades."));
    EXPECT_EQ(movido.tipoGrade(), 0);
    ProdutoModelo camiseta = produto("000006");
    camiseta.Opcao = QStringLiteral("A");
    movimento("000006", "0003");
    EXPECT_EQ(FPodeMarcarGrade(*cx, p, camiseta, 3).texto,
              S("Atenção!\rExiste movimentações para as grades deste produto.\rTipo de grade do produto não "
                "pode ser "
                "alterado."));
    EXPECT_EQ(camiseta.tipoGrade(), 1) << "the stored kind comes back";
    ProdutoModelo servico = produto();
    servico.TipoProd = QStringLiteral("S");
    EXPECT_EQ(FPodeMarcarGrade(*cx, p, servico, 1).texto,
              S("Este produto é um serviço e não poderá controlar grade."));
    ProdutoModelo serie = produto();
    serie.ControleSerie = QStringLiteral("S");
    EXPECT_FALSE(FPodeMarcarGrade(*cx, p, serie, 2).aceita());
    EXPECT_EQ(serie.tipoGrade(), 0);
    ProdutoModelo livre = produto("000014");
    EXPECT_TRUE(FPodeMarcarGrade(*cx, p, livre, 2).aceita());
    EXPECT_EQ(livre.tipoGrade(), 2);
}

TEST_F(ChecagemProduto, GradesABaixar)
{
    ProdutoModelo m = produto();
    m.Grade[0] = true;
    m.Grades.GradesSelecionadas = QStringList{"0001", "0002", "0003"};
    m.valores[QStringLiteral("CODPRODBAIXA")] = QStringLiteral("000006");
    PCarregaGradesBaixar(*cx, m);
    ASSERT_EQ(m.Grades.GradesBaixar.quantidade(), 2);
    EXPECT_EQ(m.Grades.GradesBaixar.gradeBaixar("0001"), QStringLiteral("0001"));
    EXPECT_EQ(m.Grades.GradesBaixar.gradeBaixar("0003"), QStringLiteral("0003"));
    EXPECT_EQ(FValidaRelacaoGradesBaixar(m).texto,
              S("Existem grades do produto que não foram relacionadas com grades do produto a baixar."));
    m.Grades.GradesBaixar.FAdiciona(FParGradeBaixar("000001", "0002", "0001"));
    EXPECT_TRUE(FValidaRelacaoGradesBaixar(m).aceita());

    // "Especial": every grade deducts the standard grade.
    m.Grade = {false, true, false};
    PGradesBaixarPadrao(m);
    ASSERT_EQ(m.Grades.GradesBaixar.quantidade(), 3);
    for (const TProdGrade &g : m.Grades.GradesBaixar)
        EXPECT_EQ(g.CodGradeBaixar, QStringLiteral("0000")) << g.CodGrade.toStdString();
    EXPECT_TRUE(FValidaRelacaoGradesBaixar(m).aceita());
}

// The product to deduct passed with Enter: a new code gets the equal-code pairs, the code the
// relation was made for keeps the clerk's pairs, the stored code gets the stored links back, and
// the checks of Ok leave the relation alone.
TEST_F(ChecagemProduto, GradesABaixarPeloCampo)
{
    for (const char *sql : {
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CODPRODBAIXA) VALUES ('000001', 'CAMISA', 1, "
             "'000006')",
             "INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000011', 'POLO', 1)",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000011', '0001')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000011', '0003')",
             // The stored relation crosses the grades.
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODGRADEBAIXAR) VALUES ('000001', '0001', '0003')",
             "INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODGRADEBAIXAR) VALUES ('000001', '0003', '0001')",
         })
        cx->executar(QString::fromUtf8(sql));
    p.modoOtica = true;
    ProdutoModelo m = produto();
    m.Opcao = QStringLiteral("A");
    m.Grade[0] = true;
    m.Grades.carrega(*cx, QStringLiteral("000001"));
    EstadoProduto e;
    auto passa = [&](const char *baixa) {
        m.valores[QStringLiteral("CODPRODBAIXA")] = QString::fromLatin1(baixa);
        const auto r = CodProdBaixaExit2(*cx, p, m, e);
        EXPECT_TRUE(r.aceita()) << baixa << r.texto.toStdString();
        return QStringList{m.Grades.GradesBaixar.gradeBaixar(QStringLiteral("0001")),
                           m.Grades.GradesBaixar.gradeBaixar(QStringLiteral("0003"))};
    };
    const QStringList cruzada{S("0003"), S("0001")}, iguais{S("0001"), S("0003")};
    EXPECT_EQ(passa("6"), cruzada) << "the stored code keeps the stored links";
    EXPECT_EQ(passa("11"), iguais);
    // The clerk's pairs for that code ("Grade Baixar") survive passing the field again.
    m.Grades.GradesBaixar.PLimpa();
    m.Grades.GradesBaixar.FAdiciona(FParGradeBaixar(S("000001"), S("0001"), S("0003")));
    m.Grades.GradesBaixar.FAdiciona(FParGradeBaixar(S("000001"), S("0003"), S("0003")));
    EXPECT_EQ(passa("000011"), (QStringList{S("0003"), S("0003")}));
    EXPECT_EQ(passa("000006"), cruzada);
    e.okComFoco = true;
    EXPECT_EQ(passa("000011"), cruzada) << "Ok runs the same check without rebuilding";
    EXPECT_TRUE(FValidaRelacaoGradesBaixar(m).aceita());
}

TEST_F(ChecagemProduto, AvisosDeMovimentoDoProdutoABaixar)
{
    cx->executar(
        QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODPRODBAIXA) VALUES ('000015', 'KIT', "
                       "'000002')"));
    cx->executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000016', 'AVULSO')"));
    EstadoProduto e;
    ProdutoModelo m = produto("000015");
    m.Opcao = QStringLiteral("A");
    m.valores[QStringLiteral("CODPRODBAIXA")] = QStringLiteral("000003");
    // Movements of the stored product to deduct in another branch only: no warning.
    movimento("000002", "0000", "02");
    EXPECT_TRUE(PAvisaMovimentoBaixa(*cx, p, m, e).empty());
    movimento("000002", "0000");
    auto avisos = PAvisaMovimentoBaixa(*cx, p, m, e);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].texto,
              S("O produto a baixar 000002 - OLEO já possui movimentações pelo produto principal.\rA "
                "alteração deste poderá causar inconsistência de estoque."));
    e.okComFoco = true;
    EXPECT_TRUE(PAvisaMovimentoBaixa(*cx, p, m, e).empty());

    e.okComFoco = false;
    ProdutoModelo avulso = produto("000016");
    avulso.Opcao = QStringLiteral("A");
    avulso.valores[QStringLiteral("CODPRODBAIXA")] = QStringLiteral("000002");
    EXPECT_TRUE(PAvisaMovimentoBaixa(*cx, p, avulso, e).empty());
    movimento("000016", "0000");
    avisos = PAvisaMovimentoBaixa(*cx, p, avulso, e);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].texto,
              S("O produto principal já possui movimentações.\rAlterando este para baixar em outro "
                "produto poderá causar inconsistência de estoque."));
}

TEST_F(ChecagemProduto, CadeiaDoOk)
{
    p.precoProduto = {"1", "", "", ""};
    ParametrosProduto semControles = p;
    semControles.controleLote = semControles.controleSerie = false;
    {
        ProdutoModelo m = produto();
        m.Precos[0].Preco = D("0");
        EstadoProduto e;
        const auto r = FValidaProduto(*cx, semControles, m, e);
        EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
        ASSERT_EQ(r.avisos.size(), 1u);
        EXPECT_EQ(r.avisos[0].texto, S("Atenção: Preço de venda é zero."));
    }
    // The first refusal in the order stops the chain: the unit comes before the tax code.
    const struct
    {
        const char *caso, *mensagem, *campo;
        std::function<void(ProdutoModelo &)> altera;
    } casos[] = {
        {"unidade", "Unidade de entrada não pode ter menos de 2 caracteres.", "UnidadeEnt",
         [](ProdutoModelo &m) {
             m.valores[QStringLiteral("UNIDADEENT")] = QStringLiteral("U");
             m.valores[QStringLiteral("CODTRIBUT00")] = QStringLiteral("999");
         }},
        {"cst", "Produto com código de CST 060 deve ser marcado como substituição tributária.", "SubsTrib",
         [](ProdutoModelo &m) { m.SubsTrib = false; }},
        {"descricao", "Descrição não pode ficar em branco.", "Descricao",
         [](ProdutoModelo &m) { m.Descricao = QStringLiteral(" & "); }},
        {"grupo", "Grupo não cadastrado.", "CodGrupo",
         [](ProdutoModelo &m) { m.valores[QStringLiteral("CODGRUPO")] = QStringLiteral("9"); }},
        {"promocao", "Preço promocional não pode ser maior do que o preço de venda.", "PrecoPromocional",
         [](ProdutoModelo &m) {
             m.DataIniPromocao = m.DataFimPromocao = QDate(2026, 1, 5);
             m.PrecoPromocional = D("12.01");
         }},
        {"periodo", "A data final do período de preço promocional, não pode ficar em branco.",
         "DataFimPromocao", [](ProdutoModelo &m) { m.DataIniPromocao = QDate(2026, 1, 5); }},
        {"pis", "A aliquota do PIS deve ser maior que zero.", "AliqPis",
         [](ProdutoModelo &m) {
             m.detalhe[QStringLiteral("PIS_CST")] = QStringLiteral("1");
             m.detalhe[QStringLiteral("COFINS_CST")] = QStringLiteral("01");
             m.detalhe[QStringLiteral("ALIQCOFINS")] = D("7.6");
         }},
        // The lot field comes before the exclusive controls of the grade.
        {"grade",
         "O Produto CAMISA não poderá utilizar \"Controle de Lote\" pois o mesmo já utiliza \"Controle de "
         "Grade\".",
         "ControleLote",
         [](ProdutoModelo &m) {
             m.Grade[0] = true;
             m.Grades.GradesSelecionadas = QStringList{"0001"};
             m.ControleLote = QStringLiteral("S");
         }},
    };
    for (const auto &c : casos) {
        ProdutoModelo m = produto();
        c.altera(m);
        EstadoProduto e;
        const auto r = FValidaProduto(*cx, p, m, e);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.caso;
        EXPECT_EQ(r.campo, QString::fromLatin1(c.campo)) << c.caso;
    }
    // Codes padded on the way.
    ProdutoModelo m = produto();
    m.valores[QStringLiteral("CODGRUPO")] = QStringLiteral("1");
    m.valores[QStringLiteral("CODTRIBUT00")] = QStringLiteral("60");
    EstadoProduto e;
    EXPECT_TRUE(FValidaProduto(*cx, semControles, m, e).aceita());
    EXPECT_EQ(db::paraTexto(m.valores[QStringLiteral("CODGRUPO")]), QStringLiteral("001"));
    EXPECT_EQ(db::paraTexto(m.valores[QStringLiteral("CODTRIBUT00")]), QStringLiteral("060"));
    // A promotion price without a start date is dropped, not refused.
    m.PrecoPromocional = D("20");
    m.DataFimPromocao = QDate(2026, 1, 5);
    EXPECT_TRUE(FValidaProduto(*cx, semControles, m, e).aceita());
    EXPECT_TRUE(m.PrecoPromocional.zero());
    EXPECT_FALSE(m.DataFimPromocao);

    // An impossible start date typed (the form copies the edit's text) is refused, not taken for
    // no promotion; on Enter the field's own check says the same.
    for (const char *inicio : {"31/02/2026", "45/13/2026"}) {
        ProdutoModelo comPromocao = produto();
        comPromocao.PrecoPromocional = D("9");
        comPromocao.DataFimPromocao = QDate(2026, 3, 10);
        comPromocao.valores[QStringLiteral("DATAINIPROMO")] = QString::fromLatin1(inicio);
        EstadoProduto estado;
        const shell::Recusa r = FValidaProduto(*cx, semControles, comPromocao, estado);
        EXPECT_EQ(r.texto, S("Data de inicio da promoção inválida.  ")) << inicio;
        EXPECT_EQ(r.campo, QStringLiteral("DataIniPromocao")) << inicio;
        EXPECT_EQ(r.pagina, S("Preços/&Fornecedores")) << inicio;
        EXPECT_EQ(comPromocao.PrecoPromocional, D("9")) << inicio;
        ContextoCampoProduto contexto(*cx, semControles, comPromocao, estado);
        EXPECT_EQ(FCampoCadProd(QStringLiteral("DataIniPromocao"))
                      ->verificaNoContexto(contexto, QString::fromLatin1(inicio))
                      .recusa.texto,
                  S("Data de inicio da promoção inválida.  "))
            << inicio;
    }
    ProdutoModelo valida = produto();
    valida.PrecoPromocional = D("9");
    valida.DataIniPromocao = QDate(2026, 3, 1);
    valida.DataFimPromocao = QDate(2026, 3, 10);
    valida.valores[QStringLiteral("DATAINIPROMO")] = QStringLiteral("01/03/2026");
    EXPECT_TRUE(FValidaProduto(*cx, semControles, valida, e).aceita());
    EXPECT_EQ(valida.PrecoPromocional, D("9"));
}

TEST_F(ChecagemProduto, ProdutoRelacionadoDoServico)
{
    shell::MensageiroGravador mensagens(true);
    ProdutoModelo s = produto();
    s.CodProd.clear();
    s.Descricao = QStringLiteral("TROCA DE OLEO");
    s.TipoProd = QStringLiteral("S");
    s.valores[QStringLiteral("CODGRUPO")] = QStringLiteral("002");
    s.valores[QStringLiteral("ALIQISS")] = D("5");
    s.detalhe[QStringLiteral("CODIGOATIVIDADE")] = QStringLiteral("4520001");
    s.detalhe[QStringLiteral("CODIGOLISTASERVICO")] = QStringLiteral("14.01");
    const QString servico = PGravaProduto(*cx, sessao, s).codProd;
    EXPECT_FALSE(FOfereceProdutoRelacionado(p, s));
    p.geraProdutoDoServico = true;
    EXPECT_TRUE(FOfereceProdutoRelacionado(p, s));

    const GravacaoProduto gravado = PIncluiProdutoRelacionado(*cx, sessao, p, s);
    const QString novo = gravado.codProd;
    EXPECT_NE(novo, servico);
    ASSERT_EQ(gravado.avisos.size(), 1u);
    EXPECT_EQ(gravado.avisos[0].texto, S("Código do produto TROCA DE OLEO é ") + novo + u'.');
    EXPECT_TRUE(mensagens.textos().isEmpty()) << "the form shows them";
    const db::Linha l =
        cx->consultar(
              QStringLiteral("SELECT P.TIPOPROD, P.CODGRUPO, P.ALIQISS, P.DESCRICAO, D.CODIGOATIVIDADE, "
                             "D.CODIGOLISTASERVICO FROM PRODUTO P LEFT JOIN PRODUTODETALHE D ON D.CODPROD = "
                             "P.CODPROD WHERE P.CODPROD = :C"),
              {{"C", novo}})
            .primeira();
    EXPECT_NE(l.texto(u"TIPOPROD"), QStringLiteral("S"));
    EXPECT_EQ(l.texto(u"CODGRUPO"), QStringLiteral("001"));
    EXPECT_TRUE(l.decimal(u"ALIQISS").zero());
    EXPECT_EQ(l.texto(u"DESCRICAO"), QStringLiteral("TROCA DE OLEO"));
    EXPECT_TRUE(l.texto(u"CODIGOATIVIDADE").isEmpty());
    EXPECT_TRUE(l.texto(u"CODIGOLISTASERVICO").isEmpty());
    auto relacionado = [&] {
        return cx
            ->consultar(QStringLiteral("SELECT CODPRODRELACIONADO FROM PRODUTODETALHE WHERE CODPROD = :C"),
                        {{"C", servico}})
            .primeira()
            .texto(u"CODPRODRELACIONADO");
    };
    EXPECT_EQ(relacionado(), novo);
    EXPECT_FALSE(cx->emTransacao());

    // Typed codes: the related product's code is asked for; a taken one writes nothing.
    p.esquemaCodigo = CodigoDigitado;
    const auto produtos = [&] {
        return cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM PRODUTO")).primeira().inteiro(u"N");
    };
    const auto antes = produtos();
    try {
        PIncluiProdutoRelacionado(*cx, sessao, p, s, QStringLiteral("000002"));
        ADD_FAILURE() << "a taken code";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Código já cadastrado."));
    }
    EXPECT_THROW(PIncluiProdutoRelacionado(*cx, sessao, p, s, QString()), shell::ErroNegocio);
    EXPECT_EQ(produtos(), antes);
    EXPECT_EQ(relacionado(), novo);
    EXPECT_EQ(PIncluiProdutoRelacionado(*cx, sessao, p, s, QStringLiteral("777")).codProd,
              QStringLiteral("000777"));
    EXPECT_EQ(relacionado(), QStringLiteral("000777"));

    // A link that cannot be written takes the related product with it.
    ProdutoModelo estranho = s;
    estranho.CodProd = QStringLiteral("1234567");
    const auto comRelacionado = produtos();
    EXPECT_ANY_THROW(PIncluiProdutoRelacionado(*cx, sessao, p, estranho, QStringLiteral("778")));
    EXPECT_EQ(produtos(), comRelacionado);
    EXPECT_FALSE(cx->emTransacao());
}

} // namespace

namespace {

// Two workstations offering the related product at once under the branch counter: each service
// ends pointing to its own new product.
TEST_F(ChecagemProduto, DuasEstacoesComProdutosRelacionados)
{
    shell::MensageiroGravador mensagens(true);
    auto servico = [&](const char *descricao) {
        ProdutoModelo s = produto();
        s.CodProd.clear();
        s.Descricao = QString::fromLatin1(descricao);
        s.TipoProd = QStringLiteral("S");
        PGravaProduto(*cx, sessao, s);
        return s;
    };
    const ProdutoModelo s1 = servico("LAVAGEM"), s2 = servico("POLIMENTO");
    p.esquemaCodigo = CodigoFilial;
    auto cx2 = banco.conectar();
    // The first holds the branch counter in an open transaction while the second starts.
    cx->iniciarTransacao();
    const QString c1 = PIncluiProdutoRelacionado(*cx, sessao, p, s1).codProd;
    auto segunda = std::async(std::launch::async,
                              [&] { return PIncluiProdutoRelacionado(*cx2, sessao, p, s2).codProd; });
    cx->confirmarTransacao();
    const QString c2 = segunda.get();
    EXPECT_NE(c1, c2);
    EXPECT_TRUE(c1.startsWith(u"01") && c2.startsWith(u"01")) << c1.toStdString() << " " << c2.toStdString();
    for (const auto &[s, c] : {std::pair{s1.CodProd, c1}, std::pair{s2.CodProd, c2}})
        EXPECT_EQ(
            cx->consultar(QStringLiteral("SELECT CODPRODRELACIONADO FROM PRODUTODETALHE WHERE CODPROD = :C"),
                          {{"C", s}})
                .primeira()
                .texto(u"CODPRODRELACIONADO"),
            c);
}

} // namespace
