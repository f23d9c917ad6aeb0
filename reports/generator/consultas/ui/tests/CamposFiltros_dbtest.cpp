// "Relatórios" with a layout that has run-time parameters: the fields appear on the form's panel when
// the layout is chosen, are typed and checked from the keyboard, narrow what the run prints, and go
// when the form is cleared.
#include "printing/ui/TelaImp.h"
#include "reports/generator/consultas/ui/CamposFiltros.h"
#include "reports/generator/ui/GRelRelatorio.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

struct SaidaGravada : execucao::SaidaLayout
{
    explicit SaidaGravada(QStringList &destino) : destino(destino) {}
    bool inicia(int, Pagina &pagina) override
    {
        pagina = {20, 0, 0};
        return true;
    }
    void escreve(const QString &linha) override
    {
        // The rows only: no blank padding, no rule under the page header.
        if (!linha.trimmed().isEmpty() && !linha.startsWith(QLatin1Char('-')))
            destino << linha.trimmed();
    }
    void finaliza() override {}
    QStringList &destino;
};

class CamposFiltrosTest : public teste::FormTeste<TFGRelRelatorio>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        for (const char *sql : {
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO) VALUES ('00000001', 'ANA SOUZA', 'SP')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO) VALUES ('00000002', 'BRUNO LIMA', 'SP')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO) VALUES ('00000003', 'CAIO REIS', 'MG')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO) VALUES ('00000004', 'DORA MELO', 'SP')",
                 "INSERT INTO GREL_QUERY (CODQUERY, QUERY) VALUES (10, 'SELECT CODCLIENTE, NOME FROM CLIENTE "
                 "WHERE ESTADO = :PUF ORDER BY CODCLIENTE')",
                 "INSERT INTO GREL_LAYOUTS (CODLAYOUT, DESCRICAO, LINHASPAGINA, COLUNASPAGINA) VALUES "
                 "(1, 'CLIENTES POR ESTADO', 66, 40)",
                 "INSERT INTO GREL_LAYOUTS (CODLAYOUT, DESCRICAO, LINHASPAGINA, COLUNASPAGINA) VALUES "
                 "(2, 'OUTRO', 66, 40)",
                 "INSERT INTO GREL_LAYOUTS (CODLAYOUT, DESCRICAO, LINHASPAGINA, COLUNASPAGINA) VALUES "
                 "(3, 'LISTA ERRADA', 66, 40)",
                 "INSERT INTO GREL_LAYOUTS_PARAM (CODLAYOUT, PARAMETRO, SEQUENCIA, TIPOPARAM, TAMANHO, "
                 "DESCRICAO, TABELALOOKUP, CHAVELOOKUP, CAMPOLISTAGEM) VALUES (3, 'PCLIENTE', 1, 'C', 8, "
                 "'Cliente', 'CLIENTE;DELETE', 'CODCLIENTE', 'NOME')",
                 "INSERT INTO GREL_LAYOUTS_QUERIES (CODLAYOUT, ABREVQUERY, CODQUERY) VALUES (1, 'C', 10)",
                 "INSERT INTO GREL_LAYOUTS_PARAM (CODLAYOUT, PARAMETRO, SEQUENCIA, TIPOPARAM, TAMANHO, "
                 "DESCRICAO) VALUES (1, 'PUF', 1, 'T', 2, 'Estado')",
                 "INSERT INTO GREL_LAYOUTS_PARAM (CODLAYOUT, PARAMETRO, SEQUENCIA, TIPOPARAM, TAMANHO, "
                 "DESCRICAO, TABELALOOKUP, CHAVELOOKUP, CAMPOLISTAGEM) VALUES (1, 'PCLIENTE', 2, 'C', 8, "
                 "'A partir do cliente', 'CLIENTE', 'CODCLIENTE', 'NOME')",
                 "INSERT INTO GREL_LAYOUTS_PARAM (CODLAYOUT, PARAMETRO, SEQUENCIA, TIPOPARAM, TAMANHO, "
                 "DESCRICAO) VALUES (2, 'PDATA', 1, 'D', 0, 'Data')",
                 "INSERT INTO GREL_LAYOUTS_FILTROS (CODLAYOUT, ABREVQUERY, CODFILTRO, RAMO, TIPORELACAO, "
                 "CAMPOTABELA, TIPOFILTRO, TIPOPARAM1, PARAMETRO1) VALUES (1, 'C', 1, 0, 'Qy', 'PUF', 0, 2, "
                 "'PUF')",
                 "INSERT INTO GREL_LAYOUTS_FILTROS (CODLAYOUT, ABREVQUERY, CODFILTRO, RAMO, TIPORELACAO, "
                 "CAMPOTABELA, TIPOFILTRO, TIPOPARAM1, PARAMETRO1) VALUES (1, 'C', 2, 0, 'E', 'CODCLIENTE', "
                 "5, "
                 "2, 'PCLIENTE')",
                 "INSERT INTO GREL_LAYOUTS_BANDAS (CODLAYOUT, CODBANDA, CODBANDAPAI, TIPOBANDA, IMPRIME, "
                 "ALTURABANDA, BORDASUP, BORDAINF) VALUES (1, 1, 0, 1000, 'S', 1, 0, 0)",
                 "INSERT INTO GREL_LAYOUTS_BANDAS_CAMPOS (CODLAYOUT, CODBANDA, CODCAMPO, ABREVQUERY, CAMPO, "
                 "LINHA, COLUNA, ALTURA, LARGURA) VALUES (1, 1, 1, 'C', 'NOME', 1, 1, 1, 20)",
             })
            conexao->executar(S(sql));
        shell::globais().UsuarioAtual = S("ANA");
        shell::PEsvaziaNiveisAcesso();
        shell::PAdicionaNivelAcesso(S("FGRelRelatorio"), S("1"));
        impressao::TelaImp();
        consultas::instalaCamposFiltros();
        TFGRelRelatorio::fabricaSaida() = [this](const QString &opcao) {
            opcoes << opcao;
            return std::make_unique<SaidaGravada>(linhas);
        };
        abre(new TFGRelRelatorio(*conexao));
    }
    void TearDown() override
    {
        TFGRelRelatorio::fabricaSaida() = nullptr;
        TFGRelRelatorio::fabricaCampos() = nullptr;
        shell::PEsvaziaNiveisAcesso();
        shell::globais().UsuarioAtual.clear();
        teste::FormTeste<TFGRelRelatorio>::TearDown();
    }
    void escolhe(const char *codigo)
    {
        form->CodLayout->setFocus();
        form->CodLayout->clear();
        chave(codigo);
    }
    void imprime()
    {
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [] {
            if (impressao::TelaImp()->isVisible())
                impressao::TelaImp()->BtVisualizar->click();
        });
        espera.start(10);
        form->btImprimir->click();
        form->activateWindow();
    }
    QLineEdit *campoDoPainel(int i) const
    {
        const auto campos = form->PnlFiltros->findChildren<QLineEdit *>();
        return i < campos.size() ? campos[i] : nullptr;
    }

    teste::BancoTeste banco;
    QStringList opcoes, linhas;
};

