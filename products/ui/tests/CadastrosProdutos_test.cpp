#include "products/Classificacao.h"
#include "shell/cadastro/Cadastro.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/FormTeste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace produtos;
using shell::Botao;
using shell::DescricaoCadastro;

namespace {

// What every product register owes: the levels on every path to a change or deletion, and the
// integration row in the same transaction as the change it records.
class CadastrosProdutosTest : public teste::FormTeste<shell::TFrmCadastroBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        conexao->executarDireto(
            QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'G')"));
    }
    void TearDown() override
    {
        shell::globais().UsarIntegracao = false;
        teste::FormTeste<shell::TFrmCadastroBasico>::TearDown();
    }

    // The field a change is typed into: the first text field that is not part of the key.
    static const shell::CampoCadastro *campoAlterado(const DescricaoCadastro &d)
    {
        for (const shell::CampoCadastro &c : d.campos)
            if (c.tipo == shell::TipoCampo::Texto && c.valores.isEmpty() && c.campo != d.chaveMestre)
                return &c;
        return nullptr;
    }
    // One record of the register, written directly: a code of its width, the group "001" where
    // the key is led by one, "X" in text fields, the first listed value where there is a list and
    // 1 in a required amount.
    shell::RegistroCadastro insereExemplo(const DescricaoCadastro &d)
    {
        shell::RegistroCadastro r{
            {d.chave.campo, shell::FZeroEsquerda(QStringLiteral("7"), d.chave.largura)}};
        for (const shell::CampoCadastro &c : d.campos) {
            if (c.campo == d.chaveMestre)
                r[c.campo] = QStringLiteral("001");
            else if (!c.valores.isEmpty())
                r[c.campo] = c.valores.value(c.valores.indexOf(QString()) == 0 ? 1 : 0);
            else if (c.tipo == shell::TipoCampo::Texto)
                r[c.campo] = QStringLiteral("X");
            else if (c.obrigatorio &&
                     (c.tipo == shell::TipoCampo::Valor || c.tipo == shell::TipoCampo::Quantidade))
                r[c.campo] = Decimal(1);
        }
        shell::RepositorioCadastro(*conexao, d).insere(r);
        return r;
    }
    std::optional<shell::RegistroCadastro> le(const DescricaoCadastro &d, const shell::RegistroCadastro &r)
    {
        const auto texto = [&r](const QString &c) { return r.count(c) ? db::paraTexto(r.at(c)) : QString(); };
        return shell::RepositorioCadastro(*conexao, d).localiza(texto(d.chave.campo), texto(d.chaveMestre));
    }
    // The example highlighted in the search grid, and chosen there with Enter.
    void marcaNaPesquisa(const DescricaoCadastro &d, const shell::RegistroCadastro &r)
    {
        tecla(Qt::Key_F8);
        QTableWidget *grade = form->GridPesq();
        ASSERT_TRUE(grade->isVisible());
        for (int i = 0; i < grade->rowCount(); ++i)
            if (grade->item(i, 0)->data(Qt::UserRole).toStringList().value(0) ==
                db::paraTexto(r.at(d.chave.campo)))
                grade->setCurrentCell(i, 0);
    }
    void escolheNaPesquisa(const DescricaoCadastro &d, const shell::RegistroCadastro &r)
    {
        marcaNaPesquisa(d, r);
        tecla(Qt::Key_Return);
        ASSERT_FALSE(form->GridPesq()->isVisible());
    }
};

