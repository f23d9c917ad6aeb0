// The realised cash-flow form: its menu item, every message of its checks, a run into a recorded page
// and a cancelled prompt that leaves the work table as it was.
#include "printing/ui/TelaImp.h"
#include "reports/financial/ui/RlFluAn.h"
#include "reports/financial/ui/RlFluxoCai.h"
#include "shell/db/Resultado.h"
#include "shell/inicio/ArvoreMenu.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/FormDoMenu.h"
#include "tests/support/FormTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

class RlFluxoCaiTest : public teste::FormTeste<TFRFluxoCai>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        for (const char *sql : {
                 "DELETE FROM FILIAIS",
                 "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'CENTRAL')",
                 "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'RODOVIA')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA SOUZA')",
                 "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES ('01', "
                 "'00000001', "
                 "'DP', '100')",
                 "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, NUMORD, "
                 "DT_MOVIMENTO, "
                 "VALORMOV) VALUES ('01', '00000001', 'DP', '100', '04', 'R1', '2024-03-10', 200)",
             })
            conexao->executar(S(sql));
        impressao::TelaImp();
        TFRFluxoCai::fabricaPagina() = [this](const QString &) {
            auto p = std::make_unique<PaginaGravada>();
            gravadas.push_back(p.get());
            guardadas.push_back(std::move(p));
            return std::unique_ptr<Pagina>(new Empresta(*guardadas.back()));
        };
    }
    void TearDown() override
    {
        TFRFluxoCai::fabricaPagina() = nullptr;
        teste::FormTeste<TFRFluxoCai>::TearDown();
    }
    struct Empresta : Pagina
    {
        explicit Empresta(PaginaGravada &p) : g(p) {}
        bool inicia(const Cabecalho &c) override { return g.inicia(c); }
        void escreve(const QString &t, int c, bool f) override { g.escreve(t, c, f); }
        void finaliza() override { g.finaliza(); }
        PaginaGravada &g;
    };
    void imprime(QPushButton *impressao::TTelaImp::*botao)
    {
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [botao] {
            if (impressao::TelaImp()->isVisible())
                (impressao::TelaImp()->*botao)->click();
        });
        espera.start(10);
        form->btImprimir->click();
    }
    void preenche(const char *ini, const char *fim, const char *dIni, const char *dFim)
    {
        form->codempresa->setText(S(ini));
        form->codempresaf->setText(S(fim));
        form->dtinicial->setText(S(dIni));
        form->dtfinal->setText(S(dFim));
    }
    QString ultima() const { return mensagens.textos().value(mensagens.textos().size() - 1); }

    teste::BancoTeste banco;
    std::vector<std::unique_ptr<PaginaGravada>> guardadas;
    std::vector<PaginaGravada *> gravadas;
};

TEST_F(RlFluxoCaiTest, ItemDoMenuAbreOForm)
{
    instalaFormsFluxoCaixa();
    teste::JanelaDoMenu menu(banco, pasta.path());
    teste::confereFormDoMenu(
        menu.janela, {"RelS0005", "frfluxocai", "relatorios::TFRFluxoCai", "Relatório de Fluxo de Caixa"});
}

