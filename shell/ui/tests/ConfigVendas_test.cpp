#include "shell/nucleo/Mensagens.h"
#include "shell/ui/ConfigVendas.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace shell;

TEST(ConfigVendas, EscolheOrdenaEConfirmaComEsc)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    // Only this test's two columns, not the catalogue the update steps provide.
    c->executar(QStringLiteral("DELETE FROM VARCOREL WHERE NOMEFORM = 'FFILTROCL'"));
    for (const char *sql :
         {"INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, PADRAO, TAMANHO) "
          "VALUES (0, 'CLIENTE', 'NOME', 'FFILTROCL', 'Nome', 'S', 30)",
          "INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, PADRAO, TAMANHO) "
          "VALUES (999, 'CLIENTE', 'FONE', 'FFILTROCL', 'Fone', 'N', 12)"})
        c->executar(QString::fromUtf8(sql));
    MensageiroGravador mensagens;
    TListagemConfigurada listagem(*c, QStringLiteral("FFILTROCL"));
    TFConfigVendas f(listagem);
    f.show();
    EXPECT_EQ(f.Visiveis()->count(), 2);
    EXPECT_EQ(f.Selecionados()->count(), 1);
    f.Visiveis()->setCurrentRow(0); // Fone
    QTest::keyClick(f.Visiveis(), Qt::Key_Delete);
    EXPECT_EQ(f.Selecionados()->count(), 2);
    f.Selecionados()->setCurrentRow(0);
    QTest::keyClick(f.Selecionados(), Qt::Key_Insert);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    // The last one stays, and the dialog says why.
    QTest::keyClick(f.Selecionados(), Qt::Key_Insert);
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("Atenção, pelo menos um campo deverá estar selecionado.")});
    EXPECT_EQ(f.Selecionados()->count(), 1);
    mensagens.limpa();
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(listagem.selecionados(), QStringList{QStringLiteral("Fone")});
    EXPECT_TRUE(listagem.configurou());
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_EQ(TFConfigVendas::posicao(QSize(800, 600), QSize(400, 300)), QPoint(200, 106));
}
