#include "registers/ui/CadastrosEmpresa.h"
#include "registers/ui/Parceiros.h"
#include "shell/cadastro/Cadastro.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QPushButton>

#include <functional>
#include <optional>

using namespace cadastros;

namespace {

using Textos = std::vector<std::pair<int, QString>>;

// F6 on an idle register prints its records: the form's list under its title and columns.
struct CasoLista
{
    const char *nome;
    std::function<shell::TFrmCadastroBasico *()> cria;
    const char *insercao;
    QString titulo;
    int largura;
    Textos linha; // the inserted record's first line
};

class ListasCadastrosTest : public teste::FormTeste<shell::TFrmCadastroBasico>
{
protected:
    void SetUp() override { inicia(banco); }
};

} // namespace

TEST_F(ListasCadastrosTest, F6ImprimeOsRegistrosDoCadastro)
{
    const std::vector<CasoLista> casos{
        {"Estados",
         [] { return new TCadEst; },
         "UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('ZZ', 18)",
         QStringLiteral("CADASTRO DE ESTADOS"),
         159,
         {{0, QStringLiteral("ZZ")}, {10, QStringLiteral("18,00")}}},
        {"Filiais",
         [] { return new TCadFili; },
         "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO, FILIALATIVA) VALUES ('98', 'POSTO NORTE', "
         "'TO', 'S')",
         QStringLiteral("CADASTRO DE FILIAIS"),
         159,
         {{0, QStringLiteral("98")},
          {8, QStringLiteral("POSTO NORTE")},
          {60, {}},
          {82, {}},
          {104, {}},
          {146, QStringLiteral("TO")},
          {151, QStringLiteral("S")}}},
        {"Tipos de operação: o título em maiúsculas com os acentos",
         [] { return new TCadTipoOP; },
         "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, NOP2, ATIVO, ATUALEST, GERAREC, "
         "GERAPAGAR, "
         "INTCXA) VALUES ('997', 'TRANSFERENCIA', '9', '5152/6152', '1152/2152', 'S', 'S', 'N', 'N', '1')",
         QStringLiteral("CADASTRO DE TIPOS DE OPERAÇÕES"),
         159,
         {{0, QStringLiteral("997")},
          {8, QStringLiteral("TRANSFERENCIA")},
          {60, QStringLiteral("9")},
          {66, QStringLiteral("5152/6152")},
          {77, QStringLiteral("1152/2152")},
          {88, QStringLiteral("S")},
          {95, QStringLiteral("S")},
          {104, QStringLiteral("N")},
          {113, QStringLiteral("N")},
          {120, QStringLiteral("1")}}},
        {"Classes de cliente",
         [] { return new TFCdClCli; },
         "INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('998', 'OURO')",
         QStringLiteral("Classificacao de Clientes"),
         77,
         {{0, QStringLiteral("998")}, {25, QStringLiteral("OURO")}}},
    };
    for (const CasoLista &k : casos) {
        SCOPED_TRACE(k.nome);
        conexao->executar(QString::fromUtf8(k.insercao));
        abre(k.cria());
        const std::optional<shell::PedidoLista> impresso = listaDoF6();
        ASSERT_TRUE(impresso);
        EXPECT_EQ(impresso->titulo1, k.titulo);
        EXPECT_EQ(impresso->largura, k.largura);
        EXPECT_EQ(impresso->opcaoMenu, form->objectName());
        EXPECT_FALSE(impresso->colunas1.isEmpty());
        bool achou = false;
        for (const shell::LinhaLista &l : impresso->linhas) {
            EXPECT_FALSE(!l.textos.empty() && l.textos.front().second.startsWith(QStringLiteral("TESTE")));
            achou = achou || l.textos == k.linha;
        }
        EXPECT_TRUE(achou);
        EXPECT_EQ(status(), QString()); // back to idle
        delete form.data();
    }
}
