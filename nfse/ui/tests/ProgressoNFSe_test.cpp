// The NFS-e road's progress calls on the shell's window.
#include "nfse/FuncoesNFSe.h"
#include "nfse/ui/ProgressoNFSe.h"
#include "shell/ui/ProgressoNFSE.h"

#include "tests/support/AplicacaoTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <gtest/gtest.h>

TEST(ProgressoJanelaNFSe, MostraAvancaEFechaAJanela)
{
    teste::aplicacao();
    nfse::instalaProgressoJanelaNFSe();
    nfse::PMensagemProgresso(S("antes"));
    nfse::PMostraProgresso();
    QPointer<shell::TFrmProgressoNFSE> janela = shell::TFrmProgressoNFSE::abre();
    ASSERT_TRUE(janela);
    EXPECT_TRUE(janela->isVisible());
    nfse::PIniciaProgressoNFSe(2);
    nfse::PAvancaProgressoNFSe();
    nfse::PMensagemProgresso(S("Transmitindo arquivo do Lote 12"));
    EXPECT_EQ(janela->Progresso->value(), 1);
    EXPECT_EQ(janela->Progresso->maximum(), 2);
    EXPECT_EQ(janela->LbMensagem->text(), S("Transmitindo arquivo do Lote 12"));
    nfse::PFechaProgresso();
    EXPECT_TRUE(janela.isNull());
    // Closed twice, or advanced after closing: nothing happens.
    nfse::PFechaProgresso();
    nfse::PAvancaProgressoNFSe();
    nfse::instalaProgressoNFSe(nullptr);
}
