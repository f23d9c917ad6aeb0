#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/CadastroTeste.h"
#include "tests/support/FormTeste.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace shell;

namespace {

DescricaoCadastro produtos(bool chaveDigitada)
{
    return teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadExemplo"),
        .titulo = QStringLiteral("Cadastro de Exemplo"),
        .chaveDigitada = chaveDigitada,
        .campos = {{.campo = QStringLiteral("DESCRICAO"),
                    .largura = 60,
                    .rotulo = QStringLiteral("Descrição"),
                    .obrigatorio = true}},
        .propoeCodigo = chaveDigitada,
    });
}

// A code proposed on the screen (true) or generated at the save (false); 000001 is taken.
class CodigoPropostoTest : public teste::FormTeste<TFrmCadastroBasico>,
                           public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        outra = banco.conectar();
        conexao->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'OLEO')"));
        abre(new TFrmCadastroBasico(&descricao));
    }

    const DescricaoCadastro descricao = produtos(GetParam());
    std::unique_ptr<db::Conexao> outra; // the other workstation
};

} // namespace

// Two workstations include at the same moment: the other one saves the code this form showed
// (or would generate) first; this form's save still succeeds, under the next code.
TEST_P(CodigoPropostoTest, OutraEstacaoGravaOMesmoCodigoAntesEAInclusaoFicaComOSeguinte)
{
    tecla(Qt::Key_F2);
    if (GetParam()) {
        EXPECT_EQ(campoChave()->text(), QStringLiteral("000002"));
        tecla(Qt::Key_Return); // the shown code is kept
    }
    outra->executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'DA OUTRA')"));
    digita(QStringLiteral("GRAXA"));
    tecla(Qt::Key_F9);

    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    QStringList gravados;
    for (const db::Linha &l :
         outra->consultar(QStringLiteral("SELECT CODPROD, DESCRICAO FROM PRODUTO ORDER BY CODPROD")))
        gravados << l.texto(u"CODPROD") + QLatin1Char('=') + l.texto(u"DESCRICAO");
    EXPECT_EQ(gravados, (QStringList{QStringLiteral("000001=OLEO"), QStringLiteral("000002=DA OUTRA"),
                                     QStringLiteral("000003=GRAXA")}));
}

INSTANTIATE_TEST_SUITE_P(CodigoProposto, CodigoPropostoTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &i) {
                             return std::string(i.param ? "Proposto" : "Gerado");
                         });
