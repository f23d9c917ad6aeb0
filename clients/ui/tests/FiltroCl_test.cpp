#include "clients/ui/CampoCodificado.h"
#include "clients/ui/FiltroCl.h"
#include "registers/ui/tests/FormTeste.h"
#include "tests/support/Valores.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace clientes;

namespace {

class FiltroClTest : public teste::FormTeste<TFFiltroCl>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        for (const char *sql : {
                 "INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('007', 'OURO')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCLASCLI) VALUES ('00000001', 'ANA', '007')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'SILVANA')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000003', 'SILVB')",
                 "INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, PADRAO, TAMANHO) "
                 "VALUES (0, 'CLIENTE', 'CODCLIENTE', 'FFILTROCL', 'Código', 'S', 8)",
                 "INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, PADRAO, TAMANHO) "
                 "VALUES (1, 'CLIENTE', 'NOME', 'FFILTROCL', 'Nome', 'S', 30)",
             })
            conexao->executar(QString::fromUtf8(sql));
        abre(new TFFiltroCl(conexao.get()));
        form->PAbreSelecao(1);
    }
};

TEST_F(FiltroClTest, ConsultaPeloTecladoEVoltaAosCriterios)
{
    EXPECT_EQ(form->windowTitle(), S("Seleção de Clientes"));
    EXPECT_LE(form->sizeHint().width(), 1366);
    EXPECT_LE(form->sizeHint().height(), 700);

    form->Ordem->button(1)->click();
    form->NomeInicial->setFocus();
    chave("SILVA");
    EXPECT_TRUE(form->NomeFinal->hasFocus());
    chave("ANA");
    form->BtOkClick();
    ASSERT_TRUE(form->GridVendas->isVisible());
    ASSERT_EQ(form->GridVendas->rowCount(), 2);
    EXPECT_EQ(form->GridVendas->item(0, 1)->text(), S("ANA"));
    EXPECT_EQ(form->GridVendas->item(1, 1)->text(), S("SILVANA"));
    EXPECT_FALSE(form->BtOk->isEnabled());

    tecla(Qt::Key_Escape); // back to the criteria, cleared
    EXPECT_FALSE(form->GridVendas->isVisible());
    EXPECT_TRUE(form->BtOk->isEnabled());
    EXPECT_TRUE(form->NomeInicial->text().isEmpty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FiltroClTest, CodigoNaoCadastradoERecusadoComEnter)
{
    form->CodClasCli->Codigo->setFocus();
    chave("9");
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Código de status não cadastrado."));
    EXPECT_TRUE(form->CodClasCli->Codigo->hasFocus());
    EXPECT_TRUE(form->CodClasCli->Codigo->text().isEmpty());

    form->CodClasCli->Codigo->setFocus();
    chave("7");
    EXPECT_EQ(form->CodClasCli->Codigo->text(), S("007"));
    form->BtOkClick();
    ASSERT_EQ(form->GridVendas->rowCount(), 1);
    EXPECT_EQ(form->GridVendas->item(0, 0)->text(), S("00000001"));
}

TEST_F(FiltroClTest, AniversarioInvalidoEEscFechaSemCriterios)
{
    form->MesIni->setFocus();
    chave("3002");
    EXPECT_EQ(mensagens.textos().join(u'|'), S("Data inválida."));
    form->BtLimparClick();
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

} // namespace
