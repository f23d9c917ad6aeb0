#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace shell;

namespace {

DescricaoCadastro produtos(bool chaveDigitada)
{
    return {
        .nomeForm = QStringLiteral("FCadExemplo"),
        .titulo = QStringLiteral("Cadastro de Exemplo"),
        .tabela = QStringLiteral("PRODUTO"),
        .entidade = QStringLiteral("Produto;o"),
        .chave = {.campo = QStringLiteral("CODPROD"),
                  .tipo = TipoCampo::Codigo,
                  .largura = 6,
                  .rotulo = QStringLiteral("Código")},
        .chaveDigitada = chaveDigitada,
        .campos = {{.campo = QStringLiteral("DESCRICAO"),
                    .largura = 60,
                    .rotulo = QStringLiteral("Descrição"),
                    .obrigatorio = true}},
        .propoeCodigo = chaveDigitada,
    };
}

} // namespace

// Two workstations include at the same moment: the other one saves the code this form showed
// (or would generate) first; this form's save still succeeds, under the next code.
TEST(CodigoProposto, OutraEstacaoGravaOMesmoCodigoAntesEAInclusaoFicaComOSeguinte)
{
    teste::aplicacao();
    for (const bool digitada : {true, false}) {
        SCOPED_TRACE(digitada ? "código proposto" : "código gerado");
        globais() = Globais();
        globais().UsuarioAtual = QStringLiteral("ADMIN");
        QTemporaryDir pasta;
        TFrmBasico::caminhoEstadoJanelas() = pasta.filePath(QStringLiteral("Brisolt.ini"));
        teste::BancoTeste banco;
        auto estacao = banco.conectar();
        auto outra = banco.conectar();
        estacao->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'OLEO')"));
        MensageiroGravador mensagens{true};
        const DescricaoCadastro d = produtos(digitada);
        auto *form = new TFrmCadastroBasico(&d);
        form->defineConexao(estacao.get());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        const auto tecla = [](Qt::Key k) {
            QTest::keyClick(QApplication::focusWidget(), k);
            QCoreApplication::processEvents();
        };

        tecla(Qt::Key_F2);
        auto *chave = qobject_cast<QLineEdit *>(form->CampoChave());
        if (digitada) {
            EXPECT_EQ(chave->text(), QStringLiteral("000002"));
            tecla(Qt::Key_Return); // the shown code is kept
        }
        outra->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000002', 'DA OUTRA')"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("GRAXA"));
        tecla(Qt::Key_F9);

        EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
        QStringList gravados;
        for (const db::Linha &l :
             outra->consultar(QStringLiteral("SELECT CODPROD, DESCRICAO FROM PRODUTO ORDER BY CODPROD")))
            gravados << l.texto(u"CODPROD") + QLatin1Char('=') + l.texto(u"DESCRICAO");
        EXPECT_EQ(gravados, (QStringList{QStringLiteral("000001=OLEO"), QStringLiteral("000002=DA OUTRA"),
                                         QStringLiteral("000003=GRAXA")}));
        delete form;
        PEsvaziaNiveisAcesso();
    }
}
