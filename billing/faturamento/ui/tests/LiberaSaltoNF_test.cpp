#include "billing/faturamento/ui/LiberaSaltoNF.h"

#include "security/HashSenha.h"
#include "security/ui/SenhaLParam.h"
#include "shell/nucleo/Mensagens.h"

#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/Valores.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace faturamento;

namespace {

// The next number 7 of branch 01 after invoice 5: a gap; a manager and a cashier registered.
class LiberaSaltoNF : public ::testing::Test
{
protected:
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c;
    ContextoNumeracaoNF ctx;

    void SetUp() override
    {
        teste::preparaDialogoModal();
        seguranca::iteracoesHashSenha() = 1000;
        c = banco.conectar();
        ctx.codEmpresa = S("01");
        for (auto [usuario, senha, gerente] :
             {std::tuple{"GERENTE", "G1", "S"}, std::tuple{"CAIXA", "C1", "N"}})
            c->executar(
                S("INSERT INTO CADUSUA (USUARIO, SENHAHASH, GERENTE) VALUES (:U, :H, :G)"),
                {{S("U"), S(usuario)}, {S("H"), seguranca::FGeraHashSenha(S(senha))}, {S("G"), S(gerente)}});
        c->executar(S("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) VALUES ('01', 6, 0, 0)"));
        c->executar(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000005', 'U')"));
    }
    // Answers the "Senha de Alçada" dialog with the user and password, then Ok (or Cancelar when still open).
    static void responde(const char *usuario, const char *senha)
    {
        teste::quandoModal([usuario, senha](QWidget *w) {
            auto *d = qobject_cast<seguranca::TFSenhaLParam *>(w);
            ASSERT_TRUE(d);
            d->EdUsuario->setText(S(usuario));
            d->EdSenha->setText(S(senha));
            d->BtOk->click();
            if (d->isVisible())
                d->BtCancelar->click();
        });
    }
};

// A gap warns and asks a manager; a cashier is not enough; without a gap nothing is asked.
TEST_F(LiberaSaltoNF, GerenteLiberaOSalto)
{
    shell::MensageiroGravador mensagens;
    responde("GERENTE", "G1");
    EXPECT_TRUE(FPedeLiberacaoSaltoNF(*c, ctx, S("U")));
    EXPECT_EQ(mensagens.textos().value(0),
              S("Houve salto na numeração da nota fiscal.\rInforme a senha de gerente."));
    responde("CAIXA", "C1");
    EXPECT_FALSE(FPedeLiberacaoSaltoNF(*c, ctx, S("U")));
    // No "PARAMETRO" row for this release: the invoicing records the gap itself.
    EXPECT_EQ(c->consultar(S("SELECT COUNT(*) AS N FROM MOVLOG")).primeira().inteiro(u"N"), 0);
    mensagens.limpa();
    c->executar(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000006', 'U')"));
    EXPECT_FALSE(FPedeLiberacaoSaltoNF(*c, ctx, S("U")));
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

} // namespace
