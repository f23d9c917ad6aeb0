#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/CadastroTeste.h"
#include "tests/support/FormTeste.h"
#include "tests/support/Valores.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace shell;

namespace {

const DescricaoCadastro &cadastroProprio()
{
    static const DescricaoCadastro d = teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadProprio"),
        .titulo = QStringLiteral("Cadastro Próprio"),
        .campos = {{.campo = QStringLiteral("DESCRICAO"),
                    .largura = 40,
                    .rotulo = QStringLiteral("Descrição"),
                    .obrigatorio = true}},
    });
    return d;
}

// A register with a writer of its own: it opens and commits its transaction, refuses a description,
// and answers a warning to show once the record is stored.
class FormProprio : public TFrmCadastroBasico
{
public:
    using TFrmCadastroBasico::TFrmCadastroBasico;
    bool propria = true;
    std::vector<bool> emTransacaoAoGravar;

protected:
    bool FEscritaPropria() const override { return propria; }
    void PGravaDados() override
    {
        db::Conexao &c = *CnCorvane();
        emTransacaoAoGravar.push_back(c.emTransacao());
        const QString descricao = qobject_cast<QLineEdit *>(editor(QStringLiteral("DESCRICAO")))->text();
        if (descricao == u"PROIBIDO")
            throw ErroNegocio(QStringLiteral("Descrição proibida."));
        const bool minha = !c.emTransacao();
        c.iniciarTransacao();
        c.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES (:C, :D)"),
                   {{QStringLiteral("C"), qobject_cast<QLineEdit *>(CampoChave())->text()},
                    {QStringLiteral("D"), descricao}});
        if (minha) {
            c.confirmarTransacao();
            mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"),
                           QStringLiteral("Custo não atualizado."));
        }
    }
};

class EscritaPropriaTest : public teste::FormTeste<FormProprio>
{
protected:
    void SetUp() override { abreSobre(cadastroProprio()); }
    bool gravado(const char *codigo)
    {
        return !conexao
                    ->consultar(QStringLiteral("SELECT 1 FROM PRODUTO WHERE CODPROD = :P"),
                                {{QStringLiteral("P"), QString::fromLatin1(codigo)}})
                    .vazio();
    }
    void inclui(const char *codigo, const char *descricao)
    {
        digita(QString::fromLatin1(codigo));
        tecla(Qt::Key_Return);
        digita(QString::fromLatin1(descricao));
        tecla(Qt::Key_F9);
    }
};

} // namespace

// The machine leaves the transaction to the register's writer, whose warnings follow its commit;
// the next Inclusão waits as after any save.
TEST_F(EscritaPropriaTest, OGravadorDoCadastroAbreSuaTransacao)
{
    tecla(Qt::Key_F2);
    inclui("5", "GRAXA");
    EXPECT_EQ(form->emTransacaoAoGravar, std::vector<bool>{false});
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Custo não atualizado.")});
    EXPECT_TRUE(gravado("000005"));
    EXPECT_FALSE(conexao->emTransacao());
    EXPECT_EQ(status(), QStringLiteral("Inclusão"));
    EXPECT_TRUE(form->CampoChave()->hasFocus());

    // Refused by the writer: its text shown, the mode and what was typed kept.
    mensagens.limpa();
    inclui("6", "PROIBIDO");
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Descrição proibida.")});
    EXPECT_FALSE(gravado("000006"));
    EXPECT_EQ(status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(campoChave()->text(), QStringLiteral("000006"));
}

// Without it the save runs inside the machine's own unit of work.
TEST_F(EscritaPropriaTest, SemEscritaPropriaAMaquinaAbreATransacao)
{
    form->propria = false;
    tecla(Qt::Key_F2);
    inclui("5", "GRAXA");
    EXPECT_EQ(form->emTransacaoAoGravar, std::vector<bool>{true});
    EXPECT_TRUE(mensagens.textos().isEmpty());
    EXPECT_TRUE(gravado("000005"));
    EXPECT_FALSE(conexao->emTransacao());
}
