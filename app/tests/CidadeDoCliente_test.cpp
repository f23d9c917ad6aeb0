// The cities' register opened from the client form's city, with every area's forms installed as the
// program installs them: it opens on a new city, and the city saved there fills the client's field.
#include "app/Areas.h"
#include "app/Forms.h"
#include "app/tests/JanelaDoMenuTeste.h"
#include "clients/ui/CadClie.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/FrmBasico.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CidadeDoClienteTest : public teste::JanelaDoMenuTeste
{
protected:
    shell::MensageiroGravador mensagens;
};

TEST_F(CidadeDoClienteTest, CidadeIncluidaVoltaAoCliente)
{
    janela->executaItem(S("Cad00018"));
    auto *cliente = qobject_cast<clientes::TFCadClie *>(janela->formAberto(S("FCadClie")));
    ASSERT_NE(cliente, nullptr);
    cliente->maquina().clica(shell::Botao::Incluir);
    ASSERT_EQ(cliente->Modo(), shell::ModoTela::Inclusao);
    QLineEdit *codigo = cliente->edit(S("CodCidade"));
    ASSERT_NE(codigo, nullptr);

    auto *botao = cliente->findChild<QAbstractButton *>(S("BtCadCodCidade"));
    ASSERT_NE(botao, nullptr);
    botao->click();
    QCoreApplication::processEvents();
    auto *cidades = qobject_cast<shell::TFrmCadastroBasico *>(janela->formAberto(S("CadCid")));
    ASSERT_NE(cidades, nullptr);
    // Ready for the new city, with no second F2.
    EXPECT_EQ(cidades->Modo(), shell::ModoTela::Inclusao);

    shell::defineValorBanco(cidades->editor(S("CIDADE")), S("BELO HORIZONTE"));
    shell::defineValorBanco(cidades->editor(S("ESTADO")), S("MG"));
    cidades->maquina().clica(shell::Botao::Ok);
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.textos(), QStringList());
    const QString gravada =
        conexao->consultar(S("SELECT CODCIDADE FROM CIDADES WHERE CIDADE = 'BELO HORIZONTE'"))
            .primeira()
            .texto(u"CODCIDADE");
    ASSERT_FALSE(gravada.isEmpty());
    EXPECT_EQ(codigo->text().trimmed(), gravada.trimmed());

    // A second city saved there later is no longer the client's.
    codigo->clear();
    shell::defineValorBanco(cidades->editor(S("CIDADE")), S("CONTAGEM"));
    shell::defineValorBanco(cidades->editor(S("ESTADO")), S("MG"));
    cidades->maquina().clica(shell::Botao::Ok);
    QCoreApplication::processEvents();
    EXPECT_TRUE(codigo->text().trimmed().isEmpty());
}

} // namespace