TEST_F(CadastrosProdutosTest, NiveisEmCadaCaminho)
{
    const struct
    {
        const char *nivel;
        bool inclui, altera, exclui;
    } niveis[] = {{"1", false, false, false}, {"2", true, true, false}, {"3", true, true, true}};
    for (const DescricaoCadastro *d : cadastrosProdutos()) {
        SCOPED_TRACE(d->nomeForm.toStdString());
        const shell::RegistroCadastro exemplo = insereExemplo(*d);
        for (const auto &n : niveis) {
            SCOPED_TRACE(n.nivel);
            shell::globais().UsuarioAtual = QStringLiteral("BETO");
            shell::PEsvaziaNiveisAcesso();
            shell::PAdicionaNivelAcesso(d->nomeForm, QString::fromLatin1(n.nivel));
            abre(new shell::TFrmCadastroBasico(d));
            EXPECT_EQ(form->botao(Botao::Incluir)->isEnabled(), n.inclui);
            EXPECT_EQ(form->botao(Botao::Alterar)->isEnabled(), n.altera);
            EXPECT_EQ(form->botao(Botao::Excluir)->isEnabled(), n.exclui);

            // Delete in the search grid deletes only at the level Exclusão needs, where it deletes.
            marcaNaPesquisa(*d, exemplo);
            tecla(Qt::Key_Delete);
            EXPECT_EQ(!le(*d, exemplo), n.exclui && d->excluiNaPesquisa);
            form->maquina().clica(Botao::Cancelar);
            if (!le(*d, exemplo))
                insereExemplo(*d);
            // The record browsed after the grid: Alteração and Exclusão as the level allows.
            escolheNaPesquisa(*d, exemplo);
            EXPECT_EQ(form->botao(Botao::Alterar)->isEnabled(), n.altera);
            EXPECT_EQ(form->botao(Botao::Excluir)->isEnabled(), n.exclui);
            tecla(Qt::Key_F3);
            EXPECT_EQ(status() == QStringLiteral("Alteração"), n.altera) << status().toStdString();
            form->maquina().clica(Botao::Cancelar);
            escolheNaPesquisa(*d, exemplo);
            tecla(Qt::Key_F4);
            EXPECT_EQ(!le(*d, exemplo), n.exclui);
            delete form.data();
            mensagens.limpa();
            if (!le(*d, exemplo))
                insereExemplo(*d);
        }
    }
}

// MVINTEG refuses its row: the change and the deletion it records are taken back with it.
TEST_F(CadastrosProdutosTest, IntegracaoRecusadaDesfazAGravacaoEAExclusao)
{
    conexao->executarDireto(QStringLiteral("CREATE EXCEPTION E_RECUSA_INTEGRACAO 'recusada'"));
    conexao->executarDireto(QStringLiteral("CREATE TRIGGER T_RECUSA_INTEGRACAO FOR MVINTEG BEFORE INSERT AS "
                                           "BEGIN EXCEPTION E_RECUSA_INTEGRACAO; END"));
    shell::globais().UsarIntegracao = true;
    for (const DescricaoCadastro *d : cadastrosProdutos()) {
        if (!d->registraMudanca)
            continue; // it writes no integration row (the families)
        SCOPED_TRACE(d->nomeForm.toStdString());
        const shell::CampoCadastro *campo = campoAlterado(*d);
        ASSERT_NE(campo, nullptr);
        const shell::RegistroCadastro exemplo = insereExemplo(*d);
        abre(new shell::TFrmCadastroBasico(d));

        escolheNaPesquisa(*d, exemplo);
        form->botao(Botao::Alterar)->click();
        auto *editor = qobject_cast<QLineEdit *>(form->editor(campo->campo));
        ASSERT_NE(editor, nullptr);
        editor->setText(QStringLiteral("Y"));
        form->botao(Botao::Ok)->click();
        // A register that leads the database's refusal with its own words says them instead.
        const auto lead = d->mensagens.erroBanco.find(QStringLiteral("A"));
        if (lead == d->mensagens.erroBanco.end())
            EXPECT_EQ(mensagens.textos(),
                      QStringList{QStringLiteral("Não foi possível concluir a operação: nada foi gravado.")});
        else
            EXPECT_TRUE(mensagens.textos().size() == 1 && mensagens.textos()[0].startsWith(lead->second))
                << mensagens.textos().join(u'|').toStdString();
        EXPECT_EQ(db::paraTexto(le(*d, exemplo)->at(campo->campo)).trimmed(), QStringLiteral("X"));
        EXPECT_FALSE(conexao->emTransacao());
        mensagens.limpa();

        form->botao(Botao::Cancelar)->click();
        escolheNaPesquisa(*d, exemplo);
        form->botao(Botao::Excluir)->click(); // confirmed by the recorder
        EXPECT_TRUE(mensagens.textos().contains(
            QStringLiteral("Não foi possível concluir a operação: nada foi gravado.")))
            << mensagens.textos().join(u'|').toStdString();
        EXPECT_TRUE(le(*d, exemplo));
        EXPECT_FALSE(conexao->emTransacao());
        EXPECT_TRUE(conexao->consultar(QStringLiteral("SELECT 1 AS X FROM MVINTEG")).vazio());
        delete form.data();
        mensagens.limpa();
    }
}

} // namespace