// Each check's message and what it leaves.
TEST_F(RlFluxoCaiTest, MensagensDosCampos)
{
    abre(new TFRFluxoCai(*conexao));
    const QString hoje = QDate::currentDate().toString(S("dd/MM/yyyy"));
    EXPECT_EQ(form->dtinicial->text(), hoje);
    EXPECT_EQ(form->dtfinal->text(), hoje);
    struct Caso
    {
        const char *nome;
        std::function<bool(TFRFluxoCai &)> faz;
        const char *mensagem;
        std::function<bool(TFRFluxoCai &)> confere;
    };
    const Caso casos[] = {
        {"primeira inexistente",
         [](TFRFluxoCai &f) {
             f.codempresa->setText(S("9"));
             return f.codigoempresaexit();
         },
         "Empresa não cadastrada!", [](TFRFluxoCai &f) { return f.codempresa->text().isEmpty(); }},
        {"primeira após a última",
         [](TFRFluxoCai &f) {
             f.codempresaf->setText(S("01"));
             f.codempresa->setText(S("2"));
             return f.codigoempresaexit();
         },
         "A 2ª empresa ou filial não pode ser inferior a primeira !",
         [](TFRFluxoCai &f) { return f.codempresa->text().isEmpty() && f.codempresaf->text() == u"01"; }},
        {"última inexistente",
         [](TFRFluxoCai &f) {
             f.codempresaf->setText(S("7"));
             return f.codigoempresaFexit();
         },
         "Empresa não Cadastrada !", [](TFRFluxoCai &f) { return f.codempresaf->text().isEmpty(); }},
        {"última antes da primeira",
         [](TFRFluxoCai &f) {
             f.codempresa->setText(S("02"));
             f.codempresaf->setText(S("1"));
             return f.codigoempresaFexit();
         },
         "A  2ª empresa ou filial não pode ser inferior a primeira !",
         [](TFRFluxoCai &f) { return f.codempresaf->text().isEmpty(); }},
        {"início inválido",
         [](TFRFluxoCai &f) {
             f.dtinicial->setText(S("31/02/2024"));
             return f.Verificadata();
         },
         "Data Inválida !", [](TFRFluxoCai &f) { return f.dtinicial->vazio(); }},
        {"início depois do fim",
         [](TFRFluxoCai &f) {
             f.dtfinal->setText(S("01/03/2024"));
             f.dtinicial->setText(S("10/03/2024"));
             return f.Verificadata();
         },
         "A Data  Inicial não pode ser maior que a final !",
         [](TFRFluxoCai &f) { return f.dtinicial->vazio(); }},
        {"fim antes do início: o texto fica e recebe o foco",
         [](TFRFluxoCai &f) {
             f.dtinicial->setText(S("10/03/2099")); // the end completed with this year, before it
             f.dtfinal->setText(S("01/03/    "));
             return f.Verificadata();
         },
         "Data Final deverá ser maior que a Data Inicial !",
         [](TFRFluxoCai &f) { return f.dtfinal->valor().isValid() && f.dtfinal->hasFocus(); }},
        {"datas em branco", [](TFRFluxoCai &f) { return f.Verificadata(); }, "",
         [](TFRFluxoCai &f) {
             return f.dtinicial->text() == u"01/01/1901" && f.dtfinal->text() == u"01/01/2999";
         }},
        {"imprimir sem as empresas",
         [](TFRFluxoCai &f) {
             f.dtinicial->setText(S("01/03/2024"));
             f.btImprimirClick();
             return false;
         },
         "Os códigos das empresas inicial e final além do período devem ser informados!",
         [](TFRFluxoCai &f) { return f.dtinicial->text() == u"01/03/2024"; }},
    };
    for (const Caso &c : casos) {
        form->btNovoClick();
        const int antes = mensagens.textos().size();
        const bool aceito = c.faz(*form);
        if (*c.mensagem) {
            EXPECT_FALSE(aceito) << c.nome;
            ASSERT_EQ(mensagens.textos().size(), antes + 1) << c.nome;
            EXPECT_EQ(ultima(), S(c.mensagem)) << c.nome;
        } else {
            EXPECT_TRUE(aceito) << c.nome;
            EXPECT_EQ(mensagens.textos().size(), antes) << c.nome;
        }
        EXPECT_TRUE(c.confere(*form)) << c.nome;
    }
    EXPECT_TRUE(gravadas.empty());
}

// A run prints the period and empties the fields; a cancelled prompt rebuilds nothing.
TEST_F(RlFluxoCaiTest, ExecucaoECancelamento)
{
    abre(new TFRFluxoCai(*conexao));
    preenche("01", "02", "01/03/2024", "31/03/2024");
    imprime(&impressao::TTelaImp::BtVisualizar);
    ASSERT_EQ(gravadas.size(), 1u) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(gravadas[0]->texto().contains(S("ANA SOUZA"))) << gravadas[0]->texto().toStdString();
    EXPECT_TRUE(form->codempresa->text().isEmpty());
    EXPECT_TRUE(form->dtinicial->vazio());
    EXPECT_EQ(form->focusWidget(), form->codempresa);

    const auto linhas = [this] {
        return conexao->consultar(S("SELECT COUNT(*) N FROM FLUXOCX_REALIZADO"))[0].inteiro(u"N");
    };
    EXPECT_EQ(linhas(), 1);
    preenche("01", "02", "01/05/2024", "31/05/2024");
    imprime(&impressao::TTelaImp::BtCancelar);
    EXPECT_EQ(gravadas.size(), 1u);
    EXPECT_EQ(linhas(), 1);
    EXPECT_TRUE(form->codempresa->text().isEmpty());
}

} // namespace