TEST_F(CamposFiltrosTest, ParametrosDoLayoutNarramOQueImprime)
{
    escolhe("1");
    QLineEdit *uf = campoDoPainel(0);
    QLineEdit *cliente = campoDoPainel(1);
    ASSERT_TRUE(uf && cliente);
    auto *lista = form->PnlFiltros->findChild<QComboBox *>();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->count(), 4);
    // Enter goes from the layout's code into the fields, and from field to field.
    EXPECT_EQ(QApplication::focusWidget(), uf);
    chave("SP");
    EXPECT_EQ(QApplication::focusWidget(), cliente);
    chave("2");
    EXPECT_EQ(cliente->text(), S("00000002"));
    EXPECT_EQ(lista->currentText(), S("BRUNO LIMA"));
    imprime();
    EXPECT_EQ(opcoes, QStringList{S("V")});
    EXPECT_EQ(linhas, (QStringList{S("BRUNO LIMA"), S("DORA MELO")}));

    // A blank client switches its condition off.
    cliente->clear();
    linhas.clear();
    imprime();
    EXPECT_EQ(linhas, (QStringList{S("ANA SOUZA"), S("BRUNO LIMA"), S("DORA MELO")}));

    // A code the list lacks is refused before the prompt, and nothing runs.
    cliente->setText(S("9"));
    opcoes.clear();
    form->btImprimir->click();
    EXPECT_EQ(mensagens.textos().value(mensagens.textos().size() - 1), S("Código não encontrado!"));
    EXPECT_TRUE(opcoes.isEmpty());
    EXPECT_EQ(cliente->text(), QString());
}

TEST_F(CamposFiltrosTest, OutroLayoutELimparTrocamOsCampos)
{
    escolhe("1");
    EXPECT_EQ(form->PnlFiltros->findChildren<QLineEdit *>().size(), 2);
    escolhe("2");
    ASSERT_EQ(form->PnlFiltros->findChildren<QLineEdit *>().size(), 1);
    EXPECT_FALSE(form->PnlFiltros->findChild<QComboBox *>());
    form->btLimpar->click();
    EXPECT_TRUE(form->PnlFiltros->findChildren<QLineEdit *>().isEmpty());

    // A pick list over a table the catalogue lacks: refused by the parameter's name, no field is
    // left and the layout is not chosen; the clients are untouched.
    escolhe("3");
    EXPECT_TRUE(mensagens.textos().value(mensagens.textos().size() - 1).contains(S("PCLIENTE")));
    EXPECT_TRUE(form->PnlFiltros->findChildren<QLineEdit *>().isEmpty());
    EXPECT_FALSE(form->btImprimir->isEnabled());
    EXPECT_EQ(conexao->consultar(S("SELECT COUNT(*) AS N FROM CLIENTE")).primeira().inteiro(u"N"), 4);
}

} // namespace
