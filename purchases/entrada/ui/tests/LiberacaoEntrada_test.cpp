#include "purchases/entrada/EntradaProdutos.h"
#include "purchases/entrada/ui/LiberacaoEntrada.h"

#include "security/HashSenha.h"
#include "security/ui/SenhaAlcada.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// Altering an entry where the release is asked: only a manager's own user and password release it, and
// the release is written with the manager's name; where it is not asked, no dialog opens.
TEST(LiberacaoEntrada, SoUmGerenteLiberaAAlteracao)
{
    teste::aplicacao();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    shell::MensageiroGravador mensagens{true};
    for (const auto &[usuario, gerente] : {std::pair{"SUPERV", "S"}, std::pair{"CAIXA", "N"}})
        cx->executar(
            S("INSERT INTO CADUSUA (USUARIO, GERENTE, ATIVO, SENHAHASH) VALUES (:U, :G, 'S', :H)"),
            {{S("U"), S(usuario)}, {S("G"), S(gerente)}, {S("H"), seguranca::FGeraHashSenha(S("4321"))}});
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = S("01");
    sessao.UsuarioAtual = S("JOANA");
    compras::EntradaProdutos e(sessao, {}, S("3"));
    e.modoCab = shell::ModoTela::Alteracao;
    e.defineTexto(S("NumeroNf"), S("555"));
    e.defineTexto(S("CodFornec"), S("000012"));
    const auto liberacoes = [&] {
        return cx->consultar(S("SELECT OBSERVACAO FROM MOVLOG WHERE NOMETAB = 'NFENTRC'")).quantidade();
    };

    bool abriu = false;
    // A short watcher, gone before the dialogs below open.
    teste::quandoModal(
        [&](QWidget *w) {
            abriu = true;
            static_cast<QDialog *>(w)->reject();
        },
        3);
    EXPECT_TRUE(compras::FSenhaAlteraNf(nullptr, *cx, e)) << "not asked";
    QTest::qWait(100);
    EXPECT_FALSE(abriu);

    cx->executar(S("UPDATE PARAFAT SET SOLICITASENHAALTERANF = 'S'"));
    const auto responde = [](const char *usuario, const char *senha) {
        teste::quandoModal([=](QWidget *w) {
            auto *d = qobject_cast<seguranca::TFSenhaLiberacao *>(w);
            ASSERT_NE(d, nullptr);
            d->EdUsuario->setText(S(usuario));
            d->EdSenha->setText(S(senha));
            d->BtOk->click();
            if (d->isVisible())
                d->reject();
        });
    };
    responde("CAIXA", "4321");
    EXPECT_FALSE(compras::FSenhaAlteraNf(nullptr, *cx, e)) << "no manager";
    responde("SUPERV", "1111");
    EXPECT_FALSE(compras::FSenhaAlteraNf(nullptr, *cx, e)) << "wrong password";
    EXPECT_EQ(liberacoes(), 0);
    responde("SUPERV", "4321");
    EXPECT_TRUE(compras::FSenhaAlteraNf(nullptr, *cx, e));
    ASSERT_EQ(liberacoes(), 1);
    EXPECT_TRUE(cx->consultar(S("SELECT OBSERVACAO FROM MOVLOG WHERE NOMETAB = 'NFENTRC'"))
                    .primeira()
                    .texto(u"OBSERVACAO")
                    .contains(S("SUPERV")));
}
